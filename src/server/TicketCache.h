#pragma once

#include "server/store/Keys.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Quorvex::Server {

/// The tickets lately found good, by their hashes, so that looking at a request's head seldom needs the database. A
/// ticket stays for a minute, even if it ends meanwhile: the request is then refused where it is handled in full.
class TicketCache {
public:
    bool Holds(const std::string& hash, Timestamp now) const;
    void Add(std::string hash, Timestamp now);

private:
    static constexpr Timestamp KeptMilliseconds = 60'000;
    static constexpr std::size_t Capacity = 4096;

    /// When each was found good.
    std::unordered_map<std::string, Timestamp> _found;
};

} // namespace Quorvex::Server
