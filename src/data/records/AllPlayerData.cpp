/*
 * Writes the public record as JSON and keeps Statistics as a list that is searched by name.
 */
#include "data/records/AllPlayerData.h"

#include <algorithm>

namespace Quorvex {

std::string AllPlayerData::GetPlayerPublicDataJson() const {
    return Base::ToJsonText(*PlayerDataPublic);
}

int AllPlayerData::GetStat(std::string_view statName) const {
    const auto found = std::ranges::find(Statistics, statName, &StatisticValue::StatisticName);
    return found == Statistics.end() ? 0 : found->Value;
}

// Changes only the Value of a known statistic, leaving its Version alone. An unknown one is
// appended with Version 0.
void AllPlayerData::SetStat(std::string_view statName, int value) {
    const auto found = std::ranges::find(Statistics, statName, &StatisticValue::StatisticName);
    if (found == Statistics.end()) {
        Statistics.push_back({std::string(statName), value});
    } else {
        found->Value = value;
    }
}

} // namespace Quorvex
