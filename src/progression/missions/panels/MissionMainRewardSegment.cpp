/*
 * Shows a journey's main reward and collects it. Once the grant succeeds, the rewards are
 * presented, the journey is updated in the player's data, and the list moves on to the next row to
 * open.
 */
#include "progression/missions/panels/MissionMainRewardSegment.h"

#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "progression/missions/JournyElement.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/RewardsPresentation.h"

namespace Quorvex {
namespace {

// The old choice is cleared first, or ActivateInitialElement would open it again. Each row is
// refreshed before it offers itself, so that it judges by the new progress.
void OpenNextJourney(MissionSceneManager& screen) {
    screen.InitialActiveElement = nullptr;
    for (const auto& row : screen.JourneyElements) {
        row->Refresh();
        row->CheckForInitialActive();
    }
    screen.ActivateInitialElement();
}

} // namespace

void MissionMainRewardSegment::SetData(std::shared_ptr<const JournyData> journey) {
    _journeyData = std::move(journey);
    ShowRewards(_journeyData->GetMissionRewards(PersistentData::Instance->DataHolder), *_RewardContent);
    Activate();
}

void MissionMainRewardSegment::Button_Collect() {
    const RewardList rewards = _journeyData->GetMissionRewards(PersistentData::Instance->DataHolder);
    // The callback holds its own copies and no pointer to the panel, which may be gone when the
    // answer comes.
    Collect("Button_Collect", BundleRewards(rewards), [rewards, journey = _journeyData] {
        if (RewardsPresentation::Instance) {
            RewardsPresentation::Instance->Open(rewards);
        }
        PersistentData::Instance->AllPlayerData->UpdateJourney(journey->Name, true);
        if (MissionSceneManager::Instance) {
            OpenNextJourney(*MissionSceneManager::Instance);
        }
    });
}

} // namespace Quorvex
