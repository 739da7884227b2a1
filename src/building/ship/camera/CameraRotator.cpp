/*
 * Turns the pivot by the player's drag, or eases it towards OpeningView after the component is
 * enabled, until a drag takes over.
 */
#include "building/ship/camera/CameraRotator.h"

#include "core/framework/PersonalUtility.h"
#include "engine/input/Input.h"

namespace Quorvex {

namespace Input = Engine::Input;

void CameraRotator::OnEnable() {
    _canRotate = false;
    _gliding = OpeningView.has_value();
}

Vector2 CameraRotator::Movement() const {
    constexpr float PixelsPerUnit = 50.0f;
    return Input::TouchCount() > 0 ? Input::Touches().front().DeltaPosition / PixelsPerUnit : Input::MouseAxes();
}

void CameraRotator::OnFrame() {
    constexpr float GlideRate = 6.0f;
    Engine::Transform& pivot = GetTransform();
    if (Input::PointerPressed()) {
        _canRotate = !PersonalUtility::IsPointerOverUIObject();
        _gliding = _gliding && !_canRotate;
    }
    if (_gliding) {
        // Keeps the glide equally fast at any frame rate: at 60 frames a second the share is 1 -
        // exp(-0.1), about 0.095.
        const float share = 1.0f - std::exp(-GlideRate * Engine::Time::Delta());
        pivot.SetRotation(Engine::Slerp(pivot.Rotation(), Engine::FromEuler(*OpeningView), share));
    }
    if (!_canRotate || !Input::PointerHeld()) {
        return;
    }
    const Vector2 turn = RotationSpeed * Movement();
    pivot.Rotate({0.0f, _DiableHorizontal ? 0.0f : turn.x, turn.y});
    const Vector3 angles = pivot.EulerAngles();
    // Clears the roll about x that builds up when both turns combine.
    pivot.SetEulerAngles({0.0f, angles.y, angles.z});
}

} // namespace Quorvex
