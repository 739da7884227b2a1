/*
 * Sums the playing voices into an interleaved stereo buffer and limits the result. The public
 * calls only change a voice's fields under `_mutex`; `Mix` takes the same lock and glides the
 * gains towards them, so changes fade instead of clicking. `AddVoice` marks a voice as ended, and
 * the next `Play` erases it, so `Mix` never alters the list itself. The private helpers take no
 * lock and count on their caller to hold it.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"

namespace Engine {
namespace {

constexpr int MostEffects = 32;
constexpr int MostCopiesOfAnEffect = 5;
/// Copies that start closer together than this are heard as one.
constexpr double FramesBetweenCopies = 0.03 * SampleRate;
/// All copies of a clip together have at most this many times the power of the loudest one.
constexpr float MostPowerOfCopies = 2.5f;
constexpr float Silence = 1e-4f;

/// The share of the way to its target that a gain covers in one frame.
constexpr float EffectGlide = 1.0f / (0.005f * SampleRate);
// After 0.08 s a gain has covered about 63% of the way. From full volume it takes roughly 0.8 s to
// count as silent, against 0.05 s for an effect.
constexpr float LoopGlide = 1.0f / (0.08f * SampleRate);

// Peaks up to the knee pass unchanged; above it they bend towards the ceiling without reaching it.
constexpr float LimiterKnee = 0.6f;
constexpr float LimiterCeiling = 0.95f;
constexpr float LimiterRelease = 1.0f - 1.0f / (0.25f * SampleRate);

bool IsSilent(Base::Vector2 gain) {
    return gain.x + gain.y < Silence;
}

} // namespace

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, Levels levels, bool loop) {
    // Called before the lock is taken, so that `Mix` does not have to wait for it.
    clip->Prepare();
    const std::scoped_lock lock(_mutex);
    // `MakeRoomForEffect` does not test `Ended`, so ended voices must be gone before it counts.
    std::erase_if(_voices, [](const Voice& voice) { return voice.Ended; });
    if (!loop && !MakeRoomForEffect(*clip, levels.Volume)) {
        return 0;
    }
    // Read before the clip is moved into the voice.
    const float spread = clip->Recipe().PitchSpread;
    Voice& voice =
        _voices.emplace_back(Voice{.Id = ++_lastId, .Clip = std::move(clip), .Levels = levels, .Loop = loop});
    // In semitones: a spread of 1 gives speeds from about 0.944 to 1.059.
    voice.Speed = std::exp2(_random.Range(-spread, spread) / 12.0f);
    // An effect starts at its full gain, which keeps its attack; a loop fades in from zero. The
    // voice must already be in the list, because `TargetGain` counts it among the copies.
    if (!loop) {
        voice.Gain = TargetGain(voice);
    }
    return voice.Id;
}

bool Mixer::MakeRoomForEffect(const AudioClip& clip, float volume) {
    int effects = 0;
    int copies = 0;
    Voice* oldestCopy = nullptr;
    Voice* quietest = nullptr;
    for (Voice& voice : _voices) {
        // A voice that is fading out has already given up its place.
        if (voice.Loop || voice.Stopping) {
            continue;
        }
        ++effects;
        if (!quietest || voice.Levels.Volume < quietest->Levels.Volume) {
            quietest = &voice;
        }
        if (voice.Clip.get() != &clip) {
            continue;
        }
        // The running copy takes the louder of the two volumes in place of a second start. A clip
        // still without samples stays at position 0, so repeated plays of it merge too.
        if (voice.Position < FramesBetweenCopies) {
            voice.Levels.Volume = std::max(voice.Levels.Volume, volume);
            return false;
        }
        // Voices are appended and erasing keeps their order, so the first copy met is the oldest.
        if (++copies == 1) {
            oldestCopy = &voice;
        }
    }
    // With 32 effects and the quietest at 0.2, a new one at 0.1 is refused and one at 0.2 gets in.
    // `quietest` is set whenever the count is that high.
    if (volume < Silence || (effects >= MostEffects && volume < quietest->Levels.Volume)) {
        return false;
    }
    // One stopped voice is enough, since a copy frees a place among the effects as well.
    if (copies >= MostCopiesOfAnEffect) {
        oldestCopy->Stopping = true;
    } else if (effects >= MostEffects) {
        quietest->Stopping = true;
    }
    return true;
}

void Mixer::SetLevels(VoiceId id, Levels levels) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->Levels = levels;
    }
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->Paused = paused;
    }
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    if (Voice* voice = Find(id)) {
        voice->Stopping = true;
    }
}

bool Mixer::IsPlaying(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    const Voice* voice = Find(id);
    return voice && !voice->Paused && !voice->Stopping && !voice->Ended;
}

int Mixer::Voices() {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_voices, [](const Voice& voice) {
        return !voice.Ended && !voice.Paused && !IsSilent(voice.Gain) && voice.Clip->Samples();
    }));
}

// The pointer holds only while the lock does. Ids start at 1, so 0 finds nothing.
Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::Id);
    return found == _voices.end() ? nullptr : &*found;
}

void Mixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _voices) {
        if (!voice.Ended) {
            AddVoice(voice, output);
        }
    }
    Limit(output);
}

Base::Vector2 Mixer::TargetGain(const Voice& voice) const {
    if (voice.Paused || voice.Stopping || voice.Levels.Volume < Silence) {
        return {};
    }
    float power = 0.0f;
    float mostPower = 0.0f;
    for (const Voice& copy : _voices) {
        if (copy.Clip == voice.Clip && !copy.Paused && !copy.Stopping && !copy.Ended) {
            power += copy.Levels.Volume * copy.Levels.Volume;
            mostPower = std::max(mostPower, copy.Levels.Volume * copy.Levels.Volume);
        }
    }
    // Five copies at volume 1 have power 5 and get sqrt(2.5 / 5) = 0.71 each; one or two are left
    // alone. The voice itself is in the sum, so `power` is above 0.
    const float crowding = std::min(1.0f, std::sqrt(MostPowerOfCopies * mostPower / power));
    const Base::Vector2 ears = glm::min(Base::Vector2(1.0f - voice.Levels.Pan, 1.0f + voice.Levels.Pan), 1.0f);
    return voice.Levels.Volume * crowding * ears;
}

void Mixer::AddVoice(Voice& voice, std::span<float> output) const {
    const Sound* sound = voice.Clip->Samples();
    const Base::Vector2 target = TargetGain(voice);
    if (!sound || (IsSilent(voice.Gain) && IsSilent(target))) {
        // A paused voice, a loop at volume 0 and a clip without samples stay in the list with
        // their position standing still. Stopping ends any of them.
        voice.Ended = voice.Stopping || (sound && !voice.Loop && !voice.Paused);
        return;
    }

    const std::size_t frames = sound->Frames();
    const auto frameAt = [&](std::size_t frame) {
        // The frame after the last is the first, which joins the ends of a loop.
        const std::size_t left = 2 * (frame < frames ? frame : 0);
        return Base::Vector2(sound->Samples[left], sound->Samples[left + 1]) / Sound::FullScale;
    };
    const float glide = voice.Loop ? LoopGlide : EffectGlide;
    for (std::size_t left = 0; left + 1 < output.size(); left += 2) {
        if (voice.Position >= static_cast<double>(frames)) {
            // An empty loop must end here, or the reads below would go past its samples.
            voice.Ended = !voice.Loop || frames == 0;
            if (voice.Ended) {
                return;
            }
            // Keeps the fraction, so that the loop does not drift.
            voice.Position -= static_cast<double>(frames);
        }
        const auto frame = static_cast<std::size_t>(voice.Position);
        const auto between = static_cast<float>(voice.Position - static_cast<double>(frame));
        const Base::Vector2 heard = voice.Gain * glm::mix(frameAt(frame), frameAt(frame + 1), between);
        output[left] += heard.x;
        output[left + 1] += heard.y;
        voice.Gain += glide * (target - voice.Gain);
        voice.Position += voice.Speed;
    }
}

/// Follows the peaks and turns everything down just enough to bend them under the ceiling.
void Mixer::Limit(std::span<float> output) {
    constexpr float headroom = LimiterCeiling - LimiterKnee;
    for (std::size_t left = 0; left + 1 < output.size(); left += 2) {
        const float peak = std::max(std::abs(output[left]), std::abs(output[left + 1]));
        // Rises at once with a peak and falls slowly, across calls too, so the gain does not
        // flutter within a wave.
        _limiterPeak = std::max({peak, _limiterPeak * LimiterRelease, LimiterKnee});
        if (_limiterPeak > LimiterKnee) {
            // A peak of 1.2 is allowed 0.6 + 0.35 * tanh(0.6 / 0.35) = 0.93. Both ears get the
            // same factor, which keeps the balance between them.
            const float allowed = LimiterKnee + headroom * std::tanh((_limiterPeak - LimiterKnee) / headroom);
            output[left] *= allowed / _limiterPeak;
            output[left + 1] *= allowed / _limiterPeak;
        }
    }
}

} // namespace Engine
