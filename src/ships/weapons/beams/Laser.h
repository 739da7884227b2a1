#pragma once

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ships/effects/ParticleEffect.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

namespace Quorvex {

class AudioEffectLoop;

struct LaserLook {
    /// The beam's full width, in world units.
    float Thickness = 0;
    /// How white its core burns, from 0 to 1.
    float Heat = 0;
    /// Loops where the beam ends, in its colour.
    ParticleEffect HitEffect;

    JSON_FIELDS(Thickness, Heat, HitEffect)
};

/// The beam of a laser, a healer or a point-defence beam: a ribbon along its object's forward axis, a flare at the
/// muzzle and sparks where it ends. Its sizes are in world units, however its weapon is scaled.
class Laser : public Engine::Component {
public:
    /// As a projectile speed: so fast that no lead is needed.
    static constexpr float Speed = 100000;
    /// Seconds from the opening of a beam to its one delivery.
    static constexpr float DeliveryDelay = 0.1f;

    /// Makes `object` a switched-off beam.
    static Laser& Build(Engine::Object& object, const LaserLook& look, Engine::Color color);

    // The flare at the muzzle.
    void Activate();
    void Deactivate();
    // The effect and the sounds at the far end.
    void HitActivate();
    void HitDeactivate();
    /// Takes the beam's width away.
    void ResetLaser() { SetWidth(0); }
    /// All three at once.
    void SwitchOff();

    /// Multiplies in the scale of `parent` and of all above it.
    void CalcScaleFactor(const Engine::Transform& parent) { _scaleFactor *= parent.Scale().z; }

    void SetWidth(float width);
    float Width() const { return _width; }

    float Length = 0;
    float Thickness = 0;

private:
    void OnLateFrame() override;

    float _width = 0;
    /// World units to one of its own. Ships shrink in a jump, so it is taken anew in each frame.
    float _scaleFactor = 1;
    Engine::Ref<Engine::LineRenderer> _LaserBody;
    Engine::Ref<Engine::SpriteRenderer> _SourceEffect;
    Engine::Ref<Engine::ParticleSystem> _HitEffect;
    Engine::Ref<AudioEffectLoop> _shootingSFXSource;
    Engine::Ref<AudioEffectLoop> _shootingSFXHit;
};

/// The course of one shot of a `Laser`: its width follows a curve forwards while it burns, and back while it fades.
class LaserPulse {
public:
    /// Listed among the values of its weapon.
    void Fields(Base::JsonFields& fields);

    void Begin(Laser& laser);
    bool IsBurning() const { return _time < _LaserActiveTime; }
    void Burn(Laser& laser, float seconds);
    void Fade(Laser& laser, float seconds);

    LaserLook Look;

private:
    float _LaserActiveTime = 0;
    Engine::Curve _LaserScaleCurve;
    float _time = 0;
};

} // namespace Quorvex
