/*
 * Adds a thruster's speeds and evasion to the ship as it is mounted, then settles whose plume,
 * trail colour and sound the engines show. Every thruster adds its figures, but the look is set
 * only by one that no higher tier in an engine slot beats.
 */
#include "ships/components/ThrusterComponent.h"

#include "ships/Field.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void ThrusterComponent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, MoveSpeed, TurnSpeed, Color, DriveEffectPrefab, _Clip, _Volume);
    RequirePositive(fields, "MoveSpeed", MoveSpeed);
    RequirePositive(fields, "TurnSpeed", TurnSpeed);
}

void ThrusterComponent::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    ship.ShipAgent->MoveSpeed += MoveSpeed;
    ship.ShipAgent->TurnSpeed += TurnSpeed;
    ship.Evasion += Data->GetStat(Stats::Evasion);
    ship.ShipAgent->SetInitalValues();
    if (IsOutranked(ship)) {
        return;
    }
    ship.ShipModel->ShipDriveEffects->SetEffects(DriveEffectPrefab);
    ship.ShipModel->SetTrailColor(Color);
    if (!ship.IsUIShip()) {
        ship.PlayAudio(_Clip, _Volume);
    }
}

// Only a strictly higher tier outranks, so of two thrusters of tier 2 neither does, and the one
// mounted later overwrites the look.
bool ThrusterComponent::IsOutranked(const Ship& ship) const {
    return std::ranges::any_of(ship.ComponentsOf<ThrusterComponent>(), [this](const ThrusterComponent* other) {
        return other->ShipField->FieldData().FieldTypes == FieldType::Engines && other->Tier() > Tier();
    });
}

} // namespace Quorvex
