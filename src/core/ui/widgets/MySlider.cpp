/*
 * Ties a value to a knob between two end points: SetValue moves the knob and the fill, and a press
 * starts a routine that feeds the pointer's place back through SetValue until release.
 */
#include "core/ui/widgets/MySlider.h"

#include "engine/input/Input.h"

namespace Quorvex {

void MySlider::SetValue(float value) {
    Value = std::clamp(value, MinValue, MaxValue);
    // In a range of 0 to 10, a value of 4 gives a share of 0.4.
    const float share = Engine::InverseLerp(MinValue, MaxValue, Value);
    Handle->SetPosition(Engine::Lerp(StartPoint->Position(), EndPoint->Position(), share));
    _Foreground->FillAmount = share;
}

void MySlider::OnPointerDown(const Engine::PointerEvent& /*event*/) {
    StopAllRoutines();
    StartRoutine(Coroutine_Drag());
}

Engine::Routine MySlider::Coroutine_Drag() {
    const int axis = _IsVertical ? 1 : 0;
    while (Engine::Input::PointerHeld()) {
        const Vector3 pointer = GetRect().ScreenToWorld(Engine::Input::PointerPosition());
        const float share =
            Engine::InverseLerp(StartPoint->Position()[axis], EndPoint->Position()[axis], pointer[axis]);
        SetValue(Engine::Lerp(MinValue, MaxValue, share));
        co_await Engine::NextFrame();
    }
    // Raised on every release, even if the value is what it was before.
    OnValueChangeFinish.Raise();
}

} // namespace Quorvex
