#pragma once

#include "engine/audio/AudioSource.h"

namespace Quorvex {

/// The place of a beam weapon's looping sound. It is silent: it does away with its player and plays nothing.
class AudioEffectLoop : public Engine::Component {
public:
    static constexpr float maxDistance = 25.0f;

    explicit AudioEffectLoop(Engine::AudioSource* source = nullptr) : _source(source) {}

    void Play() {}
    void Stop() {}

    std::shared_ptr<const Engine::AudioClip> Clip;
    bool PlayOnStart = false;
    float Volume = 1.0f;

private:
    void OnEnable() override {
        if (_source) {
            _source->DestroyComponent();
        }
    }

    Engine::Ref<Engine::AudioSource> _source;
};

} // namespace Quorvex
