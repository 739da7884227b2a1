#pragma once

#include "base/JsonFields.h"
#include "data/records/Enums.h"

#include <string>
#include <vector>

namespace Quorvex {

struct DataHolder;
struct PlayerData;

/// How a statistic is shown.
struct StatData {
    Stats Stat = Stats::Power;
    std::string Name;
    std::string Icon;
    /// More of it is worse.
    bool IsNegative = false;

    JSON_FIELDS(Stat, Name, Icon, IsNegative)
};

/// One line of a list of statistics.
struct StatInfo {
    Quorvex::StatData StatData;
    std::string Value;
};

struct StatValue {
    Stats Stat = Stats::Power;
    float Value = 0;
};

/// The ids of the research categories that ships are fitted from automatically.
namespace ComponentCategory {
inline constexpr int Ballistic = 1;
inline constexpr int Energy = 2;
inline constexpr int Missile = 3;
inline constexpr int Armor = 4;
inline constexpr int Shields = 5;
inline constexpr int PointDefence = 6;
inline constexpr int Reactors = 7;
inline constexpr int Engines = 8;
} // namespace ComponentCategory

/// One column of the research tree.
struct ResearchCateroryData {
    int ID = 0;
    std::string Name;
    std::string Icon;
    /// The component at the root, which every player starts with.
    int FirstObjectID = 0;
    Quorvex::FieldType FieldType = Quorvex::FieldType::Weapon;
};

/// One entry of the component catalogue. The `Catalogue` owns it; all else holds a plain pointer to const.
struct ShipComponentData {
    int ID = 0;
    std::string Name;
    /// The mark shown on the component's card, when above 0.
    int ComponentLevel = 0;
    std::string Description;
    std::string CategoryName;
    int CateogyID = 0;
    /// Asset ids.
    std::string Icon;
    std::string ComponentPrefab;
    Quorvex::FieldType FieldType = Quorvex::FieldType::Weapon;
    /// Strength rank within its kind.
    int Tier = 0;
    /// The player level needed to research it, from 1.
    int Level = 0;
    std::vector<Quorvex::Tags> Tags;
    /// In the order in which they are shown.
    std::vector<StatValue> StatValues;
    std::vector<const ShipComponentData*> Requires;
    std::vector<const ShipComponentData*> Unlocks;
    bool UseableByBots = false;
    bool RequiresAllToUnlock = false;
    /// Auto-equip leaves it out.
    bool SupportComponent = false;
    bool DebugFlag = false;

    /// 0 when the component has none.
    float GetStat(Stats stat) const;
    bool ContainsTag(Quorvex::Tags tag) const;
    /// The research price in coins.
    int GetPrice(const DataHolder& tables) const;
    bool IsResearchUnlocked(int playerLevel, const PlayerData& player) const;

    // Only in the running game: these use its catalogue, its tables and its player.
    int GetPrice() const;
    bool IsResearchUnlocked() const;
    std::vector<StatInfo> GetStatInfos() const;
    /// Adds the component to the player's research.
    void OnBuy() const;
};

} // namespace Quorvex
