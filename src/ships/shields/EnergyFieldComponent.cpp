/*
 * Fades the shell linearly over one second, the default speed of `Collapse`.
 */
#include "ships/shields/EnergyFieldComponent.h"

#include "engine/render/MeshRenderer.h"

namespace Quorvex {

void EnergyFieldComponent::DestroyShieldEffect() {
    Collapse([this](float progress) { _Rend->Values.Alpha = 1 - progress; });
}

} // namespace Quorvex
