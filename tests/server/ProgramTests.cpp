/*
 * Runs the server as a process of its own, to check what only a whole program shows: its first
 * words, its exit status, its conduct on a full disk and what outlives a SIGKILL. ServerProcess
 * starts it, reads the port from its first line of output and hands that to the tests, which build
 * players on an HttpLine. The data lies in the fixture's folder, so a second process started there
 * finds what the first one left. Tests that need a network or disk of their own go through
 * unshare, and are skipped where the system does not permit it.
 */
#include "tests/server/BackendTest.h"

#include "base/Text.h"
#include "protocol/FileRequests.h"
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
    /// `wrapper` is a command that runs the server in its turn.
    explicit ServerProcess(const std::string& folder, std::vector<std::string> arguments = {},
                           std::vector<std::string> wrapper = {}, const std::string& listen = "127.0.0.1:0") {
        // /proc/self/exe leads to the running test program, so the server must lie in the same
        // folder.
        const std::string server = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quorvex-server");
        arguments.insert(arguments.begin(), {server, "--listen", listen, "--data-dir", folder});
        // Inserted last so that it comes first: the wrapper, then the server with its fixed
        // options, then the caller's arguments. The front element is thus the program to start,
        // with or without a wrapper.
        arguments.insert(arguments.begin(), wrapper.begin(), wrapper.end());
        const std::string program = arguments.front();
        std::vector<char*> pointers;
        // The pointers lead into the strings of `arguments`, which must not change between here
        // and the spawn. The list has to end with a null pointer.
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
        // The variant with "p" searches PATH, which a wrapper named just "unshare" needs.
        EXPECT_EQ(posix_spawnp(&_process, program.c_str(), &actions, nullptr, pointers.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // While this process still held the writing end, ReadLine would wait forever after the
        // server had ended.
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
        // The process id is cleared first, so a second call, such as the destructor's, signals
        // nobody and gives -1. The status is the raw one from waitpid: 0 means that the program
        // itself exited with 0, not that the signal killed it. Signal 0 sends nothing and just
        // waits for a process that ends by itself.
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
        // Reads one byte at a time, so that nothing behind the line break is taken from the pipe
        // and lost to the next call.
        for (char letter = 0; read(_output, &letter, 1) == 1 && letter != '\n';) {
            line += letter;
        }
        return line;
    }

    /// Where the server's own view of the files begins.
    std::string Root() const { return fmt::format("/proc/{}/root", _process); }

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
        // Sends an e-mail address and a password, so that the check on the output below would
        // catch them in a log.
        ada.Try(AddUsernamePasswordRequest{"ada@example.org", "correct horse"});
        EXPECT_EQ(server.Stop(SIGTERM), 0);
        // The greeting was read by the constructor, so this is whatever the server wrote after it.
        // It must be read after Stop: a silent server that still ran would block the read.
        EXPECT_EQ(server.ReadLine(), "");
    }
}

