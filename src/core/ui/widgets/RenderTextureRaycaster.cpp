/*
 * Turns a pointer position on the image into a ray from the render camera and passes the hit to a
 * receiver looked up from the hit object. Cast does the mapping, and Send the lookup and the call.
 * Click, down and up each go through Send once, while a press that finds a receiver also starts a
 * routine that reports the hold in each frame.
 */
#include "core/ui/widgets/RenderTextureRaycaster.h"

#include "core/framework/PersonalUtility.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace Quorvex {

void RenderTextureRaycaster::OnPointerClick(const Engine::PointerEvent& event) {
    Send(event.Position, &IRenderTextureRaycast::OnClick);
}

void RenderTextureRaycaster::OnPointerDown(const Engine::PointerEvent& event) {
    if (const auto receiver = Send(event.Position, &IRenderTextureRaycast::OnDown)) {
        StartRoutine(Coroutine_Hold(receiver));
    }
}

void RenderTextureRaycaster::OnPointerUp(const Engine::PointerEvent& event) {
    Send(event.Position, &IRenderTextureRaycast::OnUp);
    // Ends the hold even when the release hits nothing.
    StopAllRoutines();
}

std::optional<Engine::RaycastHit> RenderTextureRaycaster::Cast(Vector2 screenPoint) const {
    const Engine::RectTransform& rect = Engine::RectOf(*this);
    // A quarter of the way across the image gives 0.25, which is pixel 256 of a camera picture
    // 1024 wide, whatever size the image has on screen.
    const Vector2 share = (rect.ScreenToLocal(screenPoint) - rect.LocalRect().Min) / rect.Size();
    return Engine::Physics::Raycast(RenderCamera->ScreenPointToRay(share * Vector2(RenderCamera->PixelSize())));
}

Engine::Ref<IRenderTextureRaycast> RenderTextureRaycaster::Send(Vector2 screenPoint, Message message) const {
    const auto hit = Cast(screenPoint);
    if (!hit) {
        return {};
    }
    const Engine::Ref receiver =
        PersonalUtility::FindComponentInHierarchyBottomUp<IRenderTextureRaycast>(hit->GetObject());
    if (receiver) {
        (*receiver.*message)(*hit);
    }
    return receiver;
}

Engine::Routine RenderTextureRaycaster::Coroutine_Hold(Engine::Ref<IRenderTextureRaycast> receiver) {
    while (receiver && Engine::Input::PointerHeld()) {
        // The hold stays with the receiver of the press, though the new ray may hit another
        // object; a frame without a hit is skipped.
        if (const auto hit = Cast(Engine::Input::PointerPosition())) {
            receiver->OnHold(*hit);
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Quorvex
