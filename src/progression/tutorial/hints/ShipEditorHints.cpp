/*
 * Builds the guided fitting of a ship: four lessons, a free auto-equip, a look at the gauges, and
 * the save. Each lesson has a hint with a tap stage and a drag stage, and the slot's equip event
 * leads to the next lesson. The last lesson leads to auto-equip instead, whose click starts the
 * gauges task. A shared TutorialDisabler is told to disable at each lesson and to enable again at
 * the gauges. Progress up to there is provisional; the editor's save event completes the whole
 * list of tasks for good.
 */
#include "building/ship/ShipBuildManager.h"
#include "data/records/ShipComponentData.h"
#include "progression/tutorial/hints/HintKit.h"
#include "progression/tutorial/hints/Hints.h"
#include "progression/tutorial/overlays/ShipEditorOverlays.h"
#include "progression/tutorial/overlays/TutorialDisabler.h"

namespace Quorvex {
namespace {

using Engine::Anchor;
using Engine::Object;
using Engine::RectTransform;

/// Fitting one component: the player taps the slot, then drags a card onto it.
struct Lesson {
    const char* Task;
    FieldType Slot;
    // Counts from zero among the slots of this one kind. Utility 2 is the third utility slot,
    // however many weapon or engine slots lie between.
    int SlotIndex;
    // Compared with the category ID of the picker's cards; the first card that matches is the one
    // to drag.
    int Category;
    const char* TapKey;
    const char* DragKey;
};

/// They fit what auto-equip then puts into the same slots, so that the player's work seems to stay.
constexpr std::array Lessons{
    Lesson{"EquipReactors", FieldType::Utility, 0, ComponentCategory::Reactors,
           "Tap this slot to add a reactor: nothing works without power.",
           "Drag the reactor onto the marked slot to fit it."},
    Lesson{"EquipThrusters", FieldType::Engines, 0, ComponentCategory::Engines,
           "Tap the engine slot: thrusters carry the ship into range.",
           "Drag the thruster onto the marked slot to fit it."},
    Lesson{"EquipDefence", FieldType::Utility, 2, ComponentCategory::Shields,
           "Tap this slot to add a shield, which soaks up enemy beams.",
           "Drag the shield onto the marked slot to fit it."},
    Lesson{"EquipWeapons", FieldType::Weapon, 0, ComponentCategory::Energy,
           "Tap this weapon slot, so that the ship can fight back.", "Drag the laser onto the marked slot to fit it."},
};

// This name must stay the same in three places: the hint, the task that auto-equip starts, and the
// list that a save completes.
constexpr const char* GaugesTask = "ShowPowerAndMassRequirement";

// The marker begins with no size. The highlight component that the caller adds sizes and moves it
// to cover its target, so nothing should be laid out by the marker's initial place.
RectTransform& BuildMarker(Object& parent, std::string name) {
    return Kit::Box(parent, std::move(name)).Place(Anchor::Center, {}, {}).Add<Engine::HitArea>().GetRect();
}

/// Gives the event of the component's being fitted.
Engine::Event<>& BuildLesson(Object& parent, const Lesson& lesson) {
    // The slot marker is a child of the whole lesson, not of a stage, because both stages need it:
    // the first frames it for the tap, the second as the end of the drag. Inside "Tap" it would be
    // hidden as soon as dragging begins.
    RectTransform& slotRect = BuildMarker(parent, "Slot");
    auto& slot = slotRect.Add<TutorialEditSlotHighlight>(lesson.Slot, lesson.SlotIndex);
    Object& tap = HintKit::Stage(parent, "Tap", true);
    TutorialHighlight& slotFrame = HintKit::Frame(tap, &slotRect, Shade::Blocking);
    TutorialCallout::Build(slotFrame, Anchor::Bottom, lesson.TapKey);
    // A tap beside the slot, but inside the frame, counts too.
    HintKit::CatchPointer(slotFrame).Add<Engine::Button>().OnClick.Add(slot, [&slot] { slot.OnPointerClick({}); });

    Object& drag = HintKit::Stage(parent, "Drag");
    RectTransform& grip = BuildMarker(drag, "Grip");
    grip.Add<TutorialComponentHighlight>(lesson.Category);
    // The grip is 1.4 times as large as the card, and this undoes that for the frame. Half of 1 /
    // 1.4 is about 0.357, so the box spans from 0.143 to 0.857 of the grip, which is the card's
    // true size.
    const Vector2 halfCard(0.5f / TutorialComponentHighlight::Enlargement);
    RectTransform& card = Kit::Box(grip, "Card").Stretch(0.5f - halfCard, 0.5f + halfCard);
    TutorialHighlight& cardFrame = HintKit::Frame(drag, &card, Shade::Light, Vector2(12.0f));
    // The card's frame already shades the screen, so this second one marks the slot without adding
    // a shade.
    HintKit::Frame(drag, &slotRect, Shade::None);
    HintKit::ShowDrag(TutorialCallout::Build(cardFrame, Anchor::Right, lesson.DragKey), card.GetTransform(),
                      slotRect.GetTransform());

    // The slot raises this after it has opened its list of components, so the drag stage appears
    // once the picker has been asked for its cards.
    HintKit::SwitchOn(slot.OnClickEvent, tap, drag);
    // The drop that ended the last lesson goes on to select its card, which would dim this slot.
    slotRect.Add<TutorialEvents>().OnEnableEvent.Add(
        slot, [&slot] { PersonalUtility::DelayByFrames([&slot] { slot.DeactivateSelectedComponent(); }, 1, slot); });
    return slot.OnSlotEquipEvent;
}

/// Whatever the player has dropped where, this leaves a whole fit that can be saved. Gives the event of its end.
Engine::Event<>& BuildAutoEquip(const HintKit& kit, Object& stage, ShipBuildManager& editor) {
    RectTransform& button = kit.Control("AutoEquip");
    // Held so that the price can be hidden while the equip is free and shown again after the
    // click.
    Object& price = button.GetObject().Get<ThemedButton>()->Price().GetObject();
    TutorialHighlight& frame = HintKit::Frame(stage, &button, Shade::Blocking);
    TutorialCallout::Build(frame, Anchor::Left, "Tap Auto Equip to fill every slot: this time it is free.");
    stage.Add<TutorialEvents>().OnEnableEvent.Add(editor, [&editor, &stage, &price] {
        price.SetActive(false);
        PersonalUtility::DelayByFrames([&editor] { editor.ClearSelectionTrigger(); }, 1, Engine::RectOf(stage));
    });
    // This is the click of a button laid over the frame, not that of the editor's own button. The
    // tap thus runs the tutorial's variant of auto-equip.
    Engine::Event<>& click = HintKit::CatchClick(frame);
    click.Add(&editor, &ShipBuildManager::Button_TutorialAutoEquip);
    click.Add(price, [&price] { price.SetActive(true); });
    return click;
}

// Two stages under one task: the gauges are explained first, then the save button is framed.
// Neither stage completes the task; that is left to the save event to which AddShipEditorHints
// listens.
void BuildGaugesAndSave(const HintKit& kit, TutorialDisabler& disabler) {
    Object& hint = kit.Hint(GaugesTask);
    hint.Add<TutorialEvents>().OnEnableEvent.Add(&disabler, &TutorialDisabler::Enable);
    Object& gauges = HintKit::Stage(hint, "Explain", true);
    Object& save = HintKit::Stage(hint, "Finish");

    TutorialHighlight& frame = HintKit::Frame(gauges, &kit.Control("Gauges"), Shade::Blocking);
    const TutorialCallout& callout =
        TutorialCallout::Build(frame, Anchor::Left, "Keep power and mass within their rings, or the ship cannot fly.");
    ThemedButton& next = Kit::Button(callout.Bubble().SetWidth(880.0f), "HintNext", "Next", ButtonStyle::Primary);
    next.GetRect().SetSize({184.0f, Theme::SmallControl});
    // Both the Next button and a tap in the frame lead to the same stage.
    HintKit::SwitchOn(next.OnClick, gauges, save);
    // Every hint so far went on at a tap in its frame.
    HintKit::SwitchOn(HintKit::CatchClick(frame), gauges, save);

    TutorialCallout::Build(HintKit::Frame(save, &kit.Control("Save"), Shade::Blocking), Anchor::Left,
                           "Save the ship to keep what you have fitted.");
}

} // namespace

void AddShipEditorHints() {
    const HintKit kit;
    ShipBuildManager& editor = kit.Find<ShipBuildManager>();
    auto& disabler = kit.Canvas().Add<TutorialDisabler>();
    // The save button is what gets disabled during the lessons, so that a half-fitted ship is not
    // saved and the tasks are not completed early.
    disabler.Selectables = {kit.Control("Save").GetObject().Get<Engine::Selectable>()};

    // A fit lasts only once it is saved, so the lessons are provisional until then.
    std::vector<std::string> tasks{GaugesTask, "EditShipButton", "EditShipFleetButton_Continue"};
    for (std::size_t index = 0; index < Lessons.size(); ++index) {
        const Lesson& lesson = Lessons[index];
        // Gathered for the save: with the three names above, the list holds seven tasks when the
        // loop ends.
        tasks.emplace_back(lesson.Task);
        Object& hint = kit.Hint(lesson.Task);
        hint.Add<TutorialEvents>().OnEnableEvent.Add(&disabler, &TutorialDisabler::Disable);
        Object& fitting = HintKit::Stage(hint, "Fit", true);
        Engine::Event<>& fitted = BuildLesson(fitting, lesson);
        // Fitting the reactor (index 0) completes EquipReactors and starts EquipThrusters. At
        // index 3 there is no next lesson, since 3 + 1 is not below 4, so the other branch runs.
        if (index + 1 < Lessons.size()) {
            HintKit::CompleteOn(fitted, hint, {lesson.Task}, Lessons[index + 1].Task, true);
        } else {
            // The last fit completes nothing yet. It replaces the lesson by the auto-equip stage
            // under the same hint, and the click there completes the task.
            Object& rest = HintKit::Stage(hint, "Rest");
            HintKit::SwitchOn(fitted, fitting, rest);
            HintKit::CompleteOn(BuildAutoEquip(kit, rest, editor), hint, {lesson.Task}, GaugesTask, true);
        }
    }
    BuildGaugesAndSave(kit, disabler);
    // Hosted by the canvas, since no single hint spans all these tasks. Without the provisional
    // flag, this completion is saved.
    HintKit::CompleteOn(editor.OnShipSave, kit.Canvas(), tasks);
}

} // namespace Quorvex
