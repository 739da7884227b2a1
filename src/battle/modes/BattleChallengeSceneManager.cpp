/*
 * Runs a challenge between friends, which is fought twice: one player records a battle, and the
 * challenger later watches the same fight from the other side. The replay state chosen beforehand
 * decides how OnStart places the fleets, what each ship is set up for and what GameOver does with
 * the files. After recording, the replay is saved, uploaded and then answered, each step starting
 * once the one before has succeeded. After a replay, its file is deleted from the server.
 */
#include "battle/modes/BattleChallengeSceneManager.h"

#include "base/Log.h"
#include "battle/replay/ReplayFiles.h"
#include "battle/space/RandomWorldCreator.h"
#include "core/loading/SceneLoader.h"
#include "data/PersistentData.h"
#include "data/records/ChallengeList.h"
#include "engine/scene/World.h"
#include "online/backend/PlayfabManager.h"
#include "platform/DataFolder.h"
#include "progression/challenge/ChallengeManager.h"
#include "progression/quests/QuestManager.h"
#include "ships/Ship.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

// Paid in coins and in experience alike.
constexpr int WinReward = 1000;
constexpr int LossReward = 500;

// An overlay is taken down by the ID it was put up with, so both calls have to use the same
// constant.
constexpr const char* UploadOverlayID = "Coroutine_UploadReplayFile";
constexpr const char* DeleteOverlayID = "DeleteReplayDataFiles";

PersistentData& Data() {
    return *PersistentData::Instance;
}

const std::string& OwnID() {
    return Data().AllPlayerData->PlayerDataPublic->PlayfabID;
}

AllRewardsData RewardOf(int amount) {
    AllRewardsData rewards;
    rewards.Coins = amount;
    rewards.Experience = amount;
    return rewards;
}

void ReportUnsavedReplay(const std::string& reason) {
    Base::Log::Error("The replay cannot be sent: {}", reason);
    PlayfabManager::ShowMessage("Challenge", "The replay could not be saved, so the challenge stays open.");
}

// The local list is replaced in the callback, so until the response has gone through the request
// remains. The callback holds its own copy of the list, as it runs after this function has
// returned.
void AnswerChallenge(const std::string& challengerID) {
    const auto remaining = WithoutFirstChallengeFrom(Data().AllPlayerData->ChallengeRequests, challengerID);
    PlayfabManager::Instance->SendChallengeResponse(challengerID, remaining, [remaining] {
        PlayfabManager::Instance->DeactivateServerLoadingFullScreen(UploadOverlayID);
        Data().AllPlayerData->ChallengeRequests = remaining;
    });
}

} // namespace

void BattleChallengeSceneManager::OnStart() {
    BattleSceneManager::OnStart();
    RandomWorldCreator::Instance->CreateDefault();
    if (BattleReplayState == Quorvex::BattleReplayState::Record) {
        Data().BattleReplayRecorder = std::make_shared<BattleReplayRecorder>();
    }
    // Clears the ships before the fleets are placed according to the replay state.
    ClearShips();
    if (BattleReplayState == Quorvex::BattleReplayState::Replay) {
        // Recorded positions are in the world, so the friend's fleet has to start where it did.
        std::swap(SpawnPoints[0], SpawnPoints[1]);
        InstantiateShipsReplay();
    } else {
        InstantiateShipsRecord();
    }
    AwaitShips();
}

// The player's own fleet goes first. Numbers are given once both fleets are there, so they follow
// the order of spawning, and InstantiateShipsReplay has to keep to the same order of players.
void BattleChallengeSceneManager::InstantiateShipsRecord() {
    SpawnFleet(Data().BattlePlayerData, 0, Heights::Random);
    SpawnFleet(Data().EnemyData, 1, Heights::Stored);
    NumberShips();
}

// The recording player comes first again: the track ids and the tie-break of a time-out depend on it.
void BattleChallengeSceneManager::InstantiateShipsReplay() {
    SpawnFleet(Data().EnemyData, 1, Heights::Stored);
    SpawnFleet(Data().BattlePlayerData, 0, Heights::Random);
    NumberShips();
}

Engine::Routine BattleChallengeSceneManager::Coroutine_WaitForShipInit() {
    // Ships are set up after the base class has finished waiting for them. In any other state they
    // get neither setup.
    co_await BattleSceneManager::Coroutine_WaitForShipInit();
    for (const auto& ship : LivingShips()) {
        if (BattleReplayState == Quorvex::BattleReplayState::Replay) {
            ship->SetupReplay();
        } else if (BattleReplayState == Quorvex::BattleReplayState::Record) {
            ship->SetupRecording();
        }
    }
}

