#pragma once

#include "core/framework/PersistentSceneSingleton.h"

namespace Platform {
class AppleSignIn;
}

namespace Quorvex {

/// Signs the player in with Apple, and holds the identity token for the run.
class AppleManager : public PersistentSceneSingleton<AppleManager> {
public:
    using Action = std::function<void()>;
    using TextCallback = std::function<void(const std::string&)>;

    void Init();
    /// A token that is held already serves without asking the service.
    void LoginToApple(Action onSuccess, TextCallback onFailed);
    void QuickLogin(Action onSuccess, TextCallback onFailed);

    /// Of the last successful sign-in. Never log it.
    std::string Token;
    /// Set by a failed sign-in.
    std::string Error;

private:
    void OnFrame() override;

    /// Null until the first use.
    Platform::AppleSignIn* m_AppleAuthManager = nullptr;
};

} // namespace Quorvex
