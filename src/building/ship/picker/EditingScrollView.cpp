#include "building/ship/picker/EditingScrollView.h"

#include "building/ship/ShipBuildManager.h"
#include "engine/input/Input.h"

namespace Quorvex {

void EditingScrollView::OnPointerEnter(const Engine::PointerEvent& event) {
    ShipBuildManager::Instance->PointerInScrollView = true;
    // A drag that comes back in would make the list leap after it.
    _ScrollRect->Horizontal = !event.Dragged;
}

void EditingScrollView::OnPointerExit(const Engine::PointerEvent& /*event*/) {
    ShipBuildManager::Instance->PointerInScrollView = false;
    // A finger that is lifted after a flick has not left the list, which glides on.
    if (Engine::Input::PointerHeld() || Engine::Input::PointerHovers()) {
        _ScrollRect->Horizontal = false;
        _ScrollRect->StopMovement();
    }
}

void EditingScrollView::OnBeginDrag(const Engine::PointerEvent& event) {
    constexpr float FlattestLift = 0.45f;
    const Vector2 way = event.Position - event.PressPosition;
    if (way.y > FlattestLift * std::abs(way.x)) {
        _ScrollRect->Horizontal = false;
    }
}

void EditingScrollView::OnFrame() {
    if (ShipBuildManager::Instance->PointerInScrollView && !_ScrollRect->IsDragging()) {
        _ScrollRect->Horizontal = true;
    }
}

void EditingScrollView::OnDisable() {
    if (ShipBuildManager::Instance) {
        ShipBuildManager::Instance->PointerInScrollView = false;
    }
}

} // namespace Quorvex
