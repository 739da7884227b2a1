// The player's country, statistics and nickname.

#include "online/backend/BackendCall.h"

#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "protocol/AccountRequests.h"
#include "protocol/PlayerFunctions.h"

namespace Quorvex {

using namespace Protocol;

// The flag is set from the code in the server's answer, not from the one that was sent.
Engine::Task<> PlayfabManager::SetCountryCode(int flagId, std::optional<std::string> code) {
    BackendCall call(*this, "SetCountryCode", Overlay::Normal);
    const auto result = co_await call.Execute(SetCountryCodeArguments{.code = code, .id = flagId});
    // `SetFlag` would answer an empty code by asking again.
    if (result && !result->countryCode.empty()) {
        PersistentData::Instance->SetFlag(result->countryCode);
    }
}

Engine::Task<> PlayfabManager::UpdatePlayerStatistics(std::string statName, int statValue) {
    BackendCall call(*this, "UpdatePlayerStatistics", Overlay::Normal);
    if (co_await call.Execute(UpdateStatisticsPlayerArguments{.statName = statName, .statValue = statValue})) {
        // The local copy changes only after the server has accepted the value, so a failed call
        // leaves both as they were. The offline client sets it directly.
        Records().SetStat(statName, statValue);
    }
}

Engine::Task<> PlayfabManager::GetOtherPlayers(Action onSuccess, Action) {
    BackendCall call(*this, "GetOtherPlayers", Overlay::None);
    if (co_await call.Execute(GetOtherPlayersArguments{})) {
        // Emptied before the callback, so that `onSuccess` doesn't find entries from an earlier
        // call.
        GameDataManager::Instance->OtherPLayersDataList.clear();
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::ChangeNickname(std::string name, Action onSuccess, Action) {
    BackendCall call(*this, "ChangeNickname", Overlay::Normal);
    // PlayFab's display name comes first because it can be refused, in which case
    // `OnDisplayNameError` handles the error and the server function is not called. `onSuccess`
    // needs both steps to succeed.
    if (!co_await call.Send(UpdateUserTitleDisplayNameRequest{.DisplayName = name}, OnDisplayNameError)) {
        co_return;
    }
    if (co_await call.Execute(ChangeNicknameArguments{.name = name})) {
        Notify(onSuccess);
    }
}

} // namespace Quorvex
