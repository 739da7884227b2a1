/*
 * Plays a clip once through AudioContoller, weakened by the distance to the camera unless
 * IgnoreDistance is set. Play works out the volume; PlayAt supplies the clip, requesting it if
 * need be and keeping it in _clip for later plays.
 */
#include "core/audio/AudioEffect.h"

#include "core/audio/AudioContoller.h"
#include "core/display/MainCamera.h"
#include "core/loading/AssetReferenceExtention.h"
#include "engine/audio/AudioClip.h"

namespace Quorvex {

void AudioEffect::OnCreate() {
    // A clip that is loaded already is kept at once, so that not even the first play looks it up.
    if (ClipRef) {
        _clip = Engine::Assets::Get().Find(ClipRef);
    }
}

void AudioEffect::OnEnable() {
    if (PlayOnStart) {
        Play();
    }
}

void AudioEffect::Play() {
    constexpr float WorldVolume = 0.3f;
    if (IgnoreDistance) {
        PlayAt(Volume);
    } else if (const auto camera = MainCamera::Position()) {
        const float distance = glm::distance(GetTransform().Position(), *camera);
        // At 13.5 units, halfway between 2 and 25, the factor is 0.5, so a Volume of 1 plays at
        // 0.15.
        const float factor = 1.0f - Engine::InverseLerp(minDistance, maxDistance, distance);
        if (factor > 0.0f) {
            PlayAt(factor * Volume * WorldVolume);
        }
    }
}

void AudioEffect::PlayAt(float volume) {
    if (!AudioContoller::Instance) {
        return;
    }
    if (_clip) {
        AudioContoller::Instance->PlaySFX(_clip, volume);
        return;
    }
    // The volume is fixed at the request, so moving during the load does not change it.
    const auto play = [this, volume](const std::shared_ptr<Engine::AudioClip>& clip) {
        _clip = clip;
        AudioContoller::Instance->PlaySFX(clip, volume);
    };
    AssetReferenceExtention::GetAsset(ClipRef, play, this);
}

} // namespace Quorvex
