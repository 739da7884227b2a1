#include "ships/models/ShipDriveEffects.h"

#include "engine/effects/SpriteRenderer.h"

namespace Quorvex {

void ShipDriveEffects::SetEffects(const DrivePlume& effect) {
    for (const auto& mount : DriveEffectTransforms) {
        mount->GetObject().DestroyChildren();
        effect.AddTo(mount->GetObject());
    }
    _hasEffects = true;
    PaintGlows();
}

void ShipDriveEffects::SetGlowColor(Engine::Color color) {
    _glowColor = color;
    PaintGlows();
}

void ShipDriveEffects::PaintGlows() const {
    if (!_glowColor) {
        return;
    }
    for (const auto& mount : DriveEffectTransforms) {
        for (Engine::SpriteRenderer* sprite : mount->GetObject().GetAllInChildren<Engine::SpriteRenderer>()) {
            if (sprite->Paint.Shape == Engine::EffectShape::Glow) {
                sprite->Tint = _glowColor->WithAlpha(sprite->Tint.A);
            }
        }
    }
}

} // namespace Quorvex
