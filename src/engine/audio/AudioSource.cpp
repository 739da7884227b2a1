/*
 * Turns a source's settings into mixer voices. Starting a clip works out its volume and pan for
 * the listener, announces it, and asks the mixer, if there is one, for a voice. The source
 * remembers just the voice that `Play` started, and later updates, pauses or stops that one. Voice
 * 0 stands for none, so the started and paused flags work without a mixer too.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Mixer.h"
#include "engine/camera/Camera.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Even a sound straight to one side reaches the other ear.
constexpr float WidestPan = 0.7f;

PerRun<Event<const AudioClip&, float>> anyPlayed;

Mixer::Levels LevelsAtListener(const AudioSource& source) {
    if (!source.Spatial) {
        return {.Volume = source.Volume};
    }
    const Component* listener = AudioListener::Current();
    if (!listener) {
        listener = Camera::Main();
    }
    if (!listener) {
        return {.Volume = 0.0f};
    }
    const Base::Vector3 offset = source.GetTransform().Position() - listener->GetTransform().Position();
    const float distance = glm::length(offset);
    // Written as a negation so that a distance that is not a number is silent too. Past this line
    // the divisor of the fade can't be 0.
    if (!(distance < source.MaxDistance)) {
        return {.Volume = 0.0f};
    }
    // With distances of 2 and 25, a source 13.5 away is heard at 11.5 / 23 = 0.5.
    const float fade = distance <= source.MinDistance
                           ? 1.0f
                           : (source.MaxDistance - distance) / (source.MaxDistance - source.MinDistance);
    // Dividing by at least 1 lets the pan shrink to the middle as a source comes close, instead of
    // flipping sides abruptly.
    const float side = glm::dot(offset, listener->GetTransform().Right()) / std::max(distance, 1.0f);
    return {.Volume = source.Volume * fade, .Pan = WidestPan * side};
}

} // namespace

void AudioSource::Play() {
    Stop();
    if (Clip && IsLive()) {
        _playback.Started = true;
        _playback.Voice = StartVoice(Clip, 1.0f, Loop);
    }
}

void AudioSource::Stop() {
    // A voice other than 0 came from a mixer, so the service is not asked for when there was none.
    if (const std::uint64_t voice = std::exchange(_playback.Voice, 0)) {
        Service<Mixer>().Stop(voice);
    }
    _playback.Started = false;
    _playback.Paused = false;
}

void AudioSource::Pause() {
    SetPaused(true);
}

void AudioSource::Resume() {
    SetPaused(false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (clip) {
        StartVoice(clip, volumeScale, false);
    }
}

Event<const AudioClip&, float>& AudioSource::OnAnyPlayed() {
    return *anyPlayed;
}

void AudioSource::OnLateFrame() {
    // One-shots are not followed: they keep the levels they started with.
    if (_playback.Voice != 0) {
        Service<Mixer>().SetLevels(_playback.Voice, LevelsAtListener(*this));
    }
}

void AudioSource::OnDisable() {
    Stop();
}

std::uint64_t AudioSource::StartVoice(const std::shared_ptr<const AudioClip>& clip, float volumeScale, bool loop) {
    Mixer::Levels levels = LevelsAtListener(*this);
    levels.Volume *= volumeScale;
    anyPlayed->Raise(*clip, levels.Volume);
    Mixer* mixer = FindService<Mixer>();
    return mixer ? mixer->Play(clip, levels, loop) : 0;
}

void AudioSource::SetPaused(bool paused) {
    _playback.Paused = paused;
    if (_playback.Voice != 0) {
        Service<Mixer>().SetPaused(_playback.Voice, paused);
    }
}

} // namespace Engine
