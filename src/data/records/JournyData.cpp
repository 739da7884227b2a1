/*
 * Finds the rewards of missions and journeys by looking up their ids in the balancing tables.
 */
#include "data/records/JournyData.h"

namespace Quorvex {

const RewardList& MissionData::Rewards(const DataHolder& tables) const {
    return RewardsWithID(tables.MissionRewardTiers, MissionTierID);
}

const RewardList& MissionReward::Rewards(const DataHolder& tables) const {
    return RewardsWithID(tables.MissionRewardTiers, MissionRewardTierID);
}

RewardList JournyData::GetMissionRewards(const DataHolder& tables) const {
    // Works on a copy, so appending MainRewards after the table's rewards leaves the table
    // unchanged.
    RewardList rewards = RewardsWithID(tables.JourneyRewards, ID);
    rewards.insert(rewards.end(), MainRewards.begin(), MainRewards.end());
    return rewards;
}

} // namespace Quorvex
