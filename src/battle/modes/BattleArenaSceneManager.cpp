/*
 * Runs a battle for arena scores. When it ends, GameOver reports the quest events, counts the win
 * or loss, shows the result and starts the grant. GrantRewards then works on in the background:
 * first coins and experience, then both players' scores, and at last the mark that the rewards are
 * granted.
 */
#include "battle/modes/BattleArenaSceneManager.h"

#include "battle/modes/BattleRewards.h"
#include "battle/results/BattleFinishPanel.h"
#include "battle/space/RandomWorldCreator.h"
#include "core/loading/SceneLoader.h"
#include "data/PersistentData.h"
#include "data/records/RecordBounds.h"
#include "online/backend/PlayfabManager.h"
#include "progression/quests/QuestManager.h"

namespace Quorvex {
namespace {

struct ScoreChange {
    int Player;
    int Opponent;
};
// Points for the local player and the opponent. A win brings 8 and costs the opponent 1; a loss
// costs 3 and brings the opponent 3.
constexpr ScoreChange WinScores{.Player = 8, .Opponent = -1};
constexpr ScoreChange LossScores{.Player = -3, .Opponent = 3};

AllPlayerData& Records() {
    return *PersistentData::Instance->AllPlayerData;
}

void CountUp(const char* statistic) {
    // Sends the new total, not the increase: a stored 41 is sent as 42.
    PlayfabManager::Instance->UpdatePlayerStatistics(statistic, AddBounded(Records().GetStat(statistic), 1));
}

} // namespace

void BattleArenaSceneManager::OnStart() {
    BattleSceneManager::OnStart();
    RandomWorldCreator::Instance->CreateDefault();
    PlaceFleets(false);
}

void BattleArenaSceneManager::GameOver(Side winningPlayer) {
    QuestManager::UpdateEvent(QuestEventName::CompleteXBattles);
    QuestManager::UpdateEvent(QuestEventName::ArenaBattleCompleted);
    if (IsLocalSide(winningPlayer)) {
        QuestManager::UpdateEvent(QuestEventName::WinArenaBattle);
        GrantProgressReward();
    } else {
        GrantProgressRewardLost();
    }
    BattleSceneManager::GameOver(winningPlayer);
}

void BattleArenaSceneManager::GrantProgressReward() {
    const AllRewardsData pay = BattleRewards::ArenaWon(
        PersistentData::Instance->DataHolder, Records().PlayerData.ProgressLevel, Records().PlayerDataPublic->Level);
    CountUp(StatisticsClass::Victories);
    ShowResult(true, pay.Experience, pay.Coins).SetArenaReward(WinScores.Player);
    // Not awaited, so GameOver goes on to the base class while the grant is under way.
    GrantRewards(pay, true);
}

void BattleArenaSceneManager::GrantProgressRewardLost() {
    const AllRewardsData pay = BattleRewards::ArenaLost(
        PersistentData::Instance->DataHolder, Records().PlayerData.ProgressLevel, Records().PlayerDataPublic->Level);
    CountUp(StatisticsClass::Defeats);
    ShowResult(false, pay.Experience, pay.Coins).SetArenaReward(LossScores.Player);
    GrantRewards(pay, false);
}

// Takes the rewards by value, because the coroutine outlives the caller's local variable.
Engine::Task<> BattleArenaSceneManager::GrantRewards(AllRewardsData allRewardsData, bool winLose) {
    // The scores are sent even if the player leaves, and picks another opponent, before the grant is answered.
    const Engine::Ref<BattleArenaSceneManager> self = this;
    const std::string player = PersistentData::Instance->BattlePlayerData->PlayfabID;
    const std::string opponent = PersistentData::Instance->EnemyData->PlayfabID;
    const ScoreChange scores = winLose ? WinScores : LossScores;

    co_await PlayfabManager::Instance->AddRewards(std::move(allRewardsData), false);
    // The client may have gone during the wait. The opponent's score is sent without waiting; the
    // player's own is awaited, so the mark below comes after its answer.
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->GrantArenaScore(opponent, scores.Opponent);
        co_await PlayfabManager::Instance->GrantArenaScore(player, scores.Player);
    }
    // Empty if the scene was left meanwhile; the scores have been sent, and there is no battle
    // left to mark.
    if (self) {
        MarkRewardsGranted();
    }
}

void BattleArenaSceneManager::ReturnToMainScreen() {
    SceneLoader::LoadScene(SceneNames::Arena);
}

} // namespace Quorvex
