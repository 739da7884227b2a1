#pragma once

// Server functions for friends and challenges. The server takes the sender's name and id from the login, and keeps the
// lists of challenges itself, whatever is sent.

#include "protocol/Codec.h"

namespace Quorvex::Protocol {

struct FunctionSuccessResult {
    bool success = false;
    /// A name in run-together words, such as "PlayerNotFound".
    std::string error;
    JSON_FIELDS(success, error)
};

struct SendFriendRequestArguments {
    static constexpr std::string_view FunctionName = "SendFriendRequest";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    std::string senderName;
    JSON_FIELDS(friendPlayFabId, senderName)
};

struct AcceptFriendRequestArguments {
    static constexpr std::string_view FunctionName = "AcceptFriendRequest";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    std::string senderName;
    JSON_FIELDS(friendPlayFabId, senderName)
};

/// Declines or cancels a request, or ends a friendship.
struct DenyFriendRequestArguments {
    static constexpr std::string_view FunctionName = "DenyFriendRequest";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    JSON_FIELDS(friendPlayFabId)
};

struct SendChallengeRequestArguments {
    static constexpr std::string_view FunctionName = "SendChallengeRequest";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    /// The JSON text of a `ChallengeRequestData`.
    std::string challengeData;
    std::string senderName;
    JSON_FIELDS(friendPlayFabId, challengeData, senderName)
};

struct DenyChallengeRequestArguments {
    static constexpr std::string_view FunctionName = "DenyChallengeRequest";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    /// The JSON text of the list that remains.
    std::string challengeData;
    JSON_FIELDS(friendPlayFabId, challengeData)
};

struct SendChallengeResponseArguments {
    static constexpr std::string_view FunctionName = "SendChallengeResponse";
    using Result = FunctionSuccessResult;

    std::string friendPlayFabId;
    /// The JSON text of the list that remains.
    std::string challengeData;
    std::string senderName;
    JSON_FIELDS(friendPlayFabId, challengeData, senderName)
};

} // namespace Quorvex::Protocol
