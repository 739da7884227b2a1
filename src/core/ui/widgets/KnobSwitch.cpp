/*
 * Moves the knob to one of two points, either at once or over several frames.
 */
#include "core/ui/widgets/KnobSwitch.h"

namespace Quorvex {

void KnobSwitch::Slide(bool toFirst, bool instant) {
    // A slide still running would go on pulling the knob towards its old target.
    StopAllRoutines();
    const Engine::Ref<Engine::Transform> target = toFirst ? _Point1 : _Point2;
    if (instant) {
        _Handle->SetLocalPosition(target->LocalPosition());
    } else {
        StartRoutine(Coroutine_Slide(target));
    }
}

Engine::Routine KnobSwitch::Coroutine_Slide(Engine::Ref<Engine::Transform> target) {
    // In real time: the pause screen has switches too.
    const Vector3 start = _Handle->LocalPosition();
    // At a speed of 8, t reaches 1 after an eighth of a second.
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::RealDelta() * _AnimSpeed) {
        _Handle->SetLocalPosition(Engine::Lerp(start, target->LocalPosition(), t));
        co_await Engine::NextFrame();
    }
    // The loop stops without drawing t = 1, so the knob is set exactly on its target here.
    _Handle->SetLocalPosition(target->LocalPosition());
}

} // namespace Quorvex
