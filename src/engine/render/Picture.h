#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Red, green, blue and alpha, a byte each.
using Pixel = glm::u8vec4;

/// Pixels in memory, row by row from the top, with straight (not premultiplied) alpha.
struct Picture {
    /// The longest side that decoding accepts unless told otherwise.
    static constexpr int DefaultMaxSide = 4096;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel(0));

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    /// Decodes PNG or JPEG bytes, which may come from anyone: the size is checked before anything is allocated.
    /// Empty, with a line in the log, when they are damaged, of another kind or larger than `maxSide`.
    static std::optional<Picture> Decode(std::string_view bytes, int maxSide = DefaultMaxSide);
    /// Draws one of our own SVG documents so that it fits a square of `side` pixels; 0 takes the document's size.
    static std::optional<Picture> FromSvg(std::string_view document, int side = 0);
    /// Reads a PNG, JPEG or SVG file; `svgSide` is as for `FromSvg`.
    static std::optional<Picture> Load(const std::filesystem::path& file, int svgSide = 0);

    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
    /// `quality` is from 0 to 100. Empty when that fails.
    std::string EncodeJpeg(int quality) const;
};

} // namespace Engine
