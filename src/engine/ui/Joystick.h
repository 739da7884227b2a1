#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// An on-screen stick. Its rectangle is the base, and needs a graphic that catches the pointer.
class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    /// At most 1 long, +y up; zero when released.
    Vector2 Direction() const { return _direction; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { Deflect({}); }

    /// A child that is anchored in the middle; it follows the finger.
    Ref<RectTransform> Handle;
    /// A smaller deflection counts as none.
    float DeadZone = 0.05f;

private:
    void OnDisable() override { Deflect({}); }
    void Deflect(Vector2 deflection);

    Vector2 _direction;
};

} // namespace Engine
