/*
 * Keeps a battle's ships listed after their objects are gone, by holding in each entry what is
 * still needed, and finds them by address or battle number.
 */
#include "ships/ShipRoster.h"

#include "ships/Ship.h"

namespace Quorvex {

ShipRoster::Entry::Entry(Quorvex::Ship& ship)
    : Ship(ship), Owner(ship.Owner()), IsFighter(ship.IsFighter()), IsDestroyed(ship.IsDestroyed()),
      _lastBattleID(ship.BattleID) {}

int ShipRoster::Entry::BattleID() const {
    return Ship ? Ship->BattleID : _lastBattleID;
}

float ShipRoster::Entry::Health() const {
    // The mark is tested first, as Ship may be empty once it is set.
    return IsDestroyed ? 0.0f : Ship->Health;
}

void ShipRoster::MarkDestroyed(const Ship& ship) {
    if (const int index = IndexOf(ship); index >= 0) {
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        entry.IsDestroyed = true;
        // Taken again here, so that a number given after the ship joined is not lost when its
        // object goes.
        entry._lastBattleID = ship.BattleID;
    }
}

int ShipRoster::IndexOf(const Ship& ship) const {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Ship.Get() == &ship; });
    return found == _entries.end() ? -1 : static_cast<int>(found - _entries.begin());
}

const ShipRoster::Entry* ShipRoster::FindByBattleID(int battleID) const {
    const auto found = std::ranges::find(_entries, battleID, &Entry::BattleID);
    return found == _entries.end() ? nullptr : &*found;
}

} // namespace Quorvex
