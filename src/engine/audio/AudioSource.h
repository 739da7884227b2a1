#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class AudioClip;

/// Plays one clip, such as music or an engine's hum, and any number of one-shot effects. It is heard through the
/// `Mixer` service; without one it is silent and the game goes on just the same. Its clip stops when it is disabled.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    /// From 0 to 1. A change is heard at once.
    float Volume = 1.0f;
    bool Loop = false;
    /// Fades evenly between the two distances from the `AudioListener`, and comes from its side.
    bool Spatial = false;
    float MinDistance = 2.0f;
    float MaxDistance = 25.0f;

    /// Starts `Clip` from its beginning.
    void Play();
    void Stop();
    void Pause();
    /// Goes on after `Pause`; otherwise does nothing.
    void Resume();
    /// Started, and neither paused nor stopped since. What the sound card does never shows here.
    bool IsPlaying() const { return _playback.Started && !_playback.Paused; }

    /// Plays to its end at `Volume` times `volumeScale`, whatever becomes of this source. A null clip is ignored.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

    /// Raised with the volume at the listener whenever any source starts a clip, whether or not there is a mixer.
    static Event<const AudioClip&, float>& OnAnyPlayed();

private:
    /// A copy of a source starts out silent.
    struct Playback {
        Playback() = default;
        Playback(const Playback&) {}

        std::uint64_t Voice = 0;
        bool Started = false;
        bool Paused = false;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    std::uint64_t StartVoice(const std::shared_ptr<const AudioClip>& clip, float volumeScale, bool loop);
    void SetPaused(bool paused);

    Playback _playback;
};

} // namespace Engine
