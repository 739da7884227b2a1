/*
 * Puts the server under abuse and checks that ordinary players still get through: password
 * guessing, floods of logins and friend requests, and look-alike names. The fixture runs a real
 * HTTP server on loopback and gives each side its own source address, because several limits count
 * per source. Tests that need many sources use in-process lines with a chosen address instead.
 * Refusals are compared as text, with an empty string meaning success. Limits are pinned from both
 * sides, by the last request that passes and the first that does not.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FriendFunctions.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/http/HttpServer.h"
#include "tests/server/LoopbackClient.h"

#include <atomic>
#include <thread>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* Email = "ada@example.org";
constexpr const char* Password = "correct horse";

/// A server on loopback, which players reach from 127.0.0.1 and a stranger from 127.0.0.2.
class AccountAttacks : public BackendTest {
protected:
    Line FromHome() const { return LoopbackLine(Server.Port(), "127.0.0.1"); }
    Line FromElsewhere() const { return LoopbackLine(Server.Port(), "127.0.0.2"); }

    static std::string LoginError(const TestPlayer& player, const std::string& email, const std::string& password) {
        return player.ErrorOf(LoginWithEmailAddressRequest{email, password});
    }

    // For functions that answer a successful call with an error inside their result. An accepted
    // request has no such entry and gives an empty string.
    template <class T>
    static std::string RefusalOf(const TestPlayer& player, const T& arguments) {
        return player.Call(Invoke(arguments)).FunctionResult["error"].AsString();
    }

    // Port 0 lets the system pick a free port. The server must stay declared before the players,
    // since members are initialised in this order and their lines ask for its port.
    const HttpServer Server{Running(), "127.0.0.1", 0};
    const TestPlayer Ada = TestPlayer::Create(FromHome(), "Ada");
    const TestPlayer Bob = TestPlayer::Create(FromHome(), "Bob");
};

TEST_F(AccountAttacks, WrongPasswordsFromElsewhereNeverKeepTheOwnerOut) {
    Ada.Call(AddUsernamePasswordRequest{Email, Password});
    const TestPlayer stranger(FromElsewhere(), "stranger");
    const TestPlayer owner(FromHome(), "owner");

    std::vector<std::string> strangerMet;
    std::vector<std::string> ownerMet;
    // Each round makes two wrong guesses and one correct login. Of the stranger's 20 tries the
    // first 5 reach the password check and the other 15 are turned away, while all 10 of the
    // owner's logins succeed in between.
    for (int round = 0; round < 10; ++round) {
        strangerMet.push_back(LoginError(stranger, Email, "a guess"));
        strangerMet.push_back(LoginError(stranger, Email, "another guess"));
        ownerMet.push_back(LoginError(owner, Email, Password));
    }
    EXPECT_THAT(ownerMet, Each(""));
    EXPECT_EQ(std::ranges::count(strangerMet, "WrongPassword"), 5);
    EXPECT_THAT(std::vector(strangerMet.begin() + 5, strangerMet.end()), Each("TooManyAttempts"));

    // The stranger's own address is slowed as a whole, whichever addresses it tries, unknown ones too.
    std::vector<std::string> elsewhere;
    // Of 16 fresh addresses 15 are looked up and the last is refused, so changing the address on
    // every try does not get round the limit.
    for (int address = 0; address < 16; ++address) {
        elsewhere.push_back(LoginError(stranger, fmt::format("nobody{}@example.org", address), "a guess"));
    }
    EXPECT_THAT(std::vector(elsewhere.begin(), elsewhere.end() - 1), Each("AccountNotFound"));
    EXPECT_EQ(elsewhere.back(), "TooManyAttempts");
    EXPECT_EQ(LoginError(owner, Email, Password), "");
    // Clock is an inherited member here, and moving it one second frees at least one try. In
    // Clock::now() the name before the colons is looked up among types and namespaces only, so it
    // finds the steady_clock alias and real time.
    Clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(LoginError(stranger, "someone@example.org", "a guess"), "AccountNotFound");
}

TEST_F(AccountAttacks, AnUnknownAddressTakesAsLongAsAWrongPassword) {
    Ada.Call(AddUsernamePasswordRequest{Email, Password});
    const TestPlayer stranger(FromElsewhere(), "stranger");
    const auto time = [](const std::function<void()>& tryOnce) {
        const auto start = Clock::now();
        tryOnce();
        return Clock::now() - start;
    };
    // Side by side, so that whatever else the machine does slows both alike.
    std::vector<Clock::duration> known;
    std::vector<Clock::duration> unknown;
    // Five rounds is also the most that fits: a sixth wrong guess at the same address would be
    // answered with TooManyAttempts and not be timed as a password check.
    for (int i = 0; i < 5; ++i) {
        known.push_back(time([&] { EXPECT_EQ(LoginError(stranger, Email, "a guess"), "WrongPassword"); }));
        unknown.push_back(time([&] {
            EXPECT_EQ(LoginError(stranger, fmt::format("nobody{}@example.org", i), "a guess"), "AccountNotFound");
        }));
    }
    // After sorting, index 2 is the median of five, so a single slow try cannot decide the result.
    // The medians may differ by less than a factor of four either way: 25 ms against 80 ms passes,
    // as 25 * 4 = 100, but 15 ms does not.
    std::ranges::sort(known);
    std::ranges::sort(unknown);
    // Both hash a password. Without that, an unknown address answered some fifty times as fast.
    EXPECT_GT(unknown[2] * 4, known[2]);
    EXPECT_GT(known[2] * 4, unknown[2]);
}

TEST_F(AccountAttacks, OneAccountsLoginsLeaveTheHashingToOthersToo) {
    Ada.Call(AddUsernamePasswordRequest{Email, Password});
    Bob.Call(AddUsernamePasswordRequest{"bob@example.org", Password});

    constexpr int floodThreads = 100;
    // Both atomics are declared before the threads that refer to them. If the test is left early,
    // the vector is destroyed first and joins the threads while the atomics still exist.
    std::atomic<bool> isOver = false;
    std::atomic<int> floodAnswers = 0;
    std::vector<std::jthread> flood;
    for (int i = 0; i < floodThreads; ++i) {
        flood.emplace_back([&, line = FromElsewhere()] {
            const TestPlayer ada(line, "flood");
            // The 20 second limit ends the threads even if isOver is never set, so joining them
            // cannot hang for good.
            for (const auto end = Clock::now() + 20s; !isOver && Clock::now() < end;) {
                ada.Try(LoginWithEmailAddressRequest{Email, Password});
                ++floodAnswers;
            }
        });
    }
    // Timing starts only after 100 answers in all, when the flood is surely under way.
    while (floodAnswers < floodThreads) {
        std::this_thread::sleep_for(1ms);
    }

    const TestPlayer bob(FromHome(), "bob");
    Clock::duration slowest{};
    for (int login = 0; login < 5; ++login) {
        const auto start = Clock::now();
        EXPECT_EQ(LoginError(bob, "bob@example.org", Password), "");
        slowest = std::max(slowest, Clock::now() - start);
    }
    // Set before the clear, which joins every thread. The loops do not look at a stop token, so
    // otherwise they would run on to their time limit.
    isOver = true;
    flood.clear();
    // The game gives up after three seconds.
    EXPECT_LT(slowest, 1500ms);
}

TEST_F(AccountAttacks, AFloodOfFriendRequestsFromOnePlaceCannotKeepARealOneOut) {
    const Line elsewhere = FromElsewhere();
    std::vector<TestPlayer> flood;
    std::vector<std::string> met;
    // All 100 accounts share one source, so the limit must count by place and not by account: 40
    // requests pass and 60 are refused.
    for (int i = 0; i < 100; ++i) {
        // The reference is used only within this round, as the next emplace_back may move the
        // elements.
        TestPlayer& sender = flood.emplace_back(elsewhere, fmt::format("flood-{}", i));
        sender.LogIn();
        met.push_back(RefusalOf(sender, SendFriendRequestArguments{Ada.Id}));
    }
    EXPECT_EQ(std::ranges::count(met, ""), 40);
    EXPECT_THAT(std::vector(met.begin() + 40, met.end()), Each("TooManyFriendRequests"));
    EXPECT_EQ(RefusalOf(Bob, SendFriendRequestArguments{Ada.Id}), "");

    // Declining them all does not let the flood come again.
    for (int i = 0; i < 40; ++i) {
        Ada.Run(DenyFriendRequestArguments{flood[i].Id});
    }
    // The declined requests still count against their source, although they no longer stand in the
    // list.
    EXPECT_EQ(RefusalOf(flood[0], SendFriendRequestArguments{Ada.Id}), "TooManyFriendRequests");
    EXPECT_THAT(Ada.Call(GetFriendsListRequest{}).Friends, ElementsAre(Field(&FriendInfo::FriendPlayFabId, Bob.Id)));
}

TEST_F(AccountAttacks, RequestsFromNewAccountsGiveWayToAnOlderOne) {
    // From as many places, so that only the full list stands in the way.
    std::vector<TestPlayer> flood;
    for (int i = 0; i < 101; ++i) {
        TestPlayer& sender = flood.emplace_back(InProcessFrom(fmt::format("127.0.1.{}", i)), fmt::format("new-{}", i));
        sender.LogIn();
        // The list holds 100 requests, so those numbered 0 to 99 enter and the one numbered 100
        // finds it full.
        EXPECT_EQ(RefusalOf(sender, SendFriendRequestArguments{Ada.Id}), i < 100 ? "" : "PlayerHasTooManyRequests");
    }
    // This account was created by the fixture, before any of the flood, and so may push a newer
    // sender out of the full list.
    EXPECT_EQ(RefusalOf(Bob, SendFriendRequestArguments{Ada.Id}), "");
    std::vector<std::string> senders;
    for (const FriendInfo& entry : Ada.Call(GetFriendsListRequest{}).Friends) {
        senders.push_back(entry.FriendPlayFabId);
    }
    EXPECT_THAT(senders, SizeIs(100));
    EXPECT_THAT(senders, Contains(Bob.Id));
    // The request that gave way is the last one accepted. It must vanish on the sender's side as
    // well, or the two lists would disagree.
    EXPECT_THAT(senders, Not(Contains(flood[99].Id)));
    EXPECT_THAT(flood[99].Call(GetFriendsListRequest{}).Friends, IsEmpty());
}

TEST_F(AccountAttacks, AnIPv6SubscriberCountsAsOneSource) {
    std::vector<std::string> met;
    for (int i = 0; i < 50; ++i) {
        // Only the last 64 bits change, as a subscriber may change them at will.
        TestPlayer sender(InProcessFrom(fmt::format("2001:db8:0:7:{:x}::1", i)), fmt::format("v6-{}", i));
        sender.LogIn();
        met.push_back(RefusalOf(sender, SendFriendRequestArguments{Ada.Id}));
    }
    EXPECT_EQ(std::ranges::count(met, ""), 40);
    // The fourth group differs here, which lies within the first 64 bits, so this is another
    // source with an allowance of its own.
    TestPlayer neighbour(InProcessFrom("2001:db8:0:8::1"), "neighbour");
    neighbour.LogIn();
    EXPECT_EQ(RefusalOf(neighbour, SendFriendRequestArguments{Ada.Id}), "");
}

TEST_F(AccountAttacks, ANameThatLooksTakenIsTakenAndAnInvisibleOneIsRefused) {
    Ada.Call(UpdateUserTitleDisplayNameRequest{"Player 8058"});
    // Case, full-width forms and extra spaces are evened out before names are compared, so those
    // rows clash with the taken name. Rows with invisible, blank-looking or direction-changing
    // characters are refused outright, whether or not the rest is taken. The last two show that an
    // emoji with its variation selector and a Cyrillic name remain allowed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"player 8058", "NameNotAvailable"},
        {"PLAYER 8058", "NameNotAvailable"},
        {"\uFF30\uFF4C\uFF41\uFF59\uFF45\uFF52 \uFF18\uFF10\uFF15\uFF18", "NameNotAvailable"},
        {" Player  8058", "NameNotAvailable"},
        {"Player 8058\u200B", "InvalidParams"},
        {"Play\u200Der", "InvalidParams"},
        {"\u202EPlayer 8058", "InvalidParams"},
        {"Ada\u2066x\u2069", "InvalidParams"},
        {"Ada\u061CBob", "InvalidParams"},
        {"\u3164\u3164\u3164", "InvalidParams"},
        {"Ada\u2800\u2800", "InvalidParams"},
        {"Ada\u00A0Lovelace", "InvalidParams"},
        {"so\u00ADft", "InvalidParams"},
        {"\u2694\uFE0F Ada", ""},
        {"Ада Лавлейс", ""},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(Bob.ErrorOf(UpdateUserTitleDisplayNameRequest{name}), error) << name;
        // The second way to change a name must judge alike. For the accepted rows it sets the name
        // that the player has just taken, so one's own name must not count as taken.
        EXPECT_EQ(Bob.IsRefused(ChangeNicknameArguments{name}), !error.empty()) << name;
    }
    // The lookup evens out names in the same way, yet returns the name as its owner wrote it.
    const GetAccountInfoResult found = Bob.Call(GetAccountInfoRequest{"player  8058"});
    EXPECT_THAT(found.AccountInfo, FieldsAre(Ada.Id, "Player 8058", _, _, _, _));
    // The owner may change the case of her own name, although it compares equal to the one already
    // taken.
    Ada.Call(UpdateUserTitleDisplayNameRequest{"PLAYER 8058"});
}

} // namespace
} // namespace Quorvex::Server
