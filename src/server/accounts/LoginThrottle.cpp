#include "server/accounts/LoginThrottle.h"

#include <algorithm>

namespace Quorvex::Server {

namespace {

/// Wrong passwords for one address from one source, and from one source in all, before the waits begin.
constexpr int FreeTriesOfPair = 5;
constexpr int FreeTriesOfSource = 20;
/// The wait doubles from a second up to about a minute.
constexpr int MaxWaitDoublings = 6;
/// A source and address that have been quiet for this long start afresh.
constexpr TimeSpan ForgetAfter = TimeSpan::FromHours(1);
/// Past this, quiet entries are forgotten first, and then the oldest.
constexpr std::size_t MaxEntries = 100'000;

TimeSpan WaitAfter(int wrong, int freeTries) {
    if (wrong < freeTries) {
        return {};
    }
    return TimeSpan::FromSeconds(1 << std::min(wrong - freeTries, MaxWaitDoublings));
}

} // namespace

bool LoginThrottle::MayTry(std::string_view source, std::string_view address, DateTime now) const {
    const std::scoped_lock lock(_mutex);
    return Allows(_pairs, PairKey(source, address), FreeTriesOfPair, now) &&
           Allows(_sources, source, FreeTriesOfSource, now);
}

bool LoginThrottle::Begin(std::string_view source, std::string_view address, DateTime now) {
    const std::scoped_lock lock(_mutex);
    const std::string pair = PairKey(source, address);
    if (!Allows(_pairs, pair, FreeTriesOfPair, now) || !Allows(_sources, source, FreeTriesOfSource, now)) {
        return false;
    }
    Count(_pairs, pair, now);
    Count(_sources, source, now);
    return true;
}

void LoginThrottle::Succeeded(std::string_view source, std::string_view address) {
    const std::scoped_lock lock(_mutex);
    _pairs.erase(PairKey(source, address));
    if (const auto found = _sources.find(source); found != _sources.end() && --found->second.Wrong <= 0) {
        _sources.erase(found);
    }
}

std::string LoginThrottle::PairKey(std::string_view source, std::string_view address) {
    // An address has no line break, so no two pairs share a key.
    std::string key(source);
    key += '\n';
    key += address;
    return key;
}

bool LoginThrottle::Allows(const Ledger& ledger, std::string_view key, int freeTries, DateTime now) {
    const auto found = ledger.find(key);
    if (found == ledger.end() || now - found->second.Last >= ForgetAfter) {
        return true;
    }
    return now >= found->second.Last + WaitAfter(found->second.Wrong, freeTries);
}

void LoginThrottle::Count(Ledger& ledger, std::string_view key, DateTime now) {
    auto found = ledger.find(key);
    if (found == ledger.end()) {
        if (ledger.size() >= MaxEntries) {
            std::erase_if(ledger, [now](const auto& entry) { return now - entry.second.Last >= ForgetAfter; });
        }
        if (ledger.size() >= MaxEntries) {
            ledger.erase(std::ranges::min_element(ledger, {}, [](const auto& entry) { return entry.second.Last; }));
        }
        found = ledger.emplace(key, Tries{}).first;
    } else if (now - found->second.Last >= ForgetAfter) {
        found->second.Wrong = 0;
    }
    ++found->second.Wrong;
    found->second.Last = now;
}

} // namespace Quorvex::Server
