#pragma once

#include "base/Random.h"
#include "base/Vector.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class AudioClip;

/// Adds up the clips that are playing. However many copies of a clip play, together they are little louder than the
/// loudest of them, and a limiter keeps the sum from clipping. `Mix` may run on another thread than the rest.
class Mixer {
public:
    /// Names a playing clip; 0 is none. One that has ended is ignored by every operation.
    using VoiceId = std::uint64_t;

    struct Levels {
        float Volume = 1.0f;
        /// From -1 (left) to 1 (right).
        float Pan = 0.0f;

        bool operator==(const Levels&) const = default;
    };

    /// A sound that would be lost among the others is not started.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, Levels levels, bool loop);
    void SetLevels(VoiceId id, Levels levels);
    void SetPaused(VoiceId id, bool paused);
    /// Fades out, within a few hundredths of a second for an effect and more slowly for a loop.
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id);
    /// The clips that are heard now, music included.
    int Voices();

    /// Fills `output` with the next frames, left and right in turn.
    void Mix(std::span<float> output);

private:
    struct Voice {
        VoiceId Id = 0;
        std::shared_ptr<const AudioClip> Clip;
        Mixer::Levels Levels;
        bool Loop = false;
        bool Paused = false;
        bool Stopping = false;
        bool Ended = false;
        /// In frames of the clip.
        double Position = 0.0;
        double Speed = 1.0;
        /// What each ear hears now; it glides to what `Levels` asks for.
        Base::Vector2 Gain;
    };

    Voice* Find(VoiceId id);
    bool MakeRoomForEffect(const AudioClip& clip, float volume);
    Base::Vector2 TargetGain(const Voice& voice) const;
    void AddVoice(Voice& voice, std::span<float> output) const;
    void Limit(std::span<float> output);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _lastId = 0;
    float _limiterPeak = 0.0f;
    /// Apart from the game's random source, so that a run is the same with and without sound.
    Base::Random _random{1};
};

} // namespace Engine
