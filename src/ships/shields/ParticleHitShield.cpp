/*
 * Loads one particle effect and plays it at each shown hit, facing the shield's centre unless a
 * subclass overrides that.
 */
#include "ships/shields/ParticleHitShield.h"

namespace Quorvex {

void ParticleHitShield::Fields(Base::JsonFields& fields) {
    ShieldCompnent::Fields(fields);
    JSON_MEMBERS(fields, ShieldHitPrefab);
}

void ParticleHitShield::InstantiateShieldHit(Vector3 hitPoint) {
    ShowHit(ShieldHitPrefab, hitPoint, GetTransform().Position() - hitPoint);
}

} // namespace Quorvex
