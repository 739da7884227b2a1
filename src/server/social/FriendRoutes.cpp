#include "protocol/FriendFunctions.h"
#include "protocol/SocialRequests.h"
#include "server/Guards.h"
#include "server/Routes.h"
#include "server/accounts/Accounts.h"
#include "server/social/Friends.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

/// Friends and sent requests together. Received requests count apart, so that strangers cannot use up this room.
constexpr int MaxFriends = 100;
constexpr int MaxReceivedRequests = 100;

const char* TagOf(Friendship state) {
    switch (state) {
    case Friendship::RequestSent:
        return FriendTag::RequestReceiver;
    case Friendship::RequestReceived:
        return FriendTag::RequestSender;
    case Friendship::Confirmed:
        break;
    }
    return FriendTag::Confirmed;
}

void RequireRoomForFriend(Context& context) {
    FriendTable& friends = context.Store.Friends;
    const int taken =
        friends.Count(context.Caller, Friendship::Confirmed) + friends.Count(context.Caller, Friendship::RequestSent);
    Require(taken < MaxFriends, "FriendListIsFull");
}

/// Each sender, and each source however many accounts it has, may send a few requests at once and then one every so
/// often, so that neither can fill a player's list of received requests.
void TakeFriendRequestAllowance(Context& context) {
    RateLimiter& bySender = context.Guards.FriendRequestsBySender;
    RateLimiter& bySource = context.Guards.FriendRequestsBySource;
    const std::string sender = fmt::format("{}", static_cast<std::int64_t>(context.Caller));
    const std::string source = NetworkOf(context.Source);
    Require(bySender.Allows(sender, context.Now) && bySource.Allows(source, context.Now), "TooManyFriendRequests");
    bySender.Take(sender, context.Now);
    bySource.Take(source, context.Now);
}

GetFriendsListResult GetFriendsList(Context& context, const GetFriendsListRequest& request) {
    GetFriendsListResult result;
    for (const FriendRow& row : context.Store.Friends.All(context.Caller)) {
        const PlayerRow player = context.Store.Players.Get(row.Friend);
        FriendInfo entry{.FriendPlayFabId = player.Id,
                         .TitleDisplayName = player.DisplayName.value_or(""),
                         .Tags = {TagOf(row.State)},
                         .Profile = ProfileOf(context.Store, player, request.ProfileConstraints)};
        if (context.Store.Friends.CountChallenges(context.Caller, row.Friend) > 0) {
            entry.Tags.emplace_back(FriendTag::Challenged);
        }
        result.Friends.push_back(std::move(entry));
    }
    return result;
}

FunctionSuccessResult SendFriendRequest(Context& context, const SendFriendRequestArguments& arguments) {
    FriendTable& friends = context.Store.Friends;
    const PlayerKey other = FindOtherPlayer(context, arguments.friendPlayFabId);
    const std::optional<Friendship> state = friends.Find(context.Caller, other);
    Require(state != Friendship::Confirmed, "AlreadyFriends");
    Require(!state, "RequestAlreadyPending");
    RequireRoomForFriend(context);
    if (friends.Count(other, Friendship::RequestReceived) >= MaxReceivedRequests) {
        // A full list gives way to the sender only at the cost of a younger account's request, so that accounts
        // made for a flood cannot keep out those who were there before them.
        const std::optional<PlayerKey> youngest = friends.YoungestRequester(other);
        Require(youngest && *youngest > context.Caller, "PlayerHasTooManyRequests");
        friends.Remove(other, *youngest);
    }
    TakeFriendRequestAllowance(context);

    friends.Set(context.Caller, other, Friendship::RequestSent);
    friends.Set(other, context.Caller, Friendship::RequestReceived);
    context.Store.Push.Add(other, PushFunction::ReceiveFriendRequest);
    return {};
}

FunctionSuccessResult AcceptFriendRequest(Context& context, const AcceptFriendRequestArguments& arguments) {
    FriendTable& friends = context.Store.Friends;
    const PlayerKey other = FindOtherPlayer(context, arguments.friendPlayFabId);
    Require(friends.Find(context.Caller, other) == Friendship::RequestReceived, "RequestNotFound");
    RequireRoomForFriend(context);

    friends.Set(context.Caller, other, Friendship::Confirmed);
    friends.Set(other, context.Caller, Friendship::Confirmed);
    context.Store.Push.Add(other, PushFunction::ReceiveAcceptedFriendRequest);
    return {};
}

/// Has the receiver's game read its list again, or it would offer these challenges once the two are friends anew.
void AnnounceLostChallenges(Context& context, PlayerKey sender, PlayerKey receiver) {
    if (context.Store.Friends.CountChallenges(sender, receiver) > 0) {
        context.Store.Push.Add(receiver, PushFunction::ReceiveChallengeRequest);
    }
}

FunctionSuccessResult DenyFriendRequest(Context& context, const DenyFriendRequestArguments& arguments) {
    const PlayerKey other = FindOtherPlayer(context, arguments.friendPlayFabId);
    Require(context.Store.Friends.Find(context.Caller, other).has_value(), "FriendNotFound");
    AnnounceLostChallenges(context, context.Caller, other);
    AnnounceLostChallenges(context, other, context.Caller);
    context.Store.Friends.Remove(context.Caller, other);
    return {};
}

} // namespace

void AddFriendRoutes(Routes& routes) {
    routes.AddRequest(GetFriendsList);
    routes.AddFunction(SendFriendRequest);
    routes.AddFunction(AcceptFriendRequest);
    routes.AddFunction(DenyFriendRequest);
}

} // namespace Quorvex::Server
