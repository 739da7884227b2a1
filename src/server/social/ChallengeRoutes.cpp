/*
 * Lets confirmed friends challenge each other and answer. A challenge is stored under its sender
 * and receiver, and a push message tells the receiver's game about it. Denying or answering
 * removes the oldest challenge of that pair, and only an answer is announced to the challenger.
 * Each handler first resolves the other player through `FindOtherPlayer`, and a failed `Require`
 * ends it before the steps that follow.
 */
#include "protocol/FriendFunctions.h"
#include "server/Routes.h"
#include "server/functions/StoredRecord.h"
#include "server/social/Friends.h"

namespace Quorvex::Server {

using namespace Protocol;

namespace {

constexpr int MaxChallengesFromOneFriend = 3;
constexpr int MaxChallengesToOnePlayer = 30;

/// Whether the fleet can be fought is for the receiver's game to judge; here it only has to be readable and small.
ChallengeRequestData ReadTerms(std::string_view text) {
    try {
        auto terms = ReadRecord<ChallengeRequestData>(text);
        Require(terms.ChallengePlayer && terms.ResearchBudget >= 0 && terms.ShipsBudget >= 0,
                "The terms are incomplete.");
        RequireBounded(*terms.ChallengePlayer);
        return terms;
    } catch (const Refusal&) {
        // Whatever was refused above, be it the parsing, the missing parts or the bounds, reaches
        // the client under this one code.
        throw Refusal("InvalidChallenge");
    }
}

FunctionSuccessResult SendChallengeRequest(Context& context, const SendChallengeRequestArguments& arguments) {
    FriendTable& friends = context.Store.Friends;
    const PlayerKey other = FindOtherPlayer(context, arguments.friendPlayFabId);
    Require(friends.Find(context.Caller, other) == Friendship::Confirmed, "NotFriends");
    // Counts what is waiting before the new one is added: with two from this friend a third goes
    // through, and with three it is refused.
    Require(friends.CountChallenges(context.Caller, other) < MaxChallengesFromOneFriend &&
                friends.CountChallengesTo(other) < MaxChallengesToOnePlayer,
            "TooManyChallenges");

    const ChallengeRequestData terms = ReadTerms(arguments.challengeData);
    const PlayerRow sender = context.Store.Players.Get(context.Caller);
    // The id and name come from the sender's own row and overwrite what the client sent, so a
    // challenge cannot carry another player's name. A player without a display name is sent as an
    // empty one.
    terms.ChallengePlayer->PlayfabID = sender.Id;
    terms.ChallengePlayer->PlayerName = sender.DisplayName.value_or("");
    friends.AddChallenge(context.Caller, other, Base::ToJsonText(terms));
    context.Store.Push.Add(other, PushFunction::ReceiveChallengeRequest);
    return {};
}

/// Succeeds when the challenge is gone already, so that the caller's own list can let go of it.
FunctionSuccessResult DenyChallengeRequest(Context& context, const DenyChallengeRequestArguments& arguments) {
    // The friend is the sender here and the caller the receiver, the reverse of the order in
    // `SendChallengeRequest`.
    context.Store.Friends.RemoveOldestChallenge(FindOtherPlayer(context, arguments.friendPlayFabId), context.Caller);
    return {};
}

FunctionSuccessResult SendChallengeResponse(Context& context, const SendChallengeResponseArguments& arguments) {
    const PlayerKey challenger = FindOtherPlayer(context, arguments.friendPlayFabId);
    // The removal is also the check: the challenger hears of an answer only if a challenge was
    // there to be taken, and a repeated answer cannot use the same one twice.
    Require(context.Store.Friends.RemoveOldestChallenge(challenger, context.Caller), "ChallengeNotFound");
    context.Store.Push.Add(challenger, PushFunction::ReceiveChallengeResponse);
    return {};
}

} // namespace

void AddChallengeRoutes(Routes& routes) {
    routes.AddFunction(SendChallengeRequest);
    routes.AddFunction(DenyChallengeRequest);
    routes.AddFunction(SendChallengeResponse);
}

} // namespace Quorvex::Server
