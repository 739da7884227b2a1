#pragma once

#include "data/records/DataHolder.h"
#include "data/records/WorldLevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvex {

/// What the row with this `ID` pays, or the table's last row when there is none.
template <class Row>
const RewardList& RewardsWithID(const std::vector<Row>& table, int id) {
    return ClampedRow(table, static_cast<int>(std::ranges::find(table, id, &Row::ID) - table.begin())).Rewards;
}

/// One node on a journey's path.
struct MissionElement {
    virtual ~MissionElement() = default;

    Vector3 UIPosition{0};
};

/// A battle on the path.
struct MissionData : MissionElement {
    std::string Name;
    std::string Description;
    /// The star system, with the opponent.
    std::shared_ptr<WorldLevelData> WorldData;
    /// The `MissionRewardTier` that a win pays.
    int MissionTierID = 0;

    /// Without the battle's experience.
    const RewardList& Rewards(const DataHolder& tables) const;
};

/// A reward on the path.
struct MissionReward : MissionElement {
    int MissionRewardTierID = 0;

    const RewardList& Rewards(const DataHolder& tables) const;
};

/// A path of missions and rewards on the star map.
struct JournyData {
    /// Its row in the table `JourneyRewards`.
    int ID = 0;
    /// Also the key of the saved progress.
    std::string Name;
    RewardList MainRewards;
    std::vector<std::shared_ptr<const MissionElement>> MissionElements;
    int RequiredLevel = 0;

    /// The main reward: the journey's row of the tables, then `MainRewards`.
    RewardList GetMissionRewards(const DataHolder& tables) const;
};

} // namespace Quorvex
