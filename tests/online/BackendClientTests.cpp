// The call queue, the overlays and the reports of failures.

#include "base/Random.h"
#include "core/GameLinks.h"
#include "core/ui/Kit.h"
#include "engine/scene/World.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Sight.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace Quorvex {
namespace {

using namespace Protocol;
using Drive::Sight::HasText;
using testing::ElementsAre;

// Wraps the members in the envelope of a function's answer. The doubled braces are literal ones
// for fmt, so an empty argument gives {"data": {}}, a good status with nothing in it.
WireReply FunctionReply(std::string_view members) {
    return {StatusOk, fmt::format(R"({{"data": {{{}}}}})", members)};
}

// Heard keeps the order in which callbacks ran, which is what most of these tests compare. The
// callbacks hold a pointer to the fixture, so they must not run after the test has ended.
class BackendClient : public OnlineTest {
protected:
    void CountLostConnections() {
        // Takes away the listeners that the start-up added, so a lost connection raises the count
        // and does nothing else.
        GameLinks::Get().OpenConnectivityBox.Clear();
        GameLinks::Get().OpenConnectivityBox.AddUnowned([this] { ++LostConnections; });
    }

    PlayfabManager::Action Note(std::string what) {
        return [this, what] { Heard.push_back(what); };
    }

    std::vector<std::string> Heard;
    int LostConnections = 0;
};

TEST_F(BackendClient, CallsRunOneAtATimeAndCallBackBeforeTheyLeave) {
    StartOnline();
    std::uint64_t answeredAt = 0;
    // The callback queues "third" while "second" is already waiting, so the order heard at the end
    // shows that a call made from a callback goes to the back of the queue.
    const auto first = Client().SpendEnergy(2, [&] {
        answeredAt = Engine::Time::Frame();
        EXPECT_EQ(Player().Energy, 18);
        EXPECT_TRUE(Client().IsServerLoadingShown());
        // The finished call is still at the head while its callback runs. Its entry is the
        // method's name and a number of up to five digits.
        EXPECT_THAT(Client().PeekAsyncMethod(), testing::MatchesRegex("SpendEnergy [0-9]{1,5}"));
        Client().GetCurrencies(Note("third"));
    });
    Client().SpendEnergy(2, Note("second"));
    EXPECT_EQ(Backend().Requests.size(), 1u) << "only the first starts at once";

    Finish(first);
    EXPECT_FALSE(Client().IsServerLoadingShown());
    Game().WaitUntil([] { return Backend().Requests.size() == 2; }, "the second request");
    // The call leaves the queue after its callback, and the next request goes out exactly one
    // frame later.
    EXPECT_EQ(Engine::Time::Frame(), answeredAt + 1);
    Drain();
    EXPECT_THAT(Heard, ElementsAre("second", "third"));
    EXPECT_EQ(Player().Energy, 16);
}

TEST_F(BackendClient, CallsThatDrawTheSameNumberDoNotJamTheQueue) {
    StartOnline();
    for (const char* name : {"a", "b", "c"}) {
        // Seeded anew before each call, so the three entries get the same name and the same
        // number. A queue that told its entries apart by that text would confuse them.
        Engine::CosmeticRandom() = Base::Random(7);
        Client().GetCurrencies(Note(name));
    }
    EXPECT_EQ(Backend().Requests.size(), 1u);
    Drain();
    EXPECT_THAT(Heard, ElementsAre("a", "b", "c"));
}

TEST_F(BackendClient, AFailedCallIsReportedChangesNothingAndLetsTheNextRun) {
    const struct {
        // What the backend answers, the error that must be logged and the text that must be shown.
        // A null means that no such error or no error box is expected.
        WireReply Reply;
        const char* Logged;
        const char* Shown;
    } cases[] = {
        {{0, "down"}, nullptr, nullptr},
        {ErrorReply(ErrorCode::InvalidParams, "no good"), "no good", "Error type:InvalidParams"},
        {{StatusOk, "<html>"}, "malformed", "Error type:Unknown"},
        {FunctionReply(R"("Error": {"Error": "Kind", "Message": "Boom"})"), "Kind\nBoom", "Script Error:Boom"},
        {FunctionReply(R"("Error": {"Error": "Kind", "Message": "<b>Boom</b>"})"), "Kind\n<b>Boom</b>",
         "Script Error:<b>Boom</b>"},
        {FunctionReply(""), "cannot be read", nullptr},
        {FunctionReply(R"("FunctionResult": {"success": true, "energy": []})"), "cannot be read", nullptr},
    };
    StartOnline();
    CountLostConnections();
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.Reply.Body);
        if (failure.Logged != nullptr) {
            Game().Errors().Announce(failure.Logged, true);
        }
        Heard.clear();
        // Only the failing call meets this reply: its request leaves at once, as the queue is
        // empty, and Up() restores the backend before the next call gets its turn.
        Backend().AnswerWith(failure.Reply);
        const auto failing = Client().SpendEnergy(2, Note("paid"), Note("refused"));
        Backend().Up();
        Client().GetCurrencies(Note("next"));
        Finish(failing);
        EXPECT_EQ(Player().Energy, 20);
        Drain();
        Game().Wait(0.3f);
        // Neither "paid" nor "refused" is heard: for these failures the client calls neither of
        // the two callbacks, and the error box or the log is the whole report.
        EXPECT_THAT(Heard, ElementsAre("next"));
        EXPECT_FALSE(Client().IsServerLoadingShown());
        EXPECT_EQ(HasText("Server Error!"), failure.Shown != nullptr);
        if (failure.Shown != nullptr) {
            EXPECT_TRUE(HasText(failure.Shown));
            // Closed before the next row, whose check for "Server Error!" would otherwise find
            // this box.
            Game().Tap("OK");
        }
    }
    // Status 0 in the first row is the one case counted as a lost connection. The other rows had
    // an answer, however bad.
    EXPECT_EQ(LostConnections, 1);
}

