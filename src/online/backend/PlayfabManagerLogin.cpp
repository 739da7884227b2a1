// The ways of logging in, and the sign-in services behind them.

#include "online/backend/BackendCall.h"

#include "base/QuietError.h"
#include "core/display/RuntimePlatform.h"
#include "core/localization/Localization.h"
#include "core/startup/InitializationController.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/PerRun.h"
#include "online/accounts/AppleManager.h"
#include "platform/DeviceIdentity.h"
#include "platform/Settings.h"
#include "platform/signin/FacebookLogin.h"
#include "platform/signin/GooglePlayGames.h"
#include "protocol/AccountRequests.h"

namespace Quorvex {

using namespace Protocol;
using Platform::FacebookLogin;
using Platform::GooglePlayGames;

namespace {

constexpr const char* FallbackTitleId = "42";
/// Some early accounts were made under the device's id with this ending.
constexpr const char* BadDeviceIDSuffix = "735068";
constexpr int ProfilePictureSide = 128;

// Returns a reference into the settings, so that `PrepareDeviceLogin` can store the fallback where
// `SendLogin` later reads it.
std::string& TitleId() {
    return Engine::Service<Platform::Settings>().TitleId;
}

/// Also fills in a missing title id.
const std::string& PrepareDeviceLogin() {
    // This has to happen before `SendLogin`, which copies the title id from the settings into the
    // request. An id that is already set is kept.
    if (TitleId().empty()) {
        TitleId() = FallbackTitleId;
    }
    return Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier;
}

/// An identity that the backend has turned down is let go, so that the player can try another.
bool IsRefusal(const BackendError* error) {
    // A lost connection says nothing about the identity, so it doesn't count as a refusal. The
    // pointer must not be null; the handlers that ask get it from `SendLogin`, which passes the
    // address of a real error.
    return error->Code != ErrorCode::ConnectionError;
}

// Links on a best-effort basis: the empty handler takes the error, and the result is not looked
// at. The id is a copy because the coroutine may outlive the caller's string.
Engine::Task<> LinkDeviceQuietly(PlayfabManager& client, std::string deviceId) {
    BackendCall call(client);
    co_await call.Send(LinkAndroidDeviceIDRequest{.AndroidDeviceId = deviceId}, [](const BackendError&) {});
}

/// Nearest-neighbour.
Engine::Picture ScalePicture(const Platform::FacebookPictureResult& source, int side) {
    Engine::Picture scaled(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The order of evaluation matters: the division picks a whole source row before the
            // multiplication by the width. With a 256 by 256 source and a side of 128, the target
            // pixel x = 3, y = 2 reads row 2 * 256 / 128 = 4 and column 3 * 256 / 128 = 6, so the
            // index is 4 * 256 + 6 = 1030. Both quotients stay below the source's height and
            // width, as x and y stay below `side`. A source that is not square is stretched.
            const int index = y * source.Height / side * source.Width + x * source.Width / side;
            const auto bytes = std::span(source.Rgba).subspan(sizeof(Engine::Pixel) * index);
            scaled.At(x, y) = {bytes[0], bytes[1], bytes[2], bytes[3]};
        }
    }
    return scaled;
}

} // namespace

void PlayfabManager::Login(Action onSuccess, ErrorCallback onFailed) {
    // The remembered way of logging in decides which service is asked. `RenewSession` comes
    // through here too, without callbacks.
    const std::string way = PrefsManager::GetPreferedLogin();
    if (way == PrefsManager::DeviceIDLogin) {
        // The last argument forbids creating an account, so an unknown device fails here.
        // `PlayfabManagerOffline::HandOver` is the caller that passes true.
        LoginWithDeviceID(std::move(onSuccess), std::move(onFailed), {}, false);
    } else if (way == PrefsManager::GoogleLogin) {
        LoginWithGoogle(std::move(onSuccess), std::move(onFailed));
    } else if (way == PrefsManager::AppleLogin) {
        LoginWithApple(std::move(onSuccess), std::move(onFailed));
    } else if (way == PrefsManager::FacebookLogin) {
        LoginWithFacebook(std::move(onSuccess), std::move(onFailed));
    } else if (way == PrefsManager::EmailPasswordLogin) {
        LoginWithEmail(std::move(onSuccess), std::move(onFailed));
    } else if (way == PrefsManager::GameCenterLogin) {
        LoginWithAppleGameCenter(onSuccess, onFailed);
    }
}

