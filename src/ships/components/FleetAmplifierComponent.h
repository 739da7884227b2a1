#pragma once

#include "ships/components/ShipComponent.h"

namespace Quorvex {

/// Raises one defence pool of every ship of its side for as long as it works. Fighters keep what they were given.
class FleetAmplifierComponent : public ShipComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void Use() override;
    void Disable() override;

    Stats StatsType = Stats::AmplifyArmor;

private:
    void SetHeld(bool held);
    float& FactorOf(Ship& ship) const;

    /// By place in the battle's roster: whether that ship holds the amplification now.
    std::vector<bool> _holds;
};

} // namespace Quorvex
