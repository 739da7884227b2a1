/*
 * Puts an HttpServer in front of the test backend and checks how it treats hostile requests,
 * malformed HTTP, bodies beyond the request limit and hundreds of connections at once. Well-formed
 * requests go through a line, a callable that takes a request and gives the reply, while bytes
 * that no proper client would send go through RawConnection. Players on HTTP and in process meet
 * in the same backend, so snapshots of their records show whether a request changed something.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FileRequests.h"
#include "protocol/PlayerFunctions.h"
#include "server/http/HttpServer.h"
#include "tests/server/RawConnection.h"

#include <sys/resource.h>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;

// Members are built in the order of declaration, so Server must stay above Ada: port 0 lets the
// system choose, and her line needs the chosen port.
class Http : public BackendTest {
protected:
    /// Many connections come from this one address here.
    const HttpServer Server{Running(), "127.0.0.1", 0, {.MaxConnectionsPerSource = 1000}};
    TestPlayer Ada = TestPlayer::Create(HttpLine(Server.Port()), "Ada");
};

// Request is the last part of the path after "/api/", and Error is the name expected from ErrorIn.
// An absent Ticket means Ada's current one, whereas an empty string is sent as it stands and so
// tests a caller without a ticket.
struct Hostile {
    std::string Request;
    std::string Body;
    std::string Error;
    /// In place of a good one.
    std::optional<std::string> Ticket;
};

// The parameter is pasted in as raw JSON without quoting, so that a case can pass any type or
// broken text: "AddRewards" with "7" gives {"FunctionName": "AddRewards", "FunctionParameter": 7}.
std::string Function(std::string_view name, std::string_view parameter) {
    return fmt::format(R"({{"FunctionName": "{}", "FunctionParameter": {}}})", name, parameter);
}

std::string Write(const std::string& key, const std::string& value) {
    // The good key is written first, and must be undone.
    return Base::ToJsonText(UpdateUserDataRequest{{{"GameVersion", "7"}, {key, value}}});
}

// A refusal can arrive in two places: as the error of the request, or within a readable script
// answer. Both come out as one name for the table of cases. A script answer without an error gives
// "none", which no case expects, so a hostile call that went through fails the test.
std::string ErrorIn(const WireReply& reply) {
    const auto answer = Decode<ExecuteCloudScriptRequest>(reply);
    return answer ? answer.Value.Error.value_or(ScriptError{"none"}).Error : answer.Error->Name();
}

TEST_F(Http, HostileRequestsAreRefusedOnBothLinesAndChangeNothing) {
    // A copy, because the login after the clock's jump is to give Ada a new ticket while the cases
    // still need the old one.
    const std::string expired = Ada.Ticket;
    Clock->Advance(TimeSpan::FromDays(1));
    Ada.LogIn();
    const TestPlayer bob = Join("Bob");
    const std::string run = "ExecuteCloudScript";
    const std::string gift = Function("AddRewards", R"({"coins": 5})");
    // Bare as a parameter, these 50,000 nested arrays spoil the request itself, which gives
    // InvalidParams. Between quotes, as in the "components" case, the request is sound JSON and
    // the call ends as Refused.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // A 32-bit float reaches about 3.4e38, so this coordinate is still finite and a check for
    // infinity alone would let it pass.
    const std::string farFleet = R"({"PlayerFleeets": [{"ShipsList": [{"LocalPosition": {"x": -3e38}}]}]})";
    const std::string longName = fmt::format(R"({{"PlayerShips": [{{"Name": "{}"}}]}})", std::string(50'000, 'W'));
    // Several cases are one step away from a good request, so that a single rule has to catch
    // them. The shortened gift lacks just its closing brace, and the padded one is valid JSON that
    // is merely too long. 4294967301 is 2^32 + 5, so cut down to 32 bits it would pass for 5
    // coins.
    const std::vector<Hostile> cases = {
        {run, gift, "NotLoggedIn", ""},
        {run, gift, "NotLoggedIn", bob.Id},
        {run, gift, "NotLoggedIn", "' OR 1=1 --"},
        {run, gift, "TicketExpired", expired},
        {"GetUserData", "{}", "NotLoggedIn", ""},
        {"DropTables", "{}", "UnknownRequest"},
        {run, gift.substr(0, gift.size() - 1), "InvalidParams"},
        {run, "[]", "InvalidParams"},
        {run, "null", "InvalidParams"},
        {run, "{\"FunctionName\": \"\xff\xfe\"}", "InvalidParams"},
        {run, Function("AddRewards", deep), "InvalidParams"},
        {run, gift + std::string(MaxRequestBytes, ' '), "RequestTooLarge"},
        {run, Function("GiveMeEverything", "{}"), "UnknownFunction"},
        {run, Function("AddRewards", "7"), "InvalidArguments"},
        {run, Function("AddRewards", R"({"coins": "5"})"), "InvalidArguments"},
        {run, Function("AddRewards", R"({"coins": 1.5})"), "InvalidArguments"},
        {run, Function("AddRewards", R"({"coins": 4294967301})"), "InvalidArguments"},
        {run, Function("BuyShip", R"({"currencyType": "Favours"})"), "InvalidArguments"},
        {run, Function("AddRewards", fmt::format(R"({{"components": "{}"}})", deep)), "Refused"},
        {run, Function("GrantArenaScore", fmt::format(R"({{"playFabId": "{}", "value": -1}})", bob.Id)), "Refused"},
        {run, Function("DeleteDataFiles", fmt::format(R"({{"playFabId": "{}", "fileNames": ["a"]}})", bob.Id)),
         "Refused"},
        {"UpdateUserData", Write("ChallengeData", "[]"), "NotAllowed"},
        {"UpdateUserData", Write("BattleResultsData", "[]"), "NotAllowed"},
        {"UpdateUserData", Write("Secrets", "1"), "NotAllowed"},
        {"UpdateUserData", Write("PlayerData", R"({"Coins": "many"})"), "InvalidParams"},
        {"UpdateUserData", Write("PlayerDataPublic", deep), "InvalidParams"},
        {"UpdateUserData", Write("PlayerDataPublic", farFleet), "InvalidParams"},
        {"UpdateUserData", Write("PlayerDataPublic", longName), "InvalidParams"},
        {"UpdateUserData", Write("TutorialData", "[]" + std::string(200'000, ' ')), "RequestTooLarge"},
        {"UpdateUserTitleDisplayName", R"({"DisplayName": "two\nlines"})", "InvalidParams"},
        {"LoginWithAndroidDeviceID", R"({"CreateAccount": true})", "InvalidParams"},
    };

    const std::string before = Snapshot(Ada) + Snapshot(bob);
    // One expected name serves both lines, so a check made in the HTTP layer alone would show up
    // as a difference in process.
    for (const Line& line : {HttpLine(Server.Port()), InProcess()}) {
        for (const Hostile& hostile : cases) {
            const WireReply reply =
                line({HttpMethod::Post, "/api/" + hostile.Request, hostile.Ticket.value_or(Ada.Ticket), hostile.Body});
            EXPECT_EQ(ErrorIn(reply), hostile.Error) << hostile.Body.substr(0, 100);
        }
    }
    EXPECT_EQ(Snapshot(Ada) + Snapshot(bob), before);

    // An id in the request is passed over: the caller is the ticket's player.
    const std::string bobBefore = Snapshot(bob);
    // The null for BattleResultsData is accepted, although writing a value to that key is
    // NotAllowed in the cases above.
    const std::string aimedAtBob =
        fmt::format(R"({{"PlayFabId": "{}", "Data": {{"GameVersion": "9", "BattleResultsData": null}}}})", bob.Id);
    EXPECT_TRUE(Ada.Send({HttpMethod::Post, "/api/UpdateUserData", Ada.Ticket, aimedAtBob}).Succeeded());
    EXPECT_EQ(Snapshot(bob), bobBefore);
}

TEST_F(Http, BrokenHttpIsAnsweredWithAnError) {
    // Ends without the blank line that closes the header, so that a case can add headers of its
    // own.
    const std::string post = "POST /api/GetTime HTTP/1.1\r\n";
    // The ticket lets the body be read, to its limit.
    const std::string signedPost = post + "Authorization: Bearer " + Ada.Ticket + "\r\n";
    // The bodies announced here are not sent, so the answer has to come from the header or the
    // chunk size alone. The chunk size is hexadecimal: 200000 stands for 2,097,152 bytes. The last
    // two cases differ in the ticket only: with it the client is told to go on, without it the
    // refusal comes before a body is invited.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x16\x03\x01 not http\r\n\r\n", "HTTP/1.1 400"},
        {"DELETE /health HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"GET /files/../quorvex.sqlite3 HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {post + "Content-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
        {signedPost + "Transfer-Encoding: chunked\r\n\r\n200000\r\n", "HTTP/1.1 413"},
        {post + "X: " + std::string(20'000, 'x') + "\r\n\r\n", "HTTP/1.1 400"},
        {signedPost + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n", "HTTP/1.1 100"},
        {post + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n", "HTTP/1.1 401"},
    };
    // A fresh connection for every case keeps the remains of one broken request from being read as
    // the start of the next.
    for (const auto& [request, status] : cases) {
        const RawConnection connection(Server.Port());
        connection.Write(request);
        EXPECT_THAT(connection.Read(), StartsWith(status)) << request.substr(0, 80);
    }
}

TEST_F(Http, AFileLargerThanAnyRequestTravelsBothWays) {
    // The zero bytes would be lost wherever the body was handled as a C string, and the "end"
    // shows that the tail arrived too.
    const std::string bytes = std::string(2 * MaxRequestBytes, '\0') + "end";
    const InitiateFileUploadsResult upload = Ada.Call(InitiateFileUploadsRequest{{Ada.Id}, {"big"}});
    EXPECT_TRUE(Ada.Send(Upload(upload.UploadDetails.at(0).UploadUrl, bytes)).Succeeded());
    Ada.Call(FinalizeFileUploadsRequest{upload.Entity, {"big"}});
    // EXPECT_TRUE around the comparison keeps a failure from printing both huge bodies, as
    // EXPECT_EQ would.
    EXPECT_TRUE(Ada.Send(Download(Ada.Run(GetPlayerFilesArguments{Ada.Id}).Metadata.at("big").DownloadUrl)).Body ==
                bytes);
}

TEST_F(Http, FiveHundredOpenConnectionsAreAllServed) {
    // Both ends are in this process, which is more than the usual limit of descriptors leaves room for.
    rlimit limit{};
    // 500 connections with both ends here take 1000 descriptors, besides those already open. A
    // process may raise its soft limit as far as the hard one without privileges, and the change
    // lasts for the rest of the test program.
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);

    constexpr int count = 500;
    const std::string body = Function("AddRewards", R"({"coins": 1})");
    // RawConnection can be neither copied nor moved, which rules out a vector that grows; a deque
    // builds its elements in place and leaves them there.
    std::deque<RawConnection> connections;
    // Only the headers go out here. The bodies they announce are held back until all 500 requests
    // are waiting at the same time.
    for (int i = 0; i < count; ++i) {
        connections.emplace_back(Server.Port())
            .Write(fmt::format(
                "POST /api/ExecuteCloudScript HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n",
                Ada.Ticket, body.size()));
    }
    EXPECT_TRUE(Ada.Send(HealthCheck()).Succeeded()) << "half-sent requests must hold nobody up";
    for (const RawConnection& connection : connections) {
        connection.Write(body);
    }
    // ASSERT ends the test at the first bad answer; otherwise a server that hangs could cost 20
    // seconds of patience for each of the 500 reads.
    for (const RawConnection& connection : connections) {
        ASSERT_THAT(connection.Read(), StartsWith("HTTP/1.1 200"));
    }
    // All the requests add one coin to the same record, so a single lost update among them would
    // leave the sum short of 500.
    EXPECT_EQ(Ada.Private().Coins, TestPlayer::StartingCoins + count);
}

} // namespace
} // namespace Quorvex::Server
