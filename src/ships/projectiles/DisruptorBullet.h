#pragma once

#include "ships/projectiles/Bullet.h"

namespace Quorvex {

struct StatusRecipe;

/// A bolt that switches a ship's weapons off for a moment. The ship is then immune until its status entry expires.
class DisruptorBullet : public Bullet {
public:
    using Bullet::Bullet;

    void Prepare(std::size_t damageKinds) override;

private:
    using Bullet::PostDealDamage;
    void PostDealDamage(Ship& ship) override;
    /// Runs on the ship, and so ends with it.
    static Engine::Routine Coroutine_DisruptShip(Ship& ship, const StatusRecipe& status);
};

} // namespace Quorvex
