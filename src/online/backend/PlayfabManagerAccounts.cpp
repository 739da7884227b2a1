// Linking sign-in identities to the account, unlinking them, and deleting the account.

#include "online/backend/BackendCall.h"

#include "base/Log.h"
#include "core/display/RuntimePlatform.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/World.h"
#include "online/accounts/AppleManager.h"
#include "platform/CredentialStore.h"
#include "platform/DeviceIdentity.h"
#include "platform/signin/FacebookLogin.h"
#include "platform/signin/GooglePlayGames.h"
#include "protocol/AccountRequests.h"
#include "protocol/PlayerFunctions.h"
#include "protocol/Transport.h"

namespace Quorvex {

using namespace Protocol;
using Platform::FacebookLogin;
using Platform::GooglePlayGames;

namespace {

// Joins sign-in identities to the current account, parts them from it, and ends or deletes the
// account. Linking with Google, Apple or Facebook has two stages: the platform service signs the
// player in, which a SignIn completion makes awaitable, and a BackendCall then sends the resulting
// code or token. Success is recorded in PrefsManager as a linked flag and a preferred login, and
// ConfigureLinkedAccounts renews the flags from a login's answer. Unlinking signs out locally
// first, but changes those preferences only once the backend has agreed. Logout and the deletions
// work on the session fields and the call queue that the client's other operations use.
constexpr int UsernameNumbers = 100000;

/// Holds the full-screen overlay for as long as it lives.
class OverlayClaim {
public:
    OverlayClaim(PlayfabManager& client, const char* id) : _client(client), _id(id) {
        client.ActivateServerLoadingFullScreen(id);
    }
    // A copy would release the same claim a second time.
    OverlayClaim(const OverlayClaim&) = delete;
    ~OverlayClaim() {
        // The claim lives in a coroutine that may be suspended for many frames, and the client can
        // be destroyed in that time.
        if (_client) {
            _client->DeactivateServerLoadingFullScreen(_id);
        }
    }

private:
    Engine::Ref<PlayfabManager> _client;
    // Only the pointer is kept, so the text must outlive the claim; the callers here pass string
    // literals.
    const char* _id;
};

/// Marks a deletion as under way for as long as it lives.
class DeletionClaim {
public:
    // SetDeleting counts up and down, so when two deletions overlap, the end of one does not hide
    // the other.
    explicit DeletionClaim(PlayfabManager& client) : _client(client) { client.SetDeleting(true); }
    DeletionClaim(const DeletionClaim&) = delete;
    ~DeletionClaim() {
        if (_client) {
            _client->SetDeleting(false);
        }
    }

private:
    Engine::Ref<PlayfabManager> _client;
};

/// Ends with nothing once the player has signed in, or else with the service's error text.
using SignIn = Engine::Completion<std::optional<std::string>>;

// Adapts a completion to a callback without arguments. The lambda holds its own copy of signIn,
// which completes the same wait as the original, and the empty optional stands for success.
PlayfabManager::Action Accept(const SignIn& signIn) {
    return [signIn] { signIn(std::nullopt); };
}

/// Reports the error. An identity that the backend has turned down is let go, so that the player can try another and
/// the next login does not try it again.
BackendCall::ErrorCallback ReportAndSignOut(void (*signOut)()) {
    return [signOut](const BackendError& error) {
        // A lost connection says nothing about the identity, so the sign-in is kept for another
        // attempt.
        if (error.Code != ErrorCode::ConnectionError) {
            signOut();
        }
        PlayfabManager::OnError(error);
    };
}

void SignOutOfGoogle() {
    Engine::Service<GooglePlayGames>().SignOut();
}

void SignOutOfFacebook() {
    if (auto& facebook = Engine::Service<FacebookLogin>(); facebook.IsLoggedIn()) {
        facebook.LogOut();
    }
}

void ForgetAppleToken() {
    AppleManager::Instance->Token.clear();
}

/// An unlinked identity no longer opens the account, so the next start must not depend on it.
void StopPreferring(std::string_view way) {
    // Unlinking Google while Facebook is the preferred way changes nothing; only the preference
    // for the unlinked way falls back to the device id.
    if (PrefsManager::GetPreferedLogin() == way) {
        PrefsManager::SetPreferedLogin(PrefsManager::DeviceIDLogin);
    }
}

void UseProfilePictureAsAvatar() {
    PersistentData& data = *PersistentData::Instance;
    // The picture must be set before UpdateAvatar, which publishes the avatar that the player's
    // records then hold.
    data.SetAvatarPicture(ProfilePictureName);
    PlayfabManager::Instance->UpdateAvatar();
    PlayfabManager::Instance->CreateOrReplacePlayerData_MongoDB(data.AllPlayerData->PlayerDataPublic->PlayfabID,
                                                                data.AllPlayerData->GetPlayerPublicDataJson());
}

} // namespace

// Only a service that the player is signed in to already is used here, so that no start asks for a sign-in.
void PlayfabManager::ConfigureLinkedAccounts(const LoginResult& result) {
    // An answer without account info is read as a default-constructed one, so the three flags are
    // written after such a login too.
    const UserAccountInfo account = result.InfoResultPayload.AccountInfo.value_or(UserAccountInfo());
    PrefsManager::SetLinkedFacebookAcc(account.HasFacebook);
    if (account.HasFacebook && Engine::Service<FacebookLogin>().IsLoggedIn()) {
        InitializeFacebook([this] { GetFacebookProfilePicture(); });
    }
    PrefsManager::SetLinkedGoogleAcc(account.HasGoogle);
    PrefsManager::SetLinkedAppleAcc(account.HasApple);

    // An iPhone offers only Apple for linking and needs a stored token; other platforms offer only
    // Google and need a live sign-in. An identity that is already linked is not linked again.
    const bool canLink = RunningPlatform() == RuntimePlatform::IPhonePlayer
                             ? !account.HasApple && !AppleManager::Instance->Token.empty()
                             : !account.HasGoogle && Engine::Service<GooglePlayGames>().IsAuthenticated();
    if (canLink) {
        TryLinkPlatformAccounts();
    }
}

void PlayfabManager::TryLinkPlatformAccounts() {
    if (RunningPlatform() == RuntimePlatform::IPhonePlayer) {
        LinkAccountWithApple([] { PrefsManager::SetPreferedLogin(PrefsManager::AppleLogin); });
    } else {
        // The callback matters when Google turns out to be linked already: that branch of
        // LinkAccountWithGoogle sets the linked flag but leaves the preferred login alone.
        LinkAccountWithGoogle([] { PrefsManager::SetPreferedLogin(PrefsManager::GoogleLogin); });
    }
}

Engine::Task<> PlayfabManager::LinkAccountWithGoogle(Action onFinish) {
    const OverlayClaim overlay(*this, "LinkAccountWithGoogle");
    BackendCall call(*this);
    auto& google = Engine::Service<GooglePlayGames>();
    const SignIn signIn;
    // The outer lambda captures by reference, which works because google and signIn live in the
    // coroutine's frame while it waits below. The inner one takes a copy of signIn.
    InitializeGooglePlay([&] {
        google.Authenticate([signIn](bool success, const std::string& error) {
            signIn(success ? std::nullopt : std::optional(error));
        });
    });
    if (const auto error = co_await signIn.GetTask()) {
        OnError(*error);
        co_return;
    }

    // Without an info request this login only asks whose identity it is, and the session stays as it is.
    const LoginWithGoogleAccountRequest probe{.ServerAuthCode = google.GetServerAuthCode()};
    const auto onError = ReportAndSignOut(SignOutOfGoogle);
    // A refusal is passed over in silence, since an identity that opens no account yet is the
    // normal case before linking. Control then goes on to the link request, whose own failure is
    // reported.
    if (const auto owner = co_await call.Send(probe, [](const BackendError&) {})) {
        if (owner->PlayFabId != MyPlayFabID) {
            // IdentityInUse is not ConnectionError, so this reports the clash and also signs out
            // of Google, which lets the player choose another account.
            onError({ErrorCode::IdentityInUse, "This Google account belongs to another player."});
            co_return;
        }
        PrefsManager::SetLinkedGoogleAcc(true);
        ShowMessage("Google Account", "Your google account was already linked!");
        Notify(onFinish);
        co_return;
    }

    const Engine::Completion<std::string> code;
    // A server auth code can be redeemed only once, and the probe has used the first, so the link
    // request needs a fresh one.
    google.GetAnotherServerAuthCode(false, code);
    const LinkGoogleAccountRequest request{.ServerAuthCode = co_await code.GetTask()};
    if (co_await call.Send(request, onError)) {
        ShowMessage("Google Account", "Your google account was linked successfully!");
        Notify(onFinish);
        PrefsManager::SetLinkedGoogleAcc(true);
        PrefsManager::SetPreferedLogin(PrefsManager::GoogleLogin);
    }
}

Engine::Task<> PlayfabManager::LinkAccountWithApple(Action onFinish) {
    const OverlayClaim overlay(*this, "LinkAccountWithApple");
    BackendCall call(*this);
    const SignIn signIn;
    AppleManager::Instance->LoginToApple(Accept(signIn), signIn);
    if (const auto error = co_await signIn.GetTask()) {
        Base::Log::Error("{}", *error);
        OnError(*error);
        co_return;
    }
    // The token is read only after the sign-in has succeeded. ForceLink takes the identity over
    // even when another player has it, whereas the Google path stops in that case.
    const LinkAppleRequest request{.IdentityToken = AppleManager::Instance->Token, .ForceLink = true};
    // A refusal empties the token, so ConfigureLinkedAccounts finds nothing to link at the next
    // login until the player signs in to Apple again.
    if (co_await call.Send(request, ReportAndSignOut(ForgetAppleToken))) {
        ShowMessage("Apple Account", "Your Apple account was linked successfully!");
        Notify(onFinish);
        PrefsManager::SetLinkedAppleAcc(true);
        PrefsManager::SetPreferedLogin(PrefsManager::AppleLogin);
    }
}

Engine::Task<> PlayfabManager::LinkAccountWithFacebook(Action onFinish) {
    const OverlayClaim overlay(*this, "LinkAccountWithFacebook");
    BackendCall call(*this);
    const SignIn signIn;
    // Both outcomes feed one completion: success through Accept as an empty optional, failure
    // directly as the error text.
    InitializeFacebook(Accept(signIn), signIn);
    if (const auto error = co_await signIn.GetTask()) {
        OnError(*error);
        co_return;
    }
    const LinkFacebookAccountRequest request{.AccessToken = Engine::Service<FacebookLogin>().CurrentAccessToken()};
    if (co_await call.Send(request, ReportAndSignOut(SignOutOfFacebook))) {
        ShowMessage("Facebook Account", "Your Facebook account was linked successfully!");
        PrefsManager::SetPreferedLogin(PrefsManager::FacebookLogin);
        // The avatar changes only once the picture has arrived, through the callback; linking does
        // not wait for it.
        GetFacebookProfilePicture(UseProfilePictureAsAvatar);
        PrefsManager::SetLinkedFacebookAcc(true);
        // Runs after both preferences are written, so the callback already sees the account as
        // linked.
        Notify(onFinish);
    }
}

Engine::Task<> PlayfabManager::LingAccountWithEmail(std::string email, std::string password, Action onSuccess, Action) {
    const AddUsernamePasswordRequest request{
        .Email = std::move(email),
        .Password = std::move(password),
        .Username = fmt::format("Player{}", Engine::CosmeticRandom().Range(0, UsernameNumbers))};
    BackendCall call(*this);
    if (co_await call.Send(request)) {
        ShowMessage("Link account to Email Success", "Your account was linked successfully!");
        Notify(onSuccess);
    }
}

Engine::Task<> PlayfabManager::LinkAccountWithDeviceID() {
    const std::string& id = Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier;
    BackendCall call(*this);
    co_await call.Send(LinkAndroidDeviceIDRequest{.AndroidDeviceId = id});
}

void PlayfabManager::LinkAccountWithAppleGameCenter() {
    ActivateServerLoadingFullScreen("LinkAccountWithAppleGameCenter");
}

Engine::Task<> PlayfabManager::LogoutGoogle(Action onFinish) {
    SignOutOfGoogle();
    BackendCall call(*this);
    // The flag is tested first: for an account that is not linked, no request goes out and
    // onFinish does not run, though the local sign-out above has already happened.
    if (PrefsManager::GetLinkedGoogleAcc() && co_await call.Send(UnlinkGoogleAccountRequest())) {
        ShowMessage("Google Account", "Your google account was unlinked successfully!");
        PrefsManager::SetLinkedGoogleAcc(false);
        StopPreferring(PrefsManager::GoogleLogin);
        Notify(onFinish);
    }
}

Engine::Task<> PlayfabManager::LogoutFacebook(Action onFinish) {
    SignOutOfFacebook();
    BackendCall call(*this);
    // As with Google, the flag, the preferred login and the callback wait for the backend's
    // consent, while the local sign-out does not.
    if (PrefsManager::GetLinkedFacebookAcc() && co_await call.Send(UnlinkFacebookAccountRequest())) {
        ShowMessage("Facebook Account", "Your Facebook account was unlinked successfully!");
        PrefsManager::SetLinkedFacebookAcc(false);
        StopPreferring(PrefsManager::FacebookLogin);
        Notify(onFinish);
    }
}

Engine::Task<> PlayfabManager::Logout() {
    Engine::Service<Platform::CredentialStore>().Clear();
    LoggedIn = false;
    DataLoaded = false;
    // Copied because a new login may replace SessionTicket while this call waits for its turn.
    const std::string ticket = SessionTicket;
    BackendCall call(*this, "Logout", Overlay::None);
    // The ticket stays in place during the wait, since the calls queued earlier are still sent
    // with it. Without a turn nothing more is touched, as the client may be gone.
    if (ticket.empty() || !co_await call.Turn()) {
        co_return;
    }
    // By now there may be a new login, whose ticket stays.
    if (SessionTicket == ticket) {
        SessionTicket.clear();
    }
    // The copy is sent, because SessionTicket is by now either empty or that of a newer login. The
    // reply is ignored: the local session has already ended.
    Engine::Service<Transport>().Send(Encode(LogoutRequest(), ticket), [](const WireReply&) {});
}

Engine::Task<> PlayfabManager::DeletePlayer() {
    Engine::Service<Platform::CredentialStore>().Clear();
    // Lives until the coroutine ends, so IsDeletingAccount stays true throughout the wait for the
    // answer.
    const DeletionClaim deletion(*this);
    BackendCall call(*this);
    call.DeletesAccount = true;
    // On failure the session goes on as before, but the stored password is already erased.
    if (co_await call.Execute(DeleteThisPlayerArguments())) {
        EndDeletedSession();
        Base::Log::Info("Deleted Successfully");
    }
}

Engine::Task<> PlayfabManager::DeleteMasterPlayer(Action onActionCompleted) {
    PersistentData::DeleteLocalData();
    Engine::Service<Platform::CredentialStore>().Clear();
    // The records are still read after the local wipe, so DeleteLocalData must leave a
    // PlayerDataPublic in memory.
    DeletePlayerData_MongoDB(Records().PlayerDataPublic->PlayfabID);
    const DeletionClaim deletion(*this);
    BackendCall call(*this);
    call.DeletesAccount = true;
    if (const auto result = co_await call.Execute(DeleteMasterPlayerArguments())) {
        EndDeletedSession();
        Notify(onActionCompleted);
        Base::Log::Info("Deleted Successfully {}", Base::ToJsonText(*result));
    }
}

// Clears the ticket at once, unlike Logout, which keeps it for the calls still in the queue.
void PlayfabManager::DropSession() {
    LoggedIn = false;
    DataLoaded = false;
    SessionTicket.clear();
}

// The calls that wait complete without being sent, and those under way without a report: the account they were for
// is gone, and the player is told so by the deletion's own message.
void PlayfabManager::EndDeletedSession() {
    DropSession();
    // Calls suspended in WaitForExecution read this after their next frame and return without
    // StartAsyncMethod.
    _accountDeleted = true;
    // The deletion's own id goes too, which RemoveAsyncMethod tolerates: on an empty queue it pops
    // nothing and returns an empty id.
    AsyncMethodsAwait.clear();
}

} // namespace Quorvex
