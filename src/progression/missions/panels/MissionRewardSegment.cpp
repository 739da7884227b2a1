/*
 * Shows the reward of one node on a journey's path and collects it. The grant goes through the
 * shared Collect; on success the coins and crystals fly off from the node, the player's progress
 * is updated, and the journey's row is rebuilt from it. The row is looked up anew at that point
 * instead of being remembered from the tap.
 */
#include "progression/missions/panels/MissionRewardSegment.h"

#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "engine/ui/Text.h"
#include "progression/missions/JournyElement.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/missions/path/MissionRewardObject.h"
#include "progression/rewards/RewardUI.h"
#include "progression/rewards/effects/UIEffectsController.h"

namespace Quorvex {
namespace {

constexpr float AmountFontSize = 28.0f;

// Starts one burst for each currency in the grant; an amount of zero gets none.
void SendFlying(const AllRewardsData& grant, const Engine::Transform& from) {
    if (grant.Coins > 0) {
        UIEffectsController::Instance->RewardBurstEffect(RewardType::Coin, grant.Coins, from);
    }
    if (grant.Crystals > 0) {
        UIEffectsController::Instance->RewardBurstEffect(RewardType::Crystal, grant.Crystals, from);
    }
}

/// The screen may have been left, or left and opened again, since the tap.
void RefreshJourney(const JournyData& journey) {
    if (!MissionSceneManager::Instance) {
        return;
    }
    for (const auto& row : MissionSceneManager::Instance->JourneyElements) {
        // Matched by the address of the journey's record, so a row made anew for the same record
        // is found too.
        if (row->JournyData.get() == &journey) {
            row->Refresh();
            row->Activate();
        }
    }
}

} // namespace

void MissionRewardSegment::SetData(std::shared_ptr<const MissionReward> reward,
                                   std::shared_ptr<const JournyData> journey, JournyElement& row,
                                   MissionRewardObject& node, MissionElementState state) {
    _missionReward = std::move(reward);
    _journeyData = std::move(journey);
    _element = row;
    _rewardObject = node;
    ShowRewards(_missionReward->Rewards(PersistentData::Instance->DataHolder), *_RewardContent);
    // ShowRewards has just filled the content, so the size has to be set after it, and again for
    // each reward shown.
    for (Engine::Text* amount : _RewardContent->GetAllInChildren<Engine::Text>()) {
        amount->SetFontSize(AmountFontSize);
    }
    Activate();
    _states.Show(state);
}

void MissionRewardSegment::Button_Collect() {
    const AllRewardsData grant = BundleRewards(_missionReward->Rewards(PersistentData::Instance->DataHolder));
    Collect("Mission_Button_Collect", grant, [grant, journey = _journeyData, node = _rewardObject] {
        // The node may have gone with its row or scene; the progress is still updated then, only
        // without the effect.
        if (node) {
            SendFlying(grant, node->GetTransform());
        }
        PersistentData::Instance->AllPlayerData->UpdateJourney(journey->Name, false);
        // Follows the update, so that the row reads the new progress, and the burst, since
        // Activate rebuilds the path and with it the node the burst starts from.
        RefreshJourney(*journey);
    });
}

} // namespace Quorvex
