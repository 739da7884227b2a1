#pragma once

#include "base/Result.h"
#include "data/records/ConfigurationData.h"
#include "data/records/DataHolder.h"
#include "data/records/ShipComponentData.h"
#include "data/records/ShipData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// The hulls, the components and the tables that the game ships with: what the game and the backend both judge by.
/// Components point at each other, so it can be moved but not copied. Every `Find` gives null for what is unknown.
class Catalogue {
public:
    /// The hull that a new player gets two of.
    static constexpr int StarterHullID = 3;

    /// Reads and checks `catalogue/` in the content folder. The error lists every fault by file and entry.
    static Base::Result<Catalogue> Load(const std::string& contentFolder);

    Catalogue() = default;
    Catalogue(Catalogue&&) = default;
    Catalogue& operator=(Catalogue&&) = default;

    const ShipData* FindTemplate(std::string_view templateID) const;
    const ShipData* FindTemplateByID(int id) const;
    const ShipComponentData* FindComponent(int id) const;
    /// `EmptySlot` when no component has this name.
    int ComponentIDOf(std::string_view name) const;
    const ResearchCateroryData* FindCategory(int id) const;
    const StatData* FindStatData(Stats stat) const;

    /// The power and mass rule, for one id a slot. No fit is valid at a ship level that the tables lack.
    bool IsFitValid(std::span<const int> componentIDs, int shipLevel, const DataHolder& tables) const;

    /// Their slots are all empty.
    std::vector<ShipDataHolder> ShipTemplates;
    /// The hull that fighter bays launch; no player can own it.
    ShipDataHolder Fighter;
    std::vector<ShipComponentData> ShipComponents;
    std::vector<ResearchCateroryData> ResearchCaterories;
    std::vector<StatData> StatDatas;
    /// By rising distance.
    std::vector<ShipRangeTactics> RangeValues;
    int FleetGridWidth = 0;
    int FleetGridHeight = 0;
    float ShipSpeedFactor = 1;
    /// The tables as shipped. The running game reads `PersistentData::DataHolder`, which a login may replace.
    DataHolder Tables;
};

} // namespace Quorvex
