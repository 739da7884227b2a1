#pragma once

#include "data/records/Enums.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class Image;
class Object;
} // namespace Engine

namespace Quorvex {

/// Shows a reward's sprite. An icon of the icon font takes the colour of its kind; a drawn picture keeps its own.
void ShowRewardPicture(Engine::Image& image, Engine::SpritePtr sprite, RewardType type);
/// A square image of a coin, a crystal, a bolt and so on.
Engine::Image& BuildRewardPicture(Engine::Object& parent, RewardType type, float size);

} // namespace Quorvex
