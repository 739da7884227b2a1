#pragma once

#include "base/JsonFields.h"

namespace Quorvex {

enum class BattleResult { Victory = 0, Draw = 1, Defeat = 2 };

/// How a battle went that another player fought against this one's stored fleet.
struct BattleResultData {
    std::string PlayerID;
    std::string PlayerName;
    Quorvex::BattleResult BattleResult = Quorvex::BattleResult::Victory;
    int Coins = 0;
    int Experience = 0;

    JSON_FIELDS(PlayerID, PlayerName, BattleResult, Coins, Experience)
};

} // namespace Quorvex
