/*
 * Chooses which friendly ship the shared beam mends, and turns the weapon's damage entries into
 * repairs when the shot is delivered.
 */
#include "ships/weapons/beams/HealingBeam.h"

#include "ships/Battlefield.h"
#include "ships/Ship.h"

namespace Quorvex {

void HealingBeam::FindTarget() {
    // The old beam and target go first, so if no ship qualifies, Coroutine_Shoot finds no target
    // and ends.
    _Laser->SwitchOff();
    SetTarget(nullptr);
    const Battlefield* battle = Battlefield::Current();
    if (battle == nullptr) {
        return;
    }
    const Stats kind = _DamageDatas.front().Type;
    const auto& side = _ownerShip->Owner();
    float smallest = std::numeric_limits<float>::max();
    for (const ShipRoster::Entry& entry : battle->AllShips) {
        if (entry.IsDestroyed || entry.IsFighter || entry.Owner != side || entry.Ship == _ownerShip) {
            continue;
        }
        const float full = entry.Ship->GetStartingDefence(kind);
        // Shares are compared, not amounts: 50 of 200 (0.25) goes before 30 of 60 (0.5). An
        // undamaged ship counts as 1 and can still be chosen.
        const float share = full > 0 ? entry.Ship->GetCurrentDefence(kind) / full : 0;
        if (share > 0 && share < smallest) {
            smallest = share;
            SetTarget(entry.Ship.Get());
        }
    }
}

void HealingBeam::Deliver(Ship& ship, Vector3 hitPoint) {
    ship.RepairDamage(GetDamageDatas(), hitPoint, &GetTransform());
}

} // namespace Quorvex
