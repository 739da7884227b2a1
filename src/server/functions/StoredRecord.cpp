#include "server/functions/StoredRecord.h"

#include <unordered_map>

namespace Quorvex::Server {

namespace {

constexpr std::size_t MaxShips = 100;
constexpr std::size_t MaxFleets = 10;
constexpr std::size_t MaxSlotsPerShip = 100;
constexpr std::size_t MaxTextBytes = 256;
/// Several times the largest grid. From much further out, a ship could not be reached or even drawn.
constexpr float MaxFleetOffset = 100.0f;

void RequireShort(std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        Require(text.size() <= MaxTextBytes, "A name is too long.");
    }
}

/// Tells an item of a list from the others however the list changes; its place serves where it has no id.
std::string IdentityOf(const Base::Json& item, std::size_t index) {
    for (const std::string_view member : {"UniqueID", "ShipDataUniqueID", "QuestName"}) {
        if (item[member].IsString()) {
            return "=" + item[member].AsString();
        }
    }
    return std::to_string(index);
}

void KeepInItems(const Base::Json& stored, std::vector<Base::Json>& items) {
    std::unordered_map<std::string, const Base::Json*> twins;
    for (std::size_t i = 0; i < stored.Size(); ++i) {
        twins.emplace(IdentityOf(stored.At(i), i), &stored.At(i));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each twin serves once, or repeated ids would multiply its members.
        if (const auto twin = twins.extract(IdentityOf(items[i], i))) {
            items[i] = KeepUnknownMembers(*twin.mapped(), std::move(items[i]));
        }
    }
}

void KeepInMembers(const Base::Json& stored, Base::Json& object) {
    std::vector<Base::JsonMember> unknown;
    for (const Base::JsonMember& member : stored.Members()) {
        if (Base::Json* known = object.Find(member.Name)) {
            if (member.Value.Size() > 0) {
                *known = KeepUnknownMembers(member.Value, std::move(*known));
            }
        } else {
            unknown.push_back(member);
        }
    }
    std::ranges::move(unknown, std::back_inserter(object.EditMembers()));
}

} // namespace

void RequireBounded(const PlayerDataPublic& player) {
    Require(player.PlayerShips.size() <= MaxShips && player.PlayerFleeets.size() <= MaxFleets,
            "There are too many ships or fleets.");
    RequireShort({player.PlayerName, player.CountryCode, player.AvatarID});
    for (const auto& ship : player.PlayerShips) {
        RequireShort({ship->Name});
        Require(std::max(ship->AssignedComponentIntegerIDs.size(), ship->AssignedComponentsIDs.size()) <=
                    MaxSlotsPerShip,
                "A ship has too many slots.");
    }
    for (const auto& fleet : player.PlayerFleeets) {
        Require(fleet->ShipsList.size() <= MaxShips, "A fleet has too many ships.");
        RequireShort({fleet->FleetName});
        for (const ShipInFleetData& placed : fleet->ShipsList) {
            const Vector3 offset = glm::abs(placed.LocalPosition);
            Require(std::max({offset.x, offset.y, offset.z}) <= MaxFleetOffset, "A ship stands far off the grid.");
        }
    }
}

Base::Json KeepUnknownMembers(const Base::Json& stored, Base::Json changed) {
    if (stored.IsObject() && changed.IsObject()) {
        KeepInMembers(stored, changed);
    } else if (stored.IsArray() && changed.At(0).IsObject()) {
        KeepInItems(stored, changed.EditItems());
    }
    return changed;
}

} // namespace Quorvex::Server
