#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Marks a row that shows one of a ship's figures, such as its health or its damage per second. The panel that holds
/// such rows is read while the player weighs a change, so nothing laid over the screen may hide it.
class StatFigure : public Engine::Component {};

} // namespace Quorvex
