#pragma once

#include "ships/components/ArmorHullComponent.h"

namespace Quorvex {

/// Armour that also gives a little power.
class EnergyAbsorptionHullComponent : public ArmorHullComponent {
public:
    void AssignShip(Ship& ship) override {
        ArmorHullComponent::AssignShip(ship);
        ship.AvailablePower += Data->GetStat(Stats::Power);
    }
};

} // namespace Quorvex
