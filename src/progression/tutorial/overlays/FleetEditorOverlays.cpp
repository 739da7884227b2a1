/*
 * Finds a card of the fleet editor for a tutorial frame and hands the player's input on to it.
 * Each component starts a routine that waits for its card, stores it, and then points the frame at
 * it. Until then the input handlers do nothing, as their target is still empty. The editor is
 * reached through its singleton, which must exist by the time the routines run.
 */
#include "progression/tutorial/overlays/FleetEditorOverlays.h"

#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/SlotCards.h"
#include "building/fleet/editor/UIShipCard.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/overlays/TutorialHighlight.h"

namespace Quorvex {
namespace {

FleetEditSceneManager& Editor() {
    return *FleetEditSceneManager::Instance;
}

Engine::Routine WaitForShipCard(int index) {
    // The index is captured by value, because the wait outlasts this call. Index 2 waits until
    // there are at least three cards.
    return Engine::WaitUntil([index] { return index < std::ssize(Editor().UIShipCards); });
}

void Frame(TutorialHighlight& frame, const Engine::Component& control) {
    frame.HighlightedObj = Engine::RectOf(control);
    frame.Configure();
}

} // namespace

Tutorial_BuyShipCardHighlight::Tutorial_BuyShipCardHighlight(TutorialHighlight& frame) : _TutorialHighlight(frame) {}

Engine::Routine Tutorial_BuyShipCardHighlight::Coroutine_Find() {
    co_await Engine::EndOfFrame();
    // The list may still be empty after the first frame, and front() on an empty list is
    // undefined.
    while (Editor().BuyShipCards.empty()) {
        co_await Engine::NextFrame();
    }
    target = Editor().BuyShipCards.front();
    Frame(*_TutorialHighlight, *target);
}

void Tutorial_BuyShipCardHighlight::OnPointerClick(const Engine::PointerEvent& event) {
    if (target) {
        target->OnPointerClick(event);
    }
}

Tutorial_EditShipButtonHighligh::Tutorial_EditShipButtonHighligh(TutorialHighlight& frame, int cardIndex)
    : _TutorialHighlight(frame), index(cardIndex) {}

Engine::Routine Tutorial_EditShipButtonHighligh::Coroutine_Find() {
    co_await WaitForShipCard(index);
    targetButton = Editor().UIShipCards[index]->_EditButton;
    Frame(*_TutorialHighlight, *targetButton);
}

void Tutorial_EditShipButtonHighligh::Buttton_OnClick() {
    if (targetButton) {
        // Raises the button's event directly, so its listeners run without a pointer event on the
        // button.
        targetButton->OnClick.Raise();
    }
}

Tutorial_ShipCardHighlight::Tutorial_ShipCardHighlight(TutorialHighlight& frame, int cardIndex)
    : _TutorialHighlight(frame), index(cardIndex) {}

Engine::Routine Tutorial_ShipCardHighlight::Coroutine_Find() {
    co_await WaitForShipCard(index);
    target = Editor().UIShipCards[index];
    Frame(*_TutorialHighlight, *target);
    // Added once the card is known, and passes on a placement without asking which ship it was.
    FleetGrid::Instance->OnShipPlace.Add(this, [this] { OnShipPlace.Raise(); });
}

void Tutorial_ShipCardHighlight::OnPointerDown(const Engine::PointerEvent& event) {
    if (target) {
        target->OnPointerDown(event);
    }
}

} // namespace Quorvex
