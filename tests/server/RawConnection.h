#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace Quorvex::Server {

/// A connection that sends whatever it is given, from a loopback address of its choice.
class RawConnection {
public:
    explicit RawConnection(std::uint16_t port, const char* from = "127.0.0.1",
                           std::chrono::seconds patience = std::chrono::seconds(20))
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const timeval wait{.tv_sec = patience.count()};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;

    void Write(std::string_view bytes) const { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What has come so far, up to 1 KB; empty once the server has closed the connection, or after the patience.
    std::string Read() const {
        std::string bytes(1024, '\0');
        bytes.resize(std::max<ssize_t>(0, recv(_socket, bytes.data(), bytes.size(), 0)));
        return bytes;
    }

private:
    int _socket;
};

} // namespace Quorvex::Server
