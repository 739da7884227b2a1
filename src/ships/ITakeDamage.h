#pragma once

#include "base/Vector.h"
#include "data/records/DamageData.h"

#include <span>

namespace Engine {
class Transform;
}

namespace Quorvex {

/// Anything that can be hit. Entries are applied in order; `hitPoint` is in world space, and `source` is the
/// projectile or the beam, if there is one.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;

    virtual void TakeDamage(std::span<const DamageData> damage, Vector3 hitPoint, const Engine::Transform* source) = 0;
    virtual void RepairDamage(std::span<const DamageData> repair, Vector3 hitPoint,
                              const Engine::Transform* source) = 0;
};

} // namespace Quorvex
