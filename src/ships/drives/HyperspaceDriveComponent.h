#pragma once

#include "engine/animation/Animator.h"
#include "ships/drives/FlightDriveComponent.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

/// The ship shrinks into a gate that opens ahead of it, and grows out of a second one near where it was heading. Each
/// gate takes `_DelayTime` to open, and `_DelayToExit` passes between the two.
class HyperspaceDriveComponent : public FlightDriveComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    Engine::Routine Coroutine_UseTest() override;

private:
    void OnDestroy() override { CloseGate(); }
    Engine::Routine Coroutine_Jump() override;
    Engine::Routine Coroutine_Implementation() override { return Coroutine_Jump(); }

    // In these two, the body's size follows a curve as far as that stays within `limits`.
    Engine::Routine Coroutine_Enter(Engine::Transform* body, Vector3 scale, Vector2 limits);
    Engine::Routine Coroutine_Leave(Engine::Transform* body, Vector3 gate, Vector3 scale, Vector2 limits);
    /// From the ship to its first gate, and from the second gate to the end of the jump.
    Vector3 GateRun(const Engine::Transform& body) const;
    void OpenGate(Vector3 position, Vector3 facing);
    void CloseGate();

    Engine::Curve _ScaleCurve;
    Engine::Curve _ExitScaleCurve;
    /// Made for a gate one unit across.
    ParticleEffect _HyperspaceGateEffect;
    SoundReference _GateSound;
    /// The gate's size in ship widths, and its distance in ship lengths.
    float _EffectScaleFactor = 1;
    float _EffectDistanceFactor = 1;
    Engine::Ref<Engine::Animator> _gate;
};

} // namespace Quorvex
