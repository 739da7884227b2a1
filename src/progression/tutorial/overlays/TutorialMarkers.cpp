/*
 * Moves tutorial markers each frame to places that may themselves move: a projected scene point,
 * the height of the research line, or a path between two transforms.
 */
#include "progression/tutorial/overlays/TutorialMarkers.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "progression/research/ResearchTreeManager.h"

namespace Quorvex {

void TutorialAncor::OnFrame() {
    if (Point && Engine::Camera::Main()) {
        Engine::RectOf(*this).SetScreenPosition(Vector2(Engine::Camera::Main()->WorldToScreenPoint(Point->Position())));
    }
}

void TutorialResearchHighlight::OnLateFrame() {
    Vector3 position = GetTransform().Position();
    position.y = ResearchTreeManager::Instance->GetLevelLine().Position().y;
    GetTransform().SetPosition(position);
}

void TutorialDragAnimation::StartAnim(Vector3 startPosition, Vector3 /*endPosition*/) {
    GetTransform().SetPosition(startPosition);
    // Each enabling starts the animation again, and two loops left running would both move the
    // object.
    _drag.Stop();
    _drag = StartRoutine(Coroutine_Drag());
}

Engine::Routine TutorialDragAnimation::Coroutine_Drag() {
    while (true) {
        // At 0.8 legs a second this takes 1.25 seconds. Factor 1 is not drawn; the way back begins
        // exactly at EndPoint.
        for (float factor = 0.0f; factor < 1.0f; factor += Engine::Time::Delta() * AnimSpeed) {
            GetTransform().SetPosition(glm::mix(StartPoint->Position(), EndPoint->Position(), factor));
            co_await Engine::NextFrame();
        }
        for (float factor = 0.0f; factor < 1.0f; factor += Engine::Time::Delta() * ReturnAnimSpeed) {
            // Scaled like the object itself: at factor 0.5 and scale 0.5, the lift is 48.
            const Vector3 lift(0.0f, MaxHeight * GetTransform().Scale().y * Curve(factor), 0.0f);
            GetTransform().SetPosition(glm::mix(EndPoint->Position(), StartPoint->Position(), factor) + lift);
            co_await Engine::NextFrame();
        }
    }
}

} // namespace Quorvex