TEST_F(BackendClient, ACallbackThatThrowsLeavesTheQueue) {
    StartOnline();
    Game().Errors().Announce("broken screen", true);
    // The exception must end as a logged error. If it kept the entry at the head of the queue, the
    // call below would not finish.
    Client().SpendEnergy(2, [] { throw std::runtime_error("broken screen"); });
    Finish(Client().GetCurrencies(Note("next")));
    EXPECT_THAT(Heard, ElementsAre("next"));
}

TEST_F(BackendClient, AServerThatNeverAnswersCountsAsALostConnection) {
    // A socket that listens and accepts nobody.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // No port is given, so the system picks a free one, and getsockname reads it back below for
    // the address of the server.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    // The system completes connections to a listening socket without an accept. The client can
    // therefore connect and send, and then waits until its own time-out.
    ASSERT_EQ(listen(silent, 1), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    Options.ServerUrl = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    StartWithManagers();
    // Added without clearing the others, so the game's own connection box still opens and its text
    // can be waited for below.
    GameLinks::Get().OpenConnectivityBox.AddUnowned([this] { ++LostConnections; });

    PlayfabManager::CreateOnline().SpendEnergy(2, Note("paid"), Note("refused"));
    Client().GetCurrencies(Note("read"));
    Game().WaitUntil([&] { return LostConnections == 1; }, "the time-out");
    // With the socket gone the second call is refused at once and need not run into a time-out as
    // well.
    close(silent);
    Drain();
    Play("wait-text \"No connection\"");
    EXPECT_EQ(LostConnections, 2) << "the next call ran, and found the server down";
    EXPECT_TRUE(Heard.empty());
}

TEST_F(BackendClient, ADestroyedClientsAnswersAreDroppedAndItsCallersGoOn) {
    StartOnline();
    const auto running = Client().SpendEnergy(2, Note("running"));
    const auto waiting = Client().SpendEnergy(2, Note("waiting"));
    // While a client exists, another one does not take over Instance, and by the end of the test
    // the reference to it is empty.
    const Engine::Ref<PlayfabManager> second = PlayfabManager::CreateOnline();
    EXPECT_NE(PlayfabManager::Instance, second);
    Client().GetObject().DestroyNow();
    // A new client is in place when the old one's answer arrives, and must not take that answer
    // for its own.
    PlayfabManager::CreateOnline();

    // Both tasks have to end although their client is gone, or whoever waits for them would hang.
    // Their callbacks stay silent and the energy stays at 20.
    Finish(running);
    Finish(waiting);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Heard.empty());
    EXPECT_EQ(Player().Energy, 20);
    // The waiting call was dropped before its request was sent.
    EXPECT_EQ(Backend().Requests.size(), 1u);
}

