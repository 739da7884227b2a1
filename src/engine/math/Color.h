#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as it is written in a style sheet (sRGB), each channel 0..1 or above for a glow; alpha is not
/// premultiplied.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255.0f, static_cast<float>((rgb >> 8U) & 0xFFU) / 255.0f,
                static_cast<float>(rgb & 0xFFU) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBB", with "AA" added unless it is opaque.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Scaled(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(const Color& c) const { return {R + c.R, G + c.G, B + c.B, A + c.A}; }
    constexpr Color operator-(const Color& c) const { return {R - c.R, G - c.G, B - c.B, A - c.A}; }
    constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
};

} // namespace Engine
