/*
 * Plays the Google, Facebook and Apple sign-in services with made-up accounts. Each provider works
 * through a SandboxAccount, which asks for a name in the shared dialog, keeps it in the
 * preferences and derives the token from it. Google and Facebook pass on a sign-in's result
 * straight from the dialog's answer, while Apple queues its answers until Update is called.
 */
#include "online/accounts/sandbox/SandboxProviders.h"

#include "core/localization/Localization.h"
#include "core/ui/dialogs/InfoBox.h"
#include "engine/routines/Task.h"
#include "engine/scene/PerRun.h"
#include "online/accounts/sandbox/SandboxSignInDialog.h"
#include "platform/Preferences.h"
#include "protocol/Names.h"

namespace Quorvex {

using Platform::FacebookPictureResult;

namespace {

std::string Cancelled() {
    return Localization::GetText("The sign-in was cancelled.");
}

/// Lit and dark cells, mirrored about the middle, inside a dark border.
FacebookPictureResult DrawPattern(std::string_view token) {
    using Rgba = std::array<std::uint8_t, 4>;
    constexpr int Side = 8;
    constexpr Rgba Dark{0x16, 0x29, 0x4A, 0xFF};
    constexpr Rgba Lit{0x38, 0xD6, 0xFF, 0xFF};
    // The hash decides which cells are lit. The same token gives the same picture within a run;
    // the C++ standard does not promise equal hashes across runs.
    const std::size_t bits = std::hash<std::string_view>()(token);

    FacebookPictureResult picture{.Width = Side, .Height = Side};
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Columns count from the nearer side, so x = 2 and x = 5 both give 2 and the two
            // halves mirror each other.
            const int column = std::min(x, Side - 1 - x);
            const bool inside = column > 0 && y > 0 && y < Side - 1;
            // Inside the border y is 1 to 6 and the column 1 to 3, so the shift runs from 1 * 8 /
            // 2 + 1 = 5 to 6 * 8 / 2 + 3 = 27, and each mirrored pair of cells has a bit of its
            // own.
            const Rgba& color = inside && (bits >> (y * Side / 2 + column) & 1U) != 0 ? Lit : Dark;
            picture.Rgba.insert(picture.Rgba.end(), color.begin(), color.end());
        }
    }
    return picture;
}

// Takes the token by value, because the coroutine goes on after its caller has returned. Waiting
// for a frame keeps onDone from running inside GetPicture.
Engine::Task<> DeliverPattern(std::string token, std::function<void(const FacebookPictureResult&)> onDone) {
    co_await Engine::NextFrame();
    onDone(DrawPattern(token));
}

} // namespace

std::string SandboxAccount::Token() const {
    const std::string name = Engine::Service<Platform::Preferences>().GetString(PreferenceKey());
    return name.empty() ? name : std::string(Protocol::SandboxTokenPrefix) + name;
}

void SandboxAccount::SignIn(std::function<void(bool)> onDone) const {
    SandboxSignInDialog::Instance->Ask(_serviceName, [this, onDone](const std::optional<std::string>& name) {
        // No name means that the player cancelled, and the account stored before stays as it is. A
        // new name is stored before onDone runs, since the Apple callback reads the token from
        // there.
        if (name) {
            Store(*name);
        }
        onDone(name.has_value());
    });
}

void SandboxAccount::Store(std::string_view accountName) const {
    auto& preferences = Engine::Service<Platform::Preferences>();
    if (accountName.empty()) {
        preferences.DeleteKey(PreferenceKey());
    } else {
        preferences.SetString(PreferenceKey(), accountName);
    }
    preferences.Save();
}

void SandboxGooglePlayGames::Authenticate(std::function<void(bool, const std::string&)> onDone) {
    if (IsAuthenticated()) {
        onDone(true, {});
        return;
    }
    _account.SignIn([onDone](bool signedIn) { onDone(signedIn, signedIn ? std::string() : Cancelled()); });
}

void SandboxFacebookLogin::Init(std::function<void()> onDone) {
    _initialized = true;
    onDone();
}

void SandboxFacebookLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                                    std::function<void(const Platform::FacebookLoginResult&)> onDone) {
    _account.SignIn([onDone](bool) { onDone({}); });
}

void SandboxFacebookLogin::GetPicture(std::string_view, std::function<void(const FacebookPictureResult&)> onDone) {
    DeliverPattern(_account.Token(), std::move(onDone));
}

void SandboxFacebookLogin::AppRequest(std::string_view, std::string_view,
                                      std::function<void(const std::string&)> onDone) {
    InfoBox::Instance->Show(
        Localization::GetText("Invite friends"),
        Localization::GetText("This is a sandbox: no real invitation is sent. Share your ID instead."));
    onDone(R"({"request":"sandbox","to":[]})");
}

void SandboxAppleSignIn::LoginWithAppleId(CredentialCallback onSuccess, ErrorCallback onError) {
    _account.SignIn([=, this](bool signedIn) { Answer(signedIn, onSuccess, onError); });
}

void SandboxAppleSignIn::QuickLogin(CredentialCallback onSuccess, ErrorCallback onError) {
    Answer(!_account.Token().empty(), std::move(onSuccess), std::move(onError));
}

void SandboxAppleSignIn::Answer(bool signedIn, CredentialCallback onSuccess, ErrorCallback onError) {
    if (signedIn) {
        _pending.emplace_back([onSuccess, token = _account.Token()] { onSuccess({token}); });
    } else {
        _pending.emplace_back([onError] { onError({Cancelled(), Cancelled()}); });
    }
}

void SandboxAppleSignIn::Update() {
    // Empties the queue before the first delivery. A callback may start another sign-in and add to
    // _pending, which would disturb a loop over that same container; such an answer waits for the
    // next Update.
    for (const auto& deliver : std::exchange(_pending, {})) {
        deliver();
    }
}

} // namespace Quorvex
