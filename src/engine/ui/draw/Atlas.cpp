/*
 * Packs glyphs and shrunken pictures into one texture, on shelves that fill from left to right and
 * are stacked from the top. Lookups go through two caches, and a miss draws or shrinks the thing,
 * frames it and inserts it. When no shelf has room the atlas is marked full, and the failure is
 * cached too, so it is not tried again until `Clear`. Clearing empties the texture and both
 * caches, after which texture coordinates and cell references handed out earlier must not be used.
 */
#include "engine/ui/draw/Atlas.h"

namespace Engine {
namespace {

constexpr int FirstSide = 1024;
constexpr int UsualSide = 2048;
constexpr int LargestSide = 4096;
constexpr int WhiteSide = 4;
/// Shelf heights are multiples of this, so that things of similar heights share one.
constexpr int ShelfStep = 8;
constexpr int LargestPicture = 256;

/// The mean of the pixels under each new one, weighted by how much of them it covers and by their alpha.
Picture Shrink(const Picture& source, Vector2Int size) {
    // Source pixels per new pixel. Going from 3 pixels to 2 gives 1.5, so the second new pixel
    // covers 1.5 to 3: half of column 1 and all of column 2.
    const Vector2 step = Vector2(source.Width, source.Height) / Vector2(size);
    Picture result(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Rect cover = Rect::FromSize(Vector2(x, y) * step, step);
            const Vector2Int end = glm::min(Vector2Int(glm::ceil(cover.Max)), Vector2Int(source.Width, source.Height));
            Vector4 sum;
            for (int row = static_cast<int>(cover.Min.y); row < end.y; ++row) {
                for (int column = static_cast<int>(cover.Min.x); column < end.x; ++column) {
                    const Vector2 share =
                        cover.Intersection(Rect::FromSize(Vector2(column, row), Vector2(1.0f))).Size();
                    const Vector4 pixel = source.At(column, row);
                    sum += Vector4(Vector3(pixel), 1.0f) * (pixel.a * share.x * share.y);
                }
            }
            // Colour is divided by the summed alpha, so transparent pixels do not tint the edges,
            // while alpha is divided by the covered area. The test avoids dividing by zero. The
            // added half rounds when the value is cut to a byte, and the limit keeps 255.5 from
            // overflowing.
            if (sum.a > 0.0f) {
                const Vector4 mean(Vector3(sum) / sum.a, sum.a / (step.x * step.y));
                result.At(x, y) = glm::min(mean + 0.5f, 255.0f);
            }
        }
    }
    return result;
}

/// Adds a frame of one pixel, which filtering reads in place of the neighbours in the atlas.
Picture Framed(const Picture& picture, bool repeatEdge) {
    // The picture must have at least one pixel, or the clamp below has no valid range. Without
    // `repeatEdge` the frame keeps the value that a new picture starts with.
    Picture framed(picture.Width + 2, picture.Height + 2);
    const Vector2Int last(picture.Width - 1, picture.Height - 1);
    for (int y = 0; y < framed.Height; ++y) {
        for (int x = 0; x < framed.Width; ++x) {
            const Vector2Int wanted(x - 1, y - 1);
            if (const Vector2Int nearest = glm::clamp(wanted, Vector2Int(0), last); repeatEdge || nearest == wanted) {
                framed.At(x, y) = picture.At(nearest.x, nearest.y);
            }
        }
    }
    return framed;
}

} // namespace

Atlas::Atlas() : _texture(Picture(1, 1), {.Mipmaps = false}) {
    Reset(FirstSide);
}

// The middle of the white square, which `Reset` puts in the corner first. At a side of 1024 this
// is 2 / 1024, far enough from the square's edge for filtering to read only white.
Vector2 Atlas::WhiteUv() const {
    return Vector2(WhiteSide / 2.0f) / static_cast<float>(_texture.Width());
}

