/*
 * Plays a game client for tests and benchmarks: typed requests are encoded with the player's
 * ticket, sent through a replaceable Line and decoded again. HttpLine() supplies a Line that goes
 * over HTTP, and any other function of that shape works as well. LogIn() comes first, because it
 * fills in the Id and Ticket that later calls rely on. Try() hands errors back, Call() and Run()
 * turn them into exceptions, and the record helpers are built on Call().
 */
#pragma once

#include "base/Files.h"
#include "platform/HttpClient.h"
#include "protocol/AccountRequests.h"
#include "protocol/DataRequests.h"

#include <stdexcept>

namespace Quorvex::Server {

/// Sends one request and waits for its reply.
using Line = std::function<Protocol::WireReply(Protocol::WireRequest)>;

inline Platform::HttpRequest ToHttp(int port, Protocol::WireRequest request) {
    // Only the body is moved out of the request, so its ticket can still be read below.
    Platform::HttpRequest http{.Method = std::string(MethodName(request.Method)),
                               .Url = fmt::format("http://127.0.0.1:{}{}", port, request.Path),
                               .Body = std::move(request.Body)};
    // Without a ticket the header is left out altogether rather than sent empty.
    if (!request.Ticket.empty()) {
        http.Headers.emplace_back("Authorization", "Bearer " + request.Ticket);
    }
    return http;
}

inline Line HttpLine(int port) {
    // The port is captured by value, so the line can outlive its maker. Each call blocks until the
    // response is there.
    return [port](Protocol::WireRequest request) {
        Platform::HttpResponse response = Platform::HttpClient::SendAndWait(ToHttp(port, std::move(request)));
        return Protocol::WireReply{response.Status, std::move(response.Body)};
    };
}

/// A player's side of the protocol, for tests and benchmarks. What is expected to work throws when it does not.
class TestPlayer {
public:
    static constexpr int StartingCoins = 10000;
    static constexpr int StartingCrystals = 50;

    // Sends nothing; Id and Ticket stay empty until LogIn().
    TestPlayer(Line line, std::string device) : _line(std::move(line)), _device(std::move(device)) {}

    /// A logged-in account that is named after its device and has a new player's records.
    static TestPlayer Create(Line line, const std::string& name) {
        TestPlayer player(std::move(line), "device-of-" + name);
        // The login has to come first: the calls below send its ticket, and the public record
        // contains its Id.
        player.LogIn();
        player.Call(Protocol::UpdateUserTitleDisplayNameRequest{name});
        player.Save(Protocol::UserDataKey::PlayerData, PlayerData{.Coins = StartingCoins,
                                                                  .Crystals = StartingCrystals,
                                                                  .ShipSlots = {{"first"}, {"second"}, {}},
                                                                  .BattleEnergy = 5});
        const auto fleet = std::make_shared<FleetConfigurationData>();
        // The fleet, the ship slots and the ships themselves refer to each other by these ids, so
        // "first" and "second" must be the same in all three places.
        fleet->ShipsList = {{.ShipDataUniqueID = "first"}, {.ShipDataUniqueID = "second"}};
        player.Save(Protocol::UserDataKey::PlayerDataPublic,
                    PlayerDataPublic{.PlayfabID = player.Id,
                                     .PlayerName = name,
                                     .PlayerShips = {std::make_shared<PlayerShipData>(Ship("first")),
                                                     std::make_shared<PlayerShipData>(Ship("second"))},
                                     .PlayerFleeets = {fleet}});
        return player;
    }

    static PlayerShipData Ship(std::string id, int level = 0) {
        PlayerShipData ship;
        ship.UniqueID = std::move(id);
        ship.TemplateID = "Dart";
        ship.ShipLevel = level;
        ship.AssignedComponentIntegerIDs = {101, -1};
        return ship;
    }

