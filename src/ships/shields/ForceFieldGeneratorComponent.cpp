/*
 * Loads the hit effect, plays it turned from the point of impact towards the shield's centre, and
 * lets the base class dissolve the shell.
 */
#include "ships/shields/ForceFieldGeneratorComponent.h"

namespace Quorvex {

void ForceFieldGeneratorComponent::Fields(Base::JsonFields& fields) {
    ShieldCompnent::Fields(fields);
    JSON_MEMBERS(fields, ShieldHitPrefab);
}

void ForceFieldGeneratorComponent::InstantiateShieldHit(Vector3 hitPoint) {
    ShowHit(ShieldHitPrefab, hitPoint, GetTransform().Position() - hitPoint);
}

void ForceFieldGeneratorComponent::DestroyShieldEffect() {
    CollapseByDissolving();
}

} // namespace Quorvex
