/*
 * Lets a logged-in player add or remove ways to log in, and delete the account. The link handlers
 * turn the request into an `Identity` first, so bad input is refused before the store is changed.
 * Adding an e-mail address with a password takes two stages, because hashing is slow: the request
 * is checked, the hash is made as slow work, and `FinishEmailLink` checks again before it stores
 * anything. The handlers act on `context.Caller`, so they rely on being registered for logged-in
 * callers.
 */
#include "protocol/AccountRequests.h"
#include "protocol/PlayerFunctions.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Secrets.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr int MaxDevicesPerPlayer = 16;
constexpr std::size_t MinPasswordLength = 8;
constexpr std::size_t MaxPasswordLength = 1024;

// Passes an identity that is free or already the player's, and then checks the number of that
// kind. With 15 devices another is let in, with 16 it is not; of other kinds an account holds one.
// An identity that the player already has still counts towards the limit, so repeating a Google
// link would fail here with `AlreadyLinked`.
void RequireLinkable(Store& store, PlayerKey player, const Identity& identity) {
    const std::optional<PlayerKey> owner = store.Credentials.FindOwner(identity.Kind, identity.Subject);
    Require(!owner || owner == player, "This identity belongs to another account.", ErrorCode::IdentityInUse);
    const int limit = identity.Kind == IdentityKind::Device ? MaxDevicesPerPlayer : 1;
    Require(store.Credentials.CountIdentities(player, identity.Kind) < limit,
            "The account already has an identity of this kind.", ErrorCode::AlreadyLinked);
}

/// Linking what the caller has linked before succeeds.
EmptyResult Link(Context& context, const Identity& identity) {
    // An identity without an owner compares unequal to the caller and so goes on to the checks.
    // The caller's own skips them, as it would otherwise be refused once the limit is reached.
    if (context.Store.Credentials.FindOwner(identity.Kind, identity.Subject) != context.Caller) {
        RequireLinkable(context.Store, context.Caller, identity);
        context.Store.Credentials.Link(context.Caller, identity.Kind, identity.Subject);
    }
    return {};
}

// Works by kind alone, so the caller need not name or prove the identity that is removed.
EmptyResult Unlink(Context& context, IdentityKind kind) {
    Require(context.Store.Credentials.Unlink(context.Caller, kind), "The account has no such identity.",
            ErrorCode::NotLinked);
    return {};
}

EmptyResult LinkAndroidDeviceID(Context& context, const LinkAndroidDeviceIDRequest& request) {
    return Link(context, Identity::OfDevice(request.AndroidDeviceId));
}

EmptyResult LinkGoogleAccount(Context& context, const LinkGoogleAccountRequest& request) {
    return Link(context, Identity::OfToken(context, SignInProvider::Google, request.ServerAuthCode));
}

EmptyResult LinkFacebookAccount(Context& context, const LinkFacebookAccountRequest& request) {
    return Link(context, Identity::OfToken(context, SignInProvider::Facebook, request.AccessToken));
}

EmptyResult LinkApple(Context& context, const LinkAppleRequest& request) {
    const Identity identity = Identity::OfToken(context, SignInProvider::Apple, request.IdentityToken);
    if (!request.ForceLink) {
        return Link(context, identity);
    }
    context.Store.Credentials.Unlink(context.Caller, identity.Kind);
    context.Store.Credentials.Link(context.Caller, identity.Kind, identity.Subject);
    return {};
}

EmptyResult UnlinkGoogleAccount(Context& context, const UnlinkGoogleAccountRequest&) {
    return Unlink(context, IdentityKind::Google);
}

EmptyResult UnlinkFacebookAccount(Context& context, const UnlinkFacebookAccountRequest&) {
    return Unlink(context, IdentityKind::Facebook);
}

Outcome FinishEmailLink(Store& store, std::string_view playerId, const Identity& email, std::string_view hash) {
    // Both the account and the address were free to change while the password was hashed.
    const PlayerKey player =
        Required(store.Players.FindById(playerId), "The account has been deleted.", ErrorCode::AccountDeleted);
    RequireLinkable(store, player, email);
    store.Credentials.Link(player, email.Kind, email.Subject);
    store.Credentials.SetPassword(player, hash);
    return AnswerWith(EmptyResult{});
}

Outcome AddUsernamePassword(Context& context, const AddUsernamePasswordRequest& request) {
    const Identity email = Identity::OfEmail(request.Email);
    RequireText(request.Password, MinPasswordLength, MaxPasswordLength, "The password");
    // Refuses early, to spare the hashing when the link cannot succeed. `FinishEmailLink` has the
    // final say.
    RequireLinkable(context.Store, context.Caller, email);

    std::string playerId = context.Store.Players.Get(context.Caller).Id;
    // This step gets no context and runs after the handler has returned, so it captures copies and
    // no references to the request or the store. The function it returns is given a context of its
    // own, through which the store is reached. The id is copied here before it is moved from
    // below.
    auto hash = [playerId, email, password = request.Password]() -> Step {
        return [playerId, email, hash = Secrets::HashPassword(password)](Context& later) {
            return FinishEmailLink(later.Store, playerId, email, hash);
        };
    };
    return {.SlowWork = std::move(hash), .SlowWorkOwner = std::move(playerId)};
}

// One body serves both argument records. The arguments are ignored, so a caller can delete no
// account but their own.
template <class Arguments>
EmptyResult DeleteAccount(Context& context, const Arguments&) {
    context.Store.Players.Remove(context.Caller);
    return {};
}

} // namespace

// No access is given, so each request takes the default, `LoggedIn`. `AddUsernamePassword` returns
// an `Outcome`, which `AddRequest` passes on unchanged with its slow work.
void AddLinkingRoutes(Routes& routes) {
    routes.AddRequest(LinkAndroidDeviceID);
    routes.AddRequest(LinkGoogleAccount);
    routes.AddRequest(LinkFacebookAccount);
    routes.AddRequest(LinkApple);
    routes.AddRequest(UnlinkGoogleAccount);
    routes.AddRequest(UnlinkFacebookAccount);
    routes.AddRequest(AddUsernamePassword);
    routes.AddFunction(DeleteAccount<DeleteThisPlayerArguments>);
    routes.AddFunction(DeleteAccount<DeleteMasterPlayerArguments>);
}

} // namespace Quorvex::Server