void BattleChallengeSceneManager::BeginBattle() {
    BattleSceneManager::BeginBattle();
    // The clock starts with the fight, so the time spent before the battle begins is not part of
    // it.
    BattleReplayRecorder::Current().StartTime();
}

// Does not call the base class's GameOver but stops the battle itself. The result is shown and the
// reward requested before the replay files are dealt with, so trouble with those does not hold
// them back.
void BattleChallengeSceneManager::GameOver(Side winningPlayer) {
    QuestManager::UpdateEvent(QuestEventName::CompleteXBattles);
    if (IsLocalSide(winningPlayer)) {
        GrantProgressReward();
    } else {
        GrantProgressRewardLost();
    }
    StopBattle();
    MarkLoggedIn();
    if (BattleReplayState == Quorvex::BattleReplayState::Replay) {
        DeleteReplayDataFiles();
    } else if (BattleReplayState == Quorvex::BattleReplayState::Record) {
        SaveReplayData();
    }
}

void BattleChallengeSceneManager::GrantProgressReward() {
    ShowResult(true, WinReward, WinReward);
    GrantRewards(RewardOf(WinReward));
}

void BattleChallengeSceneManager::GrantProgressRewardLost() {
    ShowResult(false, LossReward, LossReward);
    GrantRewards(RewardOf(LossReward));
}

void BattleChallengeSceneManager::SaveReplayData() {
    // The record is written as the challenger will see it.
    BattleReplayRecorder& record = BattleReplayRecorder::Current();
    // The sides change places: the challenger, who was the enemy here, will open the record as its
    // player.
    record.PlayerData = Data().EnemyData;
    record.EnemyData = Data().BattlePlayerData;
    if (const Base::Result<> saved = ReplayFiles::Save(record); saved) {
        StartRoutine(Coroutine_UploadReplayFile());
    } else {
        ReportUnsavedReplay(saved.Message());
    }
}

Engine::Routine BattleChallengeSceneManager::Coroutine_UploadReplayFile() {
    const auto& folder = Engine::Service<Platform::DataFolder>();
    Base::Result<std::string> bytes = folder.Read(BattleReplayRecorder::GetReplayFileCompressedLocation());
    // An empty file counts as a failure too. Leaving here means that the challenge is not answered
    // and stays open.
    if (!bytes || bytes->empty()) {
        ReportUnsavedReplay(bytes ? "its file is empty" : bytes.Message());
        co_return;
    }
    PlayfabManager& client = *PlayfabManager::Instance;
    // Stays up through the upload and the response; the callback in AnswerChallenge takes it down.
    client.ActivateServerLoadingFullScreen(UploadOverlayID);
    // The file is named after the player who recorded it. DeleteReplayDataFiles relies on this
    // when the challenger builds the name from the enemy's ID. The challenger's ID is copied into
    // the callback, which runs later.
    client.UploadDataFiles(std::move(*bytes), Data().ChallengeData->PlayfabID,
                           BattleReplayRecorder::GetReplayFileName(OwnID()),
                           [challengerID = Data().EnemyData->PlayfabID] { AnswerChallenge(challengerID); });
    // The bytes to send were read from the compressed file, so the uncompressed one is no longer
    // needed. If it cannot be deleted, a warning is logged and the upload goes on.
    if (const Base::Result<> deleted = folder.Delete(BattleReplayRecorder::GetReplayFileNormalLocation()); !deleted) {
        Base::Log::Warning("{}", deleted.Message());
    }
}

Engine::Task<> BattleChallengeSceneManager::DeleteReplayDataFiles() {
    // The reference is checked again after the wait, as the client may be gone by then. The list
    // of names is a local of the coroutine, so it lives until the deletion has been answered.
    const Engine::Ref<PlayfabManager> client = PlayfabManager::Instance;
    const std::vector<std::string> replay{BattleReplayRecorder::GetReplayFileName(Data().EnemyData->PlayfabID)};
    client->ActivateServerLoadingFullScreen(DeleteOverlayID);
    co_await client->DeleteDataFiles(OwnID(), replay);
    if (client) {
        client->DeactivateServerLoadingFullScreen(DeleteOverlayID);
    }
}

void BattleChallengeSceneManager::ReturnToMainScreen() {
    // Drops the finished challenge before the scene changes, so that its data is not carried into
    // the next one. The manager may already be gone, hence the check.
    Data().ChallengeData.reset();
    Data().ChallengePlayerData.reset();
    if (ChallengeManager::Instance) {
        ChallengeManager::Instance->GetObject().Destroy();
    }
    SceneLoader::LoadScene(SceneNames::Challenge);
}

} // namespace Quorvex
