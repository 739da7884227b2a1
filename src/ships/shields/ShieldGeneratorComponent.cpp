#include "ships/shields/ShieldGeneratorComponent.h"

#include "ships/shields/ShieldHit.h"

namespace Quorvex {

void ShieldGeneratorComponent::Fields(Base::JsonFields& fields) {
    ShieldCompnent::Fields(fields);
    JSON_MEMBERS(fields, _SheildHitPrefab);
}

void ShieldGeneratorComponent::InstantiateShieldHit(Vector3 hitPoint) {
    constexpr float ShellRadius = 0.5f;
    const ShieldHit& hit = ShieldHit::Build(GetObject(), _SheildHitPrefab);
    hit.HitPoint->SetLocalPosition(Engine::Normalized(GetTransform().InverseTransformPoint(hitPoint)) * ShellRadius);
    hit.GetObject().DestroyAfter(ShieldHit::Seconds);
}

void ShieldGeneratorComponent::DestroyShieldEffect() {
    CollapseByDissolving();
}

} // namespace Quorvex
