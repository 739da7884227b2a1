#pragma once

#include "ships/shields/ParticleHitShield.h"

namespace Quorvex {

/// A hard lattice that splinters where it is hit, and dissolves.
class ForceFieldGeneratorComponent : public ParticleHitShield {
private:
    void DestroyShieldEffect() override { CollapseByDissolving(); }
};

} // namespace Quorvex
