/*
 * Runs a progress battle from the creation of its world to the payout. OnStart loads or creates
 * the star system and then places the fleets on it. GameOver first settles the tutorial task, then
 * either raises the progress level or leaves it, lets BattleRewards work out the pay, shows it and
 * sends it. The base class is told of the end last.
 */
#include "battle/modes/BattleFleetSceneManager.h"

#include "battle/modes/BattleRewards.h"
#include "battle/space/RandomWorldCreator.h"
#include "core/loading/SceneLoader.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "data/records/WorldLevelData.h"
#include "online/backend/PlayfabManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {
namespace {

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

// Memory and preferences are written together, so that both hold the same streak.
void SetWinStreak(int wins) {
    GameDataManager::Instance->ConsecutiveWins = wins;
    PrefsManager::SetConsecutiveWins(wins);
}

} // namespace

void BattleFleetSceneManager::OnStart() {
    BattleSceneManager::OnStart();
    CreateStarSystem();
    PlaceFleets(true);
}

void BattleFleetSceneManager::CreateStarSystem() {
    PersistentData& data = *PersistentData::Instance;
    // A record marked as saved is created again from its data, and nothing is written back.
    if (data.ActiveWorldLevelData && data.ActiveWorldLevelData->SavedWorld) {
        RandomWorldCreator::Instance->Create(*data.ActiveWorldLevelData);
        return;
    }
    RandomWorldCreator::Instance->Create();
    WorldLevelData& world = *data.WorldLevelData;
    world.PlayerDataPublic = data.EnemyData;
    world.WorldID = fmt::format("World{}", Records().PlayerData.ProgressLevel);
    // Set before the save, because the check above takes a record without this mark as one that
    // still has to be created.
    world.SavedWorld = true;
    data.SaveWorldLevelData(PersistentData::WorldCacheName);
}

void BattleFleetSceneManager::GameOver(Side winningPlayer) {
    QuestManager::UpdateEvent(QuestEventName::CompleteXBattles);
    // Asked before CompleteTasks below, since afterwards the task would no longer show whether
    // this battle was the one that completed it.
    if (!TutorialTaskManager::Instance->IsComplete("AttackButton")) {
        PrefsManager::SetFinishedTutorial(true);
    }
    TutorialTaskManager::Instance->CompleteTasks("AttackButton");
    if (IsLocalSide(winningPlayer)) {
        // The level goes up before the pay is worked out, so the pay is asked for `reached - 1`.
        // Winning level 9 stores 10 and pays for 9, the end of its stage.
        const int reached = ++Records().PlayerData.ProgressLevel;
        PlayfabManager::Instance->IncreaseProgress(reached);
        PrefsManager::SetProgressRewardFlag(true);
        QuestManager::UpdateEvent(QuestEventName::WinProgressBattle);
        GrantProgressReward(reached - 1);
    } else {
        QuestManager::UpdateEvent(QuestEventName::LoseProgressBattle);
        GrantProgressRewardLost();
    }
    BattleSceneManager::GameOver(winningPlayer);
}

void BattleFleetSceneManager::GrantProgressReward(int progress) {
    SetWinStreak(GameDataManager::Instance->ConsecutiveWins + 1);
    const AllRewardsData pay =
        BattleRewards::ProgressWon(PersistentData::Instance->DataHolder, progress, Records().PlayerDataPublic->Level);
    // ProgressWon gives 0 or 1 arena energy, so the flag loses nothing when GrantRewards turns it
    // back into a number.
    const bool arenaEnergy = pay.ArenaEnergy > 0;
    if (arenaEnergy) {
        PrefsManager::SetArenaRewardGranted(true);
    }
    ShowResult(true, pay.Experience, pay.Coins);
    GrantRewards(pay.Coins, pay.Crystals, pay.Experience, arenaEnergy);
}

// A loss leaves the progress level alone, so it is passed as it stands, and the streak starts
// again from zero.
void BattleFleetSceneManager::GrantProgressRewardLost() {
    SetWinStreak(0);
    const AllRewardsData pay = BattleRewards::ProgressLost(
        PersistentData::Instance->DataHolder, Records().PlayerData.ProgressLevel, Records().PlayerDataPublic->Level);
    ShowResult(false, pay.Experience, pay.Coins);
    GrantRewards(pay.Coins, 0, pay.Experience, false);
}

Engine::Task<> BattleFleetSceneManager::GrantRewards(int credits, int crystals, int experience, bool arenaEnergy) {
    return SendRewards(
        {.Coins = credits, .Crystals = crystals, .Experience = experience, .ArenaEnergy = arenaEnergy ? 1 : 0});
}

void BattleFleetSceneManager::ReturnToMainScreen() {
    SceneLoader::LoadScene(SceneNames::Fleet);
}

} // namespace Quorvex
