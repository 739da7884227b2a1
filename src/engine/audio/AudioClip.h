#pragma once

#include "engine/audio/Sound.h"
#include "engine/audio/SoundRecipe.h"

#include <atomic>
#include <future>
#include <string>

namespace Engine {

/// A sound or a piece of music. Having one costs nothing: it is synthesised, on a thread of its own, only when it is
/// about to be heard. The recipes are in content/sounds/.
class AudioClip {
public:
    AudioClip(std::string name, SoundRecipe recipe);

    const std::string& Name() const { return _name; }
    const SoundRecipe& Recipe() const { return _recipe; }

    /// Starts the synthesis unless it has been started. Main thread only.
    void Prepare() const;
    void WaitUntilReady() const;
    /// Null until the synthesis is done. Safe from any thread.
    const Sound* Samples() const { return _ready ? &_sound : nullptr; }

private:
    std::string _name;
    SoundRecipe _recipe;
    mutable Sound _sound;
    mutable std::atomic<bool> _ready = false;
    /// Last, because its destructor waits for the thread that writes the others.
    mutable std::future<void> _synthesis;
};

} // namespace Engine
