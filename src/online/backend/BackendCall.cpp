/*
 * Carries one request through the client's queue: Turn waits for a place and claims the overlay,
 * Exchange sends the bytes and renews a refused session, RunScript unwraps a server function's
 * answer, and the destructor gives the place back. The client may vanish or lose its account
 * during a wait, so `_client` is tested again after one before it is used.
 */
#include "online/backend/BackendCall.h"

#include "base/Log.h"
#include "engine/scene/World.h"
#include "protocol/Transport.h"

namespace Quorvex {
namespace {

constexpr int CallNumbers = 100000;

Engine::Task<Protocol::WireReply> Transmit(const Protocol::WireRequest& request) {
    const Engine::Completion<Protocol::WireReply> arrival;
    Engine::Service<Protocol::Transport>().Send(request, arrival);
    return arrival.GetTask();
}

bool RefusesTicket(const Protocol::WireReply& reply) {
    if (reply.Succeeded()) {
        return false;
    }
    const Protocol::ErrorCode code = Protocol::ReadError(reply).Code;
    return code == Protocol::ErrorCode::TicketExpired || code == Protocol::ErrorCode::NotLoggedIn;
}

} // namespace

// A call that runs beside the queue never sets `_hasTurn`, so it has no place to give back.
BackendCall::~BackendCall() {
    if (!_hasTurn || !_client) {
        return;
    }
    _client->RemoveAsyncMethod();
    if (_overlay == Overlay::Normal) {
        _client->DeactivateServerLoading();
    } else if (_overlay == Overlay::FullScreen) {
        _client->DeactivateServerLoadingFullScreen(_name);
    }
}

Engine::Task<bool> BackendCall::Turn() {
    if (!_client || IsOrphaned()) {
        co_return false;
    }
    // Send and Exchange both ask for a turn; the second time this returns at once, so a call
    // queues only once.
    if (_hasTurn || _name.empty()) {
        co_return true;
    }
    if (_overlay == Overlay::FullScreen) {
        _client->ActivateServerLoadingFullScreen(_name);
    }
    co_await _client->WaitForExecution(DrawID());
    if (!_client) {
        co_return false;
    }
    // The account may have been deleted during the wait. `_hasTurn` is still false, so the
    // destructor would leave the overlay up; it is dropped here.
    if (IsOrphaned()) {
        if (_overlay == Overlay::FullScreen) {
            _client->DeactivateServerLoadingFullScreen(_name);
        }
        co_return false;
    }
    _hasTurn = true;
    if (_overlay == Overlay::Normal) {
        _client->ActivateServerLoading();
    }
    co_return true;
}

std::string BackendCall::DrawID() const {
    const auto& queue = _client->AsyncMethodsAwait;
    std::string id;
    // Redrawn while the id is in the queue, so two waiting calls of one name differ, as in
    // "BuyShipSlot 17" and "BuyShipSlot 4021".
    do {
        // The backend's pace must not change how a seed plays.
        id = fmt::format("{} {}", _name, Engine::CosmeticRandom().Range(0, CallNumbers));
    } while (std::ranges::find(queue, id) != queue.end());
    return id;
}

Engine::Task<std::optional<Protocol::WireReply>> BackendCall::Exchange(Protocol::WireRequest request) {
    if (!co_await Turn()) {
        co_return std::nullopt;
    }
    Protocol::WireReply reply = co_await Transmit(request);
    // A ticket refused while the account is being deleted is answered by the deletion.
    while (!DeletesAccount && _client && _client->IsDeletingAccount() && RefusesTicket(reply)) {
        co_await Engine::NextFrame();
    }
    // If the deletion went through, the refused reply is dropped without a report; if the account
    // still stands, the reply can go on to the renewal below.
    if (!_client || IsOrphaned()) {
        co_return std::nullopt;
    }
    // A player who has never been loaded has no session to renew.
    if (_client->DataLoaded && RefusesTicket(reply)) {
        if (!co_await _client->RenewSession(request.Ticket) || !_client) {
            co_return std::nullopt;
        }
        // The encoded request still carries the old ticket. It is sent again only once; a second
        // refusal goes back to the caller as the reply.
        request.Ticket = _client->SessionTicket;
        reply = co_await Transmit(request);
    }
    if (!_client) {
        co_return std::nullopt;
    }
    co_return reply;
}

Engine::Task<std::optional<Base::Json>> BackendCall::RunScript(Protocol::ExecuteCloudScriptRequest request) {
    if (!co_await Turn()) {
        co_return std::nullopt;
    }
    request.RevisionSelection = _client->RevisionOption;
    request.SpecificRevision = _client->Revision;
    auto answer = co_await Send(std::move(request));
    if (!answer) {
        co_return std::nullopt;
    }
    // A request that succeeded can still carry an error from the script itself.
    if (answer->Error) {
        if (!Subject.empty()) {
            Base::Log::Info("{}", Subject);
        }
        PlayfabManager::OnError(*answer->Error);
        co_return std::nullopt;
    }
    co_return std::make_optional(std::move(answer->FunctionResult));
}

void BackendCall::LogUnreadable(const std::string& reason) const {
    Base::Log::Error("The backend's answer to {} cannot be read: {}", _name.empty() ? "a request" : _name, reason);
}

} // namespace Quorvex