TEST_F(Program, WarnsWhenItListensBeyondLoopbackWithoutTls) {
    // In a network of its own, which has nothing but a loopback that is down, nobody can reach it.
    ServerProcess server(Folder.Path(), {"--no-house-opponents"}, {"unshare", "--net"}, "0.0.0.0:0");
    // Skips only when the complaint comes from unshare. If the server itself fails to start, the
    // test goes on and fails.
    if (server.Port == 0 && server.Greeting.find("unshare") != std::string::npos) {
        GTEST_SKIP() << "No network of its own can be made here: " << server.Greeting;
    }
    EXPECT_THAT(server.Greeting, StartsWith("Listening on http://0.0.0.0:"));
    EXPECT_THAT(server.ReadLine(), AllOf(HasSubstr("without TLS"), HasSubstr("TLS proxy")));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(Program, SaysWhyItCannotStart) {
    ServerProcess server("/proc/no-such-folder");
    EXPECT_THAT(server.Greeting, HasSubstr("no-such-folder"));
    // Signal 0 lets the program end by itself, so the 1 is its own exit status.
    EXPECT_EQ(WEXITSTATUS(server.Stop(0)), 1);
}

/// Runs the server with its data folder on a disk of its own, of so many megabytes, which only it sees.
std::vector<std::string> OnSmallDisk(const std::string& folder, int megabytes) {
    // The shell takes the folder as $0 and the server's command line, which ServerProcess appends,
    // as "$@". Through exec the server takes the place of the shell and keeps the process id, so
    // Stop and Root reach the server itself. Private propagation keeps the mount out of the rest
    // of the system.
    return {"unshare",
            "--mount",
            "--propagation",
            "private",
            "sh",
            "-c",
            fmt::format("mount -t tmpfs -o size={}m,mode=0700 quorvex-test \"$0\" 2>&1 && exec \"$@\"", megabytes),
            folder};
}

/// Fills what room is left, and gives it back when it goes.
class Ballast {
public:
    explicit Ballast(std::string path) : _path(std::move(path)) {
        std::FILE* file = std::fopen(_path.c_str(), "wb");
        const std::string block(64 * 1024, 'b');
        // A block that is written short means that the disk is full, which ends the loop.
        while (file != nullptr && std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
        }
        if (file != nullptr) {
            std::fclose(file);
        }
    }
    ~Ballast() { std::filesystem::remove(_path); }

private:
    std::string _path;
};

std::string Tutorial(int round) {
    // The letter tells the rounds apart: 0 gives 'a', 1 gives 'b' and 26 'a' again. The stored
    // text thus shows which save was the last to succeed.
    return fmt::format(R"(["{}"])", std::string(100'000, static_cast<char>('a' + round % 26)));
}

TEST_F(Program, OnAFullDiskUploadsStopFirstAndEveryFailureSaysWhyUntilThereIsRoomAgain) {
    ServerProcess server(Folder.Path(), {"--disk-reserve", "16"}, OnSmallDisk(Folder.Path(), 32));
    if (server.Port == 0 && server.Greeting.find("mount") != std::string::npos) {
        GTEST_SKIP() << "No disk of its own can be made here: " << server.Greeting;
    }
    const TestPlayer ada = TestPlayer::Create(HttpLine(server.Port), "Ada");
    const auto save = [&](int round) {
        return ada.ErrorOf(UpdateUserDataRequest{{{UserDataKey::TutorialData, Tutorial(round)}}});
    };

    // Somebody else fills the disk: the writes that need more of it fail, and say why.
    int saved = 0;
    ASSERT_EQ(save(saved), "");
    {
        // The small disk exists only in the server's view of the files, so the path goes through
        // Root. The ballast is removed at the end of this block, and that is when room returns.
        const Ballast ballast(server.Root() + Folder.Path() + "/ballast");
        std::string error;
        // Some saves may still get through, so up to 80 of about 100 KB are tried. `saved` keeps
        // the last round that was accepted, for the check after the block.
        for (int round = 1; round <= 80 && error.empty(); ++round) {
            error = save(round);
            saved = error.empty() ? round : saved;
        }
        EXPECT_EQ(error, "ServerStorageFull");
        for (int i = 0; i < 3; ++i) {
            const std::string login =
                ada.ErrorOf(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = "device-of-Ada", .CreateAccount = true});
            // A login may work or not while the disk is full, but it must not fail with any other
            // error.
            EXPECT_THAT(login, AnyOf("", "ServerStorageFull"));
        }
    }
    // The refused save must have left the last accepted one whole. Both sides are dumped from
    // parsed JSON, so spacing does not matter.
    EXPECT_EQ(ada.Load<Base::Json>(UserDataKey::TutorialData).Dump(), Base::Json::Parse(Tutorial(saved))->Dump());
    EXPECT_EQ(save(saved + 1), "");
    TestPlayer(HttpLine(server.Port), "device-of-Ada").LogIn();

    // Uploads stop at the reserve, which leaves room for logins and saves.
    std::string refusal;
    // Five files of 3 MB make 15 MB. With a reserve of 16 on a disk of 32, the refusal relies on
    // the server's own records filling part of the other half.
    for (int i = 0; i < 5 && refusal.empty(); ++i) {
        const std::string name = fmt::format("file{}", i);
        const auto upload = ada.Call(InitiateFileUploadsRequest{{ada.Id}, {name}});
        const WireReply reply = ada.Send(Upload(upload.UploadDetails.at(0).UploadUrl, std::string(3 << 20, 'f')));
        refusal = reply.Succeeded() ? "" : ReadError(reply).Name();
        if (reply.Succeeded()) {
            ada.Call(FinalizeFileUploadsRequest{upload.Entity, {name}});
        }
    }
    EXPECT_EQ(refusal, "ServerStorageFull");
    for (int round = 1; round <= 5; ++round) {
        EXPECT_EQ(save(round), "");
        TestPlayer(HttpLine(server.Port), fmt::format("newcomer {}", round)).LogIn();
    }
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

/// Buys and sells a ship, which changes both of the records, and counts the rounds in the progress level.
void TradeUntilCutOff(const TestPlayer& player, int price, int& answered, std::atomic<int>& total) {
    const ExecuteCloudScriptRequest buy =
        Invoke(BuyShipArguments{price, CurrencyType::Coins, TestPlayer::Ship("traded"), 2});
    const ExecuteCloudScriptRequest sell = Invoke(SellShipArguments{"traded", "Dart"});
    // A round counts only once both the purchase and the new level have been answered, so
    // `answered` is the level the player was last told of. The first call that fails, as when the
    // server is killed, ends the loop.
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

    // Every thread writes its own element, and these are read only after the threads have been
    // joined. `total` is atomic because this thread watches it while they run.
    std::array<int, playerCount> answered{};
    std::atomic<int> total = 0;
    std::vector<std::jthread> traders;
    for (int i = 0; i < playerCount; ++i) {
        // `i` is captured by value because the loop goes on changing it while the thread runs.
        traders.emplace_back([&, i] { TradeUntilCutOff(players[i], price, answered[i], total); });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (total < 200 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    first.Stop(SIGKILL);
    // Clearing the vector joins the threads. It has to follow the kill, since until then their
    // calls keep succeeding and the loops do not end.
    traders.clear();
    ASSERT_GE(total, 200);

    const ServerProcess second(Folder.Path());
    for (int i = 0; i < playerCount; ++i) {
        players[i].Reconnect(HttpLine(second.Port));
        const PlayerData player = players[i].Private();
        const bool hasShip = players[i].Public().FindShip("traded") != nullptr;
        // The extra one is a level that was stored when the kill cut off its answer. Anything
        // lower would be an answered change that was lost.
        EXPECT_THAT(player.ProgressLevel, AnyOf(answered[i], answered[i] + 1));
        // Coins, ship and slot must tell the same story: with the ship the price is gone and slot
        // 2 holds it; without it the coins are whole and the slot is empty. A mixture would be
        // half a trade.
        EXPECT_EQ(player.Coins, TestPlayer::StartingCoins - (hasShip ? price : 0));
        EXPECT_EQ(player.ShipSlots[2].AssignedID, hasShip ? "traded" : "");
    }
}

} // namespace
} // namespace Quorvex::Server
