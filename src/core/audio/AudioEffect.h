#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
} // namespace Engine

namespace Quorvex {

/// A one-shot sound at a place in the world: the farther from the main camera, the quieter.
class AudioEffect : public Engine::Component {
public:
    // In world units: full volume up to the first, silence from the second.
    static constexpr float minDistance = 2.0f;
    static constexpr float maxDistance = 25.0f;

    explicit AudioEffect(Engine::AssetReference<Engine::AudioClip> clip = {}, float volume = 1.0f)
        : ClipRef(std::move(clip)), Volume(volume) {}

    void Play();

    /// Set before the first play.
    Engine::AssetReference<Engine::AudioClip> ClipRef;
    /// Plays whenever it is enabled.
    bool PlayOnStart = false;
    float Volume;
    bool IgnoreDistance = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void PlayAt(float volume);

    /// Kept from the first play, so that later ones need not look it up.
    std::shared_ptr<const Engine::AudioClip> _clip;
};

} // namespace Quorvex
