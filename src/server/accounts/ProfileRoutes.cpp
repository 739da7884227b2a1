/*
 * Lets a signed-in player change their own name, avatar, country and counted statistics, and look
 * up an account by its display name. Name and avatar each have two handlers, a request and a
 * function, which share one checked setter; only the function also copies the value into the
 * public record. A setter runs before the copy, so a refused value never reaches the record.
 * Handlers write through `context.Store` for `context.Caller`, and `AddProfileRoutes` hands them
 * to the router.
 */
#include "protocol/AccountRequests.h"
#include "protocol/PlayerFunctions.h"
#include "server/BackendOptions.h"
#include "server/Routes.h"
#include "server/accounts/DisplayNames.h"
#include "server/functions/StoredRecord.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr std::size_t MaxAvatarLength = 64;
constexpr std::size_t CountryCodeLength = 2;

/// The statistics that the client counts. The others decide rankings, and only the server writes them.
constexpr std::array<std::string_view, 5> ClientStatistics = {StatisticsClass::Level, StatisticsClass::Victories,
                                                              StatisticsClass::Defeats, StatisticsClass::TechUnlocked,
                                                              StatisticsClass::ShipsDestroyed};

/// Keeps the public record in step with the profile. A new account has none yet, and its first save brings the value.
void MirrorInPublicRecord(Context& context, std::string PlayerDataPublic::* field, const std::string& value) {
    if (PublicRecord::Exists(context.Store, context.Caller)) {
        // The member pointer picks the field to write, so one helper serves the name, the avatar
        // and the country code.
        PublicRecord profile(context);
        (*profile).*field = value;
        profile.Save();
    }
}

void SetDisplayName(Context& context, std::string_view name) {
    RequireText(name, MinDisplayNameLength, MaxDisplayNameLength, "The name");
    RequireVisibleName(name);
    const std::optional<PlayerKey> owner = context.Store.Players.FindByDisplayName(name);
    // Finding the caller as the owner is no conflict, so a player may set the name they already
    // have. A name without an owner passes as well.
    Require(!owner || owner == context.Caller, "The name is already in use.", ErrorCode::NameNotAvailable);
    context.Store.Players.SetDisplayName(context.Caller, name);
}

void SetAvatar(Context& context, std::string_view avatar) {
    // The lower bound is 0, so an avatar, unlike a name, has no minimum length of its own.
    RequireText(avatar, 0, MaxAvatarLength, "The avatar");
    context.Store.Players.SetAvatar(context.Caller, avatar);
}

GetAccountInfoResult GetAccountInfo(Context& context, const GetAccountInfoRequest& request) {
    const PlayerKey owner = Required(context.Store.Players.FindByDisplayName(request.TitleDisplayName),
                                     "User not found.", ErrorCode::AccountNotFound);
    const PlayerRow player = context.Store.Players.Get(owner);
    return {.AccountInfo = {.PlayFabId = player.Id, .TitleDisplayName = player.DisplayName.value_or("")}};
}

EmptyResult UpdateUserTitleDisplayName(Context& context, const UpdateUserTitleDisplayNameRequest& request) {
    SetDisplayName(context, request.DisplayName);
    return {};
}

EmptyResult ChangeNickname(Context& context, const ChangeNicknameArguments& arguments) {
    SetDisplayName(context, arguments.name);
    // Must stay behind `SetDisplayName`, which does the checks; the mirror itself checks nothing.
    MirrorInPublicRecord(context, &PlayerDataPublic::PlayerName, arguments.name);
    return {};
}

EmptyResult UpdateAvatarUrl(Context& context, const UpdateAvatarUrlRequest& request) {
    SetAvatar(context, request.ImageUrl);
    return {};
}

EmptyResult UpdateAvatar(Context& context, const UpdateAvatarArguments& arguments) {
    SetAvatar(context, arguments.avatarID);
    MirrorInPublicRecord(context, &PlayerDataPublic::AvatarID, arguments.avatarID);
    return {};
}

// Upper and lower case both pass and the code is stored as it came. The lambda takes `unsigned
// char` because `std::isalpha` is undefined for negative `char` values.
bool IsCountryCode(std::string_view code) {
    return code.size() == CountryCodeLength &&
           std::ranges::all_of(code, [](unsigned char letter) { return std::isalpha(letter); });
}

SetCountryCodeResult SetCountryCode(Context& context, const SetCountryCodeArguments& arguments) {
    std::string code = arguments.code.value_or("");
    // Without a code, the stored country is used, and failing that the configured default, which
    // is then stored as if the player had sent it.
    if (code.empty()) {
        code = context.Store.Players.Get(context.Caller).Country.value_or(context.Options.DefaultCountry);
        // A fallback that is not two letters ends the call quietly with an empty result and no
        // writes. The same fault in a code that the caller sent is refused further down.
        if (!IsCountryCode(code)) {
            return {};
        }
    }
    Require(IsCountryCode(code), "A country code has two letters.");
    context.Store.Players.SetCountry(context.Caller, code);
    // A negative id leaves the statistic as it was, while 0 is a real value and is written.
    if (arguments.id >= 0) {
        context.Store.Statistics.Set(context.Caller, Statistic::CountryID, arguments.id);
    }
    MirrorInPublicRecord(context, &PlayerDataPublic::CountryCode, code);
    return {.countryCode = code};
}

EmptyResult UpdateStatisticsPlayer(Context& context, const UpdateStatisticsPlayerArguments& arguments) {
    // Checks the name against the fixed list before anything is written, so a client cannot set
    // its own arena score through this function.
    Require(std::ranges::count(ClientStatistics, arguments.statName) > 0, "This statistic cannot be set.");
    Require(arguments.statValue >= 0, "A statistic cannot be negative.");
    context.Store.Statistics.Set(context.Caller, arguments.statName, arguments.statValue);
    return {};
}

/// The game reads nothing of the answer; it meets other players through the leaderboards.
EmptyResult GetOtherPlayers(Context&, const GetOtherPlayersArguments&) {
    return {};
}

} // namespace

// A handler can be reached only once it is registered here. Those with a request type go through
// `AddRequest`, those with an arguments type through `AddFunction`.
void AddProfileRoutes(Routes& routes) {
    routes.AddRequest(GetAccountInfo);
    routes.AddRequest(UpdateUserTitleDisplayName);
    routes.AddRequest(UpdateAvatarUrl);
    routes.AddFunction(ChangeNickname);
    routes.AddFunction(UpdateAvatar);
    routes.AddFunction(SetCountryCode);
    routes.AddFunction(UpdateStatisticsPlayer);
    routes.AddFunction(GetOtherPlayers);
}

} // namespace Quorvex::Server
