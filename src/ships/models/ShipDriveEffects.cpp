#include "ships/models/ShipDriveEffects.h"

namespace Quorvex {

void ShipDriveEffects::SetEffects(const DrivePlume& effect) {
    for (const auto& mount : DriveEffectTransforms) {
        mount->GetObject().DestroyChildren();
        effect.AddTo(mount->GetObject());
    }
    _hasEffects = true;
}

} // namespace Quorvex
