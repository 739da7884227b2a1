#pragma once

#include "base/JsonFields.h"
#include "data/records/Enums.h"
#include "data/records/PlayerQuestData.h"
#include "data/records/Reward.h"
#include "data/records/ShopItemData.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvex {

/// A table's row, or the nearest one to an index outside it. An empty table gives a blank row.
template <class Row>
const Row& ClampedRow(const std::vector<Row>& table, int index) {
    static const Row blank{};
    return table.empty() ? blank : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

struct TemplateShipStatsData {
    std::string TemplateID;
    float ShipHealth = 0;
    float Mass = 0;
    int LevelUnlock = 0;
    int CoinPrice = 0;

    JSON_FIELDS(TemplateID, ShipHealth, Mass, LevelUnlock, CoinPrice)
};

/// Row n holds the total experience at which a player leaves level n.
struct LevelExperience {
    int Level = 0;
    int NumberOfVictories = 0;
    int Experience = 0;

    JSON_FIELDS(Level, NumberOfVictories, Experience)
};

struct BattleRewardData {
    int Experience = 0;

    int GetExp() const { return Experience; }

    JSON_FIELDS(Experience)
};

struct BonusData {
    /// Player levels from x to y, both included.
    Vector2Int LevelRange{0};
    RewardList Rewards;

    JSON_FIELDS(LevelRange, Rewards)
};

/// One ship level. Title data spells it this way.
struct ShipUgradeStats {
    /// The mass that the hull carries for each of its slots.
    float SlotMass = 0;
    float HealthUpgrade = 0;
    int CoinPrice = 0;

    JSON_FIELDS(SlotMass, HealthUpgrade, CoinPrice)
};

struct BotStrengthChances {
    BotStrength Strength = BotStrength::Weak;
    int Chance = 0;

    JSON_FIELDS(Strength, Chance)
};

/// What a stage of ten progress battles pays.
struct ProgressReward {
    float TotalCreditsRewardForStage = 0;
    int CrystalRewardForFinish = 0;

    JSON_FIELDS(TotalCreditsRewardForStage, CrystalRewardForFinish)
};

struct DailyLoginRewardData {
    RewardList Rewards;

    JSON_FIELDS(Rewards)
};

struct MissionRewardTier {
    int ID = 0;
    RewardList Rewards;

    JSON_FIELDS(ID, Rewards)
};

struct JourneyRewards {
    int ID = 0;
    RewardList Rewards;

    JSON_FIELDS(ID, Rewards)
};

struct ArenaSeasonRewards {
    RewardList Rewards;

    JSON_FIELDS(Rewards)
};

/// The balancing tables. The game ships with one set; an online login replaces it by the backend's title data.
/// Times are in seconds.
struct DataHolder {
    int InitialCrystals = 0;
    std::vector<TemplateShipStatsData> TemplateShipStats;
    std::vector<Quorvex::LevelExperience> LevelExperience;
    float DrawRewardFactor = 0;
    float DefeatRewardFactor = 0;
    /// By player level - 1.
    std::vector<BattleRewardData> BattleRewardExperience;
    /// By component level - 1.
    std::vector<int> LevelToResearchPriceData;
    int EnergyIncreaseTime = 0;
    float EnergyToCrystalPriceFactor = 0;
    int OneBattleEnergyCrystalPrice = 0;
    int EnergyForOneBattle = 0;
    std::vector<ShopItemData> ShopItemsCrystals;
    std::vector<ShopItemData> ShopItemsCoins;
    std::vector<ShopItemData> ShopItemsSkipAds;
    std::vector<BonusData> DailyBonuses;
    int DailyBonusTime = 0;
    RewardList RewardedVideoRewardData;
    int RewardedVideoTime = 0;
    int RewardedAdEnergyTotalCount = 0;
    int SkipFleetOpponentPrice = 0;
    int BattleTime = 0;
    std::vector<QuestSaveData> Quests;
    /// A new player owns one slot for each leading 0.
    std::vector<int> ShipSlotPrices;
    std::vector<MaxEnergyBoostItemData> MaxEnergyBoostData;
    std::vector<ProgressBoostShopItemData> ProgressBoostData;
    /// In percent.
    float ProgressBoost = 0;
    /// By ship level.
    std::vector<ShipUgradeStats> ShipUpgradeStats;
    int GameVersion = 0;
    std::vector<Quorvex::BotStrengthChances> BotStrengthChances;
    int AutoEquipSlotPrice = 0;
    /// By progress level / 10.
    std::vector<ProgressReward> ProgressRewards;
    /// Arena battles a day.
    int BattleEnergy = 0;
    std::vector<DailyLoginRewardData> DailyLoginRewards;
    std::vector<int> CommandPointsList;
    /// The win streak above which progress opponents grow harder.
    int ConsecutiveWinsCounter = 0;
    int RewardVideoCoinMultiplyer = 0;
    int FullEnergyRewardedVideoInitialPromo = 0;
    std::vector<MissionRewardTier> MissionRewardTiers;
    std::vector<Quorvex::JourneyRewards> JourneyRewards;
    std::vector<Quorvex::ArenaSeasonRewards> ArenaSeasonRewards;
    int ArenaBattleCrystalPrice = 0;

    /// The fleet's limit; `level` is the player's level - 1.
    int GetCommandPoints(int level) const { return ClampedRow(CommandPointsList, level); }
    const ShipUgradeStats& GetUpgradeStats(int shipLevel) const { return ClampedRow(ShipUpgradeStats, shipLevel); }
    bool HasShipLevel(int shipLevel) const { return shipLevel >= 0 && shipLevel < std::ssize(ShipUpgradeStats); }
    /// The level that so much experience reaches; at least 1.
    int LevelFor(int experience) const;
    /// Null for an unknown hull.
    const TemplateShipStatsData* FindTemplateStats(std::string_view templateID) const;

    /// Unknown members are passed over, but a "$type" that names no known record is refused.
    static Base::Result<DataHolder> FromTitleData(std::string_view text);
    std::string ToTitleData() const;

    void Fields(Base::JsonFields& fields);
};

} // namespace Quorvex
