/*
 * Tests dialogs and widgets by playing pointer and keyboard scripts against them in an otherwise
 * empty game. SetUp starts the game, creates the screen the widgets are placed on, builds the
 * dialogs and then initializes the singletons, so test bodies can use the dialogs through
 * Instance. Callbacks made by Note add a word to one shared list, and comparing that list checks
 * which callbacks ran, how often and in what order. Scripts find widgets by the names they were
 * built with, so a name should be unique while it is in use.
 */
#include "core/framework/SingletonExecutionManager.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/Dialogs.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/InputTextPrompt.h"
#include "core/ui/dialogs/Prompt.h"
#include "core/ui/widgets/CombinationScrollRect.h"
#include "core/ui/widgets/Dropdown.h"
#include "core/ui/widgets/FillBar.h"
#include "core/ui/widgets/InputFieldIcons.h"
#include "core/ui/widgets/InverseMaskObject.h"
#include "core/ui/widgets/MySlider.h"
#include "core/ui/widgets/MyToggle.h"
#include "core/ui/widgets/RenderTextureRaycaster.h"
#include "core/ui/widgets/Rotation.h"
#include "core/ui/widgets/SetImageColor.h"
#include "core/ui/widgets/Tab.h"
#include "core/ui/widgets/ToggleButton.h"
#include "core/ui/widgets/ViewSwich.h"
#include "core/ui/widgets/VisualTabManager.h"
#include "engine/camera/Camera.h"
#include "engine/render/Texture.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using Engine::Anchor;
using testing::ElementsAre;

class WidgetTest : public GameTest {
protected:
    void SetUp() override {
        StartEmpty();
        screen = Kit::Screen("Screen").GetObject();
        BuildDialogs();
        SingletonExecutionManager::Initialize();
    }

    // Makes a callback that records the given word. The word is copied into it because the
    // callback outlives this call, but it also holds the fixture and must not run after the test
    // ends.
    std::function<void()> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    Engine::Ref<Engine::Object> screen;
    std::vector<std::string> heard;
};

TEST_F(WidgetTest, DialogsRunTheLatestActionAndThenHide) {
    InfoBox::Instance->Show("First", "Replaced", Note("replaced"));
    // Replaces the first message together with its action, so "replaced" must never be heard.
    InfoBox::Instance->Show("Notice", "The fleet is ready.", Note("closed"));
    Play("wait-text \"The fleet is ready.\"\n tap OK\n expect-no InfoBox");
    // The box is already hidden, yet its action runs again, which is why "closed" is expected
    // twice.
    InfoBox::Instance->HidePopup();

    for (const char* answer : {"tap OK", "tap Cancel"}) {
        Prompt::Instance->Show("Sell", "Really?", Note("yes"), Note("no"));
        Play(answer);
        EXPECT_FALSE(Prompt::Instance->GetObject().IsActive());
    }
    EXPECT_THAT(heard, ElementsAre("closed", "closed", "yes", "no"));
}

TEST_F(WidgetTest, TheTextPromptStaysOpenUntilItsCallerAccepts) {
    std::string name;
    const auto ask = [&] {
        InputTextPrompt::Instance->Show(
            "Name", "Type here", [&](const std::string& text) { name = text; },
            [&] {
                // Relies on the text callback having stored the name before this one is asked
                // whether the prompt may close. "No" has two letters and is turned down.
                if (name.size() < 3) {
                    InputTextPrompt::Instance->ShowErrorText("Too short");
                }
                return name.size() >= 3;
            });
    };
    ask();
    // The rejected text stays in the field, so typing "va" extends it to "Nova". Typing also
    // clears the error.
    Play("type No\n tap OK\n expect-text \"Too short\"\n tap TextInput\n type va\n expect-no-text \"Too short\"\n"
         "tap OK\n expect-no InputTextPrompt");
    EXPECT_EQ(name, "Nova");
    ask();
    // Opened again, the prompt must show its hint and not the name entered before.
    Play("wait 0.3\n expect-text \"Type here\"\n expect-no-text Nova");
}

TEST_F(WidgetTest, ADropdownClosesOnAChoiceOrATapElsewhere) {
    Dropdown& dropdown = Dropdown::Build(*screen, "Range");
    dropdown.SetActiveItem(dropdown.AddItem("Near", "0"));
    dropdown.AddItem("Far", "1").OnSelect.AddUnowned(Note("far"));

    // The menu is closed once by a tap in the corner, which selects nothing, and once by choosing
    // Far, so "far" is heard a single time. The waits give the menu time to close.
    Play("tap Range\n wait 0.3\n tap 5%,5%\n wait 0.3\n expect-no Menu\n tap Range\n tap Far\n wait 0.3\n"
         "expect-no Menu\n expect-text Far\n expect-no-text Near");
    EXPECT_EQ(dropdown.CurrentItem()->Value, "1");
    EXPECT_THAT(heard, ElementsAre("far"));
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndStopsAtItsEnds) {
    for (const bool vertical : {false, true}) {
        MySlider& slider = MySlider::Build(*screen, "Volume", vertical);
        slider.MinValue = 10.0f;
        slider.MaxValue = 20.0f;
        slider.OnValueChangeFinish.AddUnowned(Note("done"));
        // Lies below the range and is raised to 10. Setting a value in code does not count as a
        // finished change, as the list further down shows.
        slider.SetValue(3.0f);
        EXPECT_EQ(slider.Value, 10.0f);

        Play("tap Volume");
        // The tap lands in the middle of the slider, halfway between 10 and 20.
        EXPECT_NEAR(slider.Value, 15.0f, 0.1f);
        // The target is far right and near the top edge, so the same drag passes the upper end of
        // the horizontal and the vertical slider.
        Play("drag Volume 99%,1%");
        EXPECT_EQ(slider.Value, 20.0f);
        // Takes the two entries, one for the tap and one for the drag, and leaves the list empty
        // for the second round.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("done", "done"));
        // Frees the name "Volume" for the slider of the next round.
        slider.GetObject().DestroyNow();
    }
}

