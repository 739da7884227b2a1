#pragma once

#include "ships/shields/ParticleHitShield.h"

namespace Quorvex {

/// A soft field that ripples where it is hit, and fades out.
class EnergyFieldComponent : public ParticleHitShield {
private:
    void DestroyShieldEffect() override;
};

} // namespace Quorvex
