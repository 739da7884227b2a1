#pragma once

#include "engine/ui/Anchor.h"

#include <memory>
#include <string>

namespace Engine {

class Texture;
struct Sprite;

using SpritePtr = std::shared_ptr<const Sprite>;

/// What an `Image` shows: a texture, which may be a render texture, or an icon of the icon font.
struct Sprite {
    /// Null for a null texture.
    static SpritePtr FromTexture(std::shared_ptr<const Engine::Texture> texture, Insets border = {});
    /// White, and sharp at any size. Null for an unknown name.
    static SpritePtr FromIcon(std::string_view name);

    std::shared_ptr<const Engine::Texture> Texture;
    /// A character of the icon font; used when there is no texture.
    char32_t Icon = 0;
    /// In canvas units; for a texture it starts as the size in pixels.
    Vector2 NativeSize;
    /// The frame that keeps its thickness when the image is stretched, in the units of `NativeSize`.
    Insets Border;
};

} // namespace Engine
