#include "protocol/PlayerFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/http/HttpServer.h"
#include "tests/server/TestPlayer.h"

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <deque>

#include <poll.h>
#include <sys/resource.h>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

constexpr int LadderPlayers = 100'000;
constexpr int BandSize = 30;
constexpr ProfileConstraints WholeProfile{true, true, true, true, true};

BackendOptions OptionsFor(const Base::Files::TemporaryFolder& folder) {
    return {.DataFolder = folder.Path(), .ContentFolder = Base::Files::ShareFolder() / "content"};
}

Line InProcess(Backend& backend) {
    return [&backend](WireRequest request) { return backend.Handle(std::move(request)); };
}

/// The yardstick of `BackendCall`: one record rewritten and committed to the same kind of database.
void BareTransaction(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    Store store(folder.Path());
    const PlayerKey player = CreateAccount(store);
    const std::string record = Base::ToJsonText(PlayerData{});
    int count = 0;
    for ([[maybe_unused]] auto round : state) {
        store.Database.Begin();
        store.UserData.Set(player, UserDataKey::PlayerData, record + std::to_string(++count));
        store.Database.Commit();
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BareTransaction)->UseRealTime()->Unit(benchmark::kMicrosecond);

void RaiseDescriptorLimit() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// A backend behind its HTTP server, and the same function call for each of so many players.
struct Served {
    explicit Served(int players) {
        RaiseDescriptorLimit();
        for (int i = 0; i < players; ++i) {
            const TestPlayer player = TestPlayer::Create(InProcess(Backend), fmt::format("Player {}", i));
            Calls.push_back(Encode(Invoke(AddRewardsArguments{.coins = 1}), player.Ticket));
        }
    }

    Base::Files::TemporaryFolder Folder;
    Server::Backend Backend{OptionsFor(Folder)};
    /// All the players come from this one address.
    HttpServer Server{Backend, "127.0.0.1", 0, {.MaxConnectionsPerSource = 1000}};
    std::vector<WireRequest> Calls;
};

bool IsServed(std::string_view body) {
    return body.find("coinValue") != std::string_view::npos;
}

/// Players on a kept-alive connection each, with one request under way at a time, as the game has. They send from
/// this thread, and poll their sockets, so that the time is the server's and not that of a client's threads.
class Players {
public:
    Players(std::uint16_t port, const std::vector<WireRequest>& calls) {
        for (const WireRequest& call : calls) {
            Player& player = _players.emplace_back(_context);
            player.Socket.connect({asio::ip::make_address("127.0.0.1"), port});
            player.Socket.set_option(tcp::no_delay(true));
            player.Request = {http::verb::post, call.Path, Http11};
            player.Request.set(http::field::host, "127.0.0.1");
            player.Request.set(http::field::authorization, "Bearer " + call.Ticket);
            player.Request.body() = call.Body;
            player.Request.prepare_payload();
        }
    }

    /// Each player sends, and then each reads the answer; returns how many were served.
    int CallAll() {
        for (Player& player : _players) {
            http::write(player.Socket, player.Request);
        }
        int served = 0;
        for (Player& player : _players) {
            http::response<http::string_body> response;
            AwaitAnswer(player);
            http::read(player.Socket, player.Buffer, response);
            served += IsServed(response.body());
        }
        return served;
    }

private:
    static constexpr unsigned Http11 = 11;

    struct Player {
        explicit Player(asio::io_context& context) : Socket(context) {}

        tcp::socket Socket;
        beast::flat_buffer Buffer;
        http::request<http::string_body> Request;
    };

    /// Polls until the answer is there, rather than sleeping: a thread woken after a long sleep can take longer to run
    /// again than the server took to answer, and that time is this thread's.
    static void AwaitAnswer(Player& player) {
        pollfd socket{.fd = player.Socket.native_handle(), .events = POLLIN};
        while (player.Buffer.size() == 0 && poll(&socket, 1, 0) == 0) {
        }
    }

    asio::io_context _context;
    std::deque<Player> _players;
};

/// A function that changes a record, over HTTP, from so many players at once, each on a connection of their own.
void BackendCall(benchmark::State& state) {
    Served served(static_cast<int>(state.range(0)));
    Players players(served.Server.Port(), served.Calls);
    std::int64_t answered = 0;
    for ([[maybe_unused]] auto round : state) {
        answered += players.CallAll();
    }
    state.SetItemsProcessed(answered);
    if (answered != state.iterations() * state.range(0)) {
        state.SkipWithError("Not every call was served.");
    }
}
BENCHMARK(BackendCall)->ArgName("connections")->Arg(1)->Arg(16)->Arg(500)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// The same through the game's own client, whose thread adds two hand-overs to each call.
void BackendCallThroughGameClient(benchmark::State& state) {
    Served served(static_cast<int>(state.range(0)));
    std::vector<Platform::HttpRequest> requests;
    for (const WireRequest& call : served.Calls) {
        requests.push_back(ToHttp(served.Server.Port(), call));
    }
    const auto client = Platform::HttpClient::Create();
    std::int64_t answered = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const Platform::HttpRequest& request : requests) {
            client->Send(request, [&](const Platform::HttpResponse& response) { answered += IsServed(response.Body); });
        }
        client->WaitForAll();
        client->Poll();
    }
    state.SetItemsProcessed(answered);
    if (answered != state.iterations() * state.range(0)) {
        state.SkipWithError("Not every call was served.");
    }
}
BENCHMARK(BackendCallThroughGameClient)->ArgName("connections")->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// A backend with a full ladder. Its player is the newest of those at 0, so that every other one has to be counted.
struct Ladder {
    static BackendOptions Fill(const Base::Files::TemporaryFolder& folder) {
        const Server::Backend beginsTheSeason(OptionsFor(folder));
        Store store(folder.Path());
        store.Database.Begin();
        for (int i = 0; i < LadderPlayers; ++i) {
            const PlayerKey player = CreateAccount(store);
            store.Players.SetDisplayName(player, fmt::format("Player {}", i));
            store.Statistics.Set(player, Statistic::ArenaScore, i % 2 * (i % 1000));
        }
        store.Database.Commit();
        return OptionsFor(folder);
    }