TEST_F(WidgetTest, SwitchesAnnounceTheirStartOptionAndFlipOnATap) {
    Engine::Object& row = Kit::Row(*screen, "Row").Stretch().GetObject();
    MyToggle& toggle = MyToggle::Build(row, "Sound");
    toggle.OnFirstOption.AddUnowned(Note("on"));
    toggle.OnSecondOption.AddUnowned(Note("off"));
    ViewSwich& view = ViewSwich::Build(row, "View", {"2D", "grid"}, {"3D", "cube"});
    view.OnFirstOption.AddUnowned(Note("flat"));
    view.OnFirstOptionInstant.AddUnowned(Note("flat at once"));
    view.OnSecondOption.AddUnowned(Note("deep"));

    Play("tap Sound\n tap View\n tap View");
    // Both widgets announce their first option on starting, the view through its instant signal.
    // The later words come from the taps, and the view's return to its first option uses the
    // ordinary signal.
    EXPECT_THAT(heard, ElementsAre("on", "flat at once", "off", "deep", "flat"));

    heard.clear();
    view.GetObject().Add<ScrollViewLimitScrollDirection>();
    view.ActivateFirstOptionInstant();
    // Nobody listens for this instant change, so it leaves no word, but it does move the view to
    // its second option. That is why the next tap is heard as "flat".
    view.ActivateSecondOptionInstant();
    Play("tap View");
    EXPECT_THAT(heard, ElementsAre("flat at once", "flat"));
}

TEST_F(WidgetTest, OneTabAndOneDotAreLitAtATime) {
    Engine::Object& row = Kit::Row(*screen, "Row").Stretch().GetObject();
    Engine::Object& first = screen->AddChild("First page");
    Engine::Object& second = screen->AddChild("Second page");
    Tab::Build(row, "One", "One", first).OpenScreen();
    Tab::Build(row, "Two", "Two", second);
    Play("tap Two");
    EXPECT_TRUE(!first.IsActive() && second.IsActive());

    VisualTabManager& dots = VisualTabManager::Build(row, "Dots");
    dots.InitTabs(3);
    // The dots are numbered 0 to 2. The indexes -1 and 3 are out of range and must leave dot 2
    // lit.
    for (const int index : {0, 2, -1, 3}) {
        dots.SetActive(index);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dots.GetObject().Child(i).FindDescendant("Lit")->IsActive(), i == 2);
    }
}

TEST_F(WidgetTest, GroupedTogglesTakeTurns) {
    // Records its own name with each change, so the order between the two lamps becomes visible.
    struct Lamp : ToggleButton {
        void OnActivate() override { Heard->push_back(GetObject().Name() + " on"); }
        void OnDeactivate() override { Heard->push_back(GetObject().Name() + " off"); }
        std::vector<std::string>* Heard = nullptr;
    };
    Engine::Object& row = Kit::Row(*screen, "Row").Stretch().GetObject();
    for (const std::string name : {"A", "B"}) {
        auto& lamp = Kit::Card(row, name, {100, 100}).GetObject().Add<Lamp>();
        // Set only after Add has returned. The start state must therefore be announced later,
        // because the callbacks use this pointer without checking it.
        lamp.Heard = &heard;
        lamp.activeOnStart = name == "A";
    }
    Play("tap B\n tap B");
    // The first two words are the start states. Tapping B puts A out before B lights; tapping B
    // again goes through off and on, so one lamp of the group always ends up lit.
    EXPECT_THAT(heard, ElementsAre("A on", "B off", "A off", "B on", "B off", "B on"));
}

