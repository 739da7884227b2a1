#pragma once

#include "engine/animation/Curve.h"
#include "ships/drives/FTLDriveComponent.h"
#include "ships/effects/ParticleEffect.h"

namespace Quorvex {

/// What the fission and ion drives share. Their jump in battle is a burst of speed, during which the ship steers on;
/// into the battle they really fly.
class SpeedBoostDrive : public FTLDriveComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;
    /// It is recorded, but the ship does not go there.
    Point GetExitPoint() const override;

protected:
    enum class Flight { Boost, Entry };

    virtual void StartEffects(Flight flight) = 0;
    virtual void StopEffects() = 0;
    /// The entry flight sets off.
    virtual void OnEntryFlight() {}
    /// Plays the flash at the model's drive point.
    void PlayFlash();

    /// Multiply the ship's speeds during the boost.
    float _Speed = 1;
    float _TurnSpeed = 1;
    /// Seconds from the flash to the boost or the flight.
    float _DelayTime = 0;
    Engine::Curve _SpeedCurve;
    SoundReference _Sfx;
    Engine::Ref<Engine::ParticleSystem> _flash;

private:
    Engine::Routine Coroutine_Jump() override;
    Engine::Routine Coroutine_Implementation() override;
    /// 0 is the full boost and 1 none.
    void EaseOff(float progress);

    float _JumpSpeed = 0;
    float _Duration = 0;
    /// Made for a stern one unit wide.
    ParticleEffect _FissionFlashEffect;
};

} // namespace Quorvex
