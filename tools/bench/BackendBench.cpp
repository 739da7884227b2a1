#include "protocol/PlayerFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/Backend.h"
#include "server/accounts/Accounts.h"
#include "server/http/HttpServer.h"
#include "tests/server/TestPlayer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace Quorvex::Server {
namespace {

using namespace Protocol;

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

/// A function that changes a record, over HTTP, from so many players at once, each on a connection of their own.
void BackendCall(benchmark::State& state) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);

    const Base::Files::TemporaryFolder folder;
    Backend backend(OptionsFor(folder));
    const HttpServer server(backend, "127.0.0.1", 0);
    std::vector<Platform::HttpRequest> requests;
    for (int i = 0; i < state.range(0); ++i) {
        const TestPlayer player = TestPlayer::Create(InProcess(backend), fmt::format("Player {}", i));
        requests.push_back(ToHttp(server.Port(), Encode(Invoke(AddRewardsArguments{.coins = 1}), player.Ticket)));
    }

    const auto client = Platform::HttpClient::Create();
    std::int64_t served = 0;
    for ([[maybe_unused]] auto round : state) {
        for (const Platform::HttpRequest& request : requests) {
            client->Send(request, [&](const Platform::HttpResponse& response) {
                served += response.Body.find("coinValue") != std::string::npos;
            });
        }
        client->WaitForAll();
        client->Poll();
    }
    state.SetItemsProcessed(served);
    if (served != state.iterations() * state.range(0)) {
        state.SkipWithError("Not every call was served.");
    }
}
BENCHMARK(BackendCall)->ArgName("connections")->Arg(1)->Arg(16)->Arg(500)->UseRealTime()->Unit(benchmark::kMicrosecond);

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
