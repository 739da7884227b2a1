#pragma once

#include "ships/effects/ParticleEffect.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

/// A crackling shell that spits sparks where it is hit, and snaps shut.
class ElectricShieldGenerator : public ShieldCompnent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void InstantiateShieldHit(Vector3 hitPoint) override;
    void DestroyShieldEffect() override;

    ParticleEffect ShieldHitPrefab;
    float _ScaleSpeed = 1;
};

} // namespace Quorvex
