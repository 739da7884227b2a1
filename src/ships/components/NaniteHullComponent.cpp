/*
 * Repairs the ship's armour a little each physics step from Use until Disable, or until the
 * lifetime limit is passed. TotalArmorHealed outlives the routine, so a new Use continues the old
 * count.
 */
#include "ships/components/NaniteHullComponent.h"

namespace Quorvex {

void NaniteHullComponent::Fields(Base::JsonFields& fields) {
    ArmorHullComponent::Fields(fields);
    JSON_MEMBERS(fields, OverTime);
    RequirePositive(fields, "OverTime", OverTime);
}

void NaniteHullComponent::Use() {
    ArmorHullComponent::Use();
    // Stopping first keeps a second Use from running two repairs at once.
    _useCoroutine.Stop();
    _useCoroutine = StartRoutine(Coroutine_Repair());
}

void NaniteHullComponent::Disable() {
    ArmorHullComponent::Disable();
    _useCoroutine.Stop();
}

Engine::Routine NaniteHullComponent::Coroutine_Repair() {
    constexpr float LifetimeLimit = 500;
    constexpr float SecondsBetweenEvents = 0.2f;
    Ship& ship = *_ownerShip;
    // HealPerSecond 10 with OverTime 2 mends 5 a second; Fields refuses an OverTime of 0 when
    // reading, which protects this division.
    const float rate = Data->GetStat(Stats::HealPerSecond) / OverTime;
    std::array healingData{DamageData{.Type = Stats::ArmorRepair}};
    float untilEvent = SecondsBetweenEvents;
    while (true) {
        if (ship.GetCurrentDefence(Stats::ArmorRepair) < ship.GetStartingDefence(Stats::ArmorRepair)) {
            healingData[0].BulletDamage = rate * Engine::Time::PhysicsDelta;
            ship.RepairDamage(healingData, ship.GetTransform().Position(), &GetTransform());
            TotalArmorHealed += healingData[0].BulletDamage;
        }
        if (TotalArmorHealed > LifetimeLimit) {
            break;
        }
        untilEvent -= Engine::Time::PhysicsDelta;
        // Listeners are told about every 0.2 seconds rather than at each step.
        if (untilEvent <= 0) {
            ship.OnTakeDamageEvent.Raise(ship);
            untilEvent = SecondsBetweenEvents;
        }
        co_await Engine::PhysicsStep();
    }
}

} // namespace Quorvex
