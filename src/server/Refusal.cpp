/*
 * Checks a client's text and throws a `Refusal` that names the broken rule.
 */
#include "server/Refusal.h"

#include "base/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvex::Server {

void RequireText(std::string_view text, std::size_t minLength, std::size_t maxLength, std::string_view what) {
    const std::size_t length = Base::Utf8::Length(text);
    if (length < minLength || length > maxLength) {
        throw Refusal(fmt::format("{} must have {} to {} characters.", what, minLength, maxLength));
    }
    // Bytes are compared unsigned: as signed values, those of multi-byte characters would be
    // negative and pass for control characters.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; })) {
        throw Refusal(fmt::format("{} must not hold control characters.", what));
    }
}

} // namespace Quorvex::Server
