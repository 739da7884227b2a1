#pragma once

#include "data/PersistentData.h"
#include "online/backend/BackendCall.h"
#include "protocol/AccountRequests.h"
#include "protocol/DataRequests.h"
#include "tests/support/GameTest.h"
#include "tools/drive/FaultyBackend.h"

namespace Quorvex {

/// A new player with an account on the real backend, on an empty scene and without the login's further steps.
class OnlineTest : public GameTest {
protected:
    void StartOnline() {
        StartWithManagers();
        Backend();
        PlayfabManager::CreateOnline();
        const auto login = Ask(Protocol::LoginWithAndroidDeviceIDRequest{
            .AndroidDeviceId = "0123456789abcdef0123456789abcdef", .CreateAccount = true});
        Client().SessionTicket = login.SessionTicket;
        Client().MyPlayFabID = login.PlayFabId;
        Client().LoggedIn = true;
        Client().ServerLoginTime = Ask(Protocol::GetTimeRequest{}).Time;

        Data().CreatePlayerData();
        Client().ConfigureAllTimersLocal(true);
        Save();
        Backend().Requests.clear();
    }

    static PlayfabManager& Client() { return *PlayfabManager::Instance; }
    static Drive::FaultyBackend& Backend() { return Drive::FaultyBackend::Get(); }
    static PersistentData& Data() { return *PersistentData::Instance; }
    static AllPlayerData& Records() { return *Data().AllPlayerData; }
    static PlayerData& Player() { return Records().PlayerData; }

    template <class T>
    T Finish(Engine::Task<T> task) {
        Game().WaitUntil([&] { return task.IsDone(); }, "a backend call");
        return task.Result();
    }

    void Drain() {
        Game().WaitUntil([] { return Client().AsyncMethodsAwait.empty(); }, "the call queue to empty");
    }

    void Save() { Finish(Data().SavePlayerData()); }

    /// Sends a request beside the queue, and throws when it fails.
    template <Protocol::Request T>
    typename T::Result Ask(T request) {
        BackendCall call(Client());
        return Finish(call.Send(std::move(request))).value();
    }

    /// The backend's copy of a user-data entry; empty when there is none.
    std::string StoredText(const std::string& key) { return Ask(Protocol::GetUserDataRequest{}).Data[key]; }

    template <class Record>
    Record Stored(const std::string& key) {
        return *Base::FromJsonText<Record>(StoredText(key));
    }
};

} // namespace Quorvex