// The common end of the logins in this file: each way builds its own request type, and this fills
// in the shared fields, sends it and sorts the outcome. It doesn't raise the loading overlay, so
// callers do that first; `OnGeneralLoginFailure` lowers it again.
template <class Request>
Engine::Task<> PlayfabManager::SendLogin(Request request, Action onSuccess, ErrorCallback onFailed) {
    request.TitleId = TitleId();
    request.InfoRequestParameters = InfoRequest();
    // A new attempt makes an older stored one obsolete, so at most the latest failed login can be
    // repeated.
    _repeatLogin = nullptr;
    // Capturing by reference is enough here, because the handler lives in the coroutine's frame
    // together with what it refers to.
    const auto onError = [&](const BackendError& error) {
        if (error.Code == ErrorCode::ConnectionError) {
            // Unlike the handler around it, this copies the request and callbacks, since it is
            // kept after the coroutine has ended. Only a lost connection is worth repeating
            // unchanged; a refused request would be refused again.
            _repeatLogin = [=, this] { SendLogin(request, onSuccess, onFailed); };
        }
        OnError(error);
        OnGeneralLoginFailure(&error);
        Notify(onFailed, &error);
    };
    BackendCall call(*this);
    // The request is passed as a copy, not moved, because `onError` may still need it for the
    // repeat.
    if (auto result = co_await call.Send(request, onError)) {
        OnGeneralLoginSuccess(*std::move(result));
        Notify(onSuccess);
    }
}

void PlayfabManager::RepeatFailedLogin() {
    // The action is taken out of the member before it runs. It calls `SendLogin`, which resets
    // `_repeatLogin` and would otherwise destroy the function while it is executing. Without a
    // stored login nothing happens.
    if (const Action repeat = std::exchange(_repeatLogin, nullptr)) {
        ActivateServerLoading();
        repeat();
    }
}

void PlayfabManager::LoginWithDeviceID(Action onSuccess, ErrorCallback onFailed, ErrorCallback onFailedError,
                                       bool createAccount) {
    ActivateServerLoading();
    const std::string& id = PrepareDeviceLogin();
    // Both failure callbacks get the same error, `onFailed` first.
    const auto onError = [onFailed, onFailedError](const BackendError* error) {
        Notify(onFailed, error);
        Notify(onFailedError, error);
    };
    if (RunningPlatform() == RuntimePlatform::IPhonePlayer) {
        SendLogin(LoginWithIOSDeviceIDRequest{.DeviceId = id, .CreateAccount = createAccount}, onSuccess, onError);
    } else {
        SendLogin(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = id, .CreateAccount = createAccount}, onSuccess,
                  onError);
    }
}

// Logs in to an account registered under the id with the ending, then links the plain id to it, so
// that later `LoginWithDeviceID` can find the account. For a device id of "ab12" the request
// carries "ab12735068".
void PlayfabManager::LoginWithDeviceIDBadDeviceID(Action onSuccess, ErrorCallback onFailed) {
    ActivateServerLoading();
    const std::string& id = PrepareDeviceLogin();
    // The lambda holds its own copy of the id, although `id` is a reference outside. The link is
    // not awaited, so neither its duration nor its failure holds up `onSuccess`.
    const auto linkPlainID = [this, id, onSuccess] {
        LinkDeviceQuietly(*this, id);
        Notify(onSuccess);
    };
    SendLogin(LoginWithAndroidDeviceIDRequest{.AndroidDeviceId = id + BadDeviceIDSuffix}, linkPlainID, onFailed);
}

void PlayfabManager::LoginWithGoogle(Action onSuccess, ErrorCallback onFailed) {
    ActivateServerLoading();
    const auto onError = [onFailed](const BackendError* error) {
        if (IsRefusal(error)) {
            Engine::Service<GooglePlayGames>().SignOut();
        }
        // The caller gets null and not the error, as after a refused sign-in, so an
        // `ErrorCallback` must cope with a null pointer.
        Notify(onFailed, nullptr);
    };
    const auto onAuthenticated = Engine::Guarded(this, [=, this](bool success, const std::string& error) {
        if (!success) {
            OnSignInRefused(Localization::GetText("Google Failed to Authorize your login.") + "\n" + error, onFailed);
            return;
        }
        // The code is fetched only after authentication has succeeded, and is what the backend
        // receives as proof of identity.
        const std::string code = Engine::Service<GooglePlayGames>().GetServerAuthCode();
        SendLogin(LoginWithGoogleAccountRequest{.ServerAuthCode = code}, onSuccess, onError);
    });
    // Capturing by reference relies on `InitializeGooglePlay` running its callback before it
    // returns. If activation ever became asynchronous, `onAuthenticated` would have to be captured
    // by value.
    InitializeGooglePlay([&] { Engine::Service<GooglePlayGames>().Authenticate(onAuthenticated); });
}

