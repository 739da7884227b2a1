/*
 * Passes the panel's buttons on to PlayfabManager and closes the panel through the callback given
 * to each request. What is linked is read from PrefsManager when the panel opens, not while it is
 * open, so a change shows at the next opening.
 */
#include "online/accounts/ConnectAccountsPanel.h"

#include "data/PrefsManager.h"
#include "engine/ui/Button.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

// A linked service keeps its link button visible but disabled, and gains the unlink button.
void ShowState(bool linked, Engine::Button& link, const Engine::Button& unlink) {
    link.SetInteractable(!linked);
    unlink.GetObject().SetActive(linked);
}

} // namespace

void ConnectAccountsPanel::ShowPopup() {
    Popup::ShowPopup();
    // The Apple row is not refreshed here and keeps the state it was built with.
    ShowState(PrefsManager::GetLinkedGoogleAcc(), *_GoogleAccountButton, *_UnlinkGoogle);
    ShowState(PrefsManager::GetLinkedFacebookAcc(), *_FacebookAccountButton, *_UnlinkFacebook);
}

std::function<void()> ConnectAccountsPanel::HideWhenDone() {
    return Engine::Guarded(this, [this] { HidePopup(); });
}

void ConnectAccountsPanel::Button_LinkAccountWithGoogle() {
    PlayfabManager::Instance->LinkAccountWithGoogle(HideWhenDone());
}

void ConnectAccountsPanel::Button_LinkAccountWithApple() {
    PlayfabManager::Instance->LinkAccountWithApple(HideWhenDone());
}

void ConnectAccountsPanel::Button_LinkAccountWithFacebook() {
    PlayfabManager::Instance->LinkAccountWithFacebook(HideWhenDone());
}

void ConnectAccountsPanel::Button_LogoutAccountWithGoogle() {
    PlayfabManager::Instance->LogoutGoogle(HideWhenDone());
}

void ConnectAccountsPanel::Button_LogoutAccountWithFacebook() {
    PlayfabManager::Instance->LogoutFacebook(HideWhenDone());
}

void ConnectAccountsPanel::Button_LogoutAccountWithApple() {
    PlayfabManager::Instance->LogoutApple(HideWhenDone());
}

} // namespace Quorvex
