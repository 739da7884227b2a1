/*
 * Turns sign-in data into stored identities, and issues and checks the tickets that stand for a
 * session. The `Identity` makers validate their input and reduce it to a kind and a subject, which
 * linking and login use as the lookup key. `IssueTicket` and `Authenticate` must digest a ticket
 * in the same way, since the digest is what the store is asked for. `ProfileOf` and `UserDataOf`
 * gather a player's records into the shapes sent to clients.
 */
#include "server/accounts/Accounts.h"

#include "base/Text.h"
#include "server/BackendOptions.h"
#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::size_t PlayerIdBytes = 8;
constexpr std::size_t TicketBytes = 32;
constexpr int MaxTicketsPerPlayer = 32;
constexpr std::size_t MaxDeviceIdLength = 256;
constexpr std::size_t MaxEmailLength = 254;

// There is no default label, so a compiler that checks enum switches can point out a provider that
// was added but not mapped here.
IdentityKind KindOf(SignInProvider provider) {
    switch (provider) {
    case SignInProvider::Google:
        return IdentityKind::Google;
    case SignInProvider::Apple:
        return IdentityKind::Apple;
    case SignInProvider::Facebook:
        break;
    }
    return IdentityKind::Facebook;
}

} // namespace

Identity Identity::OfDevice(std::string_view deviceId) {
    RequireText(deviceId, 1, MaxDeviceIdLength, "The device id");
    return {IdentityKind::Device, Secrets::Digest(deviceId)};
}

Identity Identity::OfEmail(std::string_view address) {
    RequireText(address, 1, MaxEmailLength, "The e-mail address");
    Require(address.find('@', 1) != std::string_view::npos, "This is not an e-mail address.");
    return {IdentityKind::Email, Base::Text::ToLower(address)};
}

Identity Identity::OfToken(const Context& context, SignInProvider provider, std::string_view token) {
    const auto& verifier = context.Options.SignInVerifier;
    Require(verifier != nullptr, "This server does not offer this way of signing in.", ErrorCode::SignInTokenRefused);
    const std::string subject =
        Required(verifier->Verify(provider, token), "The sign-in token is not valid.", ErrorCode::SignInTokenRefused);
    // The digest is of the verified subject, not of the token, so a later token for the same
    // subject leads to the same account.
    return {KindOf(provider), Secrets::Digest(subject)};
}

PlayerKey CreateAccount(Store& store, bool isHouse) {
    const PlayerKey player = store.Players.Add(Base::Text::ToUpper(Secrets::RandomHex(PlayerIdBytes)), isHouse);
    store.Statistics.Set(player, Statistic::ArenaScore, 0);
    store.Statistics.Set(player, Statistic::ArenaScoreMatchmaking, 0);
    return player;
}

std::string IssueTicket(Context& context, PlayerKey player, DateTime expires) {
    std::string ticket = Secrets::RandomHex(TicketBytes);
    context.Store.Credentials.AddTicket(Secrets::Digest(ticket), {player, expires.UnixMilliseconds()},
                                        MaxTicketsPerPlayer);
    return ticket;
}

PlayerKey Authenticate(Context& context, std::string_view ticket) {
    // Kept in the context because `Logout` removes the ticket by this digest.
    context.CallerTicket = Secrets::Digest(ticket);
    const TicketRow row =
        Required(context.Store.Credentials.FindTicket(context.CallerTicket), "Log in first.", ErrorCode::NotLoggedIn);
    // The end is exclusive: a ticket that expires at 5,000 is still good at 4,999 and refused at
    // 5,000. Its error code differs from that of an unknown ticket.
    Require(context.Now.UnixMilliseconds() < row.Expires, "The session has expired.", ErrorCode::TicketExpired);
    return row.Player;
}

// Fields that were not asked for keep their defaults. A player without a country gets no location
// even when locations are wanted.
PlayerProfile ProfileOf(Store& store, const PlayerRow& player, const ProfileConstraints& wanted) {
    PlayerProfile profile{.PlayerId = player.Id};
    if (wanted.ShowDisplayName) {
        profile.DisplayName = player.DisplayName.value_or("");
    }
    if (wanted.ShowAvatarUrl) {
        profile.AvatarUrl = player.Avatar;
    }
    if (wanted.ShowLocations && player.Country) {
        profile.Locations.push_back({.CountryCode = player.Country});
    }
    if (wanted.ShowStatistics) {
        for (const auto& [name, value] : store.Statistics.All(player.Key)) {
            profile.Statistics.push_back({name, value});
        }
    }
    return profile;
}

std::map<std::string, std::string> UserDataOf(Store& store, PlayerKey player) {
    std::map<std::string, std::string> data = store.UserData.All(player);
    if (const std::vector<std::string> challenges = store.Friends.ChallengesTo(player); !challenges.empty()) {
        // The challenges are joined unescaped, so each must already be valid JSON: A and B become
        // "[A,B]". The result replaces a stored value of the same key, and without challenges the
        // stored data is returned unchanged.
        data[UserDataKey::ChallengeData] = fmt::format("[{}]", Base::Text::Join(challenges, ","));
    }
    return data;
}

} // namespace Quorvex::Server