    Base::Files::TemporaryFolder Folder;
    Server::Backend Backend{Fill(Folder)};
    TestPlayer Player = TestPlayer::Create(InProcess(Backend), "Newcomer");
};

template <class Request>
void MeasureLadder(benchmark::State& state, const Request& request) {
    const Ladder ladder;
    for ([[maybe_unused]] auto round : state) {
        if (std::ssize(ladder.Player.Call(request).Leaderboard) != request.MaxResultsCount) {
            state.SkipWithError("The list is short.");
        }
    }
}

// A fixed count, or the ladder would be filled again for each trial run.
constexpr int LadderRounds = 100;

void LeaderboardTopOf100000(benchmark::State& state) {
    MeasureLadder(state,
                  GetLeaderboardRequest{.StatisticName = Statistic::ArenaScore, .ProfileConstraints = WholeProfile});
}
BENCHMARK(LeaderboardTopOf100000)->Iterations(LadderRounds)->UseRealTime()->Unit(benchmark::kMillisecond);

void LeaderboardAroundPlayerOf100000(benchmark::State& state) {
    MeasureLadder(state, GetLeaderboardAroundPlayerRequest{.StatisticName = Statistic::ArenaScore,
                                                           .MaxResultsCount = BandSize,
                                                           .ProfileConstraints = WholeProfile});
}
BENCHMARK(LeaderboardAroundPlayerOf100000)->Iterations(LadderRounds)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What the embedded backend adds to a returning player's start.
void BackendStartAndLogin(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    for ([[maybe_unused]] auto round : state) {
        Backend backend(OptionsFor(folder));
        TestPlayer(InProcess(backend), "device").LogIn();
    }
}
BENCHMARK(BackendStartAndLogin)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvex::Server
