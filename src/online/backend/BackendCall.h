#pragma once

#include "online/backend/PlayfabManager.h"
#include "protocol/Codec.h"

namespace Quorvex {

/// Runs a callback unless it is empty.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

enum class Overlay {
    None,
    /// Claimed once the call has its turn.
    Normal,
    /// Claimed under the call's name before it waits.
    FullScreen,
};

/// One operation of the backend client, from waiting for its turn to leaving the queue, which its destructor does on
/// every path. Keep it as a local of the operation's task:
///
///     BackendCall call(*this, "BuyShipSlot", Overlay::Normal);
///     if (const auto result = co_await call.Execute(Protocol::BuyShipSlotArguments{.price = price}, onFail)) {
///         Player().SetCoins(result->currency);
///         Notify(onSuccess);
///     }
///
/// A request gives nothing when it failed, which has then been reported, or when the client has been destroyed. So the
/// client is alive after a result and inside the error callbacks, and may be gone at any other point after a wait.
class BackendCall {
public:
    using ErrorCallback = std::function<void(const Protocol::BackendError&)>;

    /// A call that runs beside the queue, with no overlay.
    explicit BackendCall(PlayfabManager& client) : _client(client) {}
    /// A queued call.
    BackendCall(PlayfabManager& client, std::string name, Overlay overlay)
        : _client(client), _name(std::move(name)), _overlay(overlay) {}
    BackendCall(const BackendCall&) = delete;
    ~BackendCall();

    /// Waits for the call's turn. A request does so by itself; await this first when it is built from records that
    /// earlier calls may change. False when the client is gone.
    Engine::Task<bool> Turn();

    /// Sends a request. `onError` takes the place of the usual report.
    template <Protocol::Request T>
    Engine::Task<std::optional<typename T::Result>> Send(T request, ErrorCallback onError = {}) {
        _opensSession = std::same_as<typename T::Result, Protocol::LoginResult>;
        if (!co_await Turn()) {
            co_return std::nullopt;
        }
        const auto reply = co_await Exchange(Protocol::Encode(request, _client->SessionTicket));
        if (!reply) {
            co_return std::nullopt;
        }
        auto answer = Protocol::Decode<T>(*reply);
        if (!answer) {
            onError ? onError(*answer.Error) : PlayfabManager::OnError(*answer.Error);
            co_return std::nullopt;
        }
        co_return std::move(answer.Value);
    }

    /// Runs a server function. A result whose `success` is false goes to `onRefused` instead, which may take it or
    /// nothing.
    template <Protocol::Function T, class OnRefused = PlayfabManager::Action>
    Engine::Task<std::optional<typename T::Result>> Execute(T arguments, OnRefused onRefused = {}) {
        using Result = typename T::Result;
        const auto answer = co_await RunScript(Protocol::Invoke(arguments));
        if (!answer) {
            co_return std::nullopt;
        }
        if constexpr (std::same_as<Result, Protocol::EmptyResult>) {
            co_return Result();
        } else {
            std::optional<Result> result = Readable(ReadObject<Result>(*answer));
            if constexpr (requires { result->success; }) {
                if (result && !result->success) {
                    Refuse(onRefused, *result);
                    result.reset();
                }
            }
            co_return result;
        }
    }

    /// Sends bytes as they are, such as a file's. Nothing is reported.
    Engine::Task<std::optional<Protocol::WireReply>> Exchange(Protocol::WireRequest request);

    /// Reads a record that a result carries as JSON text. A failure is logged.
    template <class T>
    std::optional<T> Read(std::string_view text) const {
        return Readable(Base::FromJsonText<T>(text));
    }

    /// Written to the log ahead of a script error.
    std::string Subject;
    /// Marks the deletion of the account, which other calls wait for when their ticket is refused.
    bool DeletesAccount = false;

private:
    /// What the function returned.
    Engine::Task<std::optional<Base::Json>> RunScript(Protocol::ExecuteCloudScriptRequest request);
    std::string DrawID() const;
    /// Belongs to an account that has been deleted.
    bool IsOrphaned() const { return _client->AccountDeleted() && !_opensSession; }
    void LogUnreadable(const std::string& reason) const;

    /// A missing result must not pass for a record of zeros.
    template <class T>
    static Base::Result<T> ReadObject(const Base::Json& json) {
        if (!json.IsObject()) {
            return Base::Error{"it is no record"};
        }
        return Base::FromJson<T>(json);
    }

    template <class T>
    std::optional<T> Readable(Base::Result<T> read) const {
        if (!read) {
            LogUnreadable(read.Message());
            return std::nullopt;
        }
        return std::move(*read);
    }

    template <class OnRefused, class Result>
    static void Refuse(const OnRefused& onRefused, const Result& result) {
        if constexpr (std::invocable<OnRefused, const Result&>) {
            onRefused(result);
        } else {
            Notify(PlayfabManager::Action(onRefused));
        }
    }

    Engine::Ref<PlayfabManager> _client;
    /// Empty for a call that does not queue.
    std::string _name;
    Overlay _overlay = Overlay::None;
    bool _hasTurn = false;
    /// A login, which a deleted account does not stop.
    bool _opensSession = false;
};

} // namespace Quorvex
