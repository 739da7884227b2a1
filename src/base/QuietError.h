#pragma once

#include <string_view>

namespace Base::Log {

/// An error line that ordinary play produces. Subscribers, and so the crash log, hear it like any other error, but
/// standard error shows it only where it shows `Info` lines too.
void QuietError(std::string_view line);

} // namespace Base::Log
