/*
 * Looks up hulls, components, categories and stats by linear search, and judges whether a set of
 * components can be fitted together. The lookups share one helper and return pointers into the
 * catalogue's own vectors, so a pointer lasts only until its vector is changed.
 */
#include "data/records/Catalogue.h"

#include <algorithm>

namespace Quorvex {
namespace {

// The first match wins, so keys must be unique for every entry to be reachable.
template <class Entry, class Key, class Projection>
const Entry* Find(const std::vector<Entry>& list, const Key& key, Projection keyOf) {
    const auto found = std::ranges::find(list, key, keyOf);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const ShipData* Catalogue::FindTemplate(std::string_view templateID) const {
    // The stated return type matters: without it the lambda would copy the TemplateID of each hull
    // it compares.
    const auto keyOf = [](const ShipDataHolder& hull) -> std::string_view { return hull.Data.TemplateID; };
    const ShipDataHolder* holder = Find(ShipTemplates, templateID, keyOf);
    return holder ? &holder->Data : nullptr;
}

const ShipData* Catalogue::FindTemplateByID(int id) const {
    const ShipDataHolder* holder = Find(ShipTemplates, id, [](const ShipDataHolder& hull) { return hull.Data.ID; });
    return holder ? &holder->Data : nullptr;
}

const ShipComponentData* Catalogue::FindComponent(int id) const {
    return Find(ShipComponents, id, &ShipComponentData::ID);
}

int Catalogue::ComponentIDOf(std::string_view name) const {
    const ShipComponentData* component = Find(ShipComponents, name, &ShipComponentData::Name);
    return component ? component->ID : EmptySlot;
}

const ResearchCateroryData* Catalogue::FindCategory(int id) const {
    return Find(ResearchCaterories, id, &ResearchCateroryData::ID);
}

const StatData* Catalogue::FindStatData(Stats stat) const {
    return Find(StatDatas, stat, &StatData::Stat);
}

bool Catalogue::IsFitValid(std::span<const int> componentIDs, int shipLevel, const DataHolder& tables) const {
    if (!tables.HasShipLevel(shipLevel)) {
        return false;
    }
    float power = 0;
    float powerUsage = 0;
    float massUsage = 0;
    for (const int id : componentIDs) {
        if (const ShipComponentData* component = id >= 0 ? FindComponent(id) : nullptr) {
            power += component->GetStat(Stats::Power);
            powerUsage += component->GetStat(Stats::PowerUsage);
            massUsage += component->GetStat(Stats::MassUsage);
        }
    }
    // Empty and unknown slots add no mass but still raise the limit. With a SlotMass of 10, three
    // slots may hold 30, even if one component brings all of it.
    const float massLimit = tables.GetUpgradeStats(shipLevel).SlotMass * static_cast<float>(componentIDs.size());
    return power >= powerUsage && massUsage <= massLimit;
}

} // namespace Quorvex
