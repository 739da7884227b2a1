#pragma once

// The fleet editor's cards for slots without a ship.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Text;
}

namespace Quorvex {

/// A free slot. A click leads to the ship shop.
class BuyShipCard : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static BuyShipCard& Build(Engine::Object& object);

    void OnPointerClick(const Engine::PointerEvent& event) override;

    int SlotIndex = 0;
};

/// The slot that the player may buy next.
class UnlockShipCard : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static UnlockShipCard& Build(Engine::Object& object);

    void OnPointerClick(const Engine::PointerEvent& event) override;

    /// The index that the new slot will have.
    int SlotIndex = 0;

private:
    void OnStart() override;
    int Price() const;

    Engine::Ref<Engine::Text> _ButtonPrice;
};

} // namespace Quorvex
