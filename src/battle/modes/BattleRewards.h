#pragma once

#include "data/records/AllRewardsData.h"

namespace Quorvex {

struct DataHolder;

/// What each kind of battle pays. `progress` is the progress level at which the battle was started, `level` the
/// player's; a draw pays as a loss.
namespace BattleRewards {

AllRewardsData ProgressWon(const DataHolder& tables, int progress, int level);
AllRewardsData ProgressLost(const DataHolder& tables, int progress, int level);
AllRewardsData ArenaWon(const DataHolder& tables, int progress, int level);
AllRewardsData ArenaLost(const DataHolder& tables, int progress, int level);
/// An unknown tier pays as the last.
AllRewardsData MissionWon(const DataHolder& tables, int tierID, int level);

} // namespace BattleRewards
} // namespace Quorvex
