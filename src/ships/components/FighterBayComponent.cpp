/*
 * Launches small armed ships from the bay. Mounting picks the hull and adds the weapon's damage to
 * the ship's totals; the first Use starts a routine that launches ShipCount fighters a physics
 * step later. Each fighter gets its own copy of the hull data with the weapon in its first field,
 * and SendIntoBattle runs as the callback of its assembly.
 */
#include "ships/components/FighterBayComponent.h"

#include "base/Log.h"
#include "data/GameDataManager.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

/// It takes nothing from the bay itself, which may be gone by the time that a fighter is assembled.
void SendIntoBattle(Ship& fighter, const ShipComponentData& bay, Engine::Color side, SideMark mark) {
    constexpr float FighterSpeed = 5;
    fighter.Health = fighter.StartHealth = bay.GetStat(Stats::Health);
    fighter.Evasion = fighter.StartEvasion = bay.GetStat(Stats::Evasion);
    // Outside a battle there is no roster to join, but the rest of the setup still runs.
    if (Battlefield* battle = Battlefield::Current()) {
        battle->AllShips.Add(fighter);
    }
    fighter.AutoBattle = true;
    fighter.ShipAgent->MoveSpeed = fighter.ShipAgent->TurnSpeed = FighterSpeed;
    fighter.SetOutlineColor(side);
    fighter.ShipModel->MarkSide(mark);
    fighter.StartAttacking();
}

} // namespace

void FighterBayComponent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, WeaponToEquip, ShipCount, ShipTemplate);
    RequirePositive(fields, "ShipCount", static_cast<float>(ShipCount));
}

void FighterBayComponent::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    // Mounting the bay anew lets it launch again.
    _used = false;
    if (TinyShipData == nullptr) {
        TinyShipData = &GameDataManager::Instance->Fighter;
    }
    const ShipComponentData* weapon = GameDataManager::Instance->FindComponent(WeaponToEquip);
    if (weapon == nullptr) {
        Base::Log::Error("{} arms its fighters with the unknown component {}", Data->Name, WeaponToEquip);
        return;
    }
    for (const Stats kind : {Stats::BallisticDps, Stats::EnergyDps, Stats::MissileDps}) {
        ship.AddToDamageTotal(kind, weapon->GetStat(kind));
    }
}

void FighterBayComponent::Use() {
    // The exchange sets the flag and returns its old value, so later calls stop here before they
    // reach the base class.
    if (std::exchange(_used, true)) {
        return;
    }
    ShipComponent::Use();
    StartRoutine(Coroutine_Launch());
}

Engine::Routine FighterBayComponent::Coroutine_Launch() {
    co_await Engine::PhysicsStep();
    for (int i = 0; i < ShipCount; ++i) {
        LaunchFighter();
    }
}

void FighterBayComponent::LaunchFighter() {
    const auto prefab = Engine::Assets::Get().LoadNow(ShipTemplate);
    if (!prefab) {
        Base::Log::Error("There is no ship template named {}", ShipTemplate.Id);
        return;
    }
    const GameDataManager& catalogue = *GameDataManager::Instance;
    // The weapon is written into this copy, so the shared hull that TinyShipData points to stays
    // as it was.
    const std::shared_ptr<ShipData> data = TinyShipData->Data.GetCopy();
    const ShipComponentData* weapon = catalogue.FindComponent(WeaponToEquip);
    // The hull needs at least one field: at(0) throws on an empty list.
    data->Fields.at(0).SetAssignedComponentData(weapon);
    // Made at once, so that the fighter is assembled within this step and joins the fight in the same step at any
    // frame rate.
    Engine::Assets::Get().LoadNow(Engine::AssetReference<Engine::Template<ShipModel>>(data->Model));
    if (weapon != nullptr) {
        Engine::Assets::Get().LoadNow(Engine::AssetReference<Engine::Template<ShipComponent>>(weapon->ComponentPrefab));
    }

    Ship& fighter = prefab->Instantiate(GetTransform().Position(), Engine::LookRotation(GetTransform().Forward()));
    // The callback holds the side colour, the mark and the pointer to the bay's data by value, and
    // not the bay: reading them through `this` later would fail once the bay is destroyed.
    fighter.AssignShipData(data, _ownerShip->Owner(),
                           [&fighter, bay = Data, side = _ownerShip->ShipModel->SideColor(),
                            mark = _ownerShip->ShipModel->Mark()] { SendIntoBattle(fighter, *bay, side, mark); });
}

} // namespace Quorvex
