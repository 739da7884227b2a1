#pragma once

#include "engine/render/Looks.h"
#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"
#include "ships/effects/ParticleEffectPool.h"

namespace Engine {
class MeshRenderer;
}

namespace Quorvex {

class ShieldHit;
struct ParticleEffect;

/// Adds to the pool that stops energy damage. A ship's best shield is also the shell around it, which shows hits and
/// collapses for good once the pool is empty. The kinds differ only in how these two look.
class ShieldCompnent : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;
    void AssignShip(Ship& ship) override;

    /// The pool has changed, or would have: shows a hit, and collapses if the pool is empty.
    void TakeDamage(Vector3 hitPoint);
    void DestroyShield();

    /// The seconds after a shown hit in which no other is shown.
    float ShieldHitTimer = 0;
    bool Destroyed = false;
    Engine::Ref<Quorvex::Ownership> Ownership;

protected:
    virtual void InstantiateShieldHit(Vector3 hitPoint) = 0;
    /// Makes, while the battle loads, what `count` hits shown at once need.
    virtual void PrepareHits(int /*count*/) {}
    virtual void DestroyShieldEffect() = 0;

    /// Makes the shell flare, and plays an effect on it that is turned to `facing`.
    void ShowHit(const ParticleEffect& effect, Vector3 hitPoint, Vector3 facing);
    /// Makes, while the battle loads, the marks and effects of `count` hits that `ShowHit` shows at once.
    void PrepareShownHits(const ParticleEffect& effect, int count);
    /// Hits shown within this many seconds of each other are shown at once.
    int HitsAtOnce(float seconds) const;
    /// Calls `draw` in each frame with a progress that rises from 0 by `speed` a second. At 1 it calls `end` instead,
    /// and deactivates the shield.
    void Collapse(std::function<void(float)> draw, float speed = 1, std::function<void()> end = {});
    void CollapseByDissolving();

    Engine::ShieldLook _Look;
    /// The shell, on a child object.
    Engine::Ref<Engine::MeshRenderer> _Rend;

private:
    void ChooseVisibleShield(Ship& ship);
    Engine::Routine Coroutine_Collapse(std::function<void(float)> draw, float speed, std::function<void()> end);

    Engine::ShieldLook _HitFlare;
    /// How many times brighter the shell is while it collapses.
    float _CollapseGlow = 1;
    SoundReference _HitSound;
    SoundReference _CollapseSound;
    Engine::Ref<AudioEffect> _hitAudio;
    Engine::Ref<AudioEffect> _collapseAudio;
    bool _instantiateShieldHit = true;
    std::vector<Engine::Ref<ShieldHit>> _hits;
    ParticleEffectPool _hitEffects;
};

} // namespace Quorvex
