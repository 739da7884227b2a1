/*
 * Fills the links of the shared GameLinks object, so that code which knows only those links
 * reaches the backend client, the quests, the highlights and the profile pictures. Links that
 * return a value or a task are assigned as functions, which test for a client themselves. Links
 * that are events get handlers through ToInstance, which finds the live manager at the moment of
 * raising. Two content loaders are also registered with GameDataManager along the way.
 */
#include "app/Wiring.h"

#include "app/backend/ToInstance.h"
#include "core/GameLinks.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "online/backend/PlayfabManager.h"
#include "progression/challenge/ChallengeBudgets.h"
#include "progression/quests/QuestCatalogue.h"
#include "progression/quests/QuestManager.h"
#include "progression/tutorial/HighlightsManager.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {
namespace {

// The operation may be a member function pointer or a callable that takes the client first, as
// ToInstance calls it through std::invoke with the event's arguments behind the client.
template <class... Args, class Operation>
void ToClient(Engine::Event<Args...>& event, Operation operation) {
    ToInstance<PlayfabManager>(event, operation);
}

// Gives a snapshot by value: a caller that keeps it does not see a later login or loss of
// connection, and has to ask again.
BackendState CurrentBackendState() {
    const PlayfabManager* client = PlayfabManager::Instance.Get();
    if (client == nullptr) {
        // Without a client the caller gets a default BackendState, so Exists has to be looked at
        // before the other fields mean anything.
        return {};
    }
    return {.Exists = true,
            .Offline = client->IsOffline(),
            .LoggedIn = client->LoggedIn,
            .MyPlayFabID = client->MyPlayFabID};
}

// Without a client the task finishes at once and nothing is sent, so a caller that awaits it is
// not held up.
Engine::Task<> SetPlayerData() {
    if (PlayfabManager::Instance) {
        co_await PlayfabManager::Instance->SetPlayerData(PersistentData::Instance->AllPlayerData);
    }
}

Engine::Task<> DetectCountryCode() {
    if (PlayfabManager::Instance) {
        co_await PlayfabManager::Instance->SetCountryCode(-1);
    }
}

// Without a client onSuccess is dropped uncalled, so nothing that must happen in either case may
// depend on it. It is taken by value and therefore lives as long as the coroutine does.
Engine::Task<> ConfigureAllTimers(GameLinks::Action onSuccess) {
    if (PlayfabManager::Instance) {
        co_await PlayfabManager::Instance->ConfigureAllTimers(std::move(onSuccess), false);
    }
}

void GetOwnLeaderboardPosition(PlayfabManager& client, const std::function<void(int)>& onPosition) {
    // The id and the callback are copied into the handler, because the reference to the callback
    // may be gone by the time the list arrives. The id is thus the one held when the request was
    // made.
    client.GetLeaderboardForPlayerPlayfab([id = client.MyPlayFabID, onPosition](const auto& list) {
        const auto own = std::ranges::find(list.Leaderboard, id, &Protocol::LeaderboardEntry::PlayFabId);
        // A player who is not in the list gets no call at all, rather than a made-up position.
        if (own != list.Leaderboard.end()) {
            onPosition(own->Position);
        }
    });
}

void ConnectClient(GameLinks& links) {
    links.Backend = CurrentBackendState;
    links.SetPlayerData = SetPlayerData;
    links.DetectCountryCode = DetectCountryCode;
    links.ConfigureAllTimers = ConfigureAllTimers;
    // Only raises a flag on the client; no request starts from this line.
    ToClient(links.UpdateDataAfterLogin, [](PlayfabManager& client) { client.UpdateDataAfterLoginFlag = true; });
    ToClient(links.Login, [](PlayfabManager& client) { client.Login(); });
    ToClient(links.DeletePlayer, &PlayfabManager::DeletePlayer);
    ToClient(links.CreateOrReplacePlayerData_MongoDB, &PlayfabManager::CreateOrReplacePlayerData_MongoDB);
    ToClient(links.UpdatePlayerStatistics, &PlayfabManager::UpdatePlayerStatistics);
    // The event carries two whole numbers, while the client takes the maximum as a float and three
    // further arguments, which are fixed here.
    ToClient(links.AddEnergy, [](PlayfabManager& client, int energy, int maxEnergy) {
        client.AddEnergy(energy, static_cast<float>(maxEnergy), true, {}, false);
    });
    ToClient(links.SetRewardedVideoAvailability,
             [](PlayfabManager& client, bool available) { client.SetRewardedVideoAvailability(available); });
    ToClient(links.SetDailyBonusAvailability,
             [](PlayfabManager& client, bool available) { client.SetDailyBonusAvailability(available); });
    ToClient(links.ActivateServerLoadingFullScreen, &PlayfabManager::ActivateServerLoadingFullScreen);
    ToClient(links.DeactivateServerLoadingFullScreen, &PlayfabManager::DeactivateServerLoadingFullScreen);
    ToClient(links.UpdateJourney, [](PlayfabManager& client) { client.UpdateJourney(); });
    ToClient(links.GetOwnLeaderboardPosition, GetOwnLeaderboardPosition);
}

void ConnectQuestsAndBadges(GameLinks& links) {
    GameDataManager::AddContentLoader(LoadQuestCatalogue);
    // Added directly and not through ToInstance, since LoadSavedQuests is called without a
    // QuestManager instance.
    links.LoadSavedQuests.AddUnowned(QuestManager::LoadSavedQuests);
    ToInstance<HighlightsManager>(links.ActivateHighlight, &HighlightsManager::Activate);
    ToInstance<HighlightsManager>(links.DeactivateHighlight, &HighlightsManager::Deactivate);
}

void ConnectSocial(GameLinks& links) {
    GameDataManager::AddContentLoader(CheckChallengeBudgets);
    ToInstance<GameDataManager>(links.GetProfilePicture, [](GameDataManager& content, const std::string& playerID,
                                                            const std::string& avatarID, const auto& onPicture) {
        content.GetProfilePicture(playerID, avatarID, onPicture);
    });
}

} // namespace

void ConnectBackend() {
    ConnectClient(GameLinks::Get());
    ConnectQuestsAndBadges(GameLinks::Get());
    ConnectSocial(GameLinks::Get());
}

} // namespace Quorvex
