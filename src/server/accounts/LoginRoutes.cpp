#include "protocol/AccountRequests.h"
#include "server/BackendOptions.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"
#include "server/arena/Seasons.h"

#include <algorithm>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr int FreePasswordAttempts = 5;
/// The wait doubles from a second up to about a minute. A longer one would let a stranger lock the owner out.
constexpr int MaxWaitDoublings = 6;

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

bool MayTryPassword(const PasswordRow& password, DateTime now) {
    if (password.Attempts < FreePasswordAttempts) {
        return true;
    }
    const int waitSeconds = 1 << std::min(password.Attempts - FreePasswordAttempts, MaxWaitDoublings);
    return now >= DateTime::FromUnixMilliseconds(password.LastAttempt).AddSeconds(waitSeconds);
}

Outcome FinishEmailLogin(Context& context, PlayerKey player, const LoginWithEmailAddressRequest& request) {
    // The account may have been deleted while its password was checked.
    Require(OwnerOf(context, Identity::OfEmail(request.Email)) == player, "User not found.",
            ErrorCode::AccountNotFound);
    context.Store.Credentials.SetPasswordAttempts(player, 0, context.Now.UnixMilliseconds());
    return AnswerWith(BeginSession(context, player, request.InfoRequestParameters));
}

Outcome LoginWithEmailAddress(Context& context, const LoginWithEmailAddressRequest& request) {
    const PlayerKey player = OwnerOf(context, Identity::OfEmail(request.Email));
    const PasswordRow password = context.Store.Credentials.FindPassword(player).value();
    Require(MayTryPassword(password, context.Now), "Too many wrong passwords. Wait a minute.",
            ErrorCode::TooManyAttempts);
    // Counted before it is checked, so that guesses sent side by side are slowed too.
    context.Store.Credentials.SetPasswordAttempts(player, password.Attempts + 1, context.Now.UnixMilliseconds());

    return {.SlowWork = [player, request, hash = password.Hash]() -> Step {
        const bool isRight = Secrets::IsPassword(request.Password, hash);
        return [player, request, isRight](Context& later) {
            Require(isRight, "The password is wrong.", ErrorCode::WrongPassword);
            return FinishEmailLogin(later, player, request);
        };
    }};
}

EmptyResult Logout(Context& context, const LogoutRequest&) {
    context.Store.Credentials.RemoveTicket(context.CallerTicket);
    return {};
}

} // namespace

void AddLoginRoutes(Routes& routes) {
    routes.AddRequest(Logout);
    routes.AddRequest(LoginWithAndroidDeviceID, Access::Anyone);
    routes.AddRequest(LoginWithIOSDeviceID, Access::Anyone);
    routes.AddRequest(LoginWithGoogleAccount, Access::Anyone);
    routes.AddRequest(LoginWithApple, Access::Anyone);
    routes.AddRequest(LoginWithFacebook, Access::Anyone);
    routes.AddRequest(LoginWithEmailAddress, Access::Anyone);
}

} // namespace Quorvex::Server
