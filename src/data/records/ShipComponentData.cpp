/*
 * Answers what a component offers, costs and requires. Unlocking needs the player's level first,
 * then the research that the component builds on.
 */
#include "data/records/ShipComponentData.h"

#include "data/records/DataHolder.h"
#include "data/records/PlayerData.h"

#include <algorithm>

namespace Quorvex {

float ShipComponentData::GetStat(Stats stat) const {
    // If a statistic is listed twice, the first entry counts.
    const auto found = std::ranges::find(StatValues, stat, &StatValue::Stat);
    return found == StatValues.end() ? 0 : found->Value;
}

bool ShipComponentData::ContainsTag(Quorvex::Tags tag) const {
    return std::ranges::find(Tags, tag) != Tags.end();
}

int ShipComponentData::GetPrice(const DataHolder& tables) const {
    // Level 1 reads row 0, and a level past the table reads its last row.
    return ClampedRow(tables.LevelToResearchPriceData, Level - 1);
}

bool ShipComponentData::IsResearchUnlocked(int playerLevel, const PlayerData& player) const {
    if (playerLevel < Level) {
        return false;
    }
    const auto researched = [&](const ShipComponentData* required) { return player.HasResearch(required->ID); };
    if (RequiresAllToUnlock) {
        return std::ranges::all_of(Requires, researched);
    }
    // `any_of` is false for an empty list, so a component without requirements needs its own test.
    return Requires.empty() || std::ranges::any_of(Requires, researched);
}

} // namespace Quorvex
