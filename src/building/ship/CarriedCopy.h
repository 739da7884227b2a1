#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

struct ShipComponentData;

/// The picture of a card or a slot that follows the pointer during a drag. It lasts as long as this does, so a drag
/// that is cut short leaves nothing behind.
class CarriedCopy {
public:
    /// The copy catches no pointer, and its own `original` is switched off.
    template <class T>
    CarriedCopy(const T& original, const ShipComponentData& component, Engine::Object& container) {
        const Engine::BuildScope scope;
        _copy = original.GetObject().Copy(&container);
        _copy->Get<T>()->SetEnabled(false);
        PickUp(component);
    }
    CarriedCopy(const CarriedCopy&) = delete;
    ~CarriedCopy();

    Engine::Transform& GetTransform() const { return _copy->GetTransform(); }

private:
    void PickUp(const ShipComponentData& component);

    Engine::Ref<Engine::Object> _copy;
};

} // namespace Quorvex
