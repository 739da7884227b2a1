#include "online/accounts/LoginSceneManager.h"

#include "core/loading/LoadingScreen.h"
#include "core/localization/LanguageScreen.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PrefsManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "protocol/BackendError.h"

namespace Quorvex {
namespace {

/// Stores the way for the next start.
PlayfabManager::Action Prefer(const char* way) {
    return [way] { PrefsManager::SetPreferedLogin(way); };
}

/// A login needs an online client, even after "New player" has handed the game to the offline one: otherwise its
/// failure would hold up the start-up for good, while the offline client keeps the button from trying again.
PlayfabManager& LoginClient() {
    return PlayfabManagerOffline::GoOnline();
}

void StartNewPlayer() {
    // The new player belongs to this device, whichever way somebody logged in here before.
    if (PrefsManager::GetPreferedLogin() != PrefsManager::DeviceIDLogin) {
        PrefsManager::SetPreferedLogin(PrefsManager::DeviceIDLogin);
    }
    if (TutorialTaskManager::Instance->IsComplete("AttackButton")) {
        PlayfabManager::Instance->LoginWithDeviceID({}, {}, {}, true);
    } else {
        PrefsManager::SetNewPlayerFlag(true);
        PlayfabManagerOffline::TakeOver();
    }
}

} // namespace

void LoginSceneManager::OnStart() {
    // An offline player who has logged out needs a client that can log in.
    PlayfabManagerOffline::GoOnline();
    LoadingScreen::Instance->Close();
    OpenScreen(StartScreen);
    if (PrefsManager::GetLanguage().empty()) {
        LanguageScreen::Instance->ShowPopup();
    }
}

void LoginSceneManager::OpenScreen(const std::string& key) {
    for (const auto& [name, screen] : _Screens) {
        screen->SetActive(name == key);
    }
}

void LoginSceneManager::Button_NewPlayer() {
    if (!PlayfabManagerOffline::IsServing()) {
        PersonalUtility::DelayByFrames(StartNewPlayer, 1, *this);
    }
}

void LoginSceneManager::Button_LoginWithGoogle() {
    LoginClient().LoginWithGoogle(Prefer(PrefsManager::GoogleLogin));
}

void LoginSceneManager::Button_LoginWithApple() {
    LoginClient().LoginWithApple(Prefer(PrefsManager::AppleLogin));
}

void LoginSceneManager::Button_LoginWithFacebook() {
    LoginClient().LoginWithFacebook(Prefer(PrefsManager::FacebookLogin));
}

void LoginSceneManager::Button_LoginWithEmail() {
    PrefsManager::SetEmail(_email);
    PrefsManager::SetPassword(_password);
    LoginClient().LoginWithEmail(Prefer(PrefsManager::EmailPasswordLogin));
}

void LoginSceneManager::Button_LoginWithDeviceID() {
    const auto showError = [](const Protocol::BackendError* error) {
        InfoBox::Instance->Show(Localization::GetText("Login With Device ID Error"),
                                Engine::Text::Escape(error->Message));
    };
    LoginClient().LoginWithDeviceID(Prefer(PrefsManager::DeviceIDLogin), {}, Engine::Guarded(this, showError), false);
}

void LoginSceneManager::InputField_Email(const Engine::InputField& inputField) {
    _email = inputField.GetText();
}

void LoginSceneManager::InputField_Password(const Engine::InputField& inputField) {
    _password = inputField.GetText();
}

} // namespace Quorvex
