#pragma once

#include <string_view>

namespace Quorvex {

/// What the game does about a push message: it reads the changed records again, and refreshes the list of friends if
/// that is open. A lost message therefore only delays the change.
class PushNotificationFunctions {
public:
    /// Runs the handler with exactly this name, if there is one.
    static void Run(std::string_view function);

    static void ReceiveChallengeRequest();
    static void ReceiveChallengeResponse();
    static void ReceiveFriendRequest();
    static void ReceiveAcceptedFriendRequest() { ReceiveFriendRequest(); }
};

} // namespace Quorvex
