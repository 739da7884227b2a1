/*
 * Marks hits with flaring shells in a look of its own instead of particles. They sit in
 * `_cellHits`, apart from the base class's marks, and `PrepareHits` fills that list with the same
 * look that `Show` uses.
 */
#include "ships/shields/ShieldGeneratorComponent.h"

#include "ships/shields/ShieldHit.h"

namespace Quorvex {

void ShieldGeneratorComponent::Fields(Base::JsonFields& fields) {
    ShieldCompnent::Fields(fields);
    JSON_MEMBERS(fields, _SheildHitPrefab);
}

void ShieldGeneratorComponent::InstantiateShieldHit(Vector3 hitPoint) {
    ShieldHit::Show(_cellHits, GetObject(), _SheildHitPrefab, hitPoint);
}

void ShieldGeneratorComponent::PrepareHits(int count) {
    ShieldHit::Prepare(_cellHits, GetObject(), _SheildHitPrefab, count);
}

void ShieldGeneratorComponent::DestroyShieldEffect() {
    CollapseByDissolving();
}

} // namespace Quorvex
