/*
 * Carries a ship from the card list to the board, back to the reserve or to the sell button. A
 * press on a card starts one routine, which reads the pointer in each frame, moves the ship or a
 * copy of its card, and settles the result when the pointer is lifted. The drag's state lies in
 * _dragingShipUI, _gridShip and _dragObject, so there is one drag at a time. The sale itself is
 * left to FleetEditSceneManager.
 */
#include "building/fleet/editor/ShipFleetMenu.h"

#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/GridShip.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"
#include "core/ui/RefusalNote.h"
#include "core/ui/dialogs/Prompt.h"
#include "data/records/DataHolder.h"
#include "data/records/ShipData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "progression/tutorial/HighlightsManager.h"
#include "progression/tutorial/TutorialTaskManager.h"

namespace Quorvex {
namespace {

// May be called again and again: the exchange drops the flag first, so a placement is cleared from
// the grid once. FollowPointer relies on this, as it calls it in each frame over the board.
void Unplace(GridShip& ship) {
    if (std::exchange(ship.PositionSet, false)) {
        FleetGrid::Instance->ClearFields(ship);
    }
}

} // namespace

ShipFleetMenu::ShipFleetMenu(Engine::RectTransform& scrollMenu, Engine::RectTransform& fleetGrid,
                             Engine::RectTransform& sellButton)
    : GridShipPrefab("GridShip", GridShip::Build), _ScrollMenuRect(scrollMenu), _FleetGrid(fleetGrid),
      _SellButton(sellButton) {}

void ShipFleetMenu::OnStart() {
    _cam = Engine::Camera::Main();
}

GridShip& ShipFleetMenu::InstantiateGridShip(UIShipCard& shipUI) const {
    GridShip& ship = GridShipPrefab.Instantiate();
    ship.ShipFleetMenuUI = shipUI;
    shipUI.GridShip = ship;
    ship.SetData(shipUI.ShipData);
    return ship;
}

void ShipFleetMenu::StartedDraging(UIShipCard& shipFleetMenuUI) {
    _dragingShipUI = shipFleetMenuUI;
    _isDraging = true;
    // A ship that already stands on the board is reused. A new one starts hidden until the pointer
    // reaches the board.
    if (!shipFleetMenuUI.GridShip) {
        InstantiateGridShip(shipFleetMenuUI).GetObject().SetActive(false);
    }
    _gridShip = shipFleetMenuUI.GridShip;
    CopyCard(shipFleetMenuUI);
    // An earlier drag's loop must not go on beside the new one, since both would move the same
    // members.
    StopAllRoutines();
    StartRoutine(Coroutine_Drag());
}

void ShipFleetMenu::CopyCard(const UIShipCard& card) {
    // A loop ended by StopAllRoutines does not reach its own clean-up, so the copy of that drag
    // can still be there.
    if (_dragObject) {
        _dragObject->Destroy();
    }
    const Engine::BuildScope scope;
    UIShipCard& copy = Engine::CopyOf(card, &card.GetObject().Root());
    // The copy is for show. It loses its button and its answer to presses, and its canvas takes no
    // raycasts, so that it does not catch the pointer it follows.
    copy._EditButton->GetObject().SetActive(false);
    copy._RespondToClicks = false;

    _dragObject = copy.GetObject();
    _dragObject->SetName("DraggedCard");
    _dragObject->SetActive(false);
    _dragObject->Add<Engine::Canvas>().SetSortOrder(Theme::Order::Effects).RaycasterEnabled = false;
    // The copy hangs under the root instead of in the list, so it is given the card's size
    // outright.
    Engine::RectOf(copy).Place(Engine::Anchor::Center, {}, Engine::RectOf(card).Size());
}

Engine::Routine ShipFleetMenu::Coroutine_Drag() {
    // A rebuild of the list may take the card away.
    while (_dragingShipUI && _gridShip) {
        const Vector2 pointer = Engine::Input::PointerPosition();
        const bool overSellButton = _SellButton->ContainsScreenPoint(pointer);
        // This comes before the release is tested, so that Drop judges the ship by the pointer's
        // last position.
        FollowPointer(pointer);
        if (!Engine::Input::PointerHeld()) {
            Drop(pointer, overSellButton);
            break;
        }
        OnOverSellButton.Raise(overSellButton);
        co_await Engine::NextFrame();
    }
    // Reached after a drop, but also when the card or the ship has vanished. The last event tells
    // listeners that nothing hovers over the sell button any more.
    _isDraging = false;
    _dragObject->Destroy();
    OnOverSellButton.Raise(false);
}

void ShipFleetMenu::FollowPointer(Vector2 pointer) {
    Engine::Object& ship = _gridShip->GetObject();
    // Over the board the ship gives up its cells at once, so they are free while it looks for a
    // new place.
    if (_FleetGrid->ContainsScreenPoint(pointer)) {
        ship.SetActive(true);
        Unplace(*_gridShip);
        _dragObject->SetActive(false);
    } else {
        // A placed ship stays in view while the pointer has not yet crossed the board. The copy
        // waits until the pointer leaves the card, so a mere click shows none.
        ship.SetActive(_gridShip->PositionSet);
        if (!Engine::RectOf(*_dragingShipUI).ContainsScreenPoint(pointer)) {
            _dragObject->SetActive(true);
        }
    }

    Engine::RectTransform& copy = Engine::RectOf(*_dragObject);
    // The offset is in canvas units, so the pointer is first turned from screen to local
    // coordinates.
    copy.SetAnchoredPosition(copy.ParentRect()->ScreenToLocal(pointer) + Vector2(_dragOffset));

    if (!_gridShip->PositionSet) {
        const Vector3 world = _cam->ScreenToWorldPoint({pointer, 0.0f});
        FleetGrid::Instance->HighlightFields(world.x, world.y, *_gridShip);
    }
}

void ShipFleetMenu::Drop(Vector2 pointer, bool onSellButton) {
    GridShip& ship = *std::exchange(_gridShip, nullptr);
    UIShipCard& card = *_dragingShipUI;
    FleetGrid& grid = *FleetGrid::Instance;
    // A swift drag can reach the sell button without a frame over the board, and so with its ship still placed.
    if (grid.IsValidPosition(ship) && !onSellButton) {
        grid.SetShipPosition(ship);
        HighlightsManager::Instance->Deactivate(HighlightsIDs::CommandPoints);
        card.Activate();
        Kit::PlayClick();
        // The ship stays, since another may yet be taken off, but saving will refuse such a fleet.
        if (grid.IsOverCommandPoints()) {
            RefusalNote::Show(pointer, Localization::GetText("Your fleet has too much command points. Remove some "
                                                             "ships to continue."));
        }
    } else {
        // The reason is read while the ship still exists. It is shown for a release over the
        // board; elsewhere the ship goes back to the reserve without a word.
        if (const std::string_view reason = grid.RefusalOf(ship);
            !onSellButton && _FleetGrid->ContainsScreenPoint(pointer) && !reason.empty()) {
            RefusalNote::Show(pointer, Localization::GetText(reason));
        }
        // The grid needs the ship to find its fields, so this must come before Destroy.
        Unplace(ship);
        card.Deactivate();
        ship.GetObject().Destroy();
    }
    // By now the ship is off the board, so a player who declines the sale finds it in the reserve.
    if (onSellButton && TutorialTaskManager::Instance->IsComplete("PlaceShipsInFleet")) {
        AskToSell(card);
    }
}

// The name is escaped so that it is not read as markup. The answer is tied to the card, which the
// lambda holds by reference and which a rebuild of the list may remove while the prompt is open.
void ShipFleetMenu::AskToSell(UIShipCard& card) {
    const ShipData& ship = *card.ShipData;
    Prompt::Instance->Show(
        Localization::Format("Sell {0}", Engine::Text::Escape(ship.Name)),
        Localization::GetText("Are you sure you want to sell the ship?") + "\n" +
            Localization::Format("You will receive {0} Credits.", ship.TemplateStats()->CoinPrice),
        Engine::Guarded(card, [this, &card] { FleetEditSceneManager::Instance->SellShip(card, *_ScrollMenuRect); }));
}

} // namespace Quorvex
