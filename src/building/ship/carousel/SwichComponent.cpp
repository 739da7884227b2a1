/*
 * Slides a carousel item in a straight line from one anchor of the Swicher to another. The four
 * directional methods only choose start and end and return the routine; the caller has to start
 * it, as the Swicher does for the leaving and the coming item. The interface variant overrides
 * them with its own anchors and shares the movement itself.
 */
#include "building/ship/carousel/SwichComponent.h"

#include "building/ship/carousel/Swicher.h"

namespace Quorvex {

Engine::Routine SwichComponent::Coroutine_Swich(Engine::Ref<Engine::Transform> startPoint,
                                                Engine::Ref<Engine::Transform> endPoint) {
    // Positions and speed are read anew each frame, so an anchor that moves during the slide is
    // followed.
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::Delta() * Swicher::Instance->SwichAnimSpeed) {
        GetTransform().SetPosition(Engine::Lerp(startPoint->Position(), endPoint->Position(), t));
        co_await Engine::NextFrame();
    }
    // The loop stops short of the end: with steps of 0.4 the last position it sets is at t = 0.8.
    GetTransform().SetPosition(endPoint->Position());
}

void SwichComponent::SetCenterPosition() {
    GetTransform().SetPosition(Swicher::Instance->CenterPoint->Position());
}

Engine::Routine SwichComponent::Coroutine_PrevCenter() {
    return Coroutine_Swich(Swicher::Instance->PreviousPoint, Swicher::Instance->CenterPoint);
}

Engine::Routine SwichComponent::Coroutine_CenterNext() {
    return Coroutine_Swich(Swicher::Instance->CenterPoint, Swicher::Instance->NextPoint);
}

Engine::Routine SwichComponent::Coroutine_CenterPrev() {
    return Coroutine_Swich(Swicher::Instance->CenterPoint, Swicher::Instance->PreviousPoint);
}

Engine::Routine SwichComponent::Coroutine_NextCenter() {
    return Coroutine_Swich(Swicher::Instance->NextPoint, Swicher::Instance->CenterPoint);
}

void SwichComponentUI::SetCenterPosition() {
    GetTransform().SetPosition(Swicher::Instance->CenterPointUI->Position());
}

Engine::Routine SwichComponentUI::Coroutine_PrevCenter() {
    return Coroutine_Swich(Swicher::Instance->PreviousPointUI, Swicher::Instance->CenterPointUI);
}

Engine::Routine SwichComponentUI::Coroutine_CenterNext() {
    return Coroutine_Swich(Swicher::Instance->CenterPointUI, Swicher::Instance->NextPointUI);
}

Engine::Routine SwichComponentUI::Coroutine_CenterPrev() {
    return Coroutine_Swich(Swicher::Instance->CenterPointUI, Swicher::Instance->PreviousPointUI);
}

Engine::Routine SwichComponentUI::Coroutine_NextCenter() {
    return Coroutine_Swich(Swicher::Instance->NextPointUI, Swicher::Instance->CenterPointUI);
}

} // namespace Quorvex
