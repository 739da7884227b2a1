#include "ships/shields/EnergyFieldComponent.h"

#include "engine/render/MeshRenderer.h"

namespace Quorvex {

void EnergyFieldComponent::Fields(Base::JsonFields& fields) {
    ShieldCompnent::Fields(fields);
    JSON_MEMBERS(fields, ShieldHitPrefab);
}

void EnergyFieldComponent::InstantiateShieldHit(Vector3 hitPoint) {
    ShowHit(ShieldHitPrefab, hitPoint, GetTransform().Position() - hitPoint);
}

void EnergyFieldComponent::DestroyShieldEffect() {
    Collapse([this](float progress) { _Rend->Values.Alpha = 1 - progress; });
}

} // namespace Quorvex
