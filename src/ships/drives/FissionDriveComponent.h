#pragma once

#include "ships/drives/SpeedBoostDrive.h"

namespace Quorvex {

/// A blast at the stern drives the ship on, with streaks of speed all around it.
class FissionDriveComponent : public SpeedBoostDrive {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;

private:
    void StartEffects(Flight flight) override;
    void StopEffects() override;
    void OnEntryFlight() override { _ownerShip->PlayOneShotAudio(_Sfx, 1); }

    /// In the ship's units; its box emitter is sized to the ship.
    ParticleEffect _SpeedEffect;
    Engine::Ref<Engine::ParticleSystem> _SpeedEffectParticles;
};

} // namespace Quorvex
