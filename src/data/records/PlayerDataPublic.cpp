/*
 * Finds a player's builds, copies the whole record by way of JSON and decides whether its first
 * fleet may fight. The fleet refers to builds by `UniqueID`, so the check resolves each placed
 * ship through `FindShip`.
 */
#include "data/records/PlayerDataPublic.h"

#include "data/records/Catalogue.h"

namespace Quorvex {

std::shared_ptr<PlayerShipData> PlayerDataPublic::FindShip(std::string_view uniqueID) const {
    const auto found = std::ranges::find(PlayerShips, uniqueID, &PlayerShipData::UniqueID);
    return found == PlayerShips.end() ? nullptr : *found;
}

std::shared_ptr<PlayerDataPublic> PlayerDataPublic::Clone() const {
    // The round trip creates new builds and fleets, but carries over only what `Fields` lists: a
    // build's cached working ship is left behind.
    return std::make_shared<PlayerDataPublic>(*Base::FromJson<PlayerDataPublic>(Base::ToJson(*this)));
}

bool PlayerDataPublic::IsValid(const Catalogue& catalogue, const DataHolder& tables) const {
    if (PlayfabID.empty() || Level < 1 || PlayerFleeets.empty() || PlayerFleeets.front()->ShipsList.empty()) {
        return false;
    }
    // Levels count from 1 and rows from 0. With 100 points, ships of 4 and 7 slots cost 40 + 70,
    // leaving -10, and the fleet is refused.
    int commandPointsLeft = tables.GetCommandPoints(Level - 1);
    for (const ShipInFleetData& placed : PlayerFleeets.front()->ShipsList) {
        const auto ship = FindShip(placed.ShipDataUniqueID);
        // This must precede `CommandPoints` below, since it may lengthen the loadout to the hull's
        // slots and so raise the cost.
        if (!ship || !ship->IsShipValid(catalogue, tables)) {
            return false;
        }
        const TemplateShipStatsData* stats = tables.FindTemplateStats(ship->TemplateID);
        commandPointsLeft -= ship->CommandPoints();
        if (!stats || Level < stats->LevelUnlock || commandPointsLeft < 0) {
            return false;
        }
    }
    return true;
}

void PlayerDataPublic::Fields(Base::JsonFields& fields) {
    fields("PlayfabID", PlayfabID, Base::NullIfEmpty);
    fields("PlayerName", PlayerName, Base::NullIfEmpty);
    fields("CountryCode", CountryCode, Base::NullIfEmpty);
    fields("AvatarID", AvatarID, Base::NullIfEmpty);
    JSON_MEMBERS(fields, Level, PlayerShips, PlayerFleeets);
    // The lookups dereference every entry, so nulls are dropped as soon as the lists are read.
    if (fields.IsReading()) {
        std::erase(PlayerShips, nullptr);
        std::erase(PlayerFleeets, nullptr);
    }
}

} // namespace Quorvex