void PlayfabManager::LoginWithApple(Action onSuccess, ErrorCallback onFailed) {
    // Leaves before the loading overlay is raised, so there is nothing to lower.
    if (RunningPlatform() != RuntimePlatform::IPhonePlayer) {
        return;
    }
    ActivateServerLoading();
    const auto onError = [onFailed](const BackendError* error) {
        if (IsRefusal(error)) {
            AppleManager::Instance->Token.clear();
        }
        Notify(onFailed, nullptr);
    };
    const auto onSignedIn = [=, this] {
        // The token is read when the sign-in has finished, not when the login starts, because
        // `LoginToApple` runs in between.
        SendLogin(LoginWithAppleRequest{.IdentityToken = AppleManager::Instance->Token}, onSuccess, onError);
    };
    const auto onRefused = [this, onFailed](const std::string& reason) { OnSignInRefused(reason, onFailed); };
    AppleManager::Instance->LoginToApple(Engine::Guarded(this, onSignedIn), Engine::Guarded(this, onRefused));
}

void PlayfabManager::LoginWithFacebook(Action onSuccess, ErrorCallback onFailed) {
    ActivateServerLoading();
    const auto onError = [onFailed](const BackendError* error) {
        if (IsRefusal(error)) {
            Engine::Service<FacebookLogin>().LogOut();
        }
        Notify(onFailed, error);
    };
    // Reached both after a fresh sign-in and when Facebook still had a session, so the token is
    // read here and not taken from a sign-in result.
    const auto onSignedIn = [=, this] {
        const std::string token = Engine::Service<FacebookLogin>().CurrentAccessToken();
        SendLogin(LoginWithFacebookRequest{.AccessToken = token}, onSuccess, onError);
    };
    InitializeFacebook(onSignedIn, [this, onFailed](const std::string& reason) {
        OnGeneralLoginFailure(nullptr);
        Notify(onFailed, nullptr);
        OnError(reason);
    });
}

void PlayfabManager::LoginWithEmail(Action onSuccess, ErrorCallback onFailed) {
    ActivateServerLoading();
    LoginWithEmailAddressRequest request{.Email = PrefsManager::GetEmail(), .Password = PrefsManager::GetPassword()};
    if (request.Email.empty() || request.Password.empty()) {
        // Ends the attempt before this method returns and without a request. A renewal that was
        // waiting on this login therefore ends at once, which `RenewSession` allows for.
        OnGeneralLoginFailure(nullptr);
        ShowMessage("Email Login Error", "Please enter your email and password.");
        return;
    }
    SendLogin(std::move(request), std::move(onSuccess), std::move(onFailed));
}

// For sign-ins that fail before the backend is asked. It takes the same steps as the error handler
// in `SendLogin`, but has no `BackendError` to hand on.
void PlayfabManager::OnSignInRefused(const std::string& reason, const ErrorCallback& onFailed) {
    OnError(reason);
    OnGeneralLoginFailure(nullptr);
    Notify(onFailed, nullptr);
}

void PlayfabManager::OnGeneralLoginFailure(const BackendError*) {
    DeactivateServerLoading();
    LoggedIn = false;
    InitializationController::Instance->SetStatus(LoadingCheckEnum::PlayFab, LoadingChecklistState::Failed);
    // The player's records can't be loaded without a login, so that step is marked as failed too.
    InitializationController::Instance->SetStatus(LoadingCheckEnum::PlayerLoading, LoadingChecklistState::Failed);
    // Comes after `LoggedIn` is cleared, so that the requests resumed by it see the failed state.
    EndRenewal(false);
}

