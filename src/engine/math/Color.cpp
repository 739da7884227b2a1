/*
 * Converts colours to and from hex text, eight bits to a channel.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // "#38D6FF80" gives the colour 38D6FF and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Hex(value >> 8U, static_cast<float>(value & 0xFFU) / 255.0f) : Hex(value);
}

std::string Color::ToHex() const {
    // A glow above 1 is written as FF and so is lost.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.0f); };
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
    return A >= 1.0f ? rgb : fmt::format("{}{:02X}", rgb, byte(A));
}

} // namespace Engine
