#include "engine/audio/AudioClip.h"

#include "engine/audio/Synthesiser.h"

namespace Engine {

AudioClip::AudioClip(std::string name, SoundRecipe recipe) : _name(std::move(name)), _recipe(std::move(recipe)) {
    CheckRecipe(_recipe);
}

void AudioClip::Prepare() const {
    if (_synthesis.valid()) {
        return;
    }
    // Not a job of the world: when a sound is ready must never change what happens in the game.
    _synthesis = std::async(std::launch::async, [this] {
        _sound = Synthesise(_recipe);
        _ready = true;
    });
}

void AudioClip::WaitUntilReady() const {
    Prepare();
    _synthesis.wait();
}

} // namespace Engine