TEST_F(BackendClient, OverlaysCountTheirClaimsAndGiveUpAfterFiveSeconds) {
    StartOnline();
    Client().ActivateServerLoading();
    Client().ActivateServerLoading();
    Client().DeactivateServerLoading();
    Game().Wait(4.0f);
    // Claimed four seconds after the small overlay. At 5.1 seconds the small one has given up,
    // while this one is 1.1 seconds old and stays.
    Client().ActivateServerLoadingFullScreen("Shop");
    EXPECT_TRUE(Client().IsServerLoadingShown());
    Game().Wait(1.1f);
    EXPECT_FALSE(Client().IsServerLoadingShown());
    EXPECT_TRUE(Client().IsServerLoadingFullScreenShown());
    // The full-screen overlay goes although it was claimed as "Shop", so a release need not carry
    // the name of the claim.
    Client().DeactivateServerLoadingFullScreen("NeverClaimed");
    EXPECT_FALSE(Client().IsServerLoadingFullScreenShown());

    // The late release leaves a debt of one claim.
    Client().DeactivateServerLoading();
    // Counted from minus one, the two claims reach zero and then one, which shows the overlay. One
    // release takes it back to zero.
    Client().ActivateServerLoading();
    Client().ActivateServerLoading();
    EXPECT_TRUE(Client().IsServerLoadingShown());
    Client().DeactivateServerLoading();
    EXPECT_FALSE(Client().IsServerLoadingShown());
}

// The button is tapped while the call is still running. "paid" is heard before "tapped" because
// the tap cannot reach the button until the overlay is gone.
TEST_F(BackendClient, TheOverlayStopsThePointerWhileASlowCallRuns) {
    StartOnline();
    Engine::Object& screen = Engine::Canvas::Create("Screen").GetObject();
    Kit::Button(screen, "Buy", "Buy").OnClick.AddUnowned(Note("tapped"));
    Play("backend slow 1");
    Client().SpendEnergy(2, Note("paid"));
    Game().Tap("Buy");
    EXPECT_THAT(Heard, ElementsAre("paid", "tapped"));
}

TEST_F(BackendClient, ReportsSpellCodesOutAndShowDevelopersTheDetails) {
    StartOnline();
    Game().Errors().Announce("AlreadyYourFriend", true);
    PlayfabManager::FriendSystemError("AlreadyYourFriend");
    Game().WaitForText("Already Your Friend");

    // In developer mode the third member of the script error is shown too.
    GameLinks::Get().IsDeveloperMode = [] { return true; };
    Game().Errors().Announce("line 7", true);
    PlayfabManager::OnError(ScriptError{"Kind", "Boom", "line 7"});
    Game().WaitForText("line 7");

    // Minus one is the answer for a name that has no time noted.
    EXPECT_EQ(Client().CheckSecondsPassed("login"), -1.0);
    Client().AddTime("login");
    Game().AdvanceClock(12);
    EXPECT_EQ(Client().CheckSecondsPassed("login"), 12.0);
    // googletest puts the body of a test into a method named TestBody, so the name returned is
    // that of the calling function.
    EXPECT_EQ(PlayfabManager::GetCurrentMethodName(), "TestBody");
}

/// Answers at once, with the status that it was given and the key that it was sent.
struct EchoingWebService final : Platform::HttpClient {
    void Send(Platform::HttpRequest request, Callback onDone) override {
        Last = request;
        // Calls back before Send returns, so no frame has to pass in the test. The key is taken
        // from the last header, which means the client has to add it last.
        onDone({.Status = Status, .Body = request.Headers.back().second});
    }
    void Poll() override {}
    void WaitForAll() override {}

    Platform::HttpRequest Last;
    int Status = StatusOk;
};

TEST_F(BackendClient, ADocumentQueryCarriesTheKeyAndNeverLogsIt) {
    StartOnline();
    const auto service = std::make_shared<EchoingWebService>();
    Engine::World::Current().Provide<Platform::HttpClient>(service);
    Engine::Service<Platform::Settings>().DocumentDatabaseUrl = "https://documents.example/action/";
    Engine::Service<Platform::Settings>().DocumentDatabaseKey = "secret";
    std::string log;
    // Collects the log of both queries, the failed one included, where an error text could easily
    // carry the request along.
    const Base::Log::Subscription listener([&](auto, std::string_view line) { log += line; });
    const auto query = [&] {
        const auto onAnswer = [&](const std::string& answer) { Heard.push_back(answer); };
        Client().StartRoutine(Client().Coroutine_MongoDBQuery("findOne", "{}", onAnswer, Note("failed")));
    };

    query();
    EXPECT_EQ(service->Last.Url, "https://documents.example/action/findOne");
    EXPECT_EQ(service->Last.Body, "{}");
    Game().Errors().Announce("Mongo DB Querry Error:HTTP 401", true);
    service->Status = 401;
    query();
    // The first answer is the echoed key, which proves that it was sent. The 401 leads to the
    // failure callback and no second answer.
    EXPECT_THAT(Heard, ElementsAre("secret", "failed"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("secret")));
}

} // namespace
} // namespace Quorvex
