/*
 * Checks which objects a point on the screen meets, and which events, states and clicks follow
 * from it. Ray casts list the topmost object first, and that order decides who gets the pointer.
 * The tests move and press the mouse through the base fixture, and a Recorder on an object writes
 * down the events it hears, in order. The last test asks the inspector for the same scene as a
 * player would see it: hidden things are left out, and covered ones are marked.
 */
#include "UiTest.h"

#include "engine/ui/UiInspector.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using PointerTest = UiTest;

class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDragHandler,
                 public IDropHandler {
public:
    // Empties the record as it hands it over, so each check sees just the events since the one
    // before.
    std::string Take() { return std::exchange(_heard, {}); }

private:
    void OnPointerEnter(const PointerEvent&) override { _heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { _heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { _heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { _heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { _heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { _heard += "begin "; }
    void OnDrag(const PointerEvent&) override { _heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { _heard += "end "; }
    void OnDrop(const PointerEvent& event) override { _heard += "drop:" + event.Dragged->Name() + " "; }

    std::string _heard;
};

std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const Object* object : EventSystem::Raycast(point)) {
        names.push_back(object->Name());
    }
    return names;
}

TEST_F(PointerTest, RayCastsFollowTheDrawingOrder) {
    Canvas& popup = Canvas::Create("Popup", 5);
    AddBox(popup, "Dialog", {}, {100, 100});
    auto& back = AddBox(_canvas, "Back", {}, {100, 100});
    AddBox(back, "Child", {}, {100, 100});
    auto& front = AddBox(_canvas, "Front", {}, {100, 100});
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Dialog", "Front", "Child", "Back"));
    EXPECT_EQ(popup.Raycast({50, 50}).size(), 1U);

    // With a canvas of its own, the box leaves its siblings and is sorted against whole canvases,
    // taking its child along: 9 comes before the popup's 5.
    back.Add<Canvas>().SetSortOrder(9);
    EXPECT_THAT(NamesAt({50, 50}), ElementsAre("Child", "Back", "Dialog", "Front"));
    popup.RaycasterEnabled = false;
    back.Add<CanvasGroup>().BlocksRaycasts = false;
    // The box turns about its bottom left corner. Seen from the turned box, 80, 20 is at about 71,
    // -42 and outside, while 5, 120 is at about 88, 81 and inside.
    front.GetTransform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_THAT(NamesAt({80, 20}), ElementsAre());
    EXPECT_THAT(NamesAt({5, 120}), ElementsAre("Front"));
}

TEST_F(PointerTest, MasksLimitRayCasts) {
    auto& window = AddBox(_canvas, "Window", {100, 100}, {100, 100});
    window.GetObject().Get<Shape>()->Form = ShapeForm::Circle;
    // Leaves the sheet as the only object here that can be hit, so an empty result speaks for the
    // mask alone.
    window.GetObject().Get<Shape>()->RaycastTarget = false;
    auto& mask = window.Add<Mask>();
    AddBox(window, "Sheet", {-100, -100}, {300, 300});
    for (const bool inverse : {false, true}) {
        mask.Inverse = inverse;
        EXPECT_EQ(NamesAt({150, 150}).empty(), inverse);
        // This point is inside the window's square but about 64 from its centre, beyond the
        // circle's radius of 50, so the mask must go by the shape and not by the rectangle.
        EXPECT_NE(NamesAt({105, 105}).empty(), inverse);
    }
}

TEST_F(PointerTest, EventsBubbleInOrder) {
    auto& card = AddBox(_canvas, "Card", {}, {200, 200}).Add<Recorder>();
    AddBox(card, "Icon", {}, {100, 100});
    auto& slot = AddBox(_canvas, "Slot", {500, 0}, {200, 200}).Add<Recorder>();
    // The pointer leaves the icon at 100 but stays on the card, so the card hears neither exit nor
    // enter, and 6 pixels are too few for a drag.
    Drag({97, 50}, {103, 50}, 1);
    EXPECT_EQ(card.Take(), "enter down up click ");
    Drag({50, 50}, {600, 50}, 2);
    // No enter comes first, as the pointer never left the card after the click. The two frames, at
    // 325 and 600, give one drag each.
    EXPECT_EQ(card.Take(), "down exit begin drag drag up end ");
    EXPECT_EQ(slot.Take(), "enter drop:Card ");

    AddBox(_canvas, "Cover", {500, 0}, {200, 200});
    // The pointer rests; the new box on top of the slot is enough to end the hovering.
    Step(10);
    EXPECT_EQ(slot.Take(), "exit ");
}

TEST_F(PointerTest, ButtonShowsItsStatesAndMayDestroyItself) {
    auto& panel = AddBox(_canvas, "Panel", {}, {500, 500});
    auto& group = panel.Add<CanvasGroup>();
    auto& button = AddBox(panel, "Button", {}, {100, 100}).Add<Button>();
    std::vector<ControlState> states;
    int clicks = 0;
    button.OnStateChanged.AddUnowned([&](ControlState state) { states.push_back(state); });
    button.OnClick.AddUnowned([&] {
        ++clicks;
        // Destroys the button from within its own click event, so the button must not rely on
        // still being there when its listeners return.
        panel.GetObject().DestroyNow();
    });
    Drag({50, 50}, {300, 50}, 1);
    group.SetInteractable(false);
    Tap({50, 50});
    using enum ControlState;
    EXPECT_THAT(states, ElementsAre(Hovered, Pressed, Normal, Disabled));
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    Tap({50, 50});
    // Nothing is left to hit, so the count has to stay at one.
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, InspectorSeesWhatAPlayerSees) {
    auto& button = AddBox(_canvas, "Buy", {100, 100}, {200, 80}).Add<Button>();
    RectTransform::Create(button, "Caption").Stretch().Add<Text>("<b>Buy</b>", TextStyle{.Capitals = true});
    auto& faded = AddBox(_canvas, "Faded", {500, 100}, {200, 80});
    faded.Add<Text>("Faded");
    faded.Add<CanvasGroup>().Alpha = 0;
    auto& window = AddBox(_canvas, "Window", {900, 100}, {200, 80}).Add<Mask>();
    AddBox(window, "Away", {0, 300}, {200, 80}).Add<Text>("Scrolled away");

    const auto items = UiInspector::Visible();
    // The button and its caption are left: one text has an alpha of 0, and the other lies above
    // its window's mask, at 400 where the mask ends at 180.
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].Kind, UiInspector::Kind::Button);
    EXPECT_EQ(items[0].Place, Rect({100, 100}, {300, 180}));
    EXPECT_EQ(items[1].Text, "BUY");
    EXPECT_FALSE(items[0].Covered || items[1].Covered);

    AddBox(_canvas, "Dimmer", {}, {1920, 1080});
    // Something covered still counts as visible and is only marked, so that it can be told from
    // what is gone.
    EXPECT_TRUE(UiInspector::FindByName("Buy").at(0).Covered);
    EXPECT_TRUE(UiInspector::Visible().at(1).Covered);
}

} // namespace
} // namespace Engine
