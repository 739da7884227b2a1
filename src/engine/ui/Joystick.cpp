/*
 * Turns the pointer's place on the base into a deflection from its centre, 1 at the edges.
 */
#include "engine/ui/Joystick.h"

namespace Engine {

void Joystick::OnDrag(const PointerEvent& event) {
    const RectTransform& rect = RectOf(*this);
    const Rect base = rect.LocalRect();
    if (!base.IsEmpty()) {
        const Vector2 deflection = (rect.ScreenToLocal(event.Position) - base.Center()) / (base.Size() * 0.5f);
        // Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71), while (0.5, 0)
        // stays.
        Deflect(deflection / std::max(glm::length(deflection), 1.0f));
    }
}

void Joystick::Deflect(Vector2 deflection) {
    // The dead zone affects the direction only; the handle still moves.
    _direction = glm::length(deflection) > DeadZone ? deflection : Vector2();
    if (Handle) {
        Handle->SetAnchoredPosition(deflection * RectOf(*this).Size() * 0.5f);
    }
}

} // namespace Engine
