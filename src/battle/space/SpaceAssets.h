#pragma once

#include "engine/scene/Template.h"

namespace Quorvex {

/// What the id of a planet, a sun or an asteroid loads. That of a sky loads a `const Engine::SkyLook`.
using SpaceModel = Engine::Template<Engine::Object>;

/// Has content/space loaded with the game's content, and makes its models known as assets.
void RegisterSpaceAssets();

} // namespace Quorvex
