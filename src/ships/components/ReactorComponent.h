/*
 * Adds the component's Power statistic to the ship's available power, after the base class books
 * its usage.
 */
#pragma once

#include "ships/Ship.h"
#include "ships/components/ShipComponent.h"

namespace Quorvex {

/// Powers the ship.
class ReactorComponent : public ShipComponent {
public:
    void AssignShip(Ship& ship) override {
        ShipComponent::AssignShip(ship);
        ship.AvailablePower += Data->GetStat(Stats::Power);
    }
};

} // namespace Quorvex
