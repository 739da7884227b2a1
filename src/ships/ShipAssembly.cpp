/*
 * Builds a ship from its data: ownership, hull stats, mass, model, slots and the components in
 * them. Spawn makes the object and hands it to AssignShipData, which asks for the model and, when
 * that arrives, runs AddModel, MountComponents and finally CompleteAssembly. These later steps run
 * in callbacks, so a ship can exist for a while before it is initialized. ReequipComponents
 * repeats only the mounting, on the model and slots already there.
 */
#include "ships/Ship.h"

#include "base/Log.h"
#include "core/loading/AssetReferenceExtention.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

// Callers test this before they change anything, so a refused ship keeps its former data and
// model. The level must exist because ApplyHullStats looks up its upgrades without a test of its
// own.
bool Ship::CanAssemble(const Quorvex::ShipData* shipData) {
    if (shipData == nullptr || shipData->TemplateStats() == nullptr) {
        Base::Log::Warning("A ship is left out: its hull is unknown");
        return false;
    }
    if (!PersistentData::Instance->DataHolder.HasShipLevel(shipData->ShipLevel)) {
        Base::Log::Warning("A ship is left out: there is no ship level {}", shipData->ShipLevel);
        return false;
    }
    return true;
}

Ship* Ship::Spawn(Vector3 position, Vector3 forward, std::shared_ptr<Quorvex::ShipData> shipData,
                  std::shared_ptr<PlayerDataPublic> owner, std::function<void(Ship&)> onFinish) {
    // Refused before the prefab is instantiated, so no empty ship is left in the scene; the caller
    // gets null and onFinish is not called.
    if (!CanAssemble(shipData.get())) {
        return nullptr;
    }
    const auto prefab = Engine::Assets::Get().LoadNow<Engine::Template<Ship>>(GameDataManager::Instance->ShipPrefab);
    Ship& ship = prefab->Instantiate(position, Engine::LookRotation(forward));
    ship.AssignShipData(std::move(shipData), std::move(owner), [&ship, onFinish = std::move(onFinish)] {
        if (onFinish) {
            onFinish(ship);
        }
    });
    return &ship;
}

void Ship::AssignShipData(std::shared_ptr<Quorvex::ShipData> shipData, std::shared_ptr<PlayerDataPublic> owner,
                          Callback onFinish) {
    if (!CanAssemble(shipData.get())) {
        return;
    }
    _initialized = false;
    Ownership = Quorvex::Ownership::InitOwnership(Ownership.Get(), GetObject(), std::move(owner));
    ShipData = std::move(shipData);
    ApplyHullStats();
    ApplyMass();
    if (ShipModel) {
        ShipModel->GetObject().DestroyNow();
    }
    Fields.clear();
    InitializeTargets();

    // If one call takes number 4 and another takes 5 before the first model arrives, 4 no longer
    // equals _assembly, and the first model is dropped along with that call's onFinish.
    const int assembly = ++_assembly;
    const Callback complete = Engine::Guarded(this, [this, assembly, onFinish = std::move(onFinish)] {
        if (assembly == _assembly) {
            CompleteAssembly(onFinish);
        }
    });
    const auto onModel = [this, assembly, complete](const auto& model) {
        if (assembly == _assembly) {
            AddModel(*model);
            MountComponents(complete);
        }
    };
    // Without its model the ship is a bare hull, but nobody waits for it in vain.
    AssetReferenceExtention::GetAsset<Engine::Template<Quorvex::ShipModel>>(ShipData->Model, onModel, this, complete);
}

void Ship::AssignShipDataWithoutModel_Editor(std::shared_ptr<Quorvex::ShipData> shipData, Quorvex::ShipModel& model) {
    if (!CanAssemble(shipData.get())) {
        return;
    }
    ShipData = std::move(shipData);
    ShipAgent = GetObject().Get<Quorvex::ShipAgent>();
    // Must be set before AddField, which hangs the new slots on ShipModel.
    ShipModel = model;
    ApplyHullStats();
    ApplyMass();
    for (Field* field : model.GetObject().GetAllInChildren<Field>()) {
        field->GetObject().DestroyNow();
    }
    for (std::size_t i = 0; i < ShipData->Fields.size(); ++i) {
        AddField(i).GetObject().SetName(fmt::format("Field{}", Base::EnumName(ShipData->Fields[i].FieldTypes)));
    }
}

void Ship::ReequipComponents(Callback onFinish) {
    // Cleared first, since AddToDamageTotal adds to running totals and the old components would be
    // counted again.
    ResetStats();
    MountComponents(std::move(onFinish));
}

