#pragma once

#include "protocol/Wire.h"

#include <functional>

namespace Quorvex::Protocol {

/// Carries requests to a backend, embedded or remote. It belongs to one thread, on which every reply is handed over.
class Transport {
public:
    using ReplyHandler = std::function<void(WireReply)>;

    /// Replies that have not been delivered are dropped.
    virtual ~Transport() = default;

    /// Returns at once. `onReply` runs once, in a later `Deliver`, whether or not the backend answers.
    virtual void Send(WireRequest request, ReplyHandler onReply) = 0;

    /// Runs the handlers of the replies that have arrived. The game calls it once a frame.
    virtual void Deliver() = 0;

    /// Blocks until every request sent so far has its reply, so that a fixed-step run repeats exactly.
    virtual void WaitForReplies() = 0;
};

} // namespace Quorvex::Protocol
