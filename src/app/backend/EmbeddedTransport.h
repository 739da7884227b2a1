#pragma once

#include "protocol/Transport.h"
#include "server/Backend.h"

namespace Quorvex {

/// A backend inside the game's own process, reached through the same requests and the same JSON as a remote one.
class EmbeddedTransport final : public Protocol::Transport {
public:
    /// Throws when the backend cannot start.
    explicit EmbeddedTransport(Server::BackendOptions options) : _backend(std::move(options)) {}

    void Send(Protocol::WireRequest request, ReplyHandler onReply) override;

private:
    Server::Backend _backend;
};

} // namespace Quorvex
