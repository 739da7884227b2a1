/*
 * Keeps the flames at a model's engine mounts in the side's colour. Both setters end in
 * `PaintSide`, so the effect and the colour can come in either order.
 */
#include "ships/models/ShipDriveEffects.h"

#include "engine/effects/SpriteRenderer.h"

namespace Quorvex {

void ShipDriveEffects::SetEffects(const DrivePlume& effect) {
    for (const auto& mount : DriveEffectTransforms) {
        mount->GetObject().DestroyChildren();
        effect.AddTo(mount->GetObject());
    }
    _hasEffects = true;
    PaintSide();
}

void ShipDriveEffects::SetSideColor(Engine::Color color) {
    _sideColor = color;
    PaintSide();
}

void ShipDriveEffects::PaintSide() const {
    // Until a side colour is set, sprites keep the tint their effect gave them.
    if (!_sideColor) {
        return;
    }
    for (const auto& mount : DriveEffectTransforms) {
        for (Engine::SpriteRenderer* sprite : mount->GetObject().GetAllInChildren<Engine::SpriteRenderer>()) {
            sprite->Tint = _sideColor->WithAlpha(sprite->Tint.A);
        }
    }
}

} // namespace Quorvex
