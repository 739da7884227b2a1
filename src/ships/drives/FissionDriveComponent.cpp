/*
 * Adds a box of speed streaks around the ship to the stern flash of `SpeedBoostDrive`, which calls
 * `StartEffects` and `StopEffects` around each boost and each entry flight.
 */
#include "ships/drives/FissionDriveComponent.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/Field.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void FissionDriveComponent::Fields(Base::JsonFields& fields) {
    SpeedBoostDrive::Fields(fields);
    JSON_MEMBERS(fields, _SpeedEffect);
}

void FissionDriveComponent::BuildParts() {
    SpeedBoostDrive::BuildParts();
    _SpeedEffectParticles = _SpeedEffect.AddTo(GetObject(), false);
    _SpeedEffectParticles->GetTransform().SetLocalScale(1 / Field::ComponentScale);
}

void FissionDriveComponent::StartEffects(Flight flight) {
    const float mountScale = _shipModel->GetTransform().LocalScale().x * ShipField->GetTransform().LocalScale().x;
    _SpeedEffectParticles->GetTransform().SetPositionAndRotation(ShipTransform().Position(),
                                                                 ShipTransform().Rotation());
    // In a boost the bounds are divided by the scales of model and slot: with 0.5 and 0.2 the
    // divisor is 0.1, and a length of 30 becomes 300. The entry flight takes them as they are.
    _SpeedEffectParticles->BoxSize = flight == Flight::Boost ? ShipBounds() / mountScale : ShipBounds();
    _SpeedEffectParticles->Play();
    PlayFlash();
}

void FissionDriveComponent::StopEffects() {
    _SpeedEffectParticles->Stop();
}

} // namespace Quorvex
