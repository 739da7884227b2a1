/*
 * Opens raw connections and sends player calls to an HttpServer on loopback, to pin down how much
 * one caller can take up: bodies and downloads in flight, connections, an account's files and disk
 * space. Serve() must run before anything uses the port, since it creates the server, points Ada
 * at it and logs her in. The tests on shares then hold connections open from one address, check
 * the status that the next one meets, and check that Ada or another address is still served. The
 * last test needs no server and checks the address rules from tables.
 */
#include "tests/server/BackendTest.h"

#include "protocol/FileRequests.h"
#include "protocol/PlayerFunctions.h"
#include "server/http/ClientAddresses.h"
#include "server/http/HttpServer.h"
#include "tests/server/RawConnection.h"

#include <sys/stat.h>
#include <thread>

namespace Quorvex::Server {
namespace {

using namespace Protocol;
using namespace testing;
using namespace std::chrono_literals;

// Both are loopback addresses, so one machine can play two sources that the server counts apart.
// Near is also the address the server listens on.
constexpr const char* Other = "127.0.0.2";
constexpr const char* Near = "127.0.0.1";

/// A backend behind an HTTP server that each test sets up as it needs, and clients on two loopback addresses.
class Strangers : public BackendTest {
protected:
    void Serve(const HttpOptions& options = {}) {
        // emplace() would evaluate Running() before destroying the old server; the explicit reset
        // makes sure the old one is gone by then.
        _server.reset();
        // Port 0 lets the system pick a free port, so Ada has to be reconnected to whatever Port()
        // reports after each start.
        _server.emplace(Running(), Near, 0, options);
        Ada.Reconnect(HttpLine(Port()));
        Ada.LogIn();
    }

    /// Starts the backend again, with the `Options` of the moment.
    void Restart(const HttpOptions& options = {}) {
        // The server was built on the running backend, so it goes before that backend is stopped.
        _server.reset();
        Stop();
        Serve(options);
    }

    std::uint16_t Port() const { return _server->Port(); }

