#pragma once

#include "app/AppOptions.h"

#include <functional>

namespace Quorvex {

/// Plays the game in a window, with sound, until it is closed or the game ends itself.
/// Throws `std::runtime_error`, with one line for the player, when it cannot start.
/// `onRunStart`, if given, is called before the first frame of each run.
void PlayInWindow(AppOptions options, const std::function<void()>& onRunStart = {});

} // namespace Quorvex