const Atlas::GlyphCell& Atlas::GlyphOf(const Glyph& glyph, float pixelsPerEm, int phase) {
    // Sizes are counted in halves to make a whole number for the key, so 12.5 becomes 25. Each
    // field needs its own bits: the count must stay below 65536 and the phase below 256, or
    // different glyphs would share a cell.
    const auto halfPixels = static_cast<std::uint64_t>(pixelsPerEm * 2.0f);
    const std::uint64_t key = std::uint64_t{glyph.Index} << 32U | halfPixels << 16U |
                              std::uint64_t{glyph.Thickened} << 15U | static_cast<std::uint64_t>(glyph.Face) << 8U |
                              static_cast<std::uint64_t>(phase);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    if (isNew) {
        const GlyphPicture drawn =
            FontLibrary::Current().Draw(glyph, pixelsPerEm, static_cast<float>(phase) / GlyphPhases);
        const Vector2 size(drawn.Pixels.Width, drawn.Pixels.Height);
        if (const auto uv = drawn.Pixels.Pixels.empty() ? std::nullopt : Insert(Framed(drawn.Pixels, false), 0)) {
            const Vector2 corner(drawn.Offset.x, drawn.Offset.y - drawn.Pixels.Height);
            // The texture coordinates include the frame here, so the box grows by one pixel on
            // each side to match.
            entry->second = {.Box = Rect::FromSize(corner, size).Expanded(1.0f), .Uv = *uv};
        }
    }
    return entry->second;
}

std::optional<Rect> Atlas::PictureOf(const Texture& texture, Vector2 shownPixels) {
    const Vector2 full(texture.Width(), texture.Height());
    const Vector2 scales = glm::max(shownPixels, 1.0f) / full;
    // Each level is smaller than the one before by the square root of two.
    const int level = std::max(static_cast<int>(-2.0f * std::log2(std::max(scales.x, scales.y))), 0);
    const Vector2Int size = glm::max(glm::round(full * std::exp2(static_cast<float>(-level) / 2.0f)), 1.0f);
    if (texture.IsRenderTexture() || std::max(size.x, size.y) > LargestPicture) {
        return std::nullopt;
    }
    const std::shared_ptr<const char>& identity = texture.Identity().Token();
    PictureCell& cell = _pictures[{identity.get(), level}];
    // A changed texture is inserted anew, and its former area stays taken until the next reset.
    if (!cell.Identity || cell.Version != texture.Version()) {
        cell = {identity, texture.Version(), Insert(Framed(Shrink(texture.GetPicture(), size), true), 1)};
    }
    return cell.Uv;
}

void Atlas::Clear(bool tooSmall) {
    const int side = _texture.Width();
    // A side of 1024 doubles at any clear. A side of 2048 grows to 4096 only when `tooSmall` is
    // set, and 4096 is the end.
    Reset(tooSmall || side < UsualSide ? std::min(side * 2, LargestSide) : side);
}

void Atlas::Reset(int side) {
    _texture.Replace(Picture(side, side));
    _shelves.clear();
    _glyphs.clear();
    _pictures.clear();
    _full = false;
    // Must be the first insertion after the shelves are cleared, since `WhiteUv` counts on it
    // lying at the origin.
    Insert(Picture(WhiteSide, WhiteSide, Pixel(255)), 0);
}

std::optional<Rect> Atlas::Insert(const Picture& picture, int inset) {
    Shelf* shelf = ShelfFor({picture.Width, picture.Height});
    if (shelf == nullptr) {
        _full = true;
        return std::nullopt;
    }
    const int left = std::exchange(shelf->Used, shelf->Used + picture.Width);
    _texture.Write(left, shelf->Top, picture);
    const auto side = static_cast<float>(_texture.Width());
    // Rows count downwards from the top, so `Min`, the bottom left, has the larger second
    // coordinate. A 6 by 6 picture at left 4, top 0 with an inset of 1 gives (5, 5) and (9, 1),
    // each over the side.
    return Rect{Vector2(left + inset, shelf->Top + picture.Height - inset) / side,
                Vector2(left + picture.Width - inset, shelf->Top + inset) / side};
}

Atlas::Shelf* Atlas::ShelfFor(Vector2Int size) {
    // Rounds up to a whole step: 8 stays 8 and 9 becomes 16. Only a shelf of exactly this height
    // is used, never a taller one. The pointer returned holds until another shelf is added.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == height && shelf.Used + size.x <= _texture.Width()) {
            return &shelf;
        }
    }
    const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
    if (top + height > _texture.Height() || size.x > _texture.Width()) {
        return nullptr;
    }
    return &_shelves.emplace_back(Shelf{.Top = top, .Height = height});
}

} // namespace Engine
