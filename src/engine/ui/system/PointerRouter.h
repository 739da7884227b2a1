#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

/// The nearest object at or above `start` with a live handler of this kind; null if there is none.
template <class Handler>
Object* FindHandler(Object* start) {
    for (Object* object = start; object != nullptr; object = object->Parent()) {
        for (Component* component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component) != nullptr) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Turns the pointer's state into the events of PointerHandlers.h, and keeps the selection.
class PointerRouter {
public:
    /// Once a frame. A pointer at rest costs a ray cast only now and then.
    void Update();

    Object* Selected() const { return _selected.Get(); }
    void Select(Object* object);

private:
    void Hover(Object* hit);
    void Press();
    void Drag();
    void Release();
    void SendUp();

    PointerEvent _event;
    /// From the hit up to its root.
    std::vector<Ref<Object>> _hovered;
    Ref<Object> _upTarget;
    Ref<Object> _clickTarget;
    Ref<Object> _selected;
    bool _mayBeginDrag = false;
};

} // namespace Engine
