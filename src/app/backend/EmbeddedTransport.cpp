/*
 * Submits each request to the backend in this process and passes the reply on through
 * Engine::PendingWork, moving the handler out of its closure on the way.
 */
#include "app/backend/EmbeddedTransport.h"

#include "engine/routines/Jobs.h"

namespace Quorvex {

void EmbeddedTransport::Send(Protocol::WireRequest request, ReplyHandler onReply) {
    const Engine::PendingWork work;
    _backend.Submit(std::move(request), [work, onReply = std::move(onReply)](Protocol::WireReply reply) mutable {
        work.Finish([onReply = std::exchange(onReply, nullptr), reply = std::move(reply)]() mutable {
            onReply(std::move(reply));
        });
    });
}

} // namespace Quorvex
