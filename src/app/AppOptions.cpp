/*
 * Parses a size by splitting the text at the "x" and holding both sides to one range.
 */
#include "app/AppOptions.h"

#include "base/Text.h"

namespace Quorvex {

std::optional<Vector2Int> ParseSize(std::string_view text) {
    constexpr int shortestSide = 64;
    constexpr int longestSide = 8192;
    const std::vector<std::string> sides = Base::Text::Split(text, 'x');
    if (sides.size() != 2) {
        return std::nullopt;
    }
    // An unreadable side becomes 0, which lies below the range, so the single check below turns
    // away bad numbers and bad sizes alike.
    const Vector2Int size(Base::Text::ParseInt(sides[0]).value_or(0), Base::Text::ParseInt(sides[1]).value_or(0));
    if (size != glm::clamp(size, shortestSide, longestSide)) {
        return std::nullopt;
    }
    return size;
}

} // namespace Quorvex
