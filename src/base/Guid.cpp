#include "base/Guid.h"

#include "base/Crypto.h"
#include "base/Random.h"
#include "base/Text.h"

#include <algorithm>
#include <cctype>

namespace Base {
namespace {

constexpr std::size_t GuidBytes = 16;
constexpr std::string_view Pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

std::string FormatGuid(std::string bytes) {
    // The version and variant bits of a random id (RFC 4122).
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = Text::ToHex(bytes);
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        if (Pattern[i] == '-') {
            text.insert(i, 1, '-');
        }
    }
    return text;
}

} // namespace

std::string NewGuid() {
    return FormatGuid(Crypto::RandomBytes(GuidBytes));
}

std::string NewGuid(Random& random) {
    std::string bytes(GuidBytes, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random.Bits()); });
    return FormatGuid(std::move(bytes));
}

bool IsGuid(std::string_view text) {
    return std::ranges::equal(text, Pattern, [](unsigned char found, char wanted) {
        return wanted == '-' ? found == '-' : std::isxdigit(found) != 0;
    });
}

} // namespace Base
