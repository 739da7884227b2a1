#pragma once

#include "data/records/Reward.h"
#include "data/records/WorldLevelData.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvex {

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
};

/// A reward on the path.
struct MissionReward : MissionElement {
    int MissionRewardTierID = 0;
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
};

} // namespace Quorvex
