#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

struct AppleCredential {
    /// Only an Apple ID credential has one. Never log it.
    std::optional<std::string> IdentityToken;
};

struct AppleError {
    std::string LocalizedDescription;
    std::string LocalizedFailureReason;
};

/// Sign in with Apple. Callbacks come from within `Update`.
class AppleSignIn {
public:
    using CredentialCallback = std::function<void(const AppleCredential&)>;
    using ErrorCallback = std::function<void(const AppleError&)>;

    virtual ~AppleSignIn() = default;

    /// Asks for the player's full name and e-mail address too.
    virtual void LoginWithAppleId(CredentialCallback onSuccess, ErrorCallback onError) = 0;
    /// Succeeds only for a player who has signed in on this device before.
    virtual void QuickLogin(CredentialCallback onSuccess, ErrorCallback onError) = 0;
    /// Call it once a frame.
    virtual void Update() = 0;
};

} // namespace Platform