TEST_F(WidgetTest, SmallHelpersDoTheirOneThing) {
    FillBar& bar = FillBar::Build(*screen, "Bar", Theme::Green, {200, 10});
    const Engine::RectTransform& fill = Engine::RectOf(bar.GetObject().Child(0));
    // Values outside 0 to 1 are clamped: -1 gives an empty bar, and 1.5 gives a full one.
    bar.SetFill(-1.0f);
    EXPECT_EQ(fill.Width(), 0.0f);
    // Full is the width of 200 given to Build; widening the bar afterwards does not change it.
    bar.GetRect().SetWidth(500);
    bar.SetFill(1.5f);
    EXPECT_EQ(fill.Width(), 200.0f);

    Engine::InputField& field = Kit::Input(*screen, "Mail", "Address");
    InputFieldIcons::Build(field, "email");
    auto& fader = field.GetObject().Add<SetImageColor>();
    // Turns by about 50 degrees during the one second waited below; the tolerance allows for the
    // size of a single update.
    const Engine::Transform& top = Engine::Object::Create("Top").Add<Rotation>(1.0f, Engine::Axis::Up).GetTransform();
    field.SetText("a");
    Game().Wait(1.0f);
    fader.SetAlpha(0.25f);
    // Only the alpha changes; the colour underneath stays that of the theme.
    EXPECT_EQ(field.TargetGraphic->Color, Theme::Ground.WithAlpha(0.25f));
    // Entering text swaps the icons: child 1 is hidden and child 2 shown.
    EXPECT_TRUE(!field.GetObject().Child(1).IsActive() && field.GetObject().Child(2).IsActive());
    EXPECT_NEAR(top.EulerAngles().y, 50.0f, 1.1f);
}

TEST_F(WidgetTest, AnInverseMaskStopsThePointerOnlyOutsideItsHole) {
    auto& mask = Kit::Box(*screen, "Hole").Place(Anchor::Center, {}, {200, 200}).Add<InverseMaskObject>();
    Game().Step(2);
    mask.Configure();
    // Calling Configure by hand after two steps must still leave exactly four pieces around the
    // hole.
    EXPECT_EQ(mask.GetObject().ChildCount(), 4);

    const Engine::Rect hole = Engine::RectOf(mask).ScreenRect();
    EXPECT_EQ(Engine::EventSystem::TopHit(hole.Center()), nullptr);
    // Each probe lies one full hole size from the centre, thus half a size beyond the edge. The
    // last one goes diagonally and tests a corner, where a gap between the pieces would show.
    for (const Vector2& way : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1), Vector2(1, 1)}) {
        EXPECT_NE(Engine::EventSystem::TopHit(hole.Center() + way * hole.Size()), nullptr);
    }
}

TEST_F(WidgetTest, ACarouselHandsUprightDragsToItsList) {
    auto& list = Kit::Box(*screen, "List").Add<CombinationScrollRect>();
    Engine::RectTransform& page = list.CreateContent(Engine::ScrollAxes::Vertical).SetHeight(5000);
    auto& carousel = Kit::Box(page, "Carousel").Add<CombinationScrollRect>();
    carousel.CreateContent(Engine::ScrollAxes::Horizontal).SetWidth(5000);
    // Without inertia, the positions stay where the drag left them and can be compared exactly.
    list.Inertia = carousel.Inertia = false;

    // Moves 60% across and just 2% upwards, so the carousel takes the drag and the list stays at
    // its top, which is position 1.
    Play("drag 80%,50% 20%,48%");
    const float across = carousel.HorizontalNormalizedPosition();
    EXPECT_GT(across, 0.1f);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1.0f);

    // Starts on the carousel too, but is mostly upright, so it has to reach the list and leave the
    // carousel exactly where it was.
    Play("drag 50%,80% 48%,20%");
    EXPECT_EQ(carousel.HorizontalNormalizedPosition(), across);
    EXPECT_LT(list.VerticalNormalizedPosition(), 0.9f);
}

TEST_F(WidgetTest, ThePointerReachesThroughACamerasPicture) {
    struct Target : Engine::Component, IRenderTextureRaycast {
        void OnClick(const Engine::RaycastHit&) override { Heard.insert("click"); }
        void OnDown(const Engine::RaycastHit&) override { Heard.insert("down"); }
        void OnHold(const Engine::RaycastHit&) override { Heard.insert("hold"); }
        void OnUp(const Engine::RaycastHit&) override { Heard.insert("up"); }
        // A set, because a hold may be reported many times during one tap. It sorts its entries,
        // so the check below lists them alphabetically and says nothing about their order in time.
        std::set<std::string> Heard;
    };
    auto& target = Engine::Object::Create("Target").Add<Target>();
    target.GetTransform().SetPosition({0, 0, 10});
    // The collider sits on a child, so a hit has to be passed up to the component on its parent.
    target.GetObject().AddChild("Hull").Add<Engine::SphereCollider>();
    auto& camera = Engine::Object::Create("Camera").Add<Engine::Camera>();
    camera.Target = std::make_shared<Engine::RenderTexture>(64, 64);
    Kit::Panel(*screen, "Picture").GetRect().DockLeft(960).Add<RenderTextureRaycaster>().RenderCamera = camera;

    // Falls near the left edge of the picture, where the ray misses the sphere. The second tap
    // hits the middle, in line with the target straight ahead of the camera.
    Play("tap 5%,50%");
    EXPECT_THAT(target.Heard, testing::IsEmpty());
    Play("tap Picture");
    EXPECT_THAT(target.Heard, ElementsAre("click", "down", "hold", "up"));
}

} // namespace
} // namespace Quorvex
