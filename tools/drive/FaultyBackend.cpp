/*
 * Wraps the game's transport and decides for each request whether to pass it on, delay it or
 * answer it itself. The mode methods first call `Up`, so faults replace one another and do not add
 * up. `Send` records the request, draws a new fault if the backend is flaky, and then acts on the
 * reply, delay and unheard flag that are set at that moment.
 */
#include "tools/drive/FaultyBackend.h"

#include "engine/routines/Task.h"
#include "engine/scene/World.h"
#include "protocol/BackendError.h"

namespace Quorvex::Drive {
namespace {

// The action is taken by value, so that the coroutine keeps its own copy while it waits.
Engine::Task<> RunAfter(float seconds, std::function<void()> action) {
    co_await Engine::RealSeconds(seconds);
    action();
}

} // namespace

FaultyBackend& FaultyBackend::Get() {
    auto& current = Engine::Service<Protocol::Transport>();
    // Once the wrapper is in place the service is the wrapper itself, so later calls find it here
    // and never wrap it twice.
    if (auto* faulty = dynamic_cast<FaultyBackend*>(&current)) {
        return *faulty;
    }
    const auto faulty = std::make_shared<FaultyBackend>(current);
    Engine::World::Current().Provide<Protocol::Transport>(faulty);
    return *faulty;
}

void FaultyBackend::Up() {
    _reply.reset();
    _delaySeconds = 0.0f;
    _servesUnheard = false;
    _luck.reset();
}

void FaultyBackend::Down() {
    AnswerWith({.Status = 0, .Body = "The backend is down."});
}

void FaultyBackend::Refuse() {
    AnswerWith(Protocol::ErrorReply(Protocol::ErrorCode::InternalError, "The backend refuses."));
}

void FaultyBackend::AnswerWith(Protocol::WireReply reply) {
    Up();
    _reply = std::move(reply);
}

void FaultyBackend::Slow(float seconds) {
    Up();
    _delaySeconds = std::min(seconds, TimeoutSeconds);
    // A shorter delay leaves `_reply` empty, and `Send` passes the request on once it is over.
    // From the time-out upwards the wait is capped and ends in a reply of status 0.
    if (seconds >= TimeoutSeconds) {
        _reply = {.Status = 0, .Body = "The request timed out."};
    }
}

void FaultyBackend::Flaky(std::uint64_t seed) {
    Up();
    _luck.emplace(seed);
}

void FaultyBackend::DrawFault() {
    enum Fault { NoConnection, Refusal, TimeOut, LostReply, Delay, LongDelay };
    constexpr int Outcomes = 16;

    // Works on a copy, because each fault goes through `Up`, which clears `_luck`. Writing the
    // copy back at the end keeps the mode on and the sequence moving.
    Base::Random luck = *_luck;
    switch (const int fault = luck.Range(0, Outcomes)) {
    case NoConnection:
        Down();
        break;
    case Refusal:
        Refuse();
        break;
    case TimeOut:
    case LostReply:
        Slow(TimeoutSeconds);
        // Set after `Slow`, whose call to `Up` would clear it.
        _servesUnheard = fault == LostReply;
        break;
    case Delay:
        Slow(luck.Value());
        break;
    case LongDelay:
        Slow(luck.Range(1.0f, TimeoutSeconds));
        break;
    // The draws without a named fault let the request pass.
    default:
        Up();
    }
    _luck = luck;
}

void FaultyBackend::Send(Protocol::WireRequest request, ReplyHandler onReply) {
    Requests.push_back(request);
    if (_luck) {
        DrawFault();
    }
    if (_servesUnheard) {
        // The backend does the work but its reply is dropped; the game gets `_reply` below
        // instead.
        _backend.Send(request, [](const Protocol::WireReply&) {});
    }
    if (_reply) {
        // The reply is copied into the action, so a change of mode during the delay does not alter
        // it.
        RunAfter(_delaySeconds, [reply = *_reply, onReply] { onReply(reply); });
    } else if (_delaySeconds > 0.0f) {
        RunAfter(_delaySeconds, [this, request, onReply] { _backend.Send(request, onReply); });
    } else {
        _backend.Send(std::move(request), std::move(onReply));
    }
}

} // namespace Quorvex::Drive
