#pragma once

#include "server/RateLimiter.h"
#include "server/accounts/LoginThrottle.h"

#include <string>
#include <string_view>

namespace Quorvex::Server {

/// What the backend remembers, for a while and only in memory, of who has been asking for what: enough to slow
/// password guessing and floods of friend requests.
struct Guards {
    LoginThrottle Logins;
    /// A player adds a few friends at a time; one source, however many accounts it has, not many more.
    RateLimiter FriendRequestsBySender{20, TimeSpan::FromMinutes(3)};
    RateLimiter FriendRequestsBySource{40, TimeSpan::FromMinutes(1)};
};

/// What the guards count a source as: an IPv6 address as its /64, which one subscriber usually has whole, and any
/// other source as itself.
std::string NetworkOf(std::string_view source);

} // namespace Quorvex::Server
