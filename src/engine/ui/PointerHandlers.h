#pragma once

#include "engine/scene/Object.h"

// A component takes pointer events by deriving from these. An event starts at the topmost graphic under the pointer
// and bubbles up to the first object with a live handler for it; all such handlers on that object get it.
namespace Engine {

/// Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    Vector2 Position;
    /// Since the previous frame.
    Vector2 Delta;
    Vector2 PressPosition;
    /// Notches of the wheel; positive is away from the player.
    float Scroll = 0.0f;
    /// The object of the topmost graphic under the pointer, now and at the press.
    Ref<Object> Hit;
    Ref<Object> PressHit;
    /// The object whose drag handler has this pointer, once the drag has begun.
    Ref<Object> Dragged;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to where the press was, wherever the pointer is now; sooner if another object takes the press as a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// A press and a release over the same handler, which no other object took as a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Enter and exit go to every object from the hit up to the root.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins when the pointer has moved 10 pixels from its press.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// A drag was released over it; comes before the dragged object's `OnEndDrag`.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Its object became, or stopped being, `EventSystem::Selected`. A press selects the nearest such object, or none.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace Engine
