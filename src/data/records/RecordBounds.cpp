/*
 * Guards the records that are passed around: their text must be of the expected kind, and their
 * content must stay within fixed sizes. The text checks parse JSON and look only at member names,
 * while the bounds checks work on records already read and stop at the first breach. `AddBounded`
 * keeps changed amounts within the range of an int.
 */
#include "data/records/RecordBounds.h"

#include "base/Json.h"
#include "data/records/PlayerData.h"
#include "data/records/PlayerDataPublic.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <limits>

namespace Quorvex {
namespace {

using Base::Error;

// The limits are inclusive: 100 ships pass and 101 do not.
constexpr std::size_t MaxShips = 100;
constexpr std::size_t MaxFleets = 10;
constexpr std::size_t MaxSlotsPerShip = 100;
constexpr std::size_t MaxTextBytes = 256;
/// Several times the largest grid. From much further out, a ship could not be reached or even drawn.
constexpr float MaxFleetOffset = 100.0f;

/// Members that every version has written into one record and never into the other.
constexpr std::array<std::string_view, 4> PrivateOnly{"Coins", "Crystals", "ShipSlots", "UnlockedResearchID"};
constexpr std::array<std::string_view, 2> PublicOnly{"PlayerShips", "PlayerFleeets"};

// Needs at least one of the kind's own members and none of the other's. As a private record,
// {"Coins": 5} passes, while {} and {"Coins": 5, "PlayerShips": []} fail. Text that does not parse
// returns the parser's error.
template <std::size_t Own, std::size_t Other>
Base::Result<> CheckKind(std::string_view json, const std::array<std::string_view, Own>& own,
                         const std::array<std::string_view, Other>& other, std::string_view kind) {
    const Base::Result<Base::Json> parsed = Base::Json::Parse(json);
    if (!parsed) {
        return parsed.GetError();
    }
    const auto has = [&](std::string_view name) { return parsed->Has(name); };
    // The object test comes first, so members are looked up only in an object.
    if (!parsed->IsObject() || !std::ranges::any_of(own, has) || std::ranges::any_of(other, has)) {
        return Error{fmt::format("It is not a {} record.", kind)};
    }
    return {};
}

bool IsShort(std::string_view text) {
    // The size is in bytes, not characters: 100 characters of three bytes each make 300 and are
    // too long.
    return text.size() <= MaxTextBytes;
}

bool HasShortNames(const PlayerDataPublic& player) {
    return IsShort(player.PlayerName) && IsShort(player.CountryCode) && IsShort(player.AvatarID) &&
           std::ranges::all_of(player.PlayerShips, IsShort, &PlayerShipData::Name) &&
           std::ranges::all_of(player.PlayerFleeets, IsShort, &FleetConfigurationData::FleetName);
}

bool IsNearGrid(const ShipInFleetData& placed) {
    const Vector3 offset = glm::abs(placed.LocalPosition);
    // The furthest axis decides, so the bound is a cube: (100, -100, 0) passes and (0, 0, -101)
    // fails.
    return std::max({offset.x, offset.y, offset.z}) <= MaxFleetOffset;
}

} // namespace

Base::Result<> CheckBounded(const PlayerDataPublic& player) {
    // Checking the counts first limits the work of every loop below. Those loops dereference the
    // entries, which must not be null.
    if (player.PlayerShips.size() > MaxShips || player.PlayerFleeets.size() > MaxFleets) {
        return Error{"There are too many ships or fleets."};
    }
    if (!HasShortNames(player)) {
        return Error{"A name is too long."};
    }
    for (const auto& ship : player.PlayerShips) {
        // Either list may hold the loadout, so the longer one counts.
        if (std::max(ship->AssignedComponentIntegerIDs.size(), ship->AssignedComponentsIDs.size()) > MaxSlotsPerShip) {
            return Error{"A ship has too many slots."};
        }
    }
    for (const auto& fleet : player.PlayerFleeets) {
        // A fleet may place the same build repeatedly, so the limit on builds does not limit this
        // list.
        if (fleet->ShipsList.size() > MaxShips) {
            return Error{"A fleet has too many ships."};
        }
        if (!std::ranges::all_of(fleet->ShipsList, IsNearGrid)) {
            return Error{"A ship stands far off the grid."};
        }
    }
    return {};
}

Base::Result<> CheckBounded(const PlayerData& player) {
    if (player.ShipSlots.size() > MaxShips) {
        return Error{"There are too many ship slots."};
    }
    return {};
}

Base::Result<> CheckPrivateRecordText(std::string_view json) {
    return CheckKind(json, PrivateOnly, PublicOnly, "private");
}

Base::Result<> CheckPublicRecordText(std::string_view json) {
    return CheckKind(json, PublicOnly, PrivateOnly, "public");
}

int AddBounded(int value, int change) {
    // Widening one operand makes the whole addition 64-bit. 2147483647 + 10 then clamps to
    // 2147483647, and 5 - 8 to 0, so the cast back loses nothing.
    const std::int64_t sum = std::int64_t{value} + change;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace Quorvex
