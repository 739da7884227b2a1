#pragma once

#include "core/framework/PersistentSceneSingleton.h"
#include "engine/assets/AssetReference.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Quorvex {

class ContentReader;

/// One track of the background music.
struct AudioData {
    std::string Name;
    Engine::AssetReference<Engine::AudioClip> Clip;
    float Volume = 1.0f;

    void Fields(Base::JsonFields& fields);
};

/// Plays the music and every one-shot effect, as far as the player's two switches allow.
class AudioContoller : public PersistentSceneSingleton<AudioContoller> {
public:
    /// What content/audio.json says.
    struct Sounds {
        Engine::AssetReference<Engine::AudioClip> Click;
        std::vector<AudioData> Music;

        void Fields(Base::JsonFields& fields);
    };

    static Sounds ReadSounds(ContentReader& content);
    /// Adds it, with its two players, to `object`.
    static AudioContoller& Build(Engine::Object& object, Sounds sounds);

    /// Starts a random track, if a new one is due and music is on.
    void PlayBackground();
    /// Also makes a new track due.
    void StopBackgroundMusic();
    void SetChangeBackgroundMusicFlag() { _changeBackgroundMusic = true; }
    /// The player's share, from 0 to 1, of each track's own volume.
    void SetBackgroundMusicVolume(float volume);
    void MuteBackgroundMusic();
    void UnmuteBackgroundMusic();

    void MuteSFX();
    void UnmuteSFX();
    /// Follows the stored switch. Effects are silent until this has been called.
    void ResetSFXToDefault();
    void PlaySFX(const std::shared_ptr<const Engine::AudioClip>& clip, float volume);
    void PlayClickSfx() { PlaySFX(_ClickSfx, 1.0f); }

    bool SFXToggle = false;

private:
    void PlayTrack(std::shared_ptr<const Engine::AudioClip> clip, float trackVolume);

    Engine::Ref<Engine::AudioSource> _BackgroundMusicSource;
    Engine::Ref<Engine::AudioSource> _EffectsSource;
    std::vector<AudioData> _BackgroundMusicClips;
    /// The own volume of the track that plays.
    float _trackVolume = 1.0f;
    bool _changeBackgroundMusic = true;
    bool _musicIsOn = false;
    std::shared_ptr<const Engine::AudioClip> _ClickSfx;
};

} // namespace Quorvex
