/*
 * Logs players in by device, provider token or e-mail address, and ends sessions. The device and
 * provider logins go through `LogIn`, which may create the account, and then `BeginSession`, which
 * pays prizes, issues the ticket and gathers the data asked for. E-mail login never creates an
 * account and reaches `BeginSession` later: the password is checked as slow work between two
 * stages, with the shared `LoginThrottle` limiting tries. `BeginSession` changes stored state, so
 * it should run only once the login is certain to be accepted.
 */
#include "protocol/AccountRequests.h"
#include "server/BackendOptions.h"
#include "server/Guards.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/arena/Seasons.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

UserAccountInfo OwnAccountInfo(Store& store, const PlayerRow& player) {
    const auto has = [&](IdentityKind kind) { return store.Credentials.CountIdentities(player.Key, kind) > 0; };
    return {.PlayFabId = player.Id,
            .TitleDisplayName = player.DisplayName.value_or(""),
            .HasEmail = has(IdentityKind::Email),
            .HasGoogle = has(IdentityKind::Google),
            .HasApple = has(IdentityKind::Apple),
            .HasFacebook = has(IdentityKind::Facebook)};
}

InfoPayload GatherInfo(Context& context, const PlayerRow& player, const InfoRequest& wanted) {
    // Built once in full, because the profile and the statistics below both draw on it. Each part
    // is still sent only if it was wanted.
    const PlayerProfile profile =
        ProfileOf(context.Store, player,
                  {.ShowAvatarUrl = true, .ShowDisplayName = true, .ShowLocations = true, .ShowStatistics = true});
    InfoPayload info;
    if (wanted.GetUserData) {
        info.UserData = UserDataOf(context.Store, player.Key);
    }
    if (wanted.GetPlayerProfile) {
        info.PlayerProfile = profile;
    }
    if (wanted.GetPlayerStatistics) {
        info.PlayerStatistics = profile.Statistics;
    }
    if (wanted.GetTitleData) {
        info.TitleData[context.Options.GameDataID] = context.Tables.ToTitleData();
    }
    if (wanted.GetUserAccountInfo) {
        info.AccountInfo = OwnAccountInfo(context.Store, player);
    }
    return info;
}

LoginResult BeginSession(Context& context, PlayerKey key, const std::optional<InfoRequest>& wanted) {
    // Paid before the records are read: the client's next full save would erase a later payment.
    PaySeasonPrizes(context, key);

    // This copy is taken before the new login time is stored, so the reply tells of the previous
    // login. On a first login `LastLoginTime` stays unset.
    const PlayerRow player = context.Store.Players.Get(key);
    const DateTime expires = context.Now + TimeSpan::FromHours(TicketHours);
    LoginResult result{.PlayFabId = player.Id,
                       .SessionTicket = IssueTicket(context, key, expires),
                       .EntityToken = {.Entity = {.Id = player.Id}, .TokenExpiration = expires}};
    if (player.LastLogin) {
        result.LastLoginTime = DateTime::FromUnixMilliseconds(*player.LastLogin);
    }
    context.Store.Players.SetLastLogin(key, context.Now.UnixMilliseconds());
    if (wanted) {
        result.InfoResultPayload = GatherInfo(context, player, *wanted);
    }
    return result;
}

PlayerKey OwnerOf(Context& context, const Identity& identity) {
    return Required(context.Store.Credentials.FindOwner(identity.Kind, identity.Subject), "User not found.",
                    ErrorCode::AccountNotFound);
}

template <class Request>
LoginResult LogIn(Context& context, const Identity& identity, const Request& request) {
    // The flag matters only for an identity that nobody has; a known one logs in to its existing
    // account. After creation, `OwnerOf` finds the link just made, and without the flag it refuses
    // with `AccountNotFound`.
    if (request.CreateAccount && !context.Store.Credentials.FindOwner(identity.Kind, identity.Subject)) {
        context.Store.Credentials.Link(CreateAccount(context.Store), identity.Kind, identity.Subject);
    }
    return BeginSession(context, OwnerOf(context, identity), request.InfoRequestParameters);
}

LoginResult LoginWithAndroidDeviceID(Context& context, const LoginWithAndroidDeviceIDRequest& request) {
    return LogIn(context, Identity::OfDevice(request.AndroidDeviceId), request);
}

LoginResult LoginWithIOSDeviceID(Context& context, const LoginWithIOSDeviceIDRequest& request) {
    return LogIn(context, Identity::OfDevice(request.DeviceId), request);
}

