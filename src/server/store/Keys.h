#pragma once

#include <cstdint>

namespace Quorvex::Server {

/// An account's row. It is never reused and never leaves the server: players know each other by their random ids.
enum class PlayerKey : std::int64_t {};

/// Milliseconds since 1970, in UTC.
using Timestamp = std::int64_t;

} // namespace Quorvex::Server
