#pragma once

#include "app/AppOptions.h"

namespace Quorvex {

/// Plays the game in a window, with sound, until it is closed or the game ends itself.
/// Throws `std::runtime_error`, with one line for the player, when it cannot start.
void PlayInWindow(AppOptions options);

} // namespace Quorvex