void Ship::ResetStats() {
    MissileDefenceEvent.Clear();
    UsedMass = UsedPower = AvailablePower = 0;
    ApplyHullStats();
    if (ShipModel) {
        ShipModel->ShipDriveEffects->SetDefaultEffect();
    }
    if (ShipAgent) {
        ShipAgent->MoveSpeed = ShipAgent->TurnSpeed = 0;
    }
    Armor = Shields = MissileDefenceAmmo = Evasion = 0;
    MissileDamage = BallisticDamage = EnergyDamage = 0;
}

void Ship::AddToDamageTotal(Stats kind, float damagePerSecond) {
    if (kind == Stats::BallisticDps) {
        BallisticDamage += damagePerSecond;
    } else if (kind == Stats::EnergyDps) {
        EnergyDamage += damagePerSecond;
    } else if (kind == Stats::MissileDps) {
        MissileDamage += damagePerSecond;
    }
}

void Ship::ApplyHullStats() {
    const auto& level = PersistentData::Instance->DataHolder.GetUpgradeStats(ShipData->ShipLevel);
    const TemplateShipStatsData* hull = ShipData->TemplateStats();
    // A hull of 500 at a level with a HealthUpgrade of 50 gives 550; a SlotMass of 20 and four
    // slots give an AvailableMass of 80.
    Health = (hull != nullptr ? hull->ShipHealth : 0.0f) + level.HealthUpgrade;
    AvailableMass = level.SlotMass * static_cast<float>(ShipData->Fields.size());
}

void Ship::ApplyMass() {
    // Zero in the data is replaced by 1, so that this never gives the body a mass of zero.
    Rigidbody->Mass = ShipData->RigidbodyMass != 0 ? ShipData->RigidbodyMass : 1.0f;
}

void Ship::AddModel(const Engine::Template<Quorvex::ShipModel>& model) {
    ShipModel = model.Instantiate(&GetObject());
    Engine::Transform& transform = ShipModel->GetTransform();
    transform.SetLocalScale(ShipData->ModelScale);
    transform.SetLocalPosition(ShipData->ModelLocalPosition);
    transform.SetLocalEulerAngles(ShipData->ModelLocalRotation);
    ShipModel->EnableOutline(PrefsManager::GetOutlines());
    // Fighters stay kinematic, so a solid one would shove its own carrier aside.
    ShipModel->Collider->IsTrigger = IsFighter();

    // Slots that come with the model are removed, so that only those made below from
    // ShipData->Fields remain, in the order of the data.
    for (Field* field : ShipModel->GetObject().GetAllInChildren<Field>()) {
        field->GetObject().DestroyNow();
    }
    for (std::size_t i = 0; i < ShipData->Fields.size(); ++i) {
        AddField(i).AssignedComponentData = ShipData->Fields[i].AssignedComponentData();
    }
    // The wreck is made ahead, so that a ship that is shot down breaks apart without a pause.
    AssetReferenceExtention::GetAsset(ShipModel->SeperatedObject, [](const auto&) {}, this);
}

Field& Ship::AddField(std::size_t index) {
    Field& field = _FieldPrefab.Instantiate(&ShipModel->GetObject());
    field.Bind(*this, index);
    Fields.emplace_back(field);
    return field;
}

void Ship::MountComponents(Callback onFinish) {
    // One more than there are slots: the last report is this function's own, so it works for no slots too.
    const auto outstanding = std::make_shared<std::size_t>(Fields.size() + 1);
    // Copies of this callback share one counter. With three slots it starts at 4, and the slots
    // and the call after the loop bring it to 0. A slot that reports at once, inside Initialize,
    // cannot finish the mounting while later slots are still to be started.
    const Callback report = [outstanding, onFinish = std::move(onFinish)] {
        if (--*outstanding == 0 && onFinish) {
            onFinish();
        }
    };
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        Fields[i]->Initialize(static_cast<int>(i), report);
    }
    report();
}

void Ship::CompleteAssembly(const Callback& onFinish) {
    // What the hull and the components add up to by now becomes the full strength, which caps
    // repairs and sets the half-health mark in TakeDamage.
    StartHealth = Health;
    // A factor of 0.8 becomes 1, while 1.5 stays. ApplySample later divides by these factors.
    for (float* factor : {&ArmorAmplify, &ShieldAmplify, &MissileDefenceAmplify}) {
        *factor = std::max(*factor, 1.0f);
    }
    StartArmor = _armor = Armor;
    StartShields = _shields = Shields;
    StartMissileDefenceAmmo = _missileDefence = MissileDefenceAmmo;

    OnShipModelSpawn.Raise();
    // Set between the events, so listeners of OnShipModelSpawn still find the ship uninitialized,
    // while onFinish and the listeners of OnShipInitialized find it ready.
    _initialized = true;
    if (onFinish) {
        onFinish();
    }
    OnShipInitialized.Raise();
}

} // namespace Quorvex
