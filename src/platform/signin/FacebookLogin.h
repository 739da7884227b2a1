#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct FacebookLoginResult {
    /// Empty also when the player cancelled.
    std::string Error;
};

struct FacebookPictureResult {
    std::string Error;
    int Width = 0;
    int Height = 0;
    /// Four bytes a pixel, row by row from the top.
    std::vector<std::uint8_t> Rgba;
};

/// Signing in with Facebook. Callbacks come on the main thread, perhaps within the call.
class FacebookLogin {
public:
    virtual ~FacebookLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onDone) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const FacebookLoginResult&)> onDone) = 0;
    /// Empty unless the player is logged in. Never log it.
    virtual std::string CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return !CurrentAccessToken().empty(); }
    /// A graph request whose answer is a picture.
    virtual void GetPicture(std::string_view query, std::function<void(const FacebookPictureResult&)> onDone) = 0;
    /// Invites whoever the player picks; `data` travels with the invitation. Gives the service's raw answer.
    virtual void AppRequest(std::string_view message, std::string_view data,
                            std::function<void(const std::string&)> onDone) = 0;
    virtual void LogOut() = 0;
};

} // namespace Platform
