/*
 * Gives a ship's object the parts that assembly, damage and replay later rely on, and sets them up
 * from the shared tuning.
 */
#include "ships/Ship.h"

#include "core/audio/AudioEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/StepSmoothing.h"
#include "ships/EffectsCooldowns.h"
#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/ShipLayers.h"
#include "ships/ShipTuning.h"

namespace Quorvex {

void Ship::AddParts() {
    const ShipTuning& tuning = ShipTuning::Get();
    Engine::Object& object = GetObject();

    DamageNerfPercentage = tuning.DamageNerfPercentage;
    // AddField instantiates this for each slot; it is just an object with a Field on it.
    _FieldPrefab = {"Field", [](Engine::Object& slot) -> Field& { return slot.Add<Field>(); }};
    Ownership = object.Add<Quorvex::Ownership>();
    ShipAgent = object.Add<Quorvex::ShipAgent>(*this);
    object.Add<Engine::StepSmoothing>();
    EffectsCooldowns = object.Add<Quorvex::EffectsCooldowns>();
    Rigidbody = object.Add<Engine::Rigidbody>();
    // Only the Ship layer is in the mask, not Shields or Outline.
    Rigidbody->PushedBy = Engine::MaskOf(ShipLayers::Ship);

    ShipExlosioEffect = object.Add<AudioEffect>(tuning.Destruction.Clip, tuning.Destruction.Volume);
    ThrusterSourceEffect = object.Add<Engine::AudioSource>();
    ThrusterSourceEffect->Loop = true;
    ThrusterSourceEffect->Spatial = true;
}

} // namespace Quorvex
