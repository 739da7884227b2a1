#pragma once

#include "protocol/Profile.h"
#include "server/Context.h"
#include "server/accounts/TokenVerifier.h"

// What the other topics need of accounts.
namespace Quorvex::Server {

/// A way to log in, in the form in which it is stored.
struct Identity {
    IdentityKind Kind{};
    std::string Subject;

    // Each refuses what it cannot accept.
    static Identity OfDevice(std::string_view deviceId);
    static Identity OfEmail(std::string_view address);
    static Identity OfToken(const Context& context, SignInProvider provider, std::string_view token);
};

/// A new account with a random id, and both arena scores at 0.
PlayerKey CreateAccount(Store& store, bool isHouse = false);

/// Returns the ticket itself, which is not stored.
std::string IssueTicket(Context& context, PlayerKey player, DateTime expires);

/// The ticket's player. Refuses a ticket that is missing, unknown or expired.
PlayerKey Authenticate(Context& context, std::string_view ticket);

/// As much of a player as anyone may see, cut down to what was asked for.
Protocol::PlayerProfile ProfileOf(Store& store, const PlayerRow& player, const Protocol::ProfileConstraints& wanted);

/// The player's user data as the client reads it.
std::map<std::string, std::string> UserDataOf(Store& store, PlayerKey player);

} // namespace Quorvex::Server
