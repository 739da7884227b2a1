#pragma once

#include "ships/weapons/beams/BeamTurret.h"

namespace Quorvex {

/// A beam that repairs the friendly ship with the smallest share left of one pool, however far away. It never misses,
/// and passes over its own ship, fighters, and ships whose pool is empty.
class HealingBeam : public BeamTurret {
private:
    void FindTarget() override;
    bool RollHit(const Ship&) const override { return true; }
    void Deliver(Ship& ship, Vector3 hitPoint) override;
};

} // namespace Quorvex