// Lets requests refused with the same ticket share one login. If A and B are both refused with T1,
// A starts the login and B waits for its outcome. If C's refusal of T1 arrives after the renewal
// has ended, the ticket no longer equals T1 and C gets the present login state without another
// attempt.
Engine::Task<bool> PlayfabManager::RenewSession(std::string refusedTicket) {
    if (!_renewal && SessionTicket != refusedTicket) {
        // Another request was refused first.
        co_return LoggedIn;
    }
    const bool isFirst = !_renewal;
    if (isFirst) {
        _renewal.emplace();
    }
    // The task must be taken before `Login` is called, since a login can fail immediately and
    // `EndRenewal` then empties `_renewal`.
    const Engine::Task<bool> outcome = _renewal->GetTask();
    if (isFirst) {
        // After a failed renewal the empty ticket still differs from the refused one, so late
        // requests don't start a second login.
        SessionTicket.clear();
        Login();
    }
    co_return co_await outcome;
}

void PlayfabManager::EndRenewal(bool renewed) {
    // `_renewal` is emptied before the waiting requests are told, so one that is refused again can
    // begin a new renewal. A login that belongs to no renewal passes through without effect.
    if (const auto renewal = std::exchange(_renewal, std::nullopt)) {
        (*renewal)(renewed);
    }
}

void PlayfabManager::InitializeGooglePlay(const Action& onSuccess) {
    Engine::Service<GooglePlayGames>().Activate({.RequestServerAuthCode = true, .OauthScopes = {"profile"}});
    Notify(onSuccess);
}

void PlayfabManager::InitializeFacebook(Action onSuccess, TextCallback onFailed) {
    auto& facebook = Engine::Service<FacebookLogin>();
    if (facebook.IsInitialized()) {
        Base::Log::QuietError("Facebook is initialized");
        OnFacebookInitialized(std::move(onSuccess), std::move(onFailed));
        return;
    }
    Base::Log::QuietError("Facebook is not initialized");
    facebook.Init(Engine::Guarded(this, [=, this] { OnFacebookInitialized(onSuccess, onFailed); }));
}

void PlayfabManager::OnFacebookInitialized(Action onSuccess, TextCallback onFailed) {
    auto& facebook = Engine::Service<FacebookLogin>();
    // An existing Facebook session is used as it is, without asking for permissions again.
    if (facebook.IsLoggedIn()) {
        Notify(onSuccess);
        return;
    }
    facebook.ActivateApp();
    const auto onDone = [=, this](const Platform::FacebookLoginResult& result) {
        OnFacebookLoggedIn(&result, onSuccess, onFailed);
    };
    facebook.LogInWithReadPermissions({"gaming_user_picture"}, Engine::Guarded(this, onDone));
}

void PlayfabManager::OnFacebookLoggedIn(const Platform::FacebookLoginResult* result, const Action& onSuccess,
                                        const TextCallback& onFailed) {
    std::string error = result != nullptr ? result->Error : std::string();
    // A cancelled sign-in carries no error text; it shows only in that nobody is logged in
    // afterwards.
    if (error.empty() && !Engine::Service<FacebookLogin>().IsLoggedIn()) {
        error = Localization::GetText("The sign-in was cancelled.");
    }
    if (error.empty()) {
        Notify(onSuccess);
        return;
    }
    OnError(error);
    Notify(onFailed, error);
}

void PlayfabManager::GetFacebookProfilePicture(Action onSuccess) {
    auto& facebook = Engine::Service<FacebookLogin>();
    if (!facebook.IsInitialized() || !facebook.IsLoggedIn()) {
        return;
    }
    const auto onPicture = [onSuccess](const Platform::FacebookPictureResult& result) {
        // A failed or empty picture leaves the present one in place. The check also keeps
        // `ScalePicture` from reading an empty buffer.
        if (!result.Error.empty() || result.Rgba.empty()) {
            return;
        }
        PersistentData& data = *PersistentData::Instance;
        data.SetProfilePicture(std::make_shared<Engine::Texture>(ScalePicture(result, ProfilePictureSide)));
        Instance->UploadProfilePictureToPlayfab(data.ProfilePicture);
        // The avatar id is in the player's records, which can be read only once they have loaded.
        // Before that, only the picture itself is set.
        if (InitializationController::Instance->HasFinished(LoadingCheckEnum::PlayerLoading)) {
            data.SetAvatarPicture(data.AllPlayerData->PlayerDataPublic->AvatarID);
        }
        Notify(onSuccess);
    };
    // The size in the query is a request to Facebook; `ScalePicture` makes the texture 128 by 128
    // whatever size comes back.
    facebook.GetPicture("me/picture?width=128&height=128", Engine::Guarded(this, onPicture));
}

} // namespace Quorvex
