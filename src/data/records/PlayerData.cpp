/*
 * Answers questions about a player's balances and research, and maps the record to JSON through
 * one member list that serves reading and writing.
 */
#include "data/records/PlayerData.h"

#include <algorithm>

namespace Quorvex {

int PlayerData::GetCurrency(CurrencyType type) const {
    switch (type) {
    case CurrencyType::Coins:
        return Coins;
    case CurrencyType::Gems:
        return Crystals;
    }
    // A currency without a case above counts as a balance of 0.
    return 0;
}

bool PlayerData::HasResearch(int researchID) const {
    // `AddResearch` appends without looking, so an id may be listed twice; the answer stays the
    // same.
    return std::ranges::find(UnlockedResearchID, researchID) != UnlockedResearchID.end();
}

std::string PlayerData::GetPlayerDataJson() const {
    return Base::ToJsonText(*this);
}

void PlayerData::Fields(Base::JsonFields& fields) {
    // `CheckPrivateRecordText` recognises the record by some of these names, such as `Coins`;
    // rename them in both places.
    JSON_MEMBERS(fields, QualitySettingLevel, TargetFPS, Experience, Energy, MaxEnergy, EnergyStartTime,
                 RewardedVideoTime, DailyBonusTime, DailyTasksTime, Coins, Crystals, SkipAds, ShipSlots,
                 UnlockedResearchID, RewardedVideoAvailable, DailyBonusAvailable, EnergyRewardedVideoCount,
                 EnergyRewardedVideoTime, ProgressBoost, ProgressLevel, BattleEnergy, BattleEnergyTime,
                 ConsecutiveLoginDays, DailyLoginTaken);
}

} // namespace Quorvex
