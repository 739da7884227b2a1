#pragma once

#include "ships/effects/ParticleEffect.h"
#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

/// A shield that plays a particle effect where it is hit, by default turned into the shell.
class ParticleHitShield : public ShieldCompnent {
public:
    void Fields(Base::JsonFields& fields) override;

protected:
    void InstantiateShieldHit(Vector3 hitPoint) override;
    void PrepareHits(int count) override { PrepareShownHits(ShieldHitPrefab, count); }

    ParticleEffect ShieldHitPrefab;
};

} // namespace Quorvex
