#pragma once

#include "ships/shields/ShieldCompnent.h"

namespace Quorvex {

/// A plain bubble that shows no hits, and shrinks away.
class BubbleShieldComponent : public ShieldCompnent {
private:
    void InstantiateShieldHit(Vector3 /*hitPoint*/) override {}
    void DestroyShieldEffect() override;
};

} // namespace Quorvex
