/*
 * Checks the tables: that none needed is empty, that levels rise and are covered by bonuses, that
 * a new player can afford and field a first purchase, that rewards name known components, and that
 * shop ids are unique. The checks share no state but the reader, and each goes on after a fault.
 * Several look into the hulls and components too, so those must be loaded before the tables are
 * judged.
 */
#include "data/records/CatalogueCheck.h"

#include "data/records/Catalogue.h"
#include "data/records/ContentReader.h"

#include <set>

namespace Quorvex {
namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;
/// Two starters, and the hull that the tutorial has the player buy with the starting coins.
constexpr int TutorialShips = 3;
constexpr int StartingCoins = 10000;

void CheckAmounts(const DataHolder& tables, ContentReader& content) {
    // List lengths and plain numbers share one type here, so a single loop can ask that each be
    // above 0.
    const std::pair<std::string_view, std::ptrdiff_t> amounts[] = {
        {"LevelExperience", std::ssize(tables.LevelExperience)},
        {"BattleRewardExperience", std::ssize(tables.BattleRewardExperience)},
        {"LevelToResearchPriceData", std::ssize(tables.LevelToResearchPriceData)},
        {"ShipUpgradeStats", std::ssize(tables.ShipUpgradeStats)},
        {"ProgressRewards", std::ssize(tables.ProgressRewards)},
        {"DailyLoginRewards", std::ssize(tables.DailyLoginRewards)},
        {"CommandPointsList", std::ssize(tables.CommandPointsList)},
        {"MissionRewardTiers", std::ssize(tables.MissionRewardTiers)},
        {"JourneyRewards", std::ssize(tables.JourneyRewards)},
        {"EnergyIncreaseTime", tables.EnergyIncreaseTime},
        {"EnergyForOneBattle", tables.EnergyForOneBattle},
        {"DailyBonusTime", tables.DailyBonusTime},
        {"RewardedVideoTime", tables.RewardedVideoTime},
        {"BattleTime", tables.BattleTime},
        {"GameVersion", tables.GameVersion},
    };
    for (const auto& [name, amount] : amounts) {
        content.Require(amount > 0, name, "must not be empty, 0 or less");
    }
    content.Require(tables.DailyBonusTime < SecondsPerDay, "DailyBonusTime", "must be under a day");
}

void CheckLevels(const DataHolder& tables, ContentReader& content) {
    const auto& levels = tables.LevelExperience;
    for (int row = 0; row < std::ssize(levels); ++row) {
        // Row 0 must be exactly 0 and each later row above the one before: 0, 100, 100 fails at
        // row 2.
        const bool rises = row == 0 ? levels[row].Experience == 0 : levels[row].Experience > levels[row - 1].Experience;
        content.Require(rises, fmt::format("LevelExperience[{}]", row), "must start at 0 and rise strictly");

        // Rows count from 0 but levels from 1. Both ends of a LevelRange belong to it, so with ten
        // rows the ranges 1 to 5 and 7 to 10 leave level 6 without a bonus.
        const int level = row + 1;
        const auto covers = [&](const BonusData& bonus) {
            return level >= bonus.LevelRange.x && level <= bonus.LevelRange.y;
        };
        content.Require(std::ranges::any_of(tables.DailyBonuses, covers), "DailyBonuses", "none is for level {}",
                        level);
    }
}

void CheckNewPlayer(const Catalogue& catalogue, ContentReader& content) {
    const DataHolder& tables = catalogue.Tables;
    const auto& prices = tables.ShipSlotPrices;
    // The position of the first price that is not 0 equals the number of free slots at the start:
    // 0, 0, 0, 500 gives 3 and passes. If all prices are 0, the whole length counts.
    const auto firstPriced = std::ranges::find_if(prices, [](int price) { return price != 0; });
    content.Require(firstPriced - prices.begin() >= TutorialShips, "ShipSlotPrices", "must start with {} zeros",
                    TutorialShips);

    const ShipData* starter = catalogue.FindTemplateByID(Catalogue::StarterHullID);
    for (const TemplateShipStatsData& stats : tables.TemplateShipStats) {
        const std::string& name = stats.TemplateID;
        const ShipData* hull = catalogue.FindTemplate(name);
        // The fighter has a stats row although it is not among the ShipTemplates, so its name is
        // allowed as well.
        content.Require(hull || name == catalogue.Fighter.Data.TemplateID, name, "no hull has this TemplateID");
        content.Require(stats.ShipHealth > 0 && stats.CoinPrice >= 0, name, "needs ShipHealth and a CoinPrice");
        // Skips the fighter's row, which nobody buys. Without a starter all rows are skipped, and
        // CheckHulls reports that it is missing.
        if (!hull || !starter) {
            continue;
        }
        // Comparing pointers works because both lookups return addresses in the same
        // ShipTemplates.
        content.Require(hull != starter || stats.LevelUnlock <= 1, name, "the starter hull must unlock at level 1");
        if (stats.LevelUnlock <= 1) {
            // Two starters plus the hull in question: with 4 command points for a starter and 6
            // for the hull, the fleet needs 14. For the starter's own row this comes to three
            // starters.
            const int fleet = (TutorialShips - 1) * starter->CommandPoints() + hull->CommandPoints();
            content.Require(stats.CoinPrice <= StartingCoins && fleet <= tables.GetCommandPoints(0), name,
                            "a new player must be able to buy it and field it beside the starters");
        }
    }
}

void CheckRewards(const Catalogue& catalogue, const RewardList& rewards, std::string_view entry,
                  ContentReader& content) {
    for (const int id : BundleRewards(rewards).ShipComponentItems) {
        content.Require(catalogue.FindComponent(id), entry, "rewards the unknown component {}", id);
    }
}

void CheckRewardTables(const Catalogue& catalogue, ContentReader& content) {
    const DataHolder& tables = catalogue.Tables;
    // Takes any table whose rows have Rewards. Entries are reported by their index from 0, so the
    // third daily bonus is DailyBonuses[2].
    const auto checkRows = [&](std::string_view name, const auto& rows) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            CheckRewards(catalogue, rows[row].Rewards, fmt::format("{}[{}]", name, row), content);
        }
    };
    CheckRewards(catalogue, tables.RewardedVideoRewardData, "RewardedVideoRewardData", content);
    checkRows("DailyBonuses", tables.DailyBonuses);
    checkRows("MissionRewardTiers", tables.MissionRewardTiers);
    checkRows("JourneyRewards", tables.JourneyRewards);
    checkRows("ArenaSeasonRewards", tables.ArenaSeasonRewards);
    for (std::size_t day = 0; day < tables.DailyLoginRewards.size(); ++day) {
        for (const auto& reward : tables.DailyLoginRewards[day].Rewards) {
            // Login days have a narrower rule than the tables above: anything but coins and
            // crystals is refused, so no component ids need looking up.
            content.Require(reward->Type == RewardType::Coin || reward->Type == RewardType::Crystal,
                            fmt::format("DailyLoginRewards[{}]", day), "a login day pays only coins and crystals");
        }
    }
}

