#pragma once

#include "ships/shields/ParticleHitShield.h"

namespace Quorvex {

/// A crackling shell that spits sparks where it is hit, and snaps shut.
class ElectricShieldGenerator : public ParticleHitShield {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    /// The sparks fly outwards.
    void InstantiateShieldHit(Vector3 hitPoint) override;
    void DestroyShieldEffect() override;

    float _ScaleSpeed = 1;
};

} // namespace Quorvex
