/*
 * Reads and writes the balancing tables as title data and answers lookups in them. Both directions
 * go through the one member list in Fields, which also cleans the reward lists after reading.
 */
#include "data/records/DataHolder.h"

namespace Quorvex {
namespace {

/// All that a "$type" may name.
constexpr std::string_view TitleDataTypes[] = {
    "DataHolder",
    "TemplateShipStatsData",
    "LevelExperience",
    "BattleRewardData",
    "BonusData",
    "ShipUgradeStats",
    "BotStrengthChances",
    "ProgressReward",
    "DailyLoginRewardData",
    "MissionRewardTier",
    "JourneyRewards",
    "ArenaSeasonRewards",
    "ShopItemData",
    "MaxEnergyBoostItemData",
    "ProgressBoostShopItemData",
    "QuestSaveData",
    "SerializableColor",
    "ShipComponentData",
    "CoinReward",
    "CrystalReward",
    "ExperienceReward",
    "EnergyReward",
    "SkipAdsReward",
    "ShipComponentReward",
};

template <class Row>
void DropNullRewards(std::vector<Row>& table) {
    for (Row& row : table) {
        std::erase(row.Rewards, nullptr);
    }
}

} // namespace

int DataHolder::LevelFor(int experience) const {
    // Needs rows in ascending order of experience. With totals 0, 100 and 300, 99 gives level 1
    // and exactly 100 gives level 2, as the first greater row is then at index 2. From 300 on, the
    // result stays at the table's size, 3; an empty table gives 1.
    const auto next = std::ranges::find_if(
        LevelExperience, [&](const Quorvex::LevelExperience& row) { return row.Experience > experience; });
    return std::max(1, static_cast<int>(next - LevelExperience.begin()));
}

// The first match wins. The pointer leads into the table, so it must not be kept past a change to
// TemplateShipStats or the holder's end.
const TemplateShipStatsData* DataHolder::FindTemplateStats(std::string_view templateID) const {
    const auto found = std::ranges::find(TemplateShipStats, templateID, &TemplateShipStatsData::TemplateID);
    return found == TemplateShipStats.end() ? nullptr : &*found;
}

Base::Result<DataHolder> DataHolder::FromTitleData(std::string_view text) {
    return Base::FromJsonText<DataHolder>(text, {.KnownTypes = TitleDataTypes});
}

std::string DataHolder::ToTitleData() const {
    return Base::ToJsonText(*this);
}

void DataHolder::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, InitialCrystals, TemplateShipStats, LevelExperience, DrawRewardFactor, DefeatRewardFactor,
                 BattleRewardExperience, LevelToResearchPriceData, EnergyIncreaseTime, EnergyToCrystalPriceFactor,
                 OneBattleEnergyCrystalPrice, EnergyForOneBattle, ShopItemsCrystals, ShopItemsCoins, ShopItemsSkipAds,
                 DailyBonuses, DailyBonusTime, RewardedVideoRewardData, RewardedVideoTime, RewardedAdEnergyTotalCount,
                 SkipFleetOpponentPrice, BattleTime, Quests, ShipSlotPrices, MaxEnergyBoostData, ProgressBoostData,
                 ProgressBoost, ShipUpgradeStats, GameVersion, BotStrengthChances, AutoEquipSlotPrice, ProgressRewards,
                 BattleEnergy, DailyLoginRewards, CommandPointsList, ConsecutiveWinsCounter, RewardVideoCoinMultiplyer,
                 FullEnergyRewardedVideoInitialPromo, MissionRewardTiers, JourneyRewards, ArenaSeasonRewards,
                 ArenaBattleCrystalPrice);
    // Null rewards go only on reading, so writing leaves the tables as they are. Each table with a
    // reward list needs its own line here, or its nulls stay in.
    if (fields.IsReading()) {
        std::erase(RewardedVideoRewardData, nullptr);
        DropNullRewards(DailyBonuses);
        DropNullRewards(DailyLoginRewards);
        DropNullRewards(MissionRewardTiers);
        DropNullRewards(JourneyRewards);
        DropNullRewards(ArenaSeasonRewards);
    }
}

} // namespace Quorvex
