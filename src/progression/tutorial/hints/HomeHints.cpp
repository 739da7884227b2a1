/*
 * Builds the tutorial hints of the home screen and of research, each tied to a task ID and to a
 * control that the scene must hold under the given name. The home hints go through PointAt, except
 * for the two tabs, which PointAtTab also gives a component that completes the task. The research
 * hints hang on one purchase event, which both completes the task and reveals the way back. The
 * kit is a local that is gone once the hints are built; the callbacks hold on to scene objects
 * instead.
 */
#include "progression/research/ResearchComponentInfo.h"
#include "progression/tutorial/hints/HintKit.h"
#include "progression/tutorial/hints/Hints.h"
#include "progression/tutorial/overlays/TutorialMarkers.h"

namespace Quorvex {
namespace {

using Engine::Anchor;

/// The tabs touch each other, so their frames lie inside them.
constexpr Vector2 TabPadding{-16.0f, -16.0f};

/// A hint that is done with when its tab has been tapped.
void PointAtTab(const HintKit& kit, const std::string& taskID, std::string_view tabName, std::string_view key) {
    Engine::RectTransform& tab = kit.Control(tabName);
    Engine::Object& hint = kit.Hint(taskID);
    TutorialCallout::Build(HintKit::Frame(hint, &tab, Shade::Blocking, TabPadding), Anchor::Top, key);

    // This sits on the real tab, not on the hint, and the player may tap the tab long before its
    // task comes up. It therefore starts disabled and is switched on when the hint itself is
    // enabled.
    auto& completion = tab.Add<TutorialCompleteButton>(std::vector{taskID});
    completion.SetEnabled(false);
    hint.Add<TutorialEvents>().OnEnableEvent.Add(completion, [&completion] { completion.SetEnabled(true); });
}

} // namespace

void AddHomeHints() {
    const HintKit kit;
    kit.PointAt("EditFleetButton_FirstShip", "EditFleet", Anchor::Top,
                "Two ships are too few to win, so open your fleet and add a third.");
    // These two pick up a player who quit on the way.
    kit.PointAt("EditShipFleetButton_Continue", "EditFleet", Anchor::Top,
                "Open your fleet: your new hull is still empty.");
    kit.PointAt("FleetEditButton_PlaceShips", "EditFleet", Anchor::Top,
                "Open your fleet: your new ship still needs its place.");
    kit.PointAt("AttackButton", "AttackButton", Anchor::Top, "Attack now: every victory earns coins and experience.");
    kit.PointAt("LevelUp_lvl2", "AttackButton", Anchor::Top, "Keep battling: level 2 opens research.", Shade::None);
    PointAtTab(kit, "ResearchMenu", "ResearchTab", "Open Research to get better components for your ships.");
    kit.PointAt("LevelUp_lvl3", "AttackButton", Anchor::Top, "Battle on to level 3, which opens the star map.",
                Shade::None);
    PointAtTab(kit, "MapMenu", "MapTab", "Open the map for missions, the arena and duels with friends.");
}

void AddResearchHints() {
    // It blocks nothing, since the player may lack the coins. In the tree's view it is clipped with the tree.
    const HintKit kit;
    Engine::Object& hint = kit.Hint("BuyResearch", kit.Control("View"));
    const Engine::RectTransform& line = kit.Control("LevelLine");
    // The row takes its anchors, pivot and size from the level line, so that it is laid out in the
    // view as that line is. The frame below follows the row, not the line.
    Engine::RectTransform& row = Kit::Box(hint, "Row").SetAnchors(line.AnchorMin(), line.AnchorMax());
    row.SetPivot(line.Pivot()).SetSizeDelta(line.SizeDelta()).Add<TutorialResearchHighlight>();
    TutorialCallout::Build(HintKit::Frame(hint, &row, Shade::None, {-8.0f, 0.0f}), Anchor::Bottom,
                           "Unlock a component that shows a price, and all your ships can fit it.");
    Engine::Event<>& bought = kit.Find<ResearchComponentInfo>().OnBought;
    HintKit::CompleteOn(bought, hint, {"BuyResearch"});

    // Not being a first stage, this starts hidden. Two things must hold before it shows:
    // LevelUp_lvl3 is the active task, and a component has been bought since these hints were
    // built.
    Engine::Object& wayBack = HintKit::Stage(kit.Hint("LevelUp_lvl3"), "WayBack");
    TutorialCallout::Build(HintKit::Frame(wayBack, &kit.Control("FleetTab"), Shade::None, TabPadding), Anchor::Top,
                           "Return to your fleet to fit your new component and fight on.");
    bought.Add(wayBack, [&wayBack] { wayBack.SetActive(true); });
}

} // namespace Quorvex
