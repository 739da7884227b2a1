#include "server/accounts/DisplayNames.h"

#include "server/Refusal.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace Quorvex::Server {

namespace {

constexpr utf8proc_int32_t Blank = 0x20;
/// Braille's empty cell, which draws nothing and is no blank.
constexpr utf8proc_int32_t BrailleBlank = 0x2800;
/// Variation selectors choose how the character before them is drawn, as emoji do, and hide nothing.
constexpr utf8proc_int32_t FirstVariationSelector = 0xFE00;
constexpr utf8proc_int32_t LastVariationSelector = 0xFE0F;

const utf8proc_uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

bool IsVisible(utf8proc_int32_t point) {
    if (point >= FirstVariationSelector && point <= LastVariationSelector) {
        return true;
    }
    switch (utf8proc_category(point)) {
    case UTF8PROC_CATEGORY_CC: // Controls,
    case UTF8PROC_CATEGORY_CF: // and formats, which hold the zero-width characters and the direction marks.
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    case UTF8PROC_CATEGORY_CN:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return false;
    case UTF8PROC_CATEGORY_ZS:
        return point == Blank;
    default:
        return point != BrailleBlank && utf8proc_get_property(point)->ignorable == 0;
    }
}

} // namespace

void RequireVisibleName(std::string_view name) {
    for (std::string_view rest = name; !rest.empty();) {
        utf8proc_int32_t point = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(BytesOf(rest), static_cast<utf8proc_ssize_t>(rest.size()), &point);
        Require(length > 0, "The name is not valid text.");
        Require(IsVisible(point), "The name must not hold invisible or direction-changing characters.");
        rest.remove_prefix(static_cast<std::size_t>(length));
    }
}

std::string NameKey(std::string_view name) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(BytesOf(name), static_cast<utf8proc_ssize_t>(name.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                    UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    // Text that cannot be mapped is never a name that was let in; it is kept as it is.
    const std::string_view folded =
        length < 0 ? name : std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::string key;
    for (const char letter : folded) {
        if (letter != ' ' || (!key.empty() && key.back() != ' ')) {
            key += letter;
        }
    }
    if (!key.empty() && key.back() == ' ') {
        key.pop_back();
    }
    return key;
}

} // namespace Quorvex::Server
