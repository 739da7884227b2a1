#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Marks a camera that is meant for taking pictures.
class ScreenshotCamera : public Engine::Component {};

} // namespace Quorvex