void CheckShop(const DataHolder& tables, ContentReader& content) {
    // One set serves all five lists, so a StoreID may not be used again in another list either.
    std::set<std::string_view> storeIDs;
    const auto checkIDs = [&](std::string_view name, const auto& offers) {
        for (const auto& offer : offers) {
            content.Require(!offer.StoreID.empty() && storeIDs.insert(offer.StoreID).second, name,
                            "the StoreID \"{}\" is taken or empty", offer.StoreID);
        }
    };
    checkIDs("ShopItemsCrystals", tables.ShopItemsCrystals);
    checkIDs("ShopItemsCoins", tables.ShopItemsCoins);
    checkIDs("ShopItemsSkipAds", tables.ShopItemsSkipAds);
    checkIDs("MaxEnergyBoostData", tables.MaxEnergyBoostData);
    checkIDs("ProgressBoostData", tables.ProgressBoostData);

    std::set<int> tiers;
    for (const ShopItemData& pack : tables.ShopItemsCoins) {
        // The test for the lower bound comes first, so a Tier below 1 never enters the set.
        content.Require(pack.Tier >= 1 && tiers.insert(pack.Tier).second, pack.StoreID,
                        "the Tier {} is taken or below 1", pack.Tier);
    }
    // Gaps are allowed as long as 1 is there: 1 and 3 pass, 2 and 3 do not. A shop without coin
    // packs passes too.
    content.Require(tiers.empty() || tiers.contains(1), "ShopItemsCoins", "the Tiers must start at 1");
}

} // namespace

void CheckTables(const Catalogue& catalogue, ContentReader& content) {
    // Set before any check, since the reports that follow are filed under this name.
    content.Concerning(CatalogueFile::Tables);
    CheckAmounts(catalogue.Tables, content);
    CheckLevels(catalogue.Tables, content);
    CheckNewPlayer(catalogue, content);
    CheckRewardTables(catalogue, content);
    CheckShop(catalogue.Tables, content);
}

} // namespace Quorvex
