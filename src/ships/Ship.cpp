/*
 * Keeps the list of active ships and carries out what a battle asks of one ship: finding its
 * enemies, jumping in, arming and disarming its components, and playing its sounds. Orders to
 * components go through `AddComponentsTo`, which collects what the slots hold at that moment.
 * `StartAttacking` sets the steering, the targets and the components going; the weapon methods
 * later switch only the components in weapon slots.
 */
#include "ships/Ship.h"

#include "base/Log.h"
#include "core/audio/AudioContoller.h"
#include "data/PersistentData.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scratch.h"
#include "ships/Battlefield.h"
#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/drives/FTLDriveComponent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

Engine::PerRun<std::vector<Ship*>> activeShips;

/// Null while sound effects are off.
std::shared_ptr<const Engine::AudioClip> Audible(const SoundReference& sound) {
    if (!sound || !AudioContoller::Instance || !AudioContoller::Instance->SFXToggle) {
        return nullptr;
    }
    auto clip = Engine::Assets::Get().LoadNow(sound);
    if (!clip) {
        Base::Log::Error("There is no sound named {}", sound.Id);
    }
    return clip;
}

// Needs a mounted component: `Field::Mount` sets `ShipField`, which is followed here without a
// test.
bool IsInWeaponSlot(const ShipComponent& component) {
    return component.ShipField->FieldData().FieldTypes == FieldType::Weapon;
}

} // namespace

std::span<Ship* const> Ship::All() {
    return *activeShips;
}

void Ship::OnEnable() {
    activeShips->push_back(this);
}

void Ship::OnDisable() {
    // Erasing keeps the order of the rest. A ship that is enabled again goes to the end of the
    // list.
    std::erase(*activeShips, this);
}

void Ship::OnStart() {
    // The agent moves the ship by setting its transform, so forces must not move the body as well.
    Rigidbody->IsKinematic = true;
}

void Ship::OnDestroy() {
    // Runs however the object goes, not only after a defeat, so the roster's entry is marked in
    // each case.
    if (Battlefield* battle = Battlefield::Current()) {
        battle->AllShips.MarkDestroyed(*this);
    }
}

std::vector<ShipComponent*> Ship::Components() const {
    std::vector<ShipComponent*> components;
    components.reserve(Fields.size());
    AddComponentsTo(components);
    return components;
}

void Ship::AddComponentsTo(std::vector<ShipComponent*>& components) const {
    for (const auto& field : Fields) {
        // Leaves out empty slots and those whose component is still loading, so the result can be
        // shorter than `Fields`.
        if (field && field->AssignedComponent) {
            components.push_back(field->AssignedComponent.Get());
        }
    }
}

float Ship::EvasionChance() const {
    if (!ShipData || ShipData->Fields.empty()) {
        return 0;
    }
    const float slotMass = PersistentData::Instance->DataHolder.GetUpgradeStats(0).SlotMass;
    // Evasion is measured against the slot mass of the whole hull: 30 on six slots of mass 10
    // gives 30 / 60 = 0.5. The test above keeps the divisor from being zero for want of slots.
    return Evasion / (slotMass * static_cast<float>(ShipData->Fields.size()));
}

void Ship::InitializeTargets() {
    Targets.clear();
    for (Ship* ship : All()) {
        // Owners are compared as pointers. That leaves out this ship itself, and ships without an
        // owner do not target each other.
        if (ship->Owner() != Owner()) {
            Targets.emplace_back(ship);
        }
    }
}

void Ship::InitializeForBattle(Callback onFinish) {
    const auto drives = ComponentsOf<FTLDriveComponent>();
    // Among drives of the same highest tier, the one in the earliest slot is taken.
    const auto best = std::ranges::max_element(drives, {}, &ShipComponent::Tier);
    if (best != drives.end()) {
        (*best)->UseToEnterBattle(GetTransform().Position(), std::move(onFinish));
    } else if (onFinish) {
        onFinish();
    }
}

void Ship::StartAttacking() {
    // Steering may start before the targets are listed, because its routine waits for a physics
    // step before it first looks for one.
    ShipAgent->StartMoving();
    InitializeTargets();
    Engine::Scratch<ShipComponent*> components;
    AddComponentsTo(*components);
    for (ShipComponent* component : *components) {
        component->Use();
    }
}

void Ship::StopAttacking() {
    Engine::Scratch<ShipComponent*> components;
    AddComponentsTo(*components);
    for (ShipComponent* component : *components) {
        component->Disable();
    }
}

void Ship::DisableWeapons() {
    Engine::Scratch<ShipComponent*> components;
    AddComponentsTo(*components);
    for (ShipComponent* component : *components) {
        if (IsInWeaponSlot(*component)) {
            component->Disable();
        }
    }
}

void Ship::EnableWeapons() {
    if (_destroyedFlag || Unhittable || Battlefield::HasEnded()) {
        return;
    }
    Engine::Scratch<ShipComponent*> components;
    AddComponentsTo(*components);
    for (ShipComponent* component : *components) {
        if (IsInWeaponSlot(*component)) {
            component->Use();
        }
    }
}

// The ship and its agent each hold the target, so both are set together. Null clears both.
void Ship::SetTarget(Ship* ship) {
    Target = ship;
    ShipAgent->targetShip = ship;
}

void Ship::SetOutlineColor(Engine::Color color) {
    if (ShipModel) {
        ShipModel->SetSideColor(color);
    }
}

void Ship::PlayAudio(const SoundReference& clip, float volume) {
    if (auto sound = Audible(clip); sound && ThrusterSourceEffect) {
        // This replaces the source's clip and volume for good, unlike `PlayOneShotAudio`, which
        // puts the volume back.
        ThrusterSourceEffect->Clip = std::move(sound);
        ThrusterSourceEffect->Volume = volume;
        ThrusterSourceEffect->Play();
    }
}

void Ship::PlayOneShotAudio(const SoundReference& clip, float volume) {
    if (const auto sound = Audible(clip); sound && ThrusterSourceEffect) {
        // The source's own volume is that of the engine's hum, which must not mute a jump.
        const float humVolume = std::exchange(ThrusterSourceEffect->Volume, 1.0f);
        ThrusterSourceEffect->PlayOneShot(sound, volume);
        ThrusterSourceEffect->Volume = humVolume;
    }
}

} // namespace Quorvex
