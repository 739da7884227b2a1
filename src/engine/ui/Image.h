#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Shows a sprite, multiplied by `Color`; without one, a plain rectangle of that colour. A sprite with a border is
/// sliced.
class Image : public Graphic {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    Image& SetSprite(SpritePtr sprite);
    /// Also for a camera's render texture.
    Image& SetTexture(std::shared_ptr<const Texture> texture) {
        return SetSprite(Sprite::FromTexture(std::move(texture)));
    }
    /// An icon of the icon font. An unknown name is logged as an error.
    Image& SetIcon(std::string_view name);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    float PreferredLength(int axis) const override;
    void Paint(Brush& brush) const override;

    /// Fits the sprite into the rectangle without distorting it. Icons always are.
    bool PreserveAspect = false;
    /// Draws nothing while it has no sprite, for pictures that are still loading.
    bool HideWhenEmpty = false;

private:
    SpritePtr _sprite;
};

} // namespace Engine
