/*
 * Sends requests through the game's transport, first to the backend inside the game and then to an
 * HTTP server on the same machine. Call encodes a request, lets frames pass until the reply is
 * there, and decodes it.
 */
#include "app/Wiring.h"
#include "engine/scene/World.h"
#include "protocol/AccountRequests.h"
#include "protocol/DataRequests.h"
#include "protocol/Transport.h"
#include "server/Backend.h"
#include "server/http/HttpServer.h"
#include "tests/support/GameTest.h"

namespace Quorvex {
namespace {

using namespace Protocol;

class TransportTest : public GameTest {
protected:
    template <class T>
    Answer<typename T::Result> Call(const T& request, const std::string& ticket = {}) {
        // Shared with the callback, which runs in a later frame and needs the place for the reply
        // to exist by then.
        const auto reply = std::make_shared<std::optional<WireReply>>();
        Engine::Service<Transport>().Send(Encode(request, ticket),
                                          [reply](WireReply arrived) { *reply = std::move(arrived); });
        EXPECT_FALSE(*reply) << "a reply must wait for a later frame";
        Play("wait 0.1");
        return Decode<T>(reply->value());
    }

    Answer<LoginResult> LogIn(bool createAccount) {
        return Call(LoginWithAndroidDeviceIDRequest{"device", createAccount});
    }
};

TEST_F(TransportTest, TheEmbeddedBackendFollowsTheGamesClock) {
    StartEmpty();
    const std::string ticket = LogIn(true).Value.SessionTicket;
    EXPECT_TRUE(Call(GetTimeRequest{}, ticket));
    // Moves the game's clock by a whole day, after which the backend must refuse the ticket it has
    // just accepted.
    Play("clock +86400");
    EXPECT_EQ(Call(GetTimeRequest{}, ticket).Error.value().Code, ErrorCode::TicketExpired);
}

TEST_F(TransportTest, ARemoteServerIsReachedUntilItIsDown) {
    const Base::Files::TemporaryFolder folder;
    Server::Backend backend({.DataFolder = folder.Path(), .ContentFolder = ContentFolder()});
    // Port 0 lets the system choose a free one, so the address can be written only after the
    // server is up, and has to be set before the game starts.
    std::optional<Server::HttpServer> server(std::in_place, backend, "127.0.0.1", 0);
    Options.ServerUrl = fmt::format("http://127.0.0.1:{}", server->Port());
    StartEmpty();

    EXPECT_EQ(LogIn(false).Error.value().Code, ErrorCode::AccountNotFound);
    EXPECT_TRUE(Call(GetTimeRequest{}, LogIn(true).Value.SessionTicket));
    server.reset();
    EXPECT_EQ(LogIn(false).Error.value().Code, ErrorCode::ConnectionError);
}

} // namespace
} // namespace Quorvex
