/*
 * Holds an image's sprite and paints it in one of four ways: a plain rectangle without a sprite, a
 * glyph for a sprite without a texture, nine slices for one with a border, and otherwise a single
 * picture. A change of sprite marks layout dirty, because the sprite's native size is the image's
 * preferred length.
 */
#include "engine/ui/Image.h"

#include "base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/draw/Brush.h"

namespace Engine {
namespace {

// The smaller scale wins, so that the whole shape fits: a 50 x 50 shape in a 200 x 100 area has
// scales 4 and 2 and becomes 100 x 100, centred.
Rect FitInside(const Rect& area, Vector2 shape) {
    const Vector2 scales = area.Size() / shape;
    const Vector2 size = shape * std::min(scales.x, scales.y);
    return Rect::FromSize(area.Center() - size * 0.5f, size);
}

void PaintIcon(Brush& brush, char32_t icon, const Rect& area, Color color) {
    FontLibrary& fonts = FontLibrary::Current();
    const Glyph glyph = fonts.Find(Font::Icons, icon);
    const float size = std::min(area.Width(), area.Height());
    // The glyph's measures are fractions of the font size, so they are scaled by it to centre the
    // icon.
    brush.DrawGlyph(glyph, area.Center() - Vector2(glyph.Advance / 2.0f, fonts.Middle(Font::Icons)) * size, size,
                    color);
}

void PaintSliced(Brush& brush, const Sprite& sprite, const Rect& area, Color color) {
    const Vector2 low(sprite.Border.Left, sprite.Border.Bottom);
    const Vector2 high(sprite.Border.Right, sprite.Border.Top);
    // A rectangle that is smaller than the frame shrinks it.
    const Vector2 scale = area.Size() / glm::max(area.Size(), low + high);
    // Cuts are positions in the rectangle, parts the matching ones in the texture. With borders of
    // 20 on both sides and a width of 30, the scale is 30 / 40, each border shrinks to 15 and the
    // middle column has no width.
    const std::array<Vector2, 4> cuts{area.Min, area.Min + low * scale, area.Max - high * scale, area.Max};
    const std::array<Vector2, 4> parts{Vector2(0.0f), low / sprite.NativeSize, 1.0f - high / sprite.NativeSize,
                                       Vector2(1.0f)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            brush.DrawPicture(*sprite.Texture, sprite.NativeSize,
                              {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                              {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, color);
        }
    }
}

} // namespace

Image& Image::SetSprite(SpritePtr sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        Layout::MarkDirty(GetObject());
    }
    return *this;
}

Image& Image::SetIcon(std::string_view name) {
    SetSprite(Sprite::FromIcon(name));
    if (!_sprite) {
        // By now the former sprite is gone, so the image paints as it does without one.
        Base::Log::Error("{}: there is no icon named \"{}\"", GetObject().Path(), name);
    }
    return *this;
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRect().SetSize(_sprite->NativeSize);
    }
}

float Image::PreferredLength(int axis) const {
    return _sprite ? _sprite->NativeSize[axis] : 0.0f;
}

void Image::Paint(Brush& brush) const {
    const Rect area = GetRect().LocalRect();
    if (area.IsEmpty() || (!_sprite && HideWhenEmpty) || !brush.Reaches(area)) {
        return;
    }
    if (!_sprite) {
        brush.FillRect(brush.Snap(area), Color);
    } else if (!_sprite->Texture) {
        PaintIcon(brush, _sprite->Icon, area, Color);
    } else if (_sprite->Border.Total() != Vector2()) {
        // A border takes precedence over `PreserveAspect`, which counts only in the last branch.
        PaintSliced(brush, *_sprite, brush.Snap(area), Color);
    } else {
        const Rect place = brush.Snap(PreserveAspect ? FitInside(area, _sprite->NativeSize) : area);
        brush.DrawPicture(*_sprite->Texture, place.Size(), place, {Vector2(0.0f), Vector2(1.0f)}, Color);
    }
}

} // namespace Engine