LoginResult LoginWithGoogleAccount(Context& context, const LoginWithGoogleAccountRequest& request) {
    const Identity identity = Identity::OfToken(context, SignInProvider::Google, request.ServerAuthCode);
    if (!request.InfoRequestParameters && !request.CreateAccount) {
        // The probe before a link must use up neither a login day nor a season prize.
        return {.PlayFabId = context.Store.Players.Get(OwnerOf(context, identity)).Id};
    }
    return LogIn(context, identity, request);
}

LoginResult LoginWithApple(Context& context, const LoginWithAppleRequest& request) {
    return LogIn(context, Identity::OfToken(context, SignInProvider::Apple, request.IdentityToken), request);
}

LoginResult LoginWithFacebook(Context& context, const LoginWithFacebookRequest& request) {
    return LogIn(context, Identity::OfToken(context, SignInProvider::Facebook, request.AccessToken), request);
}

Outcome FinishEmailLogin(Context& context, PlayerKey player, const LoginWithEmailAddressRequest& request) {
    // The account may have been deleted while its password was checked.
    Require(OwnerOf(context, Identity::OfEmail(request.Email)) == player, "User not found.",
            ErrorCode::AccountNotFound);
    return AnswerWith(BeginSession(context, player, request.InfoRequestParameters));
}

constexpr std::string_view TooManyTries = "Too many wrong passwords. Wait a minute.";

// Has the form of the function a step returns, so the refusal is thrown when that function is run
// and not inside the slow work.
[[noreturn]] Outcome RefuseTry(Context&) {
    throw Refusal(TooManyTries, ErrorCode::TooManyAttempts);
}

Outcome LoginWithEmailAddress(Context& context, const LoginWithEmailAddressRequest& request) {
    const Identity email = Identity::OfEmail(request.Email);
    LoginThrottle& throttle = context.Guards.Logins;
    std::string source = NetworkOf(context.Source);
    // Turns a blocked caller away before the database is asked or a password hashed. It counts
    // nothing, so several requests may pass it together; `Begin` decides.
    Require(throttle.MayTry(source, email.Subject, context.Now), TooManyTries, ErrorCode::TooManyAttempts);
    // An address that nobody has is checked against a decoy, so that its answer takes as long as a wrong password's.
    const std::optional<PlayerKey> player = context.Store.Credentials.FindOwner(email.Kind, email.Subject);
    std::optional<std::string> hash = player ? context.Store.Credentials.FindPassword(*player) : std::nullopt;

    // The throttle is held by reference and must outlive the work; everything else is owned by the
    // step. `now` is the time of the request, not of the check.
    auto check = [&throttle, source = std::move(source), now = context.Now, address = email.Subject, player, request,
                  hash = std::move(hash)]() -> Step {
        // Counted here rather than when the request came, so that guesses sent side by side are each counted
        // before the next is checked.
        if (!throttle.Begin(source, address, now)) {
            return RefuseTry;
        }
        const bool isRight =
            Secrets::IsPassword(request.Password, hash ? *hash : Secrets::DecoyHash()) && hash.has_value();
        if (isRight) {
            throttle.Succeeded(source, address);
        }
        return [player, request, isRight](Context& later) {
            // Must come before `*player` is read. An account that has no password stored passes
            // this line and is refused by the next.
            Require(player.has_value(), "User not found.", ErrorCode::AccountNotFound);
            Require(isRight, "The password is wrong.", ErrorCode::WrongPassword);
            return FinishEmailLogin(later, *player, request);
        };
    };
    // The address serves as owner because there may be no player to name.
    return {.SlowWork = std::move(check), .SlowWorkOwner = email.Subject};
}

// Ends only the session whose ticket made this call; the player's other tickets stay.
EmptyResult Logout(Context& context, const LogoutRequest&) {
    context.Store.Credentials.RemoveTicket(context.CallerTicket);
    return {};
}

} // namespace

void AddLoginRoutes(Routes& routes) {
    // Logging out needs the ticket digest that `Authenticate` leaves in the context, so it keeps
    // the default access. The logins must be open to anyone, since their callers have no ticket
    // yet.
    routes.AddRequest(Logout);
    routes.AddRequest(LoginWithAndroidDeviceID, Access::Anyone);
    routes.AddRequest(LoginWithIOSDeviceID, Access::Anyone);
    routes.AddRequest(LoginWithGoogleAccount, Access::Anyone);
    routes.AddRequest(LoginWithApple, Access::Anyone);
    routes.AddRequest(LoginWithFacebook, Access::Anyone);
    routes.AddRequest(LoginWithEmailAddress, Access::Anyone);
}

} // namespace Quorvex::Server
