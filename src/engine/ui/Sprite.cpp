/*
 * Builds shared, read-only sprites from a texture or an icon's name, and gives null when there is
 * nothing to show.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/FontLibrary.h"

namespace Engine {

SpritePtr Sprite::FromTexture(std::shared_ptr<const Engine::Texture> texture, Insets border) {
    if (!texture) {
        return nullptr;
    }
    // Read before the initializer below, which moves `texture` away before it gets to
    // `NativeSize`.
    const Vector2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.Texture = std::move(texture), .NativeSize = size, .Border = border});
}

SpritePtr Sprite::FromIcon(std::string_view name) {
    constexpr float IconSize = 48.0f;
    const char32_t icon = FontLibrary::Current().IconCharacter(name);
    return icon != 0 ? std::make_shared<Sprite>(Sprite{.Icon = icon, .NativeSize = Vector2(IconSize)}) : nullptr;
}

} // namespace Engine
