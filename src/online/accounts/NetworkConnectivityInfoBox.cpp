/*
 * Runs a connectivity check and turns its result into hiding or showing the box. CheckConnectivity
 * stores two handlers and starts a routine, which awaits IsReachable and ends in OnSuccess or
 * OnFailed; these update the box before they call the stored handler. Button_Retry goes round the
 * same loop with the same handlers.
 */
#include "online/accounts/NetworkConnectivityInfoBox.h"

#include "data/PersistentData.h"
#include "engine/scene/PerRun.h"
#include "online/backend/BackendCall.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "protocol/Transport.h"

namespace Quorvex {
namespace {

Engine::Task<bool> IsReachable() {
    // The callback holds a copy of this, so it can still complete the returned task after the
    // function has ended.
    const Engine::Completion<bool> answer;
    if (const std::string& url = Engine::Service<Platform::Settings>().ConnectivityUrl; !url.empty()) {
        Engine::Service<Platform::HttpClient>().Send(
            {.Url = url, .TimeoutSeconds = Protocol::Transport::TimeoutSeconds},
            [answer](const Platform::HttpResponse& response) { answer(response.Ok()); });
    } else {
        Engine::Service<Protocol::Transport>().Send(
            Protocol::HealthCheck(), [answer](const Protocol::WireReply& reply) { answer(reply.Succeeded()); });
    }
    return answer.GetTask();
}

} // namespace

void NetworkConnectivityInfoBox::CheckConnectivity(Action onSuccess, Action onFailed) {
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    // PersistentData runs the routine rather than the box, which may be hidden during a check.
    PersistentData::Instance->StartRoutine(Coroutine_CheckConnectivity());
}

Engine::Routine NetworkConnectivityInfoBox::Coroutine_CheckConnectivity() {
    if (co_await IsReachable()) {
        OnSuccess();
    } else {
        OnFailed();
    }
}

void NetworkConnectivityInfoBox::Open() {
    ShowChecking(false);
    ShowPopup();
}

void NetworkConnectivityInfoBox::HidePopup() {
    ShowChecking(false);
    Popup::HidePopup();
}

void NetworkConnectivityInfoBox::Button_Retry() {
    ShowChecking(true);
    CheckConnectivity(_onSuccess, _onFailed);
}

void NetworkConnectivityInfoBox::OnSuccess() {
    HidePopup();
    if (PlayfabManager::Instance) {
        PlayfabManager::Instance->RepeatFailedLogin();
    }
    // Calls a copy, since the handler may start another check, which replaces the field while the
    // handler is still running.
    Notify(Action(_onSuccess));
}

void NetworkConnectivityInfoBox::OnFailed() {
    Open();
    Notify(Action(_onFailed));
}

void NetworkConnectivityInfoBox::ShowChecking(bool checking) {
    _RetryButton->SetActive(!checking);
    _Loading->SetActive(checking);
}

} // namespace Quorvex
