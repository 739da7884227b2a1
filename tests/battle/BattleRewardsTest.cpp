/*
 * Works out what a battle pays and how the graphics benchmark reads a frame rate, neither of which
 * needs a running game. The pay functions share one signature, so one loop runs them all on small
 * tables made by hand. The benchmark's decisions are read from a meter filled with equal frames,
 * at rates on both sides of their bounds.
 */
#include "battle/modes/BattleRewards.h"
#include "battle/modes/BenchmarkManager.h"
#include "battle/modes/FrameRateMeter.h"
#include "data/records/DataHolder.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

DataHolder SmallTables() {
    DataHolder tables;
    // 1001 does not divide evenly, so the expected coins also show the rounding down: a quarter is
    // 250, an eighth 125 and a sixteenth 62.
    tables.ProgressRewards = {{1001, 7}, {3200, 9}};
    tables.BattleRewardExperience = {{51}, {80}};
    tables.MissionRewardTiers = {
        {4, {std::make_shared<CoinReward>(100), std::make_shared<ExperienceReward>(5)}},
        {2, {std::make_shared<CrystalReward>(3)}},
    };
    return tables;
}

TEST(BattleRewards, FollowTheTables) {
    using namespace BattleRewards;
    struct Case {
        AllRewardsData (*Pay)(const DataHolder&, int, int);
        int ProgressOrTier;
        int Level;
        /// Coins, crystals, experience and arena energy.
        std::array<int, 4> Expected;
    };
    // Progress 10 pays from the second row after a win, 3200 / 16 = 200, but still from the first
    // after a loss or in the arena. Levels 0 and 9 take the nearest experience row, and tier 77,
    // which has no row, is paid as tier 2. A mission adds its own experience to the level's: 51 +
    // 5 = 56.
    const Case cases[] = {
        {ProgressWon, 0, 1, {62, 0, 51, 0}},    {ProgressWon, 4, 0, {250, 0, 51, 0}},
        {ProgressWon, 9, 2, {250, 7, 80, 0}},   {ProgressWon, 10, 9, {200, 0, 80, 0}},
        {ProgressWon, 14, 1, {800, 0, 51, 0}},  {ProgressWon, 48, 1, {200, 0, 51, 0}},
        {ProgressWon, 49, 1, {800, 9, 51, 1}},  {ProgressWon, 99, 1, {800, 9, 51, 1}},
        {ProgressLost, 0, 1, {31, 0, 25, 0}},   {ProgressLost, 10, 2, {31, 0, 40, 0}},
        {ProgressLost, 11, 1, {100, 0, 25, 0}}, {ArenaWon, 10, 1, {125, 0, 51, 0}},
        {ArenaWon, 11, 2, {400, 0, 80, 0}},     {ArenaLost, 10, 1, {62, 0, 25, 0}},
        {MissionWon, 4, 1, {100, 0, 56, 0}},    {MissionWon, 77, 2, {0, 3, 80, 0}},
    };
    for (const Case& test : cases) {
        const AllRewardsData pay = test.Pay(SmallTables(), test.ProgressOrTier, test.Level);
        EXPECT_EQ((std::array{pay.Coins, pay.Crystals, pay.Experience, pay.ArenaEnergy}), test.Expected)
            << "case " << &test - cases;
    }
}

TEST(FrameRateMeter, ForgetsEarlierWindowsButHasARateRightAfterARestart) {
    FrameRateMeter meter;
    for (int i = 0; i < FrameRateMeter::WindowFrames; ++i) {
        meter.AddFrame(0.125f);
    }
    EXPECT_FLOAT_EQ(meter.Rate(), 8.0f);
    // The full window no longer counts, and the rate comes from this one frame: 1 / 0.02 = 50.
    meter.AddFrame(0.02f);
    EXPECT_FLOAT_EQ(meter.Rate(), 50.0f);
}

TEST(BenchmarkManager, ASteadyRateOnABoundIsNotAboveIt) {
    struct Case {
        int FramesASecond;
        int QualityLevel;
        bool TriesLower;
        int Target;
    };
    // 28 is enough not to try lower and 58 still aims for 30, while 27 and 59 fall on the other
    // side. At level 0 even 27 does not try lower.
    const Case cases[] = {
        {27, 2, true, 30},  {27, 0, false, 30}, {28, 2, false, 30}, {57, 2, false, 30},
        {58, 2, false, 30}, {59, 2, false, 60}, {60, 2, false, 60}, {400, 2, false, 60},
    };
    for (const Case& test : cases) {
        // Half a window and then one and a half, so that both a fresh count and the one after a restart are seen.
        for (const int frames : {FrameRateMeter::WindowFrames / 2, FrameRateMeter::WindowFrames * 3 / 2}) {
            FrameRateMeter meter;
            for (int i = 0; i < frames; ++i) {
                meter.AddFrame(1.0f / static_cast<float>(test.FramesASecond));
            }
            EXPECT_EQ(BenchmarkManager::TriesLower(meter, test.QualityLevel), test.TriesLower)
                << test.FramesASecond << " frames a second, " << frames << " frames";
            EXPECT_EQ(BenchmarkManager::ChosenTarget(meter), test.Target)
                << test.FramesASecond << " frames a second, " << frames << " frames";
        }
    }
}

} // namespace
} // namespace Quorvex
