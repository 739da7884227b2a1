#pragma once

#include "protocol/Transport.h"
#include "server/Backend.h"

namespace Quorvex {

/// A backend inside the game's own process, reached through the same requests and the same JSON as a remote one.
class EmbeddedTransport final : public Protocol::Transport {
public:
    /// Throws when the backend cannot start. A folder that is handed in outlives the backend, whose data may be in it.
    explicit EmbeddedTransport(Server::BackendOptions options, std::shared_ptr<const void> folder = {})
        : _folder(std::move(folder)), _backend(std::move(options)) {}

    void Send(Protocol::WireRequest request, ReplyHandler onReply) override;

private:
    std::shared_ptr<const void> _folder;
    Server::Backend _backend;
};

} // namespace Quorvex
