#pragma once

#include "engine/animation/Curve.h"
#include "ships/drives/FlightDriveComponent.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

/// The ship darts ahead, vanishes in a flash, and comes out of another just short of where it was heading. It sets off
/// `_DelayTime` after the jump begins, and is away for `_DelayToExit`.
class WarpDriveComponent : public FlightDriveComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    Engine::Routine Coroutine_UseTest() override;

private:
    Engine::Routine Coroutine_Jump() override;
    Engine::Routine Coroutine_Implementation() override { return Coroutine_Jump(); }
    Engine::Routine Coroutine_Vanish(Engine::Transform* body);
    Engine::Routine Coroutine_Reappear(Engine::Transform* body, Vector3 to, Vector3 scale);
    /// From the second flash to the end of the jump.
    Vector3 ExitRun(const Engine::Transform& body) const;

    Engine::Curve _SpeedCurveExit;
    /// Each flight is this much longer than the ship.
    float _DistanceFactor = 0;
    float _ExitDistanceFactor = 0;
    /// Made for a ship one unit long.
    ParticleEffect _FlashEffect;
    ParticleEffect _FlashEffectExit;
    SoundReference _WarpSFX;
};

} // namespace Quorvex
