#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontLibrary.h"

#include <map>
#include <unordered_map>

namespace Engine {

/// The one texture that shapes, letters and small pictures are drawn from. Things are put in when they are first asked
/// for, at about the size at which they are shown, and stay until it is full and starts afresh.
class Atlas {
public:
    /// A glyph can start at this many places within a pixel.
    static constexpr int GlyphPhases = 3;

    struct GlyphCell {
        /// From the pen, in pixels; empty for a space.
        Rect Box;
        /// The texture coordinates of the box's `Min` and `Max`.
        Rect Uv;
    };

    Atlas();

    const Texture& GetTexture() const { return _texture; }
    Vector2 WhiteUv() const;
    /// `pixelsPerEm` is a multiple of a half.
    const GlyphCell& GlyphOf(const Glyph& glyph, float pixelsPerEm, int phase);
    /// The texture coordinates of its bottom left and top right corners; nothing if it is better drawn by itself.
    std::optional<Rect> PictureOf(const Texture& texture, Vector2 shownPixels);

    /// Something has been left out since it was last cleared.
    bool IsFull() const { return _full; }
    /// Also makes it larger while it is small, or when what one frame shows has not fitted.
    void Clear(bool tooSmall);

private:
    struct PictureCell {
        /// Keeps the key's address from being reused.
        std::shared_ptr<const char> Identity;
        std::uint32_t Version = 0;
        std::optional<Rect> Uv;
    };

    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    void Reset(int side);
    /// The texture coordinates of the picture without a frame of `inset` pixels.
    std::optional<Rect> Insert(const Picture& picture, int inset);
    Shelf* ShelfFor(Vector2Int size);

    Texture _texture;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, GlyphCell> _glyphs;
    std::map<std::pair<const void*, int>, PictureCell> _pictures;
    bool _full = false;
};

} // namespace Engine
