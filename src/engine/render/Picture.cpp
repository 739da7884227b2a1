/*
 * Turns PNG, JPEG and SVG bytes into RGBA pictures, and pictures into PNG or JPEG, by way of
 * SDL_image. For PNG and JPEG the size is first read from the header bytes, so a picture over the
 * limit is refused before a decoder runs. Decoding ends in `Take`, which owns the decoded surface
 * and copies it into packed rows. Saving goes through `View`, a surface laid over the picture's
 * own pixels.
 */
#include "engine/render/Picture.h"

#include "base/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Size = glm::u32vec2;

// Reads in place, so `bytes` must outlive the stream. SDL gives null for empty input.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (char byte : bytes.substr(offset, length)) {
        // The cast stops a signed char such as 0xFF from filling the upper bits with ones. Bytes
        // 01 02 give 1 * 256 + 2 = 258.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

std::optional<Size> PngSize(std::string_view bytes) {
    // The explicit length keeps the zero bytes, at which a plain literal would end. Width and
    // height follow these 16 bytes, four bytes each.
    constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    if (!bytes.starts_with(Start) || bytes.size() < Start.size() + 8) {
        return std::nullopt;
    }
    return Size(BigEndian(bytes, Start.size(), 4), BigEndian(bytes, Start.size() + 4, 4));
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    // C4, C8 and CC lie among the frame markers but do not start a frame.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Size> JpegSize(std::string_view bytes) {
    constexpr std::size_t FrameHeaderLength = 9;
    if (!bytes.starts_with("\xFF\xD8")) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + FrameHeaderLength <= bytes.size() && bytes[at] == '\xFF') {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (IsJpegFrameMarker(marker)) {
            // In a frame header the height comes before the width, after the marker, a two-byte
            // length and one byte of precision.
            return Size(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        }
        // Markers without a length would let the decoder find another frame than the one measured here.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) {
            break;
        }
        // A second FF is padding and is stepped over singly. Otherwise the length counts its own
        // two bytes but not the marker: FF E0 00 10 moves on by 2 + 16 = 18.
        at += marker == 0xFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// Takes ownership of `decoded`; null is logged as a failure.
std::optional<Picture> Take(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        Base::Log::Warning("Cannot decode a picture: {}", SDL_GetError());
        return std::nullopt;
    }
    Picture picture(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // SDL may pad its rows, so the source advances by `pitch` while the picture's rows stay
    // packed.
    for (int y = 0; y < picture.Height; ++y, row += rgba->pitch) {
        std::memcpy(&picture.At(0, y), row, picture.Width * sizeof(Pixel));
    }
    return picture;
}

/// Shares the picture's pixels.
Surface View(const Picture& picture) {
    constexpr int BitsPerPixel = 32;
    const int pitch = picture.Width * static_cast<int>(sizeof(Pixel));
    // SDL does not free pixels handed over like this, and the picture must outlive the surface.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels.data()), picture.Width, picture.Height,
                                               BitsPerPixel, pitch, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace

Picture::Picture(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Picture> Picture::Decode(std::string_view bytes, int maxSide) {
    const std::optional<Size> pngSize = PngSize(bytes);
    const std::optional<Size> size = pngSize ? pngSize : JpegSize(bytes);
    if (!size) {
        Base::Log::Warning("Cannot decode a picture: it is neither PNG nor JPEG");
        return std::nullopt;
    }
    if (std::max(size->x, size->y) > static_cast<std::uint32_t>(maxSide)) {
        Base::Log::Warning("A picture of {} x {} pixels is over the limit of {}", size->x, size->y, maxSide);
        return std::nullopt;
    }
    const Stream stream = Open(bytes);
    // The decoder is chosen by the header that was measured, so the size checked above belongs to
    // the format being decoded.
    return Take(pngSize ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::optional<Picture> Picture::FromSvg(std::string_view document, int side) {
    const Stream stream = Open(document);
    side = std::clamp(side, 0, DefaultMaxSide);
    return Take(stream ? IMG_LoadSizedSVG_RW(stream.get(), side, side) : nullptr);
}

std::optional<Picture> Picture::Load(const std::filesystem::path& file, int svgSide) {
    std::error_code error;
    std::ifstream input(file, std::ios::binary);
    // Opening a directory as a stream can succeed on some platforms, hence the second test; with
    // `error` it does not throw.
    if (!input || !std::filesystem::is_regular_file(file, error)) {
        Base::Log::Warning("Cannot read the picture {}", file.string());
        return std::nullopt;
    }
    const std::string bytes(std::istreambuf_iterator<char>(input), {});
    return file.extension() == ".svg" ? FromSvg(bytes, svgSide) : Decode(bytes);
}

bool Picture::SavePng(const std::filesystem::path& file) const {
    const Surface surface = View(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::string Picture::EncodeJpeg(int quality) const {
    constexpr std::size_t RoomForHeaders = 4096;
    // The memory stream cannot grow, so the room is set beforehand: 100 x 100 pixels get 2 * 10000
    // * 4 + 4096 = 84096 bytes.
    std::string bytes(2 * Pixels.size() * sizeof(Pixel) + RoomForHeaders, '\0');
    const Surface surface = View(*this);
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SaveJPG_RW(surface.get(), stream.get(), 0, quality) != 0) {
        Base::Log::Warning("Cannot encode a picture: {}", SDL_GetError());
        return {};
    }
    // The stream was left open by the encoder, so its position still tells how many bytes were
    // written.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace Engine
