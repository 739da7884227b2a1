#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Marks an object that is shown only when the quality preset has asteroids.
class AsteroidsMarker : public Engine::Component {};

} // namespace Quorvex
