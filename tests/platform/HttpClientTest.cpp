/*
 * Plays the server by hand on a loopback socket, so that a test sees the raw bytes of a request
 * and decides the answer. A test sends through the client, lets Answer serve one connection, waits
 * for the transfer and then polls, and the callback stores the result in the fixture. Other tests
 * leave the connection unanswered, to provoke a timeout or to drop an open request.
 */
#include "platform/HttpClient.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace Platform {
namespace {

using testing::HasSubstr;

/// A loopback socket that the test answers by hand.
class Http : public testing::Test {
protected:
    void SetUp() override {
        // The port stays 0, so the system picks a free one; getsockname reads it back for the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::listen(_socket, 4);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
        ::setenv("no_proxy", "127.0.0.1", 1);
    }

    void TearDown() override { ::close(_socket); }

    /// Reads one request up to `ending`, answers it and returns it.
    std::string Answer(std::string_view ending, std::string_view body) const {
        const int peer = ::accept(_socket, nullptr, nullptr);
        std::string request;
        // Stops at the ending because the peer keeps the connection open while it waits for an
        // answer; reading on would block.
        for (char byte = 0; !request.ends_with(ending) && ::read(peer, &byte, 1) == 1;) {
            request += byte;
        }
        const std::string answer = fmt::format("HTTP/1.1 201 Made\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
        ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(peer);
        return request;
    }

    int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string _url;
    std::unique_ptr<HttpClient> _client = HttpClient::Create();
    HttpResponse _response;
    HttpClient::Callback _keep = [this](HttpResponse response) { _response = std::move(response); };
};

TEST_F(Http, TheAnswerArrivesInPoll) {
    _client->Send({.Method = "PUT", .Url = _url, .Headers = {{"api-key", "k\r\nEvil: 1"}}, .Body = "payload"}, _keep);
    const std::string request = Answer("payload", "done");
    EXPECT_TRUE(request.starts_with("PUT /path "));
    // The line break is removed from the value, so it cannot start a second header.
    EXPECT_THAT(request, HasSubstr("api-key: kEvil: 1\r\n"));
    _client->WaitForAll();
    // The transfer is finished, but the callback has not run yet: Poll delivers it.
    EXPECT_EQ(_response.Status, 0);
    _client->Poll();
    EXPECT_EQ(_response.Status, 201);
    EXPECT_EQ(_response.Body, "done");
}

TEST_F(Http, OversizedSilentAndForeignAnswersFail) {
    _client->Send({.Url = _url, .MaxResponseBytes = 3}, _keep);
    Answer("\r\n\r\n", "four");
    _client->WaitForAll();
    _client->Poll();
    EXPECT_FALSE(_response.Ok());
    EXPECT_THAT(_response.Error, HasSubstr("too large"));

    // The listening socket completes the connection without accept, so the request gets no reply
    // within 0.05 s.
    EXPECT_THAT(HttpClient::SendAndWait({.Url = _url, .TimeoutSeconds = 0.05f}).Error, HasSubstr("Timeout"));
    EXPECT_THAT(HttpClient::SendAndWait({.Url = "file:///dev/null"}).Error, HasSubstr("protocol"));
}

TEST_F(Http, OpenRequestsAreDroppedWithTheClient) {
    _client->Send({.Url = _url}, [](const HttpResponse&) { FAIL(); });
    _client.reset();
}

} // namespace
} // namespace Platform
