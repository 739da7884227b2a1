#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// For a button that opens the ship shop for one free slot.
class BuyShipSlot : public Engine::Component {
public:
    void Button_BuyShip();

    int SlotIndex = 0;
};

} // namespace Quorvex
