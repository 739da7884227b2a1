/*
 * Works out battle pay from the reward tables, without changing any state. Progress and arena
 * battles take a share of the coins of a ten-level stage and experience by player level; missions
 * take their rewards from a tier and add the same experience.
 */
#include "battle/modes/BattleRewards.h"

#include "data/records/DataHolder.h"
#include "data/records/JournyData.h"

namespace Quorvex::BattleRewards {
namespace {

constexpr int LevelsPerStage = 10;
// Steps count from 0, so these are the fifth and the tenth win of a stage.
constexpr int MiddleOfStage = 4;
constexpr int EndOfStage = 9;
constexpr int LevelsPerArenaEnergy = 50;

// Shares of a stage's coins. The ten wins of a stage add up to all of them.
constexpr float MilestoneShare = 0.25f;
// Two milestones and eight plain wins make 2 * 0.25 + 8 * 0.0625 = 1.
constexpr float ProgressWinShare = 0.0625f;
constexpr float ProgressLossShare = 0.03125f;
constexpr float ArenaWinShare = 0.125f;
constexpr float ArenaLossShare = 0.0625f;

// Integer division picks the row: progress 27 reads row 2.
const ProgressReward& Stage(const DataHolder& tables, int progress) {
    return ClampedRow(tables.ProgressRewards, progress / LevelsPerStage);
}

// The cast drops the fraction, so 1000 coins at 0.0625 pay 62.
int Coins(const DataHolder& tables, int progress, float share) {
    return static_cast<int>(Stage(tables, progress).TotalCreditsRewardForStage * share);
}

// Player levels start at 1, rows at 0.
int Experience(const DataHolder& tables, int level) {
    return ClampedRow(tables.BattleRewardExperience, level - 1).Experience;
}

} // namespace

AllRewardsData ProgressWon(const DataHolder& tables, int progress, int level) {
    const int step = progress % LevelsPerStage;
    const bool milestone = step == MiddleOfStage || step == EndOfStage;
    // Energy goes by the level reached: winning level 49 reaches 50 and pays one.
    const int reached = progress + 1;
    return {.Coins = Coins(tables, progress, milestone ? MilestoneShare : ProgressWinShare),
            .Crystals = step == EndOfStage ? Stage(tables, progress).CrystalRewardForFinish : 0,
            .Experience = Experience(tables, level),
            .ArenaEnergy = reached > 0 && reached % LevelsPerArenaEnergy == 0 ? 1 : 0};
}

// `progress - 1` is the last level won, so a loss at level 10 still pays from row 0. At level 0,
// -1 / 10 truncates to 0 and gives row 0 too.
AllRewardsData ProgressLost(const DataHolder& tables, int progress, int level) {
    return {.Coins = Coins(tables, progress - 1, ProgressLossShare), .Experience = Experience(tables, level) / 2};
}

AllRewardsData ArenaWon(const DataHolder& tables, int progress, int level) {
    return {.Coins = Coins(tables, progress - 1, ArenaWinShare), .Experience = Experience(tables, level)};
}

AllRewardsData ArenaLost(const DataHolder& tables, int progress, int level) {
    return {.Coins = Coins(tables, progress - 1, ArenaLossShare), .Experience = Experience(tables, level) / 2};
}

AllRewardsData MissionWon(const DataHolder& tables, int tierID, int level) {
    RewardList rewards = RewardsWithID(tables.MissionRewardTiers, tierID);
    rewards.push_back(std::make_shared<ExperienceReward>(Experience(tables, level)));
    return BundleRewards(rewards);
}

} // namespace Quorvex::BattleRewards
