#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Quorvex::Drive {

/// The game did not do what a script or a test expected of it.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

} // namespace Quorvex::Drive
