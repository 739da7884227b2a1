/*
 * Runs one journey mission, from its world to its payout. OnStart creates the world and places the
 * fleets; GameOver picks the won or lost branch, and both show a result and end in GrantRewards,
 * which advances the journey on a win before it sends the pay.
 */
#include "battle/modes/BattleMissionSceneManager.h"

#include "battle/modes/BattleRewards.h"
#include "battle/space/RandomWorldCreator.h"
#include "core/loading/SceneLoader.h"
#include "data/PersistentData.h"
#include "data/records/JournyData.h"
#include "progression/quests/QuestManager.h"

namespace Quorvex {

void BattleMissionSceneManager::OnStart() {
    BattleSceneManager::OnStart();
    // Without an active world record the mission is fought in the default world.
    if (const auto& world = PersistentData::Instance->ActiveWorldLevelData) {
        RandomWorldCreator::Instance->Create(*world);
    } else {
        RandomWorldCreator::Instance->CreateDefault();
    }
    PlaceFleets(false);
}

void BattleMissionSceneManager::GameOver(Side winningPlayer) {
    QuestManager::UpdateEvent(QuestEventName::CompleteXBattles);
    if (IsLocalSide(winningPlayer)) {
        GrantProgressReward();
    } else {
        GrantProgressRewardLost();
    }
    BattleSceneManager::GameOver(winningPlayer);
}

// `MissionData` has to be set by now, as its tier is read unchecked.
void BattleMissionSceneManager::GrantProgressReward() {
    const PersistentData& data = *PersistentData::Instance;
    const AllRewardsData pay = BattleRewards::MissionWon(data.DataHolder, MissionData->MissionTierID,
                                                         data.AllPlayerData->PlayerDataPublic->Level);
    ShowResult(true, pay.Experience, pay.Coins);
    GrantRewards(pay, true);
}

// A loss sends an empty bundle, so SendRewards runs after either outcome.
void BattleMissionSceneManager::GrantProgressRewardLost() {
    ShowResult(false, 0, 0);
    GrantRewards({}, false);
}

Engine::Task<> BattleMissionSceneManager::GrantRewards(AllRewardsData allRewardsData, bool winLose) {
    // `JournyData` is read on a win only.
    if (winLose) {
        PersistentData::Instance->AllPlayerData->UpdateJourney(JournyData->Name, false);
    }
    return SendRewards(std::move(allRewardsData));
}

void BattleMissionSceneManager::ReturnToMainScreen() {
    SceneLoader::LoadScene(SceneNames::Missions);
}

} // namespace Quorvex
