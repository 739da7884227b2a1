/*
 * Builds the hints that lead a player through filling a fleet slot: buying a hull, editing it,
 * placing it on the grid and saving the fleet. Each hint is registered under its task id and pairs
 * a frame with a callout. Frames made without a fixed control are handed to a separate component
 * along with the card or slot they concern. The hints start hidden, and `TutorialFleetScene`
 * decides when each shows.
 */
#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/editor/FleetGrid.h"
#include "building/fleet/editor/SlotCards.h"
#include "data/PersistentData.h"
#include "progression/tutorial/hints/HintKit.h"
#include "progression/tutorial/hints/Hints.h"
#include "progression/tutorial/overlays/FleetEditorOverlays.h"
#include "progression/tutorial/overlays/TutorialMarkers.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;

/// The card after those of the two starters.
constexpr int NewShipCard = 2;
/// A free place on the board, in line with the starters.
constexpr Vector3 NewShipPlace{1.5f, 0.5f, 0.0f};

void BuildBuyHint(const HintKit& kit) {
    TutorialHighlight& frame = HintKit::Frame(kit.Hint("BuyShipSlot"), nullptr, Shade::Blocking);
    auto& finder = HintKit::CatchPointer(frame).Add<Tutorial_BuyShipCardHighlight>(frame);
    const TutorialCallout& callout =
        TutorialCallout::Build(frame, Anchor::Right, "Tap the empty slot to get a hull for it.");

    // The bubble leads to the shop too.
    callout.Bubble().GetObject().Get<Engine::Graphic>()->RaycastTarget = true;
    // The slot is read from `finder.target` at the click, not now, and is stored before the shop
    // scene loads because `TutorailBuyNewShip` raises its event first.
    callout.Bubble().Add<TutorailBuyNewShip>().OnClickEvent.Add(
        finder, [&finder] { PersistentData::Instance->ActiveSlotIndex = finder.target->SlotIndex; });
}

void BuildEditHint(const HintKit& kit) {
    TutorialHighlight& frame = HintKit::Frame(kit.Hint("EditShipButton"), nullptr, Shade::Blocking);
    HintKit::CatchClick(frame).Add(&frame.GetObject().Add<Tutorial_EditShipButtonHighligh>(frame, NewShipCard),
                                   &Tutorial_EditShipButtonHighligh::Buttton_OnClick);
    TutorialCallout::Build(frame, Anchor::Right, "Edit the new ship: an empty hull cannot fight.");
}

void BuildPlaceHint(const HintKit& kit) {
    Object& hint = kit.Hint("PlaceShipsInFleet");
    TutorialHighlight& frame = HintKit::Frame(hint, nullptr, Shade::Light);
    auto& finder = HintKit::CatchPointer(frame).Add<Tutorial_ShipCardHighlight>(frame, NewShipCard);
    const TutorialCallout& callout =
        TutorialCallout::Build(frame, Anchor::Bottom, "Drag the new ship onto the grid, or it will stay at home.");

    Engine::Transform& place = Object::Create("NewShipPlace").GetTransform();
    // The grid's position is read each time the hint is enabled rather than while it is built.
    // With the grid at (10, 2, 0), the place is (11.5, 2.5, 0).
    hint.Add<TutorialEvents>().OnEnableEvent.Add(place, [&place] {
        place.SetPosition(FleetGrid::Instance->GridRect->GetTransform().Position() + NewShipPlace);
    });
    auto& anchor = Engine::RectTransform::Create(hint, "Place").Add<TutorialAncor>(place);
    HintKit::ShowDrag(callout, frame.GetTransform(), anchor.GetTransform());
    // The last argument makes this provisional: placing the ship completes the task without
    // logging or saving it and starts `SaveFleet`, and saving the fleet later completes it in
    // full.
    HintKit::CompleteOn(finder.OnShipPlace, hint, {"PlaceShipsInFleet"}, "SaveFleet", true);
}

} // namespace

void AddFleetEditorHints() {
    const HintKit kit;
    kit.Canvas().Add<TutorialFleetEditScene>();
    BuildBuyHint(kit);
    BuildEditHint(kit);
    BuildPlaceHint(kit);
    Object& save = kit.PointAt("SaveFleet", "Save", Anchor::Left, "Save the fleet, so that all three fly together.");
    // `SaveFleet` must come first, as `CompleteOn` tests only the first id. `PlaceShipsInFleet`
    // may be complete already from the placing, and in front it would then make the whole
    // completion be skipped.
    HintKit::CompleteOn(kit.Find<FleetEditSceneManager>().OnFleetSave, save,
                        {"SaveFleet", "PlaceShipsInFleet", "FleetEditButton_PlaceShips"});
}

void AddShipShopHints() {
    HintKit().PointAt("TutorialBuyShip", "Buy", Anchor::Bottom, "Buy this hull: you will arm it yourself in a moment.");
}

} // namespace Quorvex
