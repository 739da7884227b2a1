#pragma once

#include <string>
#include <string_view>

// Display names, which players tell apart by eye.
namespace Quorvex::Server {

/// Refuses a name with a character that cannot be seen or that turns the direction of the text, such as a zero-width
/// space or a right-to-left override, and a name that is not whole UTF-8.
void RequireVisibleName(std::string_view name);

/// What two names that look alike have in common: NFKC, case-folded, without ignorable characters, and with runs of
/// blanks as one blank and none at either end. Two players never have names of the same key.
std::string NameKey(std::string_view name);

} // namespace Quorvex::Server
