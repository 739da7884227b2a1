/*
 * Keeps a texture's picture in memory and notes for each row the version that last changed it.
 * `Write` and `Replace` raise the version, and `RowsChangedSince` turns these notes into one span
 * of rows.
 */
#include "engine/render/Texture.h"

namespace Engine {
namespace {

std::shared_ptr<Texture> Wrap(std::optional<Picture> picture) {
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

// The empty pixel list is what marks a render texture.
Picture WithoutPixels(int width, int height) {
    Picture picture;
    picture.Width = std::max(width, 1);
    picture.Height = std::max(height, 1);
    return picture;
}

} // namespace

Texture::Texture(Picture picture, TextureOptions options) : _options(options) {
    Replace(std::move(picture));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file, int svgSide) {
    return Wrap(Picture::Load(file, svgSide));
}

std::shared_ptr<Texture> Texture::FromSvg(std::string_view document, int side) {
    return Wrap(Picture::FromSvg(document, side));
}

void Texture::Write(int x, int y, const Picture& patch) {
    const int left = std::max(x, 0);
    const int right = std::min(x + patch.Width, Width());
    if (IsRenderTexture() || left >= right) {
        return;
    }
    ++_version;
    for (int row = std::max(y, 0); row < std::min(y + patch.Height, Height()); ++row) {
        // A patch 5 wide at x = -2 fills columns 0 to 2, read from its column 2 on.
        std::copy_n(&patch.At(left - x, row - y), right - left, &_picture.At(left, row));
        _rowVersions[row] = _version;
    }
}

void Texture::Replace(Picture picture) {
    // A picture without a size becomes one clear pixel, so `Width` and `Height` are at least 1.
    _picture = picture.Width > 0 && picture.Height > 0 ? std::move(picture) : Picture(1, 1);
    _rowVersions.assign(Height(), ++_version);
}

std::pair<int, int> Texture::RowsChangedSince(std::uint32_t version) const {
    int first = 0;
    int end = Height();
    while (first < end && _rowVersions[first] <= version) {
        ++first;
    }
    while (end > first && _rowVersions[end - 1] <= version) {
        --end;
    }
    // Unchanged rows in between are included: changes in 2 and 7 give {2, 8}. Without changes both
    // are `Height()`.
    return {first, end};
}

RenderTexture::RenderTexture(int width, int height) : Texture(WithoutPixels(width, height), {.Mipmaps = false}) {}

} // namespace Engine
