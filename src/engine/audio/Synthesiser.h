#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundRecipe.h"

namespace Engine {

/// Throws `std::runtime_error`, saying what is wrong, for a recipe that cannot be played.
void CheckRecipe(const SoundRecipe& recipe);

/// The same samples every time. Safe on any thread; a minute of music takes about a second.
Sound Synthesise(const SoundRecipe& recipe);

} // namespace Engine
