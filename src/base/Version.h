#pragma once

#include <string_view>

namespace Base {

/// The project's version, such as "1.4.0".
std::string_view Version();

} // namespace Base
