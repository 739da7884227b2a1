#pragma once

#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

/// Adds to the pool that stops ballistic damage.
class ArmorHullComponent : public ShipComponent {
public:
    void AssignShip(Ship& ship) override {
        ShipComponent::AssignShip(ship);
        ship.Armor += Data->GetStat(Stats::Armor);
    }
};

} // namespace Quorvex
