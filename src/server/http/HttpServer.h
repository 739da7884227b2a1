#pragma once

#include "server/http/HttpOptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvex::Server {

class Backend;

/// Serves a backend over plain HTTP/1.1, on threads of its own, for as long as it lives. A request is checked from its
/// head before its body is read, bodies in memory, on their way to the disk and on their way to peers have a budget in
/// all, and each address a number of connections.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws when it cannot listen. `backend` must outlive the server.
    HttpServer(Backend& backend, const std::string& host, std::uint16_t port, const HttpOptions& options = {});
    /// Stops listening, gives the requests under way a moment to be answered, and closes every connection.
    ~HttpServer();

    std::uint16_t Port() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
};

} // namespace Quorvex::Server
