#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

struct ShipData;

/// Gives the ship shop its buy buttons when the scene starts, if the player's level allows the hull on show.
class TutorialShipShopScene : public Engine::Component {
public:
    TutorialShipShopScene(Engine::Object& buyShipButton1, Engine::Object& buyShipButton2)
        : _BuyShipButton1(buyShipButton1), _BuyShipButton2(buyShipButton2) {}

    /// Changes nothing without a hull.
    void ShowBuyButtonsFor(const ShipData* activeShip);

private:
    void OnStart() override;

    Engine::Ref<Engine::Object> _BuyShipButton1;
    Engine::Ref<Engine::Object> _BuyShipButton2;
};

} // namespace Quorvex
