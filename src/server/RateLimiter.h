#pragma once

#include "base/DateTime.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Quorvex::Server {

/// Lets each key, such as a player or an address, do a few things at once and then one every so often. It remembers
/// only the keys that have been busy lately, and at most a bounded number of them. Safe from any thread.
class RateLimiter {
public:
    RateLimiter(int burst, TimeSpan interval) : _burst(burst), _interval(interval) {}

    bool Allows(std::string_view key, DateTime now) const;
    /// Counts one use. Refuses, and counts nothing, when `Allows` would be false.
    bool Take(std::string_view key, DateTime now);

private:
    /// When the key's allowance is whole again.
    DateTime FullAt(std::string_view key, DateTime now) const;
    void Forget(DateTime now);

    const int _burst;
    const TimeSpan _interval;
    mutable std::mutex _mutex;
    std::map<std::string, DateTime, std::less<>> _fullAt;
};

} // namespace Quorvex::Server
