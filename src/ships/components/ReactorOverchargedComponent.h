#pragma once

#include "ships/components/ReactorComponent.h"

namespace Quorvex {

/// A stronger reactor that costs the ship some of its health.
class ReactorOverchargedComponent : public ReactorComponent {
public:
    void AssignShip(Ship& ship) override {
        ReactorComponent::AssignShip(ship);
        ship.Health -= Data->GetStat(Stats::HealthReduce);
    }
};

} // namespace Quorvex
