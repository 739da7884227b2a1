#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Template.h"
#include "progression/rewards/effects/BurstItemEffect.h"

namespace Engine {
class AudioClip;
}

namespace Quorvex {

/// A cloud of items that spreads out from a point and then flies to a counter. It destroys itself afterwards.
/// Positions are in the frame of `UICamera`.
class ItemBurstEffect : public Engine::Component {
public:
    static ItemBurstEffect& Build(Engine::Object& object, const FlyEffectRecipe& recipe);

    void Play(Vector3 startPos, Vector3 targetPos);

    /// Whole spreads a second.
    float BurstSpeed = 0.0f;
    /// Units a second.
    float MoveSpeed = 0.0f;
    Engine::Ref<Engine::ParticleSystem> BurstParticle;

private:
    /// Hosted by `PersistentData`, so it may outlive the effect.
    static Engine::Routine Coroutine_Effect(Engine::Ref<ItemBurstEffect> effect);
    void SpreadItems();
    Engine::Routine Coroutine_Move(Engine::Ref<BurstItemEffect> item, Vector3 spreadPoint);

    Engine::Template<BurstItemEffect> _Item;
    int _Count = 0;
    float _MinRadius = 0.0f;
    float _MaxRadius = 0.0f;
    Engine::Curve _BurstCurve;
    Engine::Curve _MoveCurve;
    std::shared_ptr<const Engine::AudioClip> _BurstAudioClip;
    std::shared_ptr<const Engine::AudioClip> _CollectAudioClip;

    std::vector<Engine::Ref<BurstItemEffect>> _items;
    Vector3 _startPos{0.0f};
    Vector3 _targetPosition{0.0f};
    int _finishCount = 0;
};

} // namespace Quorvex
