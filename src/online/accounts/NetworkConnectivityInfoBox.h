#pragma once

#include "core/framework/Popup.h"

namespace Quorvex {

/// Tests the connection, and stays in the player's way with a retry button for as long as there is none. The start-up
/// waits for its first check, and the backend client opens it whenever a request gets no answer.
class NetworkConnectivityInfoBox : public Popup<NetworkConnectivityInfoBox> {
public:
    using Action = std::function<void()>;

    /// Under the persistent canvas.
    static NetworkConnectivityInfoBox& Build(Engine::Object& canvas);

    /// Asks the page that the setting `ConnectivityUrl` names, or else the backend. Both handlers are kept for retries.
    void CheckConnectivity(Action onSuccess, Action onFailed = {});
    void Open();
    void HidePopup() override;
    void Button_Retry();
    /// Also repeats a login that failed for lack of a connection.
    void OnSuccess();
    void OnFailed();

private:
    Engine::Routine Coroutine_CheckConnectivity();
    void ShowChecking(bool checking);

    Engine::Ref<Engine::Object> _RetryButton;
    Engine::Ref<Engine::Object> _Loading;
    Action _onSuccess;
    Action _onFailed;
};

} // namespace Quorvex
