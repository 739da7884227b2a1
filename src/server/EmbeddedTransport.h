#pragma once

#include "protocol/Transport.h"
#include "server/Backend.h"

#include <mutex>
#include <vector>

namespace Quorvex::Server {

/// A backend inside the game's own process, reached through the same requests and the same JSON as a remote one.
class EmbeddedTransport final : public Protocol::Transport {
public:
    /// Throws when the backend cannot start.
    explicit EmbeddedTransport(BackendOptions options) : _backend(std::move(options)) {}

    void Send(Protocol::WireRequest request, ReplyHandler onReply) override;
    void Deliver() override;
    void WaitForReplies() override { _backend.WaitUntilIdle(); }

private:
    struct Arrival {
        ReplyHandler OnReply;
        Protocol::WireReply Reply;
    };

    std::mutex _mutex;
    std::vector<Arrival> _arrivals;
    /// Last, so that it has stopped before the rest goes.
    Backend _backend;
};

} // namespace Quorvex::Server
