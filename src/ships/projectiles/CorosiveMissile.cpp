/*
 * Adds damage over time to a missile's hit, through a routine that lists and shows the status on
 * the ship and then damages it at intervals.
 */
#include "ships/projectiles/CorosiveMissile.h"

#include "ships/EffectsCooldowns.h"
#include "ships/Ship.h"
#include "ships/projectiles/ProjectileRecipe.h"
#include "ships/projectiles/StatusDisplay.h"

namespace Quorvex {

void CorosiveMissile::Prepare(std::size_t damageKinds) {
    Missile::Prepare(damageKinds);
    PrepareStatus(Recipe().Status);
}

void CorosiveMissile::PostDealDamage(Ship& ship) {
    // Runs on the ship, because the missile goes back to the pool and its next flight stops its
    // routines.
    ship.StartRoutine(Coroutine_CorosiveDamage(ship, Recipe().Status));
}

Engine::Routine CorosiveMissile::Coroutine_CorosiveDamage(Ship& ship, const StatusRecipe& status) {
    ship.EffectsCooldowns->StatusEffects.push_back({status.ID, status.Cooldown});
    ShowStatus(ship, status);
    // The first damage falls at once. A duration of 5 with an interval of 2 gives three doses, at
    // 0, 2 and 4.
    for (float t = 0; t < status.Duration; t += status.Interval) {
        ship.TakeDamage(status.Damage, ship.GetTransform().Position(), nullptr);
        co_await Engine::StepSeconds(status.Interval);
    }
}

} // namespace Quorvex
