#pragma once

// The sign-in services as a desktop has them. No real service is reached: each asks for a name in
// `SandboxSignInDialog`, and issues a token that only a backend which allows sandbox tokens believes.

#include "platform/signin/AppleSignIn.h"
#include "platform/signin/FacebookLogin.h"
#include "platform/signin/GooglePlayGames.h"

namespace Quorvex {

/// Who is signed in to one sandbox service. It is kept among the preferences, so it outlasts the run.
class SandboxAccount {
public:
    explicit SandboxAccount(std::string serviceName) : _serviceName(std::move(serviceName)) {}

    /// Empty while nobody is signed in.
    std::string Token() const;
    /// Always asks the player. False when they cancel.
    void SignIn(std::function<void(bool)> onDone) const;
    void SignOut() const { Store({}); }

private:
    std::string PreferenceKey() const { return "Sandbox" + _serviceName + "Account"; }
    void Store(std::string_view accountName) const;

    std::string _serviceName;
};

class SandboxGooglePlayGames : public Platform::GooglePlayGames {
public:
    void Activate(const Configuration&) override {}
    bool IsAuthenticated() const override { return !_account.Token().empty(); }
    void Authenticate(std::function<void(bool, const std::string&)> onDone) override;
    std::string GetServerAuthCode() const override { return _account.Token(); }
    void GetAnotherServerAuthCode(bool, std::function<void(const std::string&)> onCode) override {
        onCode(_account.Token());
    }
    void SignOut() override { _account.SignOut(); }

private:
    SandboxAccount _account{"Google"};
};

class SandboxFacebookLogin : public Platform::FacebookLogin {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onDone) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const Platform::FacebookLoginResult&)> onDone) override;
    std::string CurrentAccessToken() const override { return _account.Token(); }
    /// A small pattern that the account's name decides, a frame later.
    void GetPicture(std::string_view, std::function<void(const Platform::FacebookPictureResult&)> onDone) override;
    /// Reaches nobody, and says so.
    void AppRequest(std::string_view, std::string_view, std::function<void(const std::string&)> onDone) override;
    void LogOut() override { _account.SignOut(); }

private:
    SandboxAccount _account{"Facebook"};
    bool _initialized = false;
};

class SandboxAppleSignIn : public Platform::AppleSignIn {
public:
    void LoginWithAppleId(CredentialCallback onSuccess, ErrorCallback onError) override;
    void QuickLogin(CredentialCallback onSuccess, ErrorCallback onError) override;
    void Update() override;

private:
    void Answer(bool signedIn, CredentialCallback onSuccess, ErrorCallback onError);

    SandboxAccount _account{"Apple"};
    std::vector<std::function<void()>> _pending;
};

} // namespace Quorvex
