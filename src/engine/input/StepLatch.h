#pragma once

#include "engine/scene/Ref.h"

#include <functional>

namespace Engine {

/// Holds what the player asked for until the next physics step, and does it just before that step: at the time of the
/// last step, and with everything where the steps left it rather than where the last frame showed it. So a tap does the
/// same at any frame rate, and a frame without a step passes it on to the next one. While the game is paused it waits.
///
///     void Ship::Button_Fire() {
///         AtNextStep(this, [this] { Fire(); });
///     }
///
/// The work is dropped if `owner` is gone by then. Asked for within a step, it is done at once.
void AtNextStep(Ref<const Entity> owner, std::function<void()> work);

} // namespace Engine
