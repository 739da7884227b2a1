#pragma once

#include "ships/effects/ParticleEffectPool.h"
#include "ships/projectiles/Bullet.h"

namespace Quorvex {

class MassBulletBroken;

/// A mass driver's slug, which breaks into pieces wherever it ends.
class MassBullet : public Bullet {
public:
    using Bullet::Bullet;

    /// Also makes the pieces and the effect of one break.
    void Prepare(std::size_t damageKinds) override;

private:
    void BulletHit(Vector3 point) override;
    void Break(Vector3 point);
    MassBulletBroken& AddBroken();

    /// The effects and pieces of its last breaks, played again once they are over.
    ParticleEffectPool _breakEffects;
    std::vector<Engine::Ref<MassBulletBroken>> _broken;
};

} // namespace Quorvex
