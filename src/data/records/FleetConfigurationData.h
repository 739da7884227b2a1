#pragma once

#include "base/JsonFields.h"
#include "base/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvex {

struct PlayerDataPublic;
struct PlayerShipData;

/// One ship placed on the fleet grid.
struct ShipInFleetData {
    /// From the grid's centre, in cells: x across, y along, z the height.
    Vector3 LocalPosition{0};
    std::string ShipDataUniqueID;

    /// Only in the running game. The placed build among the player's, or among the authored bot ships when there is no
    /// player; null when it is missing.
    std::shared_ptr<PlayerShipData> GetPlayerShipData(const PlayerDataPublic* playerData) const;
    std::shared_ptr<PlayerShipData> GetPlayerShipData(const std::shared_ptr<PlayerDataPublic>& playerData) const {
        return GetPlayerShipData(playerData.get());
    }

    void Fields(Base::JsonFields& fields);
};

/// A fleet: builds, named by their ids, and where they stand.
struct FleetConfigurationData {
    FleetConfigurationData() = default;
    /// Only in the running game. With `configure` the fleet gets a new id and the player's name.
    explicit FleetConfigurationData(bool configure);

    std::string UniqueID;
    std::string FleetName;
    std::vector<ShipInFleetData> ShipsList;

    void Fields(Base::JsonFields& fields);
};

/// An authored fleet.
struct FleetConfigurationDataHolder {
    FleetConfigurationData fleetConfiguration;

    /// Logs the fleet's JSON.
    void PrintJSON() const;

    JSON_FIELDS(fleetConfiguration)
};

} // namespace Quorvex
