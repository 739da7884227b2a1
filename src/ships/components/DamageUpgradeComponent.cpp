/*
 * Raises the damage of the ship's weapons in two steps: mounting adds the gain to the ship's
 * damage total, and the first Use raises each weapon itself.
 */
#include "ships/components/DamageUpgradeComponent.h"

#include "ships/Ship.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {

void DamageUpgradeComponent::Fields(Base::JsonFields& fields) {
    ShipComponent::Fields(fields);
    JSON_MEMBERS(fields, UpgradeType);
}

void DamageUpgradeComponent::AssignShip(Ship& ship) {
    ShipComponent::AssignShip(ship);
    // With a statistic of 4 and three weapons the total grows by 12. Weapons() needs the owner
    // that the base call sets.
    ship.AddToDamageTotal(UpgradeType, Data->GetStat(UpgradeType) * static_cast<float>(Weapons().size()));
    ship.OnDamageUpgraded.Raise();
}

void DamageUpgradeComponent::Use() {
    ShipComponent::Use();
    if (!std::exchange(_applied, true)) {
        for (Turret* weapon : Weapons()) {
            weapon->RaiseDamage(UpgradeType, Data->GetStat(UpgradeType));
        }
    }
}

std::vector<Turret*> DamageUpgradeComponent::Weapons() const {
    std::vector<Turret*> turrets = _ownerShip->ComponentsOf<Turret>();
    // Turrets mounted on other kinds of field are left out.
    std::erase_if(turrets, [](const Turret* turret) { return turret->Data->FieldType != FieldType::Weapon; });
    return turrets;
}

} // namespace Quorvex
