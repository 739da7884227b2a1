/*
 * Obtains an Apple identity token and keeps it in Token, from which LoginToApple then answers at
 * once. Otherwise a sign-in hands two callbacks to the platform service, and OnFrame drives that
 * service. The sandbox service delivers its answers from that frame update, so there the result
 * arrives after the call has returned.
 */
#include "online/accounts/AppleManager.h"

#include "base/Log.h"
#include "core/localization/Localization.h"
#include "engine/scene/PerRun.h"
#include "online/backend/BackendCall.h"
#include "platform/signin/AppleSignIn.h"

namespace Quorvex {
namespace {

// Serves as the lookup key for the player's message and, untranslated, as the log text.
constexpr const char* NoToken = "Retrieving Apple Id Token failed.";

} // namespace

void AppleManager::Init() {
    m_AppleAuthManager = &Engine::Service<Platform::AppleSignIn>();
}

void AppleManager::OnFrame() {
    if (m_AppleAuthManager != nullptr) {
        m_AppleAuthManager->Update();
    }
}

void AppleManager::LoginToApple(Action onSuccess, TextCallback onFailed) {
    if (!Token.empty()) {
        Notify(onSuccess);
        return;
    }
    const auto onCredential = [=, this](const Platform::AppleCredential& credential) {
        if (!credential.IdentityToken) {
            Notify(onFailed, Localization::GetText(NoToken));
            Base::Log::Error("{}", NoToken);
            return;
        }
        Token = *credential.IdentityToken;
        Notify(onSuccess);
    };
    const auto onError = [this, onFailed](const Platform::AppleError& error) {
        Error = NoToken;
        Notify(onFailed, error.LocalizedFailureReason);
        Base::Log::Error("{}", error.LocalizedDescription);
    };
    // Fetches the service on each real sign-in, so the pointer is set even if Init was not called
    // before.
    Init();
    m_AppleAuthManager->LoginWithAppleId(onCredential, onError);
}

void AppleManager::QuickLogin(Action onSuccess, TextCallback onFailed) {
    const auto onCredential = [this, onSuccess](const Platform::AppleCredential& credential) {
        if (credential.IdentityToken) {
            Token = *credential.IdentityToken;
            Notify(onSuccess);
        }
    };
    Init();
    m_AppleAuthManager->QuickLogin(
        onCredential, [onFailed](const Platform::AppleError& error) { Notify(onFailed, error.LocalizedDescription); });
}

} // namespace Quorvex
