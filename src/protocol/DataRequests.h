#pragma once

// The player's saved texts and the server's clock.

#include "protocol/Codec.h"

#include <map>
#include <vector>

namespace Quorvex::Protocol {

struct UpdateUserDataRequest {
    static constexpr std::string_view RequestName = "UpdateUserData";
    using Result = EmptyResult;

    /// By `UserDataKey`; an absent value removes its key.
    std::map<std::string, std::optional<std::string>> Data;
    JSON_FIELDS(Data)
};

struct GetUserDataResult {
    std::map<std::string, std::string> Data;
    JSON_FIELDS(Data)
};

struct GetUserDataRequest {
    static constexpr std::string_view RequestName = "GetUserData";
    using Result = GetUserDataResult;

    /// Empty for all of them.
    std::vector<std::string> Keys;
    JSON_FIELDS(Keys)
};

struct GetTimeResult {
    DateTime Time;
    JSON_FIELDS(Time)
};

struct GetTimeRequest {
    static constexpr std::string_view RequestName = "GetTime";
    using Result = GetTimeResult;
    JSON_FIELDS()
};

} // namespace Quorvex::Protocol