    Protocol::LoginResult LogIn() {
        // The device is the player's identity. With CreateAccount set, the first login makes the
        // account and later ones from the same device find it again, so this can be repeated to
        // renew the ticket.
        Protocol::LoginResult login = Call(Protocol::LoginWithAndroidDeviceIDRequest{
            .AndroidDeviceId = _device, .CreateAccount = true, .InfoRequestParameters = Protocol::InfoRequest{}});
        Id = login.PlayFabId;
        Ticket = login.SessionTicket;
        return login;
    }

    // Sends the request as it is, without adding a ticket, and returns error replies instead of
    // throwing.
    Protocol::WireReply Send(Protocol::WireRequest request) const { return _line(std::move(request)); }
    // Id and Ticket are kept, so whoever needs a new session must call LogIn() afterwards.
    void Reconnect(Line line) { _line = std::move(line); }

    // Every typed call passes through here, which makes this the one place where the ticket is
    // attached.
    template <class T>
    Protocol::Answer<typename T::Result> Try(const T& request) const {
        return Protocol::Decode<T>(Send(Protocol::Encode(request, Ticket)));
    }

    template <class T>
    typename T::Result Call(const T& request) const {
        auto answer = Try(request);
        if (!answer) {
            throw std::runtime_error(fmt::format("{}: {}", T::RequestName, answer.Error->Report()));
        }
        return std::move(answer.Value);
    }

    /// The name of the error that the request meets; empty when it succeeds.
    template <class T>
    std::string ErrorOf(const T& request) const {
        const auto answer = Try(request);
        return answer ? std::string() : answer.Error->Name();
    }

    template <class T>
    typename T::Result Run(const T& arguments) const {
        // There are two layers of failure. Call() throws when the request itself fails; a script
        // that ran but refused is caught by the check below, before the result is read.
        const Protocol::ExecuteCloudScriptResult answer = Call(Protocol::Invoke(arguments));
        if (IsRefusal(answer)) {
            throw std::runtime_error(fmt::format("{}: {}", T::FunctionName, Base::ToJsonText(answer)));
        }
        return *Protocol::ReadResult<T>(answer);
    }

    /// In the form that suits the function: `success` false if it has that member, or else a script error.
    template <class T>
    bool IsRefused(const T& arguments) const {
        const Protocol::ExecuteCloudScriptResult answer = Call(Protocol::Invoke(arguments));
        // Decided at compile time from the function's result type. A request that fails as a whole
        // still throws from Call() in either case.
        if constexpr (requires(typename T::Result result) { result.success; }) {
            return answer.FunctionResult["success"] == false;
        } else {
            return answer.Error.has_value();
        }
    }

    static bool IsRefusal(const Protocol::ExecuteCloudScriptResult& answer) {
        // Checks both forms of refusal, as the function's result type is not known here.
        return answer.Error || answer.FunctionResult["success"] == false;
    }

    template <class T>
    void Save(const char* key, const T& record) const {
        Call(Protocol::UpdateUserDataRequest{{{key, Base::ToJsonText(record)}}});
    }

    template <class T>
    T Load(const char* key) const {
        // A missing record throws from at(), so the key must have been saved before.
        return *Base::FromJsonText<T>(Call(Protocol::GetUserDataRequest{{key}}).Data.at(key));
    }

    PlayerData Private() const { return Load<PlayerData>(Protocol::UserDataKey::PlayerData); }
    PlayerDataPublic Public() const { return Load<PlayerDataPublic>(Protocol::UserDataKey::PlayerDataPublic); }

    /// Changes the private record by a full save.
    void Edit(const std::function<void(PlayerData&)>& change) const {
        // The server sees a read followed by a save of the whole record, not the single change.
        PlayerData record = Private();
        change(record);
        Save(Protocol::UserDataKey::PlayerData, record);
    }

    std::string Id;
    std::string Ticket;

private:
    Line _line;
    std::string _device;
};

} // namespace Quorvex::Server
