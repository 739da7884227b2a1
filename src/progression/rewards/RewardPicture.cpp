/*
 * Puts a reward's sprite into an image and picks the colour that suits it, for an existing image
 * or a new one.
 */
#include "progression/rewards/RewardPicture.h"

#include "core/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "progression/rewards/RewardLook.h"
#include "progression/rewards/RewardUI.h"

namespace Quorvex {

void ShowRewardPicture(Engine::Image& image, Engine::SpritePtr sprite, RewardType type) {
    // Has to come before the move, which leaves `sprite` null. White leaves a textured picture
    // unchanged; a missing sprite or one without a texture gets the reward's colour.
    image.Color = sprite && sprite->Texture ? Engine::Color::White() : RewardColor(type);
    image.SetSprite(std::move(sprite));
}

Engine::Image& BuildRewardPicture(Engine::Object& parent, RewardType type, float size) {
    Engine::Image& image = Kit::Icon(parent, {}, size);
    ShowRewardPicture(image, Engine::Assets::Get().LoadNow<const Engine::Sprite>(RewardLook::Of(type).Image), type);
    return image;
}

} // namespace Quorvex
