#pragma once

#include "base/DateTime.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace Quorvex::Server {

/// Slows the guessing of passwords. A try counts against its source and address together, and against its source
/// alone, but never against the address alone: a stranger who guesses at an address cannot keep its owner out, who
/// comes from elsewhere. Unknown addresses count like known ones, so that the answers tell nothing apart. Safe from
/// any thread.
class LoginThrottle {
public:
    bool MayTry(std::string_view source, std::string_view address, DateTime now) const;
    /// Counts a try as wrong until `Succeeded`. Refuses, and counts nothing, when `MayTry` would be false.
    bool Begin(std::string_view source, std::string_view address, DateTime now);
    /// The try was right: the source and address start afresh, and the source alone is charged nothing for it.
    void Succeeded(std::string_view source, std::string_view address);

private:
    struct Tries {
        int Wrong = 0;
        DateTime Last;
    };
    using Ledger = std::map<std::string, Tries, std::less<>>;

    static std::string PairKey(std::string_view source, std::string_view address);
    static bool Allows(const Ledger& ledger, std::string_view key, int freeTries, DateTime now);
    static void Count(Ledger& ledger, std::string_view key, DateTime now);

    mutable std::mutex _mutex;
    Ledger _pairs;
    Ledger _sources;
};

} // namespace Quorvex::Server
