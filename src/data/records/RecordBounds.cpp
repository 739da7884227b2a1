#include "data/records/RecordBounds.h"

#include "data/records/PlayerDataPublic.h"

namespace Quorvex {
namespace {

using Base::Error;

constexpr std::size_t MaxShips = 100;
constexpr std::size_t MaxFleets = 10;
constexpr std::size_t MaxSlotsPerShip = 100;
constexpr std::size_t MaxTextBytes = 256;
/// Several times the largest grid. From much further out, a ship could not be reached or even drawn.
constexpr float MaxFleetOffset = 100.0f;

bool IsShort(std::string_view text) {
    return text.size() <= MaxTextBytes;
}

bool HasShortNames(const PlayerDataPublic& player) {
    return IsShort(player.PlayerName) && IsShort(player.CountryCode) && IsShort(player.AvatarID) &&
           std::ranges::all_of(player.PlayerShips, IsShort, &PlayerShipData::Name) &&
           std::ranges::all_of(player.PlayerFleeets, IsShort, &FleetConfigurationData::FleetName);
}

bool IsNearGrid(const ShipInFleetData& placed) {
    const Vector3 offset = glm::abs(placed.LocalPosition);
    return std::max({offset.x, offset.y, offset.z}) <= MaxFleetOffset;
}

} // namespace

Base::Result<> CheckBounded(const PlayerDataPublic& player) {
    if (player.PlayerShips.size() > MaxShips || player.PlayerFleeets.size() > MaxFleets) {
        return Error{"There are too many ships or fleets."};
    }
    if (!HasShortNames(player)) {
        return Error{"A name is too long."};
    }
    for (const auto& ship : player.PlayerShips) {
        if (std::max(ship->AssignedComponentIntegerIDs.size(), ship->AssignedComponentsIDs.size()) > MaxSlotsPerShip) {
            return Error{"A ship has too many slots."};
        }
    }
    for (const auto& fleet : player.PlayerFleeets) {
        if (fleet->ShipsList.size() > MaxShips) {
            return Error{"A fleet has too many ships."};
        }
        if (!std::ranges::all_of(fleet->ShipsList, IsNearGrid)) {
            return Error{"A ship stands far off the grid."};
        }
    }
    return {};
}

} // namespace Quorvex
