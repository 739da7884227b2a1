/*
 * Adds the amplification to the ships of its own side on Use and takes it back on Disable. The
 * flags in _holds make repeated calls harmless: with a statistic of 0.2, two Uses add 0.2 once,
 * and Disable subtracts 0.2.
 */
#include "ships/components/FleetAmplifierComponent.h"

#include "ships/Battlefield.h"
#include "ships/Ship.h"

namespace Quorvex {

void FleetAmplifierComponent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, StatsType);
    if (StatsType != Stats::AmplifyArmor && StatsType != Stats::AmplifyShields &&
        StatsType != Stats::AmplifyPointDefence) {
        Base::RefuseJson("StatsType must be an amplification");
    }
}

void FleetAmplifierComponent::Use() {
    ShipComponent::Use();
    SetHeld(true);
}

void FleetAmplifierComponent::Disable() {
    ShipComponent::Disable();
    SetHeld(false);
}

void FleetAmplifierComponent::SetHeld(bool held) {
    const Battlefield* battle = Battlefield::Current();
    if (battle == nullptr) {
        return;
    }
    const float change = held ? Data->GetStat(StatsType) : -Data->GetStat(StatsType);
    // Ships that joined since the last call get a false flag, so the next Use reaches them. Flags
    // go by index, so roster entries must keep their places.
    _holds.resize(static_cast<std::size_t>(battle->AllShips.Count()));
    for (std::size_t i = 0; i < _holds.size(); ++i) {
        const ShipRoster::Entry& entry = battle->AllShips[static_cast<int>(i)];
        if (_holds[i] == held || entry.Owner != _ownerShip->Owner() || !entry.Ship || (entry.IsFighter && !held)) {
            continue;
        }
        _holds[i] = held;
        FactorOf(*entry.Ship) += change;
        // Raised though no damage was done, so that listeners learn of the changed pool.
        entry.Ship->OnTakeDamageEvent.Raise(*entry.Ship);
    }
}

float& FleetAmplifierComponent::FactorOf(Ship& ship) const {
    if (StatsType == Stats::AmplifyArmor) {
        return ship.ArmorAmplify;
    }
    return StatsType == Stats::AmplifyShields ? ship.ShieldAmplify : ship.MissileDefenceAmplify;
}

} // namespace Quorvex
