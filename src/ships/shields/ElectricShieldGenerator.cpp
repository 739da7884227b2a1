/*
 * Throws hit particles outwards, and ends the shield by shrinking its shell child alone, so that
 * hit marks on the shield object keep their size.
 */
#include "ships/shields/ElectricShieldGenerator.h"

#include "engine/render/MeshRenderer.h"

namespace Quorvex {

void ElectricShieldGenerator::Fields(Base::JsonFields& fields) {
    ParticleHitShield::Fields(fields);
    JSON_MEMBERS(fields, _ScaleSpeed);
    // A speed of 0 would keep `Collapse` from ever reaching its end.
    RequirePositive(fields, "_ScaleSpeed", _ScaleSpeed);
}

void ElectricShieldGenerator::InstantiateShieldHit(Vector3 hitPoint) {
    ShowHit(ShieldHitPrefab, hitPoint, hitPoint - GetTransform().Position());
}

void ElectricShieldGenerator::DestroyShieldEffect() {
    Engine::Transform& sphere = _Rend->GetTransform();
    const Vector3 scale = sphere.LocalScale();
    // At speed 2 this takes half a second.
    Collapse([&sphere, scale](float progress) { sphere.SetLocalScale(scale * (1 - progress)); }, _ScaleSpeed);
}

} // namespace Quorvex
