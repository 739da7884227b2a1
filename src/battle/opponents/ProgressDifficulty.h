#pragma once

#include "data/records/Enums.h"

namespace Quorvex {

/// How hard the bot of a progress battle is.
struct ProgressDifficulty {
    /// Each stage of ten levels runs from weak to strong. A win streak above `streakThreshold` makes it harder.
    static ProgressDifficulty For(int progressLevel, int winStreak, int streakThreshold);

    BotStrength Strength = BotStrength::Weak;
    /// The bot's fit answers the player's fleet.
    bool Counter = false;

    bool operator==(const ProgressDifficulty&) const = default;
};

} // namespace Quorvex
