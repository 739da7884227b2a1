/*
 * Remembers ticket hashes with the time they were added, and forgets them by age or all at once
 * when full.
 */
#include "server/TicketCache.h"

namespace Quorvex::Server {

// One added at 1,000 is held up to 60,999; a clock set back before 1,000 also makes it unknown.
bool TicketCache::Holds(const std::string& hash, Timestamp now) const {
    const auto found = _found.find(hash);
    return found != _found.end() && now - found->second < KeptMilliseconds && now >= found->second;
}

void TicketCache::Add(std::string hash, Timestamp now) {
    if (_found.size() >= Capacity) {
        _found.clear();
    }
    _found.insert_or_assign(std::move(hash), now);
}

} // namespace Quorvex::Server
