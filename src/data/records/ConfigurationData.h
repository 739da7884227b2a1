#pragma once

#include "base/JsonFields.h"
#include "data/records/Enums.h"

#include <string>
#include <string_view>
#include <vector>

// The small records of the game's configuration. Pictures and templates are named by asset id.
namespace Quorvex {

struct ShipComponentData;

/// The far edge of a tactic's distance band; the entry before it gives the near edge.
struct ShipRangeTactics {
    Quorvex::RangeTactic RangeTactic = Quorvex::RangeTactic::CloseRange;
    float Value = 0;

    JSON_FIELDS(RangeTactic, Value)
};

struct FlagData {
    /// The country's ISO 3166 number.
    int ID = 0;
    std::string CountryName;
    /// Two letters, in lower case.
    std::string CountryCode;
    std::string Sprite;
};

struct AvatarData {
    std::string AvatarID;
    std::string Sprite;

    JSON_FIELDS(AvatarID, Sprite)
};

/// Names a mission's star system.
struct WorldData {
    std::string WorldID;

    JSON_FIELDS(WorldID)
};

struct ComponentTier {
    std::vector<const ShipComponentData*> Components;
};

struct BotCreatorData {
    std::vector<ComponentTier> WeaponTiers;
};

struct RewardPrefabData {
    Quorvex::RewardType RewardType = Quorvex::RewardType::Coin;
    std::string RewardPrefab;
};

struct UpdateInformation {
    std::string CurrentGameVersion;
    bool NeedsUpdate = false;

    JSON_FIELDS(CurrentGameVersion, NeedsUpdate)
};

struct ValueConfigData {
    std::string ID;
    float Value = 0;

    JSON_FIELDS(ID, Value)
};

/// A list of named numbers.
struct ValueConfig {
    std::vector<ValueConfigData> Datas;

    float GetValue(std::string_view id, float defaultValue) const {
        for (const ValueConfigData& data : Datas) {
            if (data.ID == id) {
                return data.Value;
            }
        }
        return defaultValue;
    }

    JSON_FIELDS(Datas)
};

} // namespace Quorvex
