/*
 * Tilts the camera by vertical pointer movement, as long as the press began outside the interface.
 */
#include "building/fleet/home/FleetSceneCamRotator.h"

#include "core/framework/PersonalUtility.h"
#include "engine/input/Input.h"

namespace Quorvex {
namespace {

constexpr float PixelsToAnAxisUnit = 50.0f;
/// Any further and the view would tip over.
constexpr float SteepestPitch = 85.0f;

} // namespace

void FleetSceneCamRotator::OnFrame() {
    namespace Input = Engine::Input;
    if (Input::PointerPressed()) {
        _canRotate = !PersonalUtility::IsPointerOverUIObject();
    }
    if (!_canRotate || !Input::PointerHeld()) {
        return;
    }
    const float movement =
        Input::TouchCount() > 0 ? Input::Touches().front().DeltaPosition.y / PixelsToAnAxisUnit : Input::MouseAxes().y;
    // At speed 6, a touch that moves 50 pixels up takes 40 degrees to 34. The absolute value keeps
    // the camera from sinking below level: 2 - 6 = -4 becomes 4.
    const float pitch = std::abs(GetTransform().EulerAngles().x - RotationSpeed * movement);
    GetTransform().SetEulerAngles({std::min(pitch, SteepestPitch), 0.0f, 0.0f});
}

} // namespace Quorvex
