/*
 * Fetches the friend list and runs the server functions for friend requests and challenges. The
 * list is a direct request. Each of the others packs its input into an arguments struct and hands
 * it to RunFriendFunction, which waits for its turn, completes the arguments, runs the function
 * and reports the outcome. The public methods for these are plain functions that return the inner
 * task, so ids and callbacks are moved into it and do not depend on the caller's copies.
 */
#include "online/backend/BackendCall.h"

#include "data/PersistentData.h"
#include "protocol/FriendFunctions.h"
#include "protocol/SocialRequests.h"

namespace Quorvex {

using namespace Protocol;
using Engine::Task;

namespace {

// The type of the arguments selects the server function through its FunctionName, so a new friend
// function needs only a struct and a thin wrapper. Everything but the client is taken by value,
// and the client must outlive the task.
template <Function Arguments>
Task<> RunFriendFunction(PlayfabManager& client, Arguments arguments, PlayfabManager::Action onSuccess,
                         PlayfabManager::Action onFailed) {
    BackendCall call(client, std::string(Arguments::FunctionName), Overlay::FullScreen);
    if (!co_await call.Turn()) {
        co_return;
    }
    // Decided at compile time: a struct without a senderName field simply skips this. The name is
    // read after the turn, so a rename that finished during the wait is included.
    if constexpr (requires { arguments.senderName; }) {
        arguments.senderName = PersistentData::Instance->AllPlayerData->PlayerDataPublic->PlayerName;
    }
    // Handles a function that ran but refused the request. The caller's onFailed goes first and
    // the error box follows. Capturing by reference is enough, as onFailed stays in this
    // coroutine's frame until Execute is done.
    const auto onRefused = [&onFailed](const FunctionSuccessResult& result) {
        Notify(onFailed);
        PlayfabManager::FriendSystemError(result.error);
    };
    // The arguments are moved away here, so nothing below may use them.
    if (co_await call.Execute(std::move(arguments), onRefused)) {
        Notify(onSuccess);
    }
}

// Turns the challenge data into JSON text, since the function takes it as one string field. Data
// may be a single challenge or a list. The struct must declare friendPlayFabId before
// challengeData, as designated initializers have to follow the order of declaration.
template <Function Arguments, class Data>
Arguments ChallengeArguments(std::string friendID, const Data& data) {
    return {.friendPlayFabId = std::move(friendID), .challengeData = Base::ToJsonText(data)};
}

} // namespace

Task<> PlayfabManager::GetFriendList(FriendsCallback onSuccess, Action /*onFailed*/) {
    // Names, avatars, statistics and tags have to be asked for explicitly. A caller that needs
    // another profile field must switch it on here first.
    const GetFriendsListRequest request{
        .ExternalPlatformFriends = "Facebook",
        .ProfileConstraints = {.ShowAvatarUrl = true,
                               .ShowDisplayName = true,
                               .ShowStatistics = true,
                               .ShowTags = true},
    };
    BackendCall call(*this);
    if (const auto result = co_await call.Send(request)) {
        Notify(onSuccess, result->Friends);
    }
}

Task<> PlayfabManager::SendFriendRequest(std::string id, Action onSuccess, Action onFailed) {
    return RunFriendFunction(*this, SendFriendRequestArguments{.friendPlayFabId = std::move(id)}, std::move(onSuccess),
                             std::move(onFailed));
}

Task<> PlayfabManager::AcceptFriendRequest(std::string id, Action onSuccess, Action onFailed) {
    return RunFriendFunction(*this, AcceptFriendRequestArguments{.friendPlayFabId = std::move(id)},
                             std::move(onSuccess), std::move(onFailed));
}

Task<> PlayfabManager::DenyFriendRequest(std::string id, Action onSuccess, Action onFailed) {
    return RunFriendFunction(*this, DenyFriendRequestArguments{.friendPlayFabId = std::move(id)}, std::move(onSuccess),
                             std::move(onFailed));
}

Task<> PlayfabManager::SendChallengeRequest(std::string FriendID, ChallengeRequestData data, Action onSuccess,
                                            Action onFailed) {
    // One challenge is sent as a single object, whereas denying and responding pass a list.
    return RunFriendFunction(*this, ChallengeArguments<SendChallengeRequestArguments>(std::move(FriendID), data),
                             std::move(onSuccess), std::move(onFailed));
}

Task<> PlayfabManager::DenyChallengeRequest(std::string FriendID, std::vector<ChallengeRequestData> data,
                                            Action onSuccess, Action onFailed) {
    // The whole list goes into one call, so three challenges are denied together and the outcome
    // is reported once.
    return RunFriendFunction(*this, ChallengeArguments<DenyChallengeRequestArguments>(std::move(FriendID), data),
                             std::move(onSuccess), std::move(onFailed));
}

Task<> PlayfabManager::SendChallengeResponse(std::string FriendID, std::vector<ChallengeRequestData> data,
                                             Action onSuccess, Action onFailed) {
    return RunFriendFunction(*this, ChallengeArguments<SendChallengeResponseArguments>(std::move(FriendID), data),
                             std::move(onSuccess), std::move(onFailed));
}

} // namespace Quorvex
