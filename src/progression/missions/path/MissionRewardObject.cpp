/*
 * Keeps a reward node's data and hands it to the reward panel on a tap. SetData must run before
 * Activate, which dereferences the stored row.
 */
#include "progression/missions/path/MissionRewardObject.h"

#include "progression/missions/JournyElement.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/missions/panels/MissionRewardSegment.h"

namespace Quorvex {

void MissionRewardObject::SetData(std::shared_ptr<const MissionReward> reward,
                                  std::shared_ptr<const JournyData> journey, JournyElement& row) {
    _missionReward = std::move(reward);
    _journeyData = std::move(journey);
    _journyElement = row;
}

void MissionRewardObject::Activate() {
    // The panel also receives the row and this node, besides the data and the current state.
    MissionSceneManager::Instance->RewardSegment->SetData(_missionReward, _journeyData, *_journyElement, *this,
                                                          CurrentState);
    Selected = this;
}

} // namespace Quorvex
