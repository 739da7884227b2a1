#pragma once

#include "ships/weapons/beams/BeamTurret.h"

namespace Quorvex {

/// A beam weapon. It rolls against the target's evasion like a gun; a miss sweeps past above or below the ship.
class LaserTurret : public BeamTurret {
private:
    void FindTarget() override;
    bool RollHit(const Ship& ship) const override;
    void Deliver(Ship& ship, Vector3 hitPoint) override;
};

/// A laser that aims only at ships whose shields are up.
class ShieldShredderComponent : public LaserTurret {
private:
    void FindTarget() override;
};

} // namespace Quorvex
