/*
 * Reads and checks the sound list, then runs one looping music player and one player for short
 * effects. ReadSounds yields the data that Build turns into the component; afterwards
 * PlayBackground picks a track, asks for its clip and leaves the start to PlayTrack. The due flag
 * and _musicIsOn tie these steps to stopping and muting, which may happen while a clip is still
 * loading. Changes of volume and switches are also stored in PrefsManager, from which later tracks
 * take their level.
 */
#include "core/audio/AudioContoller.h"

#include "core/loading/AssetReferenceExtention.h"
#include "data/PrefsManager.h"
#include "data/records/ContentReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace Quorvex {

void AudioData::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Name, Clip, Volume);
}

void AudioContoller::Sounds::Fields(Base::JsonFields& fields) {
    JSON_MEMBERS(fields, Click, Music);
}

// When the file can't be read, the Sounds go back as they are and the checks below are skipped.
AudioContoller::Sounds AudioContoller::ReadSounds(ContentReader& content) {
    Sounds sounds;
    if (!content.Read("audio.json", sounds)) {
        return sounds;
    }
    const auto requireClip = [&](const Engine::AssetReference<Engine::AudioClip>& clip, std::string_view entry) {
        // The clip is loaded only to prove that it exists, so it is released right after.
        content.Require(Engine::Assets::Get().LoadNow(clip) != nullptr, entry, "there is no sound \"{}\"", clip.Id);
        Engine::Assets::Get().Release(clip.Key());
    };
    requireClip(sounds.Click, "Click");
    // PlayBackground picks from this list, so it must hold at least one track.
    content.Require(!sounds.Music.empty(), "Music", "needs a track");
    for (const AudioData& track : sounds.Music) {
        requireClip(track.Clip, track.Name);
    }
    return sounds;
}

AudioContoller& AudioContoller::Build(Engine::Object& object, Sounds sounds) {
    AudioContoller& audio = object.Add<AudioContoller>();
    audio._BackgroundMusicSource = object.AddChild("Music").Add<Engine::AudioSource>();
    audio._BackgroundMusicSource->Loop = true;
    audio._EffectsSource = object.AddChild("Effects").Add<Engine::AudioSource>();
    audio._BackgroundMusicClips = std::move(sounds.Music);
    // Loaded here and kept, so that the first click need not wait for its sound.
    audio._ClickSfx = Engine::Assets::Get().LoadNow(sounds.Click);
    return audio;
}

void AudioContoller::PlayBackground() {
    _musicIsOn = PrefsManager::GetBackgroundMusicToggle();
    // With music off the flag stays up, so a track is still due at the next call.
    if (!_changeBackgroundMusic || !_musicIsOn) {
        return;
    }
    const AudioData& track = Engine::CosmeticRandom().Pick(_BackgroundMusicClips);
    // The flag falls only in PlayTrack, so a load that brings no clip leaves a track due.
    AssetReferenceExtention::GetAsset(
        track.Clip, [this, volume = track.Volume](auto clip) { PlayTrack(std::move(clip), volume); }, this);
}

void AudioContoller::PlayTrack(std::shared_ptr<const Engine::AudioClip> clip, float trackVolume) {
    _BackgroundMusicSource->Clip = std::move(clip);
    _trackVolume = trackVolume;
    // A track of 0.8 at a player's setting of 0.5 plays at 0.4. The setting is read on arrival, so
    // a change made during the load counts.
    _BackgroundMusicSource->Volume = trackVolume * PrefsManager::GetBackgroundMusicVolume();
    _BackgroundMusicSource->Play();
    _changeBackgroundMusic = false;
    // Play has to come before the pause, so that UnmuteBackgroundMusic has a track to resume.
    if (!_musicIsOn) {
        // It was muted while the track was on its way.
        _BackgroundMusicSource->Pause();
    }
}

void AudioContoller::StopBackgroundMusic() {
    _BackgroundMusicSource->Stop();
    SetChangeBackgroundMusicFlag();
}

void AudioContoller::SetBackgroundMusicVolume(float volume) {
    // The track keeps its own level, so that the same setting sounds the same before and after a restart.
    _BackgroundMusicSource->Volume = _trackVolume * volume;
    PrefsManager::SetBackgroundMusicVolume(volume);
}

void AudioContoller::MuteBackgroundMusic() {
    _BackgroundMusicSource->Pause();
    // PlayTrack checks this when a clip arrives late.
    _musicIsOn = false;
    PrefsManager::SetBackgroundMusicToggle(false);
}

// Continues the held track but picks no new one; that is left to PlayBackground.
void AudioContoller::UnmuteBackgroundMusic() {
    _BackgroundMusicSource->Resume();
    _musicIsOn = true;
    PrefsManager::SetBackgroundMusicToggle(true);
}

// Bars new effects in PlaySFX; the source itself is not touched.
void AudioContoller::MuteSFX() {
    SFXToggle = false;
    PrefsManager::SetSFX(false);
}

void AudioContoller::UnmuteSFX() {
    SFXToggle = true;
    PrefsManager::SetSFX(true);
}

void AudioContoller::ResetSFXToDefault() {
    SFXToggle = PrefsManager::GetSFX();
}

void AudioContoller::PlaySFX(const std::shared_ptr<const Engine::AudioClip>& clip, float volume) {
    if (SFXToggle) {
        _EffectsSource->PlayOneShot(clip, volume);
    }
}

} // namespace Quorvex
