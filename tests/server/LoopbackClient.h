/*
 * A small blocking HTTP client for tests that need to choose the address they come from. Send
 * writes a request and waits for the reply, and bytes beyond that reply stay in _pending for the
 * next one. _socket and _pending belong together: Disconnect resets both, so that nothing from an
 * old connection is read as an answer on a new one. LoopbackLine wraps such a client as a Line for
 * a TestPlayer.
 */
#pragma once

#include "base/Text.h"
#include "tests/server/TestPlayer.h"

#include <arpa/inet.h>
#include <array>
#include <sys/socket.h>
#include <unistd.h>

namespace Quorvex::Server {

/// Speaks HTTP/1.1 to a server on 127.0.0.1 from any address of the loopback range, such as 127.0.0.2, so that a test
/// can come from two places. It keeps its connection between requests. One thread at a time.
class LoopbackClient {
public:
    LoopbackClient(std::uint16_t port, std::string source) : _port(port), _source(std::move(source)) {}
    ~LoopbackClient() { Disconnect(); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    /// Status 0 when no whole answer came.
    Protocol::WireReply Send(const Protocol::WireRequest& request) {
        std::string bytes = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n",
                                        MethodName(request.Method), request.Path, request.Body.size());
        if (!request.Ticket.empty()) {
            bytes += "Authorization: Bearer " + request.Ticket + "\r\n";
        }
        bytes += "\r\n" + request.Body;
        // A connection kept from before may have been closed by the server in the meantime.
        const bool isKept = _socket >= 0;
        Protocol::WireReply reply = Exchange(bytes);
        // The second try is for a kept connection only; on a fresh one the failure is final. A
        // failed Exchange has already disconnected, so the repeat connects anew. isKept has to be
        // read before the first try, which changes _socket.
        return reply.Status == 0 && isKept ? Exchange(bytes) : reply;
    }

private:
    // After a failure the connection is closed, so a late or half-read answer cannot be taken for
    // the reply to the next request.
    Protocol::WireReply Exchange(const std::string& bytes) {
        if (_socket < 0 && !Connect()) {
            return {};
        }
        // Without MSG_NOSIGNAL, sending on a connection that the other side has closed would raise
        // SIGPIPE and end the test program. A short send counts as a failure.
        if (send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
            Disconnect();
            return {};
        }
        Protocol::WireReply reply = Receive();
        if (reply.Status == 0) {
            Disconnect();
        }
        return reply;
    }

    // Expects the header in lower case, as Receive passes it. "content-length: 12" gives 12; an
    // absent or unreadable length gives 0, which means no body. The last header has no '\r' behind
    // it, and then the rest of the text is taken.
    static std::size_t ContentLength(std::string_view header) {
        constexpr std::string_view name = "content-length:";
        const std::size_t at = header.find(name);
        if (at == std::string_view::npos) {
            return 0;
        }
        const std::string_view rest = header.substr(at + name.size());
        return static_cast<std::size_t>(
            Base::Text::ParseInt(Base::Text::Trim(rest.substr(0, rest.find('\r')))).value_or(0));
    }

    bool Connect() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{.sin_family = AF_INET};
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // The port of `from` stays 0, so the system picks one. The bind must come before connect,
        // which would otherwise choose the source address by itself.
        inet_pton(AF_INET, _source.c_str(), &from.sin_addr);
        // After 20 seconds without data recv fails, ReadMore gives false and the caller sees
        // status 0 instead of hanging.
        const timeval patience{.tv_sec = 20};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (bind(_socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
            connect(_socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
            Disconnect();
            return false;
        }
        return true;
    }

    // May be called again without harm: -1 marks that there is no connection.
    void Disconnect() {
        if (_socket >= 0) {
            close(_socket);
        }
        _socket = -1;
        _pending.clear();
    }

    bool ReadMore() {
        std::array<char, 4096> chunk{};
        const ssize_t count = recv(_socket, chunk.data(), chunk.size(), 0);
        // Zero means that the server closed the connection, and a negative count an error or the
        // timeout.
        if (count <= 0) {
            return false;
        }
        _pending.append(chunk.data(), static_cast<std::size_t>(count));
        return true;
    }

    Protocol::WireReply Receive() {
        std::size_t headerEnd = 0;
        while ((headerEnd = _pending.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadMore()) {
                return {};
            }
        }
        // Header names may come in any case, so the search runs on a lower-cased copy; the body is
        // cut from _pending unchanged.
        const std::string header = Base::Text::ToLower(std::string_view(_pending).substr(0, headerEnd));
        const std::size_t length = ContentLength(header);
        while (_pending.size() < headerEnd + 4 + length) {
            if (!ReadMore()) {
                return {};
            }
        }
        // "http/1.1 " is nine characters long, so the status is the three digits from index 9. The
        // 4 steps over the blank line that ends the header.
        Protocol::WireReply reply{.Status = Base::Text::ParseInt(header.substr(9, 3)).value_or(0),
                                  .Body = _pending.substr(headerEnd + 4, length)};
        _pending.erase(0, headerEnd + 4 + length);
        // Comes last because Disconnect clears _pending, from which the reply has its body.
        if (header.find("connection: close") != std::string::npos) {
            Disconnect();
        }
        return reply;
    }

    const std::uint16_t _port;
    const std::string _source;
    int _socket = -1;
    std::string _pending;
};

/// A line from `source` to a server on 127.0.0.1. Its copies share one connection, so keep each to one thread.
inline Line LoopbackLine(std::uint16_t port, std::string source) {
    // The client cannot be copied but a Line can, so the copies hold it by shared pointer and the
    // connection closes with the last of them.
    auto client = std::make_shared<LoopbackClient>(port, std::move(source));
    return [client](Protocol::WireRequest request) { return client->Send(request); };
}

} // namespace Quorvex::Server
