#pragma once

// What players see of each other.

#include "data/records/AllPlayerData.h"
#include "protocol/Codec.h"
#include "protocol/Names.h"

#include <vector>

namespace Quorvex::Protocol {

struct Location {
    std::optional<std::string> CountryCode;
    JSON_FIELDS(CountryCode)
};

struct PlayerProfile {
    std::string PlayerId;
    /// Empty until one has been set.
    std::string DisplayName;
    /// An avatar's id or the profile picture's file name; absent until one has been set.
    std::optional<std::string> AvatarUrl;
    std::vector<Location> Locations;
    std::vector<StatisticValue> Statistics;

    void Fields(Base::JsonFields& fields) {
        JSON_MEMBERS(fields, PlayerId, DisplayName);
        fields("AvatarUrl", AvatarUrl, Base::OmitIfEmpty);
        JSON_MEMBERS(fields, Locations, Statistics);
    }
};

/// Which parts of each profile a list should carry.
struct ProfileConstraints {
    bool ShowAvatarUrl = false;
    bool ShowDisplayName = false;
    bool ShowLocations = false;
    bool ShowStatistics = false;
    bool ShowTags = false;
    JSON_FIELDS(ShowAvatarUrl, ShowDisplayName, ShowLocations, ShowStatistics, ShowTags)
};

/// The owner of files. A player's entity id equals their player id.
struct EntityKey {
    std::string Id;
    std::string Type = PlayerEntityType;
    JSON_FIELDS(Id, Type)
};

} // namespace Quorvex::Protocol
