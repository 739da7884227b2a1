/*
 * Limits each key with a single time, the moment its allowance is whole again, which every use
 * pushes back by one interval.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace Quorvex::Server {

namespace {

/// Past this, the keys whose allowance is whole are forgotten; if all are still busy, the oldest go first.
constexpr std::size_t MaxKeys = 100'000;

} // namespace

bool RateLimiter::Allows(std::string_view key, DateTime now) const {
    const std::scoped_lock lock(_mutex);
    return FullAt(key, now) - now <= _interval * (_burst - 1);
}

bool RateLimiter::Take(std::string_view key, DateTime now) {
    const std::scoped_lock lock(_mutex);
    const DateTime fullAt = FullAt(key, now);
    // With a burst of 20 and 3 minutes, the limit is 57: twenty uses at once reach 60, and the
    // next must wait 3 minutes.
    if (fullAt - now > _interval * (_burst - 1)) {
        return false;
    }
    if (const auto found = _fullAt.find(key); found != _fullAt.end()) {
        found->second = fullAt + _interval;
    } else {
        // Makes room before the insertion, so the map never exceeds `MaxKeys`.
        Forget(now);
        _fullAt.emplace(key, fullAt + _interval);
    }
    return true;
}

DateTime RateLimiter::FullAt(std::string_view key, DateTime now) const {
    const auto found = _fullAt.find(key);
    // A past time counts as now, so idling never earns more than the burst.
    return found == _fullAt.end() ? now : std::max(found->second, now);
}

void RateLimiter::Forget(DateTime now) {
    if (_fullAt.size() < MaxKeys) {
        return;
    }
    std::erase_if(_fullAt, [now](const auto& entry) { return entry.second <= now; });
    while (_fullAt.size() >= MaxKeys) {
        _fullAt.erase(std::ranges::min_element(_fullAt, {}, [](const auto& entry) { return entry.second; }));
    }
}

} // namespace Quorvex::Server
