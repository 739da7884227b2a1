#include "tests/server/BackendTest.h"

#include "base/Text.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/ShipFunctions.h"

#include <atomic>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

/// The real `quorvex-server`, on a free loopback port.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& folder, std::vector<std::string> arguments = {}) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorvex-server");
        arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0", "--data-dir", folder});
        std::vector<char*> pointers;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);

        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&_process, program.c_str(), &actions, nullptr, pointers.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
        Greeting = ReadLine();
        Port = Base::Text::ParseInt(Greeting.substr(Greeting.rfind(':') + 1)).value_or(0);
    }

    ~ServerProcess() {
        Stop(SIGKILL);
        close(_output);
    }

    /// Gives the status with which it ended.
    int Stop(int signal) {
        int status = -1;
        if (const pid_t process = std::exchange(_process, 0); process > 0) {
            kill(process, signal);
            waitpid(process, &status, 0);
        }
        return status;
    }

    /// Empty once it has ended and has no more to say.
    std::string ReadLine() const {
        std::string line;
        for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';) {
            line += letter;
        }
        return line;
    }

    std::string Greeting;
    int Port = 0;

private:
    pid_t _process = 0;
    int _output = -1;
};

using Program = BackendTest;

TEST_F(Program, RefusesSandboxTokensUnlessToldAndStopsCleanlyHavingLoggedNothing) {
    for (const bool allow : {false, true}) {
        ServerProcess server(Folder.Path(), {allow ? "--allow-sandbox-sign-in" : "--no-house-opponents"});
        const TestPlayer ada = TestPlayer::Create(HttpLine(server.Port), "Ada");
        EXPECT_EQ(ada.ErrorOf(LinkGoogleAccountRequest{"sandbox:ada"}), allow ? "" : "SignInTokenRefused");
        EXPECT_EQ(ada.ErrorOf(GetAccountInfoRequest{"Admiral Thorne"}), "AccountNotFound");
        ada.Try(AddUsernamePasswordRequest{"ada@example.org", "correct horse"});
        EXPECT_EQ(server.Stop(SIGTERM), 0);
        EXPECT_EQ(server.ReadLine(), "");
    }
}

TEST_F(Program, SaysWhyItCannotStart) {
    ServerProcess server("/proc/no-such-folder");
    EXPECT_THAT(server.Greeting, HasSubstr("no-such-folder"));
    EXPECT_EQ(WEXITSTATUS(server.Stop(0)), 1);
}

/// Buys and sells a ship, which changes both of the records, and counts the rounds in the progress level.
void TradeUntilCutOff(const TestPlayer& player, int price, int& answered, std::atomic<int>& total) {
    const ExecuteCloudScriptRequest buy =
        Invoke(BuyShipArguments{price, CurrencyType::Coins, TestPlayer::Ship("traded"), 2});
    const ExecuteCloudScriptRequest sell = Invoke(SellShipArguments{"traded", "Dart"});
    while (player.Try(buy) && player.Try(Invoke(IncreaseProgressArguments{answered + 1}))) {
        ++answered;
        ++total;
        player.Try(sell);
    }
}

TEST_F(Program, KilledUnderLoadItKeepsEveryAnsweredChangeAndNoHalfOne) {
    constexpr int playerCount = 8;
    const int price = Tables.FindTemplateStats("Dart")->CoinPrice;
    ServerProcess first(Folder.Path());
    std::vector<TestPlayer> players;
    for (int i = 0; i < playerCount; ++i) {
        players.push_back(TestPlayer::Create(HttpLine(first.Port), fmt::format("Trader {}", i)));
    }

    std::array<int, playerCount> answered{};
    std::atomic<int> total = 0;
    std::vector<std::jthread> traders;
    for (int i = 0; i < playerCount; ++i) {
        traders.emplace_back([&, i] { TradeUntilCutOff(players[i], price, answered[i], total); });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (total < 200 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    first.Stop(SIGKILL);
    traders.clear();
    ASSERT_GE(total, 200);

    const ServerProcess second(Folder.Path());
    for (int i = 0; i < playerCount; ++i) {
        players[i].Reconnect(HttpLine(second.Port));
        const PlayerData player = players[i].Private();
        const bool hasShip = players[i].Public().FindShip("traded") != nullptr;
        EXPECT_THAT(player.ProgressLevel, AnyOf(answered[i], answered[i] + 1));
        EXPECT_EQ(player.Coins, TestPlayer::StartingCoins - (hasShip ? price : 0));
        EXPECT_EQ(player.ShipSlots[2].AssignedID, hasShip ? "traded" : "");
    }
}

} // namespace
} // namespace Quorvex::Server
