#include "online/social/WatchReplay.h"

#include "base/Log.h"
#include "battle/modes/BattleChallengeSceneManager.h"
#include "battle/replay/ReplayFiles.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"
#include "progression/challenge/ChallengeSceneManager.h"
#include "protocol/FileRequests.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

constexpr const char* OverlayID = "Button_WatchResults";

void Launch(std::shared_ptr<BattleReplayRecorder> record) {
    PersistentData& data = *PersistentData::Instance;
    BattleChallengeSceneManager& mode = *ChallengeSceneManager::Instance->ChallengeMode;
    mode.BattleReplayState = BattleReplayState::Replay;
    data.ChallengePlayerData = std::make_shared<AllPlayerData>();
    data.ChallengePlayerData->PlayerDataPublic = record->PlayerData;
    data.EnemyData = record->EnemyData;
    data.BattleReplayRecorder = std::move(record);
    data.GameModeObject = mode;

    LoadingScreen::Instance->Show(0.0f, {}, true);
    data.BattlePlayerData = data.ChallengePlayerData->PlayerDataPublic;
    data.EnableSkipButton = false;
    data.EnableEnergyCost = false;
    SceneLoader::LoadScene(SceneNames::OpponentFleetPresentation);
}

/// A replay that stayed would hide the friend's challenge button for ever.
void Refuse(const std::string& friendID, const std::string& reason) {
    Base::Log::Warning("The replay of {} is refused: {}", friendID, reason);
    PlayfabManager::ShowMessage("Challenge", "This replay is damaged and cannot be watched.");
    PlayfabManager& client = *PlayfabManager::Instance;
    client.DeleteDataFiles(client.MyPlayFabID, {BattleReplayRecorder::GetReplayFileName(friendID)}, [] {
        if (ChallengeSceneManager::Instance) {
            ChallengeSceneManager::Instance->SetFriendList();
        }
    });
}

void OnDownloaded(const std::string& friendID, const std::string& bytes) {
    PlayfabManager::Instance->DeactivateServerLoadingFullScreen(OverlayID);
    if (!ChallengeSceneManager::Instance) {
        return;
    }
    if (auto record = ReplayFiles::Unpack(bytes, friendID)) {
        Launch(std::move(*record));
    } else {
        Refuse(friendID, record.Message());
    }
}

} // namespace

void WatchReplay(const std::string& friendID) {
    PlayfabManager& client = *PlayfabManager::Instance;
    client.ActivateServerLoadingFullScreen(OverlayID);
    // Download addresses expire, so the listing must be a fresh one.
    client.GetPlayerFiles(client.MyPlayFabID, [friendID](const Protocol::GetPlayerFilesResult& files) {
        const auto replay = files.Metadata.find(BattleReplayRecorder::GetReplayFileName(friendID));
        if (replay != files.Metadata.end()) {
            PlayfabManager::Instance->DownloadFile(
                replay->second.DownloadUrl, [friendID](const std::string& bytes) { OnDownloaded(friendID, bytes); });
        }
    });
}

} // namespace Quorvex
