#pragma once

// The tutorial's pieces that find a card of the fleet editor, give it to a frame, and pass the pointer on to it. Each
// sits inside its frame and looks in every frame until its very card exists.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Button;
}

namespace Quorvex {

class BuyShipCard;
class TutorialHighlight;
class UIShipCard;

/// The first free slot's card.
class Tutorial_BuyShipCardHighlight : public Engine::Component, public Engine::IPointerClickHandler {
public:
    explicit Tutorial_BuyShipCardHighlight(TutorialHighlight& frame);

    void OnPointerClick(const Engine::PointerEvent& event) override;

    Engine::Ref<BuyShipCard> target;

private:
    void OnStart() override { StartRoutine(Coroutine_Find()); }
    Engine::Routine Coroutine_Find();

    Engine::Ref<TutorialHighlight> _TutorialHighlight;
};

/// The edit button of one ship's card.
class Tutorial_EditShipButtonHighligh : public Engine::Component {
public:
    Tutorial_EditShipButtonHighligh(TutorialHighlight& frame, int cardIndex);

    void Buttton_OnClick();

private:
    void OnStart() override { StartRoutine(Coroutine_Find()); }
    Engine::Routine Coroutine_Find();

    Engine::Ref<TutorialHighlight> _TutorialHighlight;
    int index;
    Engine::Ref<Engine::Button> targetButton;
};

/// One ship's card. A press takes hold of the ship.
class Tutorial_ShipCardHighlight : public Engine::Component, public Engine::IPointerDownHandler {
public:
    Tutorial_ShipCardHighlight(TutorialHighlight& frame, int cardIndex);

    void OnPointerDown(const Engine::PointerEvent& event) override;

    /// A ship was put on the board after the card was found.
    Engine::Event<> OnShipPlace;

private:
    void OnStart() override { StartRoutine(Coroutine_Find()); }
    Engine::Routine Coroutine_Find();

    Engine::Ref<TutorialHighlight> _TutorialHighlight;
    int index;
    Engine::Ref<UIShipCard> target;
};

} // namespace Quorvex
