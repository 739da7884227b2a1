#pragma once

#include "ships/effects/ParticleEffect.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

/// A soft field that ripples where it is hit, and fades out.
class EnergyFieldComponent : public ShieldCompnent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void InstantiateShieldHit(Vector3 hitPoint) override;
    void DestroyShieldEffect() override;

    ParticleEffect ShieldHitPrefab;
};

} // namespace Quorvex
