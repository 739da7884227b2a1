/*
 * Checks that pictures survive a trip through PNG, that unsound or oversized data yields no
 * picture, and that SVG is drawn at the requested size.
 */
#include "engine/render/Picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

using namespace Engine;

std::string AsPng(const Picture& picture) {
    // The process id keeps test processes running side by side from overwriting one another's
    // file.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("quorvex-picture-{}.png", getpid());
    EXPECT_TRUE(picture.SavePng(file));
    std::ifstream input(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(input), {});
    std::filesystem::remove(file);
    return bytes;
}

TEST(Picture, DecodesWhatIsSoundAndWithinTheLimitOnly) {
    Picture original(40, 20, {1, 2, 3, 255});
    // One odd pixel in a corner, with its own alpha, exposes swapped channels, rows or columns.
    original.At(39, 0) = {200, 100, 50, 128};
    const std::string png = AsPng(original);

    const auto decoded = Picture::Decode(png, 40);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Pixels, original.Pixels);
    EXPECT_FALSE(Picture::Decode(png, 39));
    for (const std::string& bad : {std::string(), png.substr(0, 20), png.substr(0, 50), std::string("<svg/>"),
                                   std::string("\xFF\xD8\xFF\xC0\0\x11\x08\xFF\xF0\xFF\xF0\x03", 12)}) {
        EXPECT_FALSE(Picture::Decode(bad));
    }
}

TEST(Picture, DrawsSvgAtTheSizeAskedFor) {
    const auto picture =
        Picture::FromSvg(R"(<svg width="10" height="10"><rect width="10" height="5" fill="#f00"/></svg>)", 64);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, 64);
    EXPECT_EQ(picture->At(32, 10), Pixel(255, 0, 0, 255));
    // The 10-unit drawing is scaled by 6.4, so the red upper half ends at row 32 and row 50 stays
    // transparent.
    EXPECT_EQ(picture->At(32, 50).a, 0);
}

} // namespace
