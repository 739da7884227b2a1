#pragma once

#include "ships/components/ShipComponent.h"

namespace Quorvex {

class Turret;

/// Adds damage of one kind to each of the ship's weapons.
class DamageUpgradeComponent : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void AssignShip(Ship& ship) override;
    /// Only the first call of a battle raises the damage.
    void Use() override;

    Stats UpgradeType = Stats::BallisticDps;

private:
    std::vector<Turret*> Weapons() const;

    bool _applied = false;
};

} // namespace Quorvex
