#pragma once

#include "engine/math/Color.h"

namespace Engine {
class Object;
class ParticleSystem;
} // namespace Engine

namespace Quorvex {

/// Adds a flash with a ring and sparks, about `size` canvas units across, which waits for `Play`.
Engine::ParticleSystem& AddSparkle(Engine::Object& object, Engine::Color color, float size);

} // namespace Quorvex
