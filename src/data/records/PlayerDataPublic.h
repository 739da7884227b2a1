#pragma once

#include "data/records/FleetConfigurationData.h"
#include "data/records/PlayerShipData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// What other players see and fight. In a battle, the identity of this record tells a ship's side.
/// A plain copy shares the builds and fleets; `Clone` does not. The lists never hold null.
struct PlayerDataPublic {
    std::string PlayfabID;
    std::string PlayerName;
    std::string CountryCode;
    std::string AvatarID;
    int Level = 1;
    std::vector<std::shared_ptr<PlayerShipData>> PlayerShips;
    /// The first is the one that fights. Stored saves spell it this way.
    std::vector<std::shared_ptr<FleetConfigurationData>> PlayerFleeets;

    /// Null when the player has no such build.
    std::shared_ptr<PlayerShipData> FindShip(std::string_view uniqueID) const;
    std::shared_ptr<PlayerDataPublic> Clone() const;

    /// Whether this player can be fought: the first fleet is made of valid ships that the level allows.
    bool IsValid(const Catalogue& catalogue, const DataHolder& tables) const;
    /// Only in the running game: the same by its catalogue and its tables.
    bool IsValid() const;

    void Fields(Base::JsonFields& fields);
};

struct OpponentShipData {
    std::shared_ptr<PlayerShipData> shipData;
    std::shared_ptr<PlayerDataPublic> playerData;
};

struct OpponentFleetData {
    std::shared_ptr<FleetConfigurationData> fleetData;
    std::shared_ptr<PlayerDataPublic> playerData;
};

/// One entry of the backend's answer about other players.
struct OtherPlayersData {
    std::string PlayfabID;
    std::shared_ptr<PlayerDataPublic> PlayerData;

    JSON_FIELDS(PlayfabID, PlayerData)
};

} // namespace Quorvex
