/*
 * Collects replies under a mutex as the backend produces them, and hands them over on whichever
 * thread calls `Deliver`.
 */
#include "server/EmbeddedTransport.h"

namespace Quorvex::Server {

void EmbeddedTransport::Send(Protocol::WireRequest request, ReplyHandler onReply) {
    _backend.Submit(std::move(request), [this, onReply = std::move(onReply)](Protocol::WireReply reply) mutable {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back({std::move(onReply), std::move(reply)});
    });
}

void EmbeddedTransport::Deliver() {
    std::vector<Arrival> arrivals;
    {
        const std::scoped_lock lock(_mutex);
        // Swapped out so that handlers run unlocked and the backend can add replies meanwhile.
        arrivals.swap(_arrivals);
    }
    for (Arrival& arrival : arrivals) {
        arrival.OnReply(std::move(arrival.Reply));
    }
}

} // namespace Quorvex::Server
