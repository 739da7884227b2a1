#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {

/// Signing in with Google Play game services. Callbacks come on the main thread, perhaps within the call.
class GooglePlayGames {
public:
    struct Configuration {
        bool RequestServerAuthCode = false;
        bool ForceRefresh = false;
        std::vector<std::string> OauthScopes;
        bool DebugLogEnabled = false;
    };

    virtual ~GooglePlayGames() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Asks the player only if they are not signed in.
    virtual void Authenticate(std::function<void(bool success, const std::string& error)> onDone) = 0;
    /// Proves the player's identity to the backend, once. Never log it.
    virtual std::string GetServerAuthCode() const = 0;
    virtual void GetAnotherServerAuthCode(bool reAuthenticate, std::function<void(const std::string&)> onCode) = 0;
    virtual void SignOut() = 0;
};

} // namespace Platform
