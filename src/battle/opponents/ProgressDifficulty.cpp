/*
 * Turns a progress level and a win streak into strength and counter mode, from its arguments
 * alone; a long streak can override the strength that the level gives.
 */
#include "battle/opponents/ProgressDifficulty.h"

namespace Quorvex {
namespace {

constexpr int LevelsPerStage = 10;
constexpr int FirstMedInStage = 3;
constexpr int FirstStrongInStage = 6;
constexpr int GentleLevels = 12;
constexpr int CounterEveryWins = 3;
constexpr int LongestUnpunishedStreak = 16;

BotStrength BaseStrength(int progressLevel) {
    const int inStage = progressLevel % LevelsPerStage;
    // Level 7 is weak despite its place in the stage, while 17 is strong and 20 is weak again.
    if (inStage < FirstMedInStage || progressLevel < GentleLevels) {
        return BotStrength::Weak;
    }
    return inStage < FirstStrongInStage ? BotStrength::Med : BotStrength::Strong;
}

} // namespace

ProgressDifficulty ProgressDifficulty::For(int progressLevel, int winStreak, int streakThreshold) {
    ProgressDifficulty difficulty{BaseStrength(progressLevel)};
    if (winStreak > streakThreshold) {
        // With a threshold of 5, streaks of 6 and 9 counter, 7 and 8 do not.
        difficulty.Counter = winStreak % CounterEveryWins == 0;
        if (winStreak > LongestUnpunishedStreak) {
            difficulty.Strength = BotStrength::Strong;
        }
    }
    return difficulty;
}

} // namespace Quorvex
