#pragma once

#include "ships/projectiles/Missile.h"

namespace Quorvex {

struct StatusRecipe;

/// A missile whose acid keeps eating the ship that it hit. Hits add up.
class CorosiveMissile : public Missile {
public:
    using Missile::Missile;

    void Prepare(std::size_t damageKinds) override;

private:
    using Missile::PostDealDamage;
    void PostDealDamage(Ship& ship) override;
    /// Runs on the ship, and so ends with it.
    static Engine::Routine Coroutine_CorosiveDamage(Ship& ship, const StatusRecipe& status);
};

} // namespace Quorvex
