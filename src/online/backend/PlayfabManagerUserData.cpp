// The entries of the user data that the client writes itself.

#include "online/backend/BackendCall.h"

#include "data/PersistentData.h"
#include "protocol/DataRequests.h"
#include "protocol/Names.h"

namespace Quorvex {
namespace {

namespace Key = Protocol::UserDataKey;

/// Without a value the key is removed.
Protocol::UpdateUserDataRequest Write(const char* key, std::optional<std::string> value) {
    // An empty optional still makes an entry in the map, so the request names the key and carries
    // no value for it.
    return {.Data = {{key, std::move(value)}}};
}

// Sends one entry without awaiting a turn first, unlike SetPlayerData and UpdateJourney. The value
// is taken by copy so that the coroutine owns it; a reference could dangle once the caller has
// returned, as the callers here drop the task and do not wait.
Engine::Task<> WriteBesideQueue(PlayfabManager& client, const char* key, std::string value,
                                PlayfabManager::Action onSuccess) {
    BackendCall call(client);
    if (co_await call.Send(Write(key, std::move(value)))) {
        Notify(onSuccess);
    }
}

} // namespace

Engine::Task<> PlayfabManager::SetPlayerData(std::shared_ptr<AllPlayerData> records, Action OnSuccess, Action) {
    BackendCall call(*this, "SetPlayerData", Overlay::Normal);
    co_await call.Turn();
    // The texts are built after the turn has come, so they hold the records as they are then, not
    // as they were at the call. The shared pointer, taken by value, keeps the records alive
    // through that wait.
    const Protocol::UpdateUserDataRequest request{.Data = {
                                                      {Key::PlayerData, records->PlayerData.GetPlayerDataJson()},
                                                      {Key::PlayerDataPublic, records->GetPlayerPublicDataJson()},
                                                      {Key::PlayerQuests, Base::ToJsonText(records->PlayerQuestData)},
                                                  }};
    if (co_await call.Send(request)) {
        Notify(OnSuccess);
    }
}

Engine::Task<> PlayfabManager::SaveTutorial(std::string jsonData) {
    BackendCall call(*this, "SaveTutorial", Overlay::Normal);
    co_await call.Send(Write(Key::TutorialData, std::move(jsonData)));
}

Engine::Task<> PlayfabManager::UpdateJourney(Action onSuccess, Action) {
    BackendCall call(*this, "UpdateJourney", Overlay::None);
    co_await call.Turn();
    // Read after the turn for the same reason: changes made to the journey during the wait are
    // sent too.
    if (co_await call.Send(Write(Key::JourneyData, Base::ToJsonText(Records().JourneySaveDatas)))) {
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::ClearResultsOfBattle() {
    BackendCall call(*this, "ClearResultsOfBattle", Overlay::None);
    co_await call.Send(Write(Key::BattleResultsData, std::nullopt));
}

void PlayfabManager::MadeFirstPurchase() {
    // Set before the write and whatever its outcome, so this session knows of the purchase at
    // once.
    PersistentData::Instance->FirstPurchaseMade = true;
    WriteBesideQueue(*this, Key::MadeFirstPurchase, R"({"success":true})", {});
}

void PlayfabManager::SetRewrdedVideoPromoCount(int count) {
    // The local count follows only a successful write. A count of 3 is sent as the text "3", and
    // the record becomes 3 when the backend has accepted it.
    WriteBesideQueue(*this, Key::RewardedVideoPromo, std::to_string(count),
                     [count] { Records().RewardedVideoPromoCount = count; });
}

} // namespace Quorvex
