/*
 * A hit starts a routine on the struck ship that switches its weapons off for Status.Duration,
 * unless the ship already lists that status ID.
 */
#include "ships/projectiles/DisruptorBullet.h"

#include "ships/EffectsCooldowns.h"
#include "ships/Ship.h"
#include "ships/projectiles/ProjectileRecipe.h"
#include "ships/projectiles/StatusDisplay.h"

namespace Quorvex {

void DisruptorBullet::Prepare(std::size_t damageKinds) {
    Bullet::Prepare(damageKinds);
    PrepareStatus(Recipe().Status);
}

void DisruptorBullet::PostDealDamage(Ship& ship) {
    ship.StartRoutine(Coroutine_DisruptShip(ship, Recipe().Status));
}

Engine::Routine DisruptorBullet::Coroutine_DisruptShip(Ship& ship, const StatusRecipe& status) {
    if (std::ranges::count(ship.EffectsCooldowns->StatusEffects, status.ID, &StatusEffect::Name) > 0) {
        co_return;
    }
    ship.DisableWeapons();
    // No wait lies between the check and this entry, so of two hits in one step only the first
    // gets through.
    ship.EffectsCooldowns->StatusEffects.push_back({status.ID, status.Cooldown});
    ShowStatus(ship, status);
    co_await Engine::StepSeconds(status.Duration);
    ship.EnableWeapons();
}

} // namespace Quorvex
