#pragma once

#include "protocol/Wire.h"

#include <functional>

namespace Quorvex::Protocol {

/// Carries the game's requests to its backend, embedded or remote. `Engine::Service<Transport>()` gives the run's.
class Transport {
public:
    using ReplyHandler = std::function<void(WireReply)>;

    /// How long a remote backend has to answer.
    static constexpr float TimeoutSeconds = 3;

    virtual ~Transport() = default;

    /// Returns at once. `onReply` runs once, on the main thread in a later frame, whether or not the backend answers;
    /// only the end of the run drops it.
    virtual void Send(WireRequest request, ReplyHandler onReply) = 0;
};

} // namespace Quorvex::Protocol
