#pragma once

#include "data/records/ChallengeData.h"

#include <string_view>
#include <vector>

namespace Quorvex {

inline bool IsChallengeFrom(const ChallengeRequestData& request, std::string_view playerID) {
    return request.ChallengePlayer && request.ChallengePlayer->PlayfabID == playerID;
}

/// What stays open once a friend's oldest challenge has been declined or answered.
inline std::vector<ChallengeRequestData> WithoutFirstChallengeFrom(std::vector<ChallengeRequestData> requests,
                                                                   std::string_view playerID) {
    const auto first =
        std::ranges::find_if(requests, [&](const auto& each) { return IsChallengeFrom(each, playerID); });
    if (first != requests.end()) {
        requests.erase(first);
    }
    return requests;
}

} // namespace Quorvex
