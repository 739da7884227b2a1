#pragma once

#include "server/RateLimiter.h"
#include "server/accounts/LoginThrottle.h"

namespace Quorvex::Server {

/// What the backend remembers, for a while and only in memory, of who has been asking for what: enough to slow
/// password guessing and floods of friend requests.
struct Guards {
    LoginThrottle Logins;
    /// A player adds a few friends at a time; one source, however many accounts it has, not many more.
    RateLimiter FriendRequestsBySender{20, TimeSpan::FromMinutes(3)};
    RateLimiter FriendRequestsBySource{40, TimeSpan::FromMinutes(1)};
};

} // namespace Quorvex::Server