    /// The head of a call with a body of `length` bytes, which waits for a go-ahead before it sends it.
    static std::string Call(const std::string& ticket, std::size_t length, const std::string& forwardedFor = "") {
        // The last placeholder brings its own line end. With no forwarded address it is empty, and
        // the line end after it becomes the blank line that closes the head.
        return fmt::format("POST /api/ExecuteCloudScript HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n"
                           "Expect: 100-continue\r\n{}\r\n",
                           ticket, length, forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n");
    }

    // Unlike Call(), this asks for no go-ahead and carries no ticket.
    static std::string Put(std::string_view address, std::size_t length) {
        return fmt::format("PUT {} HTTP/1.1\r\nContent-Length: {}\r\n\r\n", address, length);
    }

    std::string UploadAddress(const std::string& name) const {
        // This leaves an upload pending under the name, which the caller has to finalize or abort.
        // It succeeds even when the account has no room left, because Call() would throw
        // otherwise; the refusal comes with the PUT.
        return Ada.Call(InitiateFileUploadsRequest{{Ada.Id}, {name}}).UploadDetails.at(0).UploadUrl;
    }

    /// The error's name, or empty when the file is stored.
    std::string Store(const std::string& name, std::size_t size) const {
        // The result is that of the PUT alone. A refused upload is aborted so that the name is not
        // left pending; a failure of any of the other calls throws instead of being returned.
        const WireReply reply = Ada.Send(Upload(UploadAddress(name), std::string(size, 'q')));
        if (!reply.Succeeded()) {
            Ada.Call(AbortFileUploadsRequest{{Ada.Id}, {name}});
            return ReadError(reply).Name();
        }
        Ada.Call(FinalizeFileUploadsRequest{{Ada.Id}, {name}});
        return "";
    }

    /// Whether a new connection from the address is served, tried for a while as the server may still be closing an
    /// old one.
    bool IsServedFrom(const char* address) const {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        do {
            // Every try uses a fresh connection, which is closed before the next one opens, so the
            // tries do not add up against the source's limit.
            const RawConnection connection(Port(), address, 5s);
            connection.Write("GET /health HTTP/1.1\r\n\r\n");
            if (connection.Read().starts_with("HTTP/1.1 200")) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return false;
    }

    // Joins while the fixture is being built, before there is an HTTP server. Serve() later swaps
    // the line but keeps the account.
    TestPlayer Ada = Join("Ada");

private:
    // Empty until Serve(), so Port() may not be called earlier. As a member of the derived class
    // it is destroyed before the BackendTest base.
    std::optional<HttpServer> _server;
};

TEST_F(Strangers, NoBodyIsReadBeforeItsHeadIsGood) {
    Serve();
    // Each head promises a body that never comes; the answer must not wait for it.
    constexpr int count = 100;
    const std::string bogusUpload = Put("/files/1-1-bogus", MaxFileBytes);
    const std::string bogusCall =
        "POST /api/ExecuteCloudScript HTTP/1.1\r\nAuthorization: Bearer bogus\r\nContent-Length: 1048576\r\n\r\n";
    // A deque constructs its elements in place and does not move them as it grows, so connections
    // need not be movable and references to them stay valid.
    std::deque<RawConnection> strangers;
    // All hundred are opened before the first answer is read, so they are pending together. Even
    // ones are uploads to an unknown address (404), odd ones are calls with a bad ticket (401).
    for (int i = 0; i < count; ++i) {
        strangers.emplace_back(Port(), Other, 5s).Write(i % 2 == 0 ? bogusUpload : bogusCall);
    }
    for (int i = 0; i < count; ++i) {
        ASSERT_THAT(strangers[i].Read(), StartsWith(i % 2 == 0 ? "HTTP/1.1 404" : "HTTP/1.1 401")) << i;
    }
    // The hundred connections are still open here, and Ada's call must get through beside them.
    EXPECT_EQ(Ada.Run(AddRewardsArguments{.coins = 1}).coinValue, TestPlayer::StartingCoins + 1);
}

TEST_F(Strangers, OneSourceTakesAQuarterOfTheBodiesInFlightAndNoMore) {
    // A quarter is two bodies of the largest size.
    Serve({.MaxBodyBytesInFlight = 8 * MaxRequestBytes});
    // The connection is returned with the answer because the body's room is taken for as long as
    // it stays open. A caller that keeps only `.second` closes it at the end of the statement.
    const auto callFrom = [&](const char* address, std::size_t length, const std::string& forwardedFor = "") {
        auto connection = std::make_unique<RawConnection>(Port(), address, 5s);
        connection->Write(Call(Ada.Ticket, length, forwardedFor));
        std::string answer = connection->Read();
        return std::pair(std::move(connection), std::move(answer));
    };

    auto [first, firstAnswer] = callFrom(Other, MaxRequestBytes, "198.51.100.1");
    auto [second, secondAnswer] = callFrom(Other, MaxRequestBytes, "198.51.100.2");
    EXPECT_THAT(firstAnswer, StartsWith("HTTP/1.1 100"));
    EXPECT_THAT(secondAnswer, StartsWith("HTTP/1.1 100"));
    // Where no proxy is trusted, the client's own word on its address counts for nothing.
    EXPECT_THAT(callFrom(Other, MaxRequestBytes, "198.51.100.3").second, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(callFrom(Near, MaxRequestBytes).second, StartsWith("HTTP/1.1 100"));

    // A finished body gives its room back.
    const std::string body = Base::ToJsonText(Invoke(AddRewardsArguments{.coins = 1}));
    // The body must have exactly the promised length. JSON allows white space after the value, so
    // the spaces fill it up without changing the call.
    first->Write(body + std::string(MaxRequestBytes - body.size(), ' '));
    // Waiting for the answer makes sure that the body is finished before the next one asks.
    // `second` still holds its room, so the new body brings the source back to two.
    EXPECT_THAT(first->Read(), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(callFrom(Other, MaxRequestBytes).second, StartsWith("HTTP/1.1 100"));
}

TEST_F(Strangers, LoginsWithoutAnAccountCannotTakeTheRoomOfEveryonesCalls) {
    Serve({.MaxBodyBytesInFlight = 8 * MaxRequestBytes});
    // From four places, each with its quarter: together as much as all the bodies may take.
    const std::string login = "POST /api/LoginWithEmailAddress HTTP/1.1\r\nContent-Length: 1048576\r\n"
                              "Expect: 100-continue\r\n\r\n";
    std::deque<RawConnection> held;
    std::vector<std::string> met;
    for (int i = 0; i < 8; ++i) {
        const RawConnection& connection = held.emplace_back(Port(), fmt::format("127.0.0.{}", 2 + i % 4).c_str(), 5s);
        connection.Write(login);
        // Twelve characters are the version, a space and the three digits of the status.
        met.push_back(connection.Read().substr(0, 12));
    }
    // The status is 413 and not the 503 of a used-up share: a login this long is refused for its
    // size, however much room there is.
    EXPECT_THAT(met, Each("HTTP/1.1 413"));
    EXPECT_EQ(Ada.Run(AddRewardsArguments{.coins = 1}).coinValue, TestPlayer::StartingCoins + 1);
    // An ordinary login from a device without an account still works. LogIn() throws if it does
    // not, so no expectation is needed.
    TestPlayer(HttpLine(Port()), "newcomer").LogIn();
}

TEST_F(Strangers, OneSourceHoldsSoManyConnectionsAndATrustedProxyAnyNumber) {
    constexpr int limit = 8;
    Serve({.MaxConnectionsPerSource = limit, .TrustedProxies = {Near}});
    std::deque<RawConnection> held;
    for (int i = 0; i < limit; ++i) {
        held.emplace_back(Port(), Other, 5s);
    }
    const RawConnection tooMany(Port(), Other, 5s);
    tooMany.Write("GET /health HTTP/1.1\r\n\r\n");
    // The ninth connection is closed without any HTTP answer, so the read ends empty.
    EXPECT_EQ(tooMany.Read(), "");
    // Sixteen connections from the trusted address, twice the limit, on top of those that Ada's
    // own calls use.
    for (int i = 0; i < 2 * limit; ++i) {
        held.emplace_back(Port(), Near, 5s);
    }
    EXPECT_TRUE(IsServedFrom(Near));
    EXPECT_EQ(Ada.Run(AddRewardsArguments{.coins = 1}).coinValue, TestPlayer::StartingCoins + 1);

    held.pop_front();
    EXPECT_TRUE(IsServedFrom(Other));
}

TEST_F(Strangers, BehindATrustedProxyEachClientHasItsOwnShare) {
    // The range covers every address the test connects from, so the forwarded header decides whose
    // share is used. At most six of the eight bodies are granted in the end, so each 503 comes
    // from a client's share and not from the total.
    Serve({.MaxBodyBytesInFlight = 8 * MaxRequestBytes, .TrustedProxies = {"127.0.0.0/8"}});
    std::deque<RawConnection> held;
    // Keeping each connection in `held` keeps its body's room taken until the test ends.
    const auto callVia = [&](const std::string& forwardedFor) {
        const RawConnection& connection = held.emplace_back(Port(), Other, 5s);
        connection.Write(Call(Ada.Ticket, MaxRequestBytes, forwardedFor));
        return connection.Read();
    };
    // The nearest address that no trusted proxy has is the client; further left, anyone may have written anything.
    EXPECT_THAT(callVia("203.0.113.9, 198.51.100.1"), StartsWith("HTTP/1.1 100"));
    EXPECT_THAT(callVia("203.0.113.8, 198.51.100.1, 127.0.0.5"), StartsWith("HTTP/1.1 100"));
    EXPECT_THAT(callVia("198.51.100.1"), StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(callVia("198.51.100.2"), StartsWith("HTTP/1.1 100"));
    // An IPv6 subscriber has its whole /64, and has one share for it.
    EXPECT_THAT(callVia("2001:db8:0:7::1"), StartsWith("HTTP/1.1 100"));
    // Shares the first four groups, 2001:db8:0:7, with the address before and so counts as the
    // same client. The third such address is refused, while 2001:db8:0:8 starts a new share.
    EXPECT_THAT(callVia("2001:db8:0:7:a::2"), StartsWith("HTTP/1.1 100"));
    EXPECT_THAT(callVia("2001:db8:0:7:b::3"), StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(callVia("2001:db8:0:8::1"), StartsWith("HTTP/1.1 100"));
}

TEST_F(Strangers, AnUploadGoesToAPrivateFileAsItArrives) {
    Serve();
    const std::string address = UploadAddress("big");
    // The halves differ, so halves that were swapped or stored twice would show in the final
    // comparison.
    const std::string bytes = std::string(MaxFileBytes / 2, 'x') + std::string(MaxFileBytes / 2, 'y');
    const RawConnection connection(Port(), Near);
    connection.Write(Put(address, bytes.size()) + bytes.substr(0, bytes.size() / 2));

    const std::filesystem::path folder = Running().UploadFolder();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::optional<std::filesystem::directory_entry> file;
    while (!file && std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The file grows as data arrives, so it counts only once the whole first half is in
            // it.
            if (entry.file_size() >= bytes.size() / 2) {
                file = entry;
            }
        }
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(file.has_value()) << "half of the upload is on the disk before the rest has come";
    EXPECT_EQ(file->status().permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    connection.Write(bytes.substr(bytes.size() / 2));
    EXPECT_THAT(connection.Read(), StartsWith("HTTP/1.1 200"));
    Ada.Call(FinalizeFileUploadsRequest{{Ada.Id}, {"big"}});
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files in full.
    EXPECT_TRUE(Ada.Send(Download(Ada.Run(GetPlayerFilesArguments{Ada.Id}).Metadata.at("big").DownloadUrl)).Body ==
                bytes);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(Strangers, FilesThatPeersAreSlowToReadHaveTheirShareOfMemory) {
    // A quarter is one file of the largest size, more than the connection itself can buffer.
    Serve({.MaxDownloadBytesInFlight = 4 * MaxFileBytes});
    ASSERT_EQ(Store("big", MaxFileBytes), "");
    const std::string get =
        fmt::format("GET {} HTTP/1.1\r\n\r\n", Ada.Run(GetPlayerFilesArguments{Ada.Id}).Metadata.at("big").DownloadUrl);
    // The connection comes back open with most of the file unread, so the file stays in flight
    // until the connection is destroyed.
    const auto download = [&](const char* address) {
        auto connection = std::make_unique<RawConnection>(Port(), address, 5s);
        connection->Write(get);
        std::string answer = connection->Read();
        return std::pair(std::move(connection), std::move(answer));
    };

    auto [unread, first] = download(Other);
    EXPECT_THAT(first, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(download(Other).second, AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("ServerBusy")));
    EXPECT_THAT(download(Near).second, StartsWith("HTTP/1.1 200"));

    // A peer that goes gives its share back.
    unread.reset();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The server notices a closed connection only after a while, so the download is repeated until
    // it is served or the deadline passes.
    std::string again = download(Other).second;
    while (!again.starts_with("HTTP/1.1 200") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        again = download(Other).second;
    }
    EXPECT_THAT(again, StartsWith("HTTP/1.1 200"));
}

TEST_F(Strangers, AnAccountsFilesHaveTheirRoomAndUploadsLeaveTheDisksReserve) {
    Serve();
    // Two files of the largest size just fit. One byte more does not, so the account's room is
    // exactly twice MaxFileBytes.
    EXPECT_EQ(Store("first", MaxFileBytes), "");
    EXPECT_EQ(Store("second", MaxFileBytes), "");
    EXPECT_EQ(Store("third", 1), "FileQuotaExceeded");
    // A file that replaces another takes its room.
    EXPECT_EQ(Store("second", MaxFileBytes), "");
    // Refused before the body comes.
    const RawConnection early(Port(), Other, 5s);
    // Only the head is sent, so an answer here shows that the promised length was enough to
    // decide.
    early.Write(Put(UploadAddress("third"), MaxFileBytes));
    const std::string refusal = early.Read();
    EXPECT_THAT(refusal, AllOf(StartsWith("HTTP/1.1 413"), HasSubstr("FileQuotaExceeded")));
    Ada.Call(AbortFileUploadsRequest{{Ada.Id}, {"third"}});
    // Empties the account, so that the refusal below can come only from the disk reserve and not
    // from the quota.
    Ada.Run(DeleteDataFilesArguments{Ada.Id, {"first", "second"}});

    // More room kept free than any disk has: no upload goes in, but logins and saves still do.
    Options.DiskReserveBytes = std::numeric_limits<std::uintmax_t>::max() / 2;
    Restart();
    const WireReply full = Ada.Send(Upload(UploadAddress(ProfilePictureName), std::string(1000, 'p')));
    EXPECT_EQ(full.Status, 507);
    EXPECT_EQ(ReadError(full).Name(), "ServerStorageFull");
    EXPECT_THAT(ReadError(full).Message, HasSubstr("no room"));
    Ada.LogIn();
    Ada.Edit([](PlayerData& player) { player.Coins = 7; });
    EXPECT_EQ(Ada.Private().Coins, 7);
}

TEST_F(Strangers, TheDataIsTheServersUsersAloneAlsoInAFolderMadeBefore) {
    namespace fs = std::filesystem;
    Stop();
    fs::permissions(Folder.Path(), fs::perms::all);
    // Together with the folder's 0777, the database's 0744 stands for data left open to other
    // users. The backend is stopped meanwhile and has to tighten both when it starts.
    fs::permissions(Folder.Path() + "/quorvex.sqlite3",
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    Serve();
    // SQLite keeps the -wal and -shm files beside a database in use; a save makes sure they are
    // there to be checked.
    Ada.Edit([](PlayerData& player) { player.Coins = 8; });
    const auto modeOf = [&](const std::string& name) { return fs::status(Folder.Path() + name).permissions(); };
    constexpr fs::perms file = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(modeOf(""), fs::perms::owner_all);
    EXPECT_EQ(modeOf("/uploads"), fs::perms::owner_all);
    for (const char* name : {"/quorvex.sqlite3", "/quorvex.sqlite3-wal", "/quorvex.sqlite3-shm"}) {
        EXPECT_EQ(modeOf(name), file) << name;
    }
}

TEST(ClientAddresses, NameTheClientAsTheTrustedProxiesSayAndTellLoopback) {
    const boost::asio::ip::address proxy = boost::asio::ip::make_address("10.0.0.2");
    const boost::asio::ip::address stranger = boost::asio::ip::make_address("::ffff:198.51.100.7");
    const ClientAddresses none;
    const ClientAddresses trusting({"10.0.0.0/24", "fd00::1"});
    const std::vector<std::tuple<const ClientAddresses*, boost::asio::ip::address, std::string, std::string>> cases = {
        {&none, proxy, "203.0.113.1", "10.0.0.2"},
        {&none, stranger, "", "198.51.100.7"},
        {&trusting, stranger, "203.0.113.1", "198.51.100.7"},
        {&trusting, proxy, "", "10.0.0.2"},
        {&trusting, proxy, "203.0.113.1", "203.0.113.1"},
        {&trusting, proxy, "192.0.2.1, 203.0.113.1, 10.0.0.9", "203.0.113.1"},
        {&trusting, proxy, "192.0.2.1,203.0.113.1", "203.0.113.1"},
        {&trusting, proxy, "[2001:db8::5]", "2001:db8::5"},
        {&trusting, proxy, "2001:db8::5, fd00::1", "2001:db8::5"},
        {&trusting, proxy, "203.0.113.1, unknown", "10.0.0.2"},
        {&trusting, proxy, "10.0.0.3", "10.0.0.3"},
    };
    for (const auto& [addresses, peer, forwardedFor, source] : cases) {
        EXPECT_EQ(addresses->SourceOf(peer, forwardedFor), source) << forwardedFor;
    }
    // An IPv4 prefix has at most 32 bits, and host names are not looked up; both mistakes fail at
    // construction.
    EXPECT_THROW(ClientAddresses({"10.0.0.0/33"}), std::runtime_error);
    EXPECT_THROW(ClientAddresses({"proxy.example"}), std::runtime_error);

    const std::vector<std::pair<std::string, bool>> hosts = {
        {"127.0.0.1", true}, {"127.0.0.2", true}, {"::1", true},          {"localhost", true},
        {"0.0.0.0", false},  {"::", false},       {"192.168.1.5", false}, {"game.example", false},
    };
    for (const auto& [host, isLoopback] : hosts) {
        EXPECT_EQ(ClientAddresses::IsLoopback(host), isLoopback) << host;
    }
}

} // namespace
} // namespace Quorvex::Server
