/*
 * Checks the script language that the other tests play, on a bare board of buttons instead of the
 * real game. SetUp starts an empty game and makes the board, AddButton fills it, and each button
 * adds its name to Taps, so a script is judged by the order of the names. Scripts that must fail
 * go through FailureOf, which turns the failure into text. Positions on the board count from the
 * centre with y upwards, while points in a script count from the top left corner of a 1920 x 1080
 * screen.
 */
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Failure.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

/// Moves its object from off the screen to where it was built.
class SlideIn : public Component {
    void OnStart() override { StartRoutine(Coroutine_Slide()); }

    Routine Coroutine_Slide() {
        // One step a frame, 31 in all from -3000 to 0. The last one puts the object exactly at the
        // centre, so only an object built there ends where it began.
        for (float x = -3000.0f; x <= 0.0f; x += 100.0f) {
            RectOf(*this).Place(Anchor::Center, {x, 0.0f}, {300.0f, 100.0f});
            co_await NextFrame();
        }
    }
};

class DriverTest : public GameTest {
protected:
    // Also called in the middle of a test to begin afresh. It replaces the board but leaves Taps
    // alone, so such a caller has to empty that itself.
    void SetUp() override {
        StartEmpty();
        Board = &Canvas::Create("Board").GetObject();
    }

    // A button made later lies over an earlier one at the same place. Taps receives the name and
    // not the label, which lets two buttons share a label and still be told apart.
    Button& AddButton(const std::string& name, const std::string& label, Vector2 position) {
        RectTransform& rect = RectTransform::Create(*Board, name).Place(Anchor::Center, position, {300.0f, 100.0f});
        rect.Add<Shape>();
        RectTransform::Create(rect.GetObject(), "Label").Stretch().Add<Text>().SetText(label);
        auto& button = rect.Add<Button>();
        button.OnClick.AddUnowned([this, name] { Taps.push_back(name); });
        return button;
    }

    std::string FailureOf(const std::string& lines) {
        try {
            Play(lines);
        } catch (const Drive::Failure& failure) {
            return failure.what();
        }
        // Contains none of the reasons that are looked for, so a script that wrongly succeeds
        // fails the comparison.
        return "no failure";
    }

    Object* Board = nullptr;
    std::vector<std::string> Taps;
};

TEST_F(DriverTest, TapsEveryFormOfTarget) {
    AddButton("First", "Buy", {-400.0f, 300.0f});
    AddButton("Second", "Buy", {400.0f, 300.0f});
    AddButton("Price", "1,500", {0.0f, -300.0f});
    AddButton("Late", "Go on", {}).GetObject().Add<SlideIn>();
    // The first tap ignores case and has to wait until the button has slid in. "Buy" means the
    // first match and "Buy#2" the second. "1,500" has the form of a point but must find the label.
    // The point 560,240 is First: 960 - 400 and 540 - 300. The last line finds nothing and may
    // neither fail nor tap.
    Play(R"(tap "go ON"  # It is still on its way.
            tap Buy
            tap Buy#2
            tap Second/Buy
            tap First
            tap 1,500
            tap 560,240
            tap 50%,50%
            tap-if Nowhere 0.1)");
    EXPECT_THAT(Taps, testing::ElementsAre("Late", "First", "Second", "Second", "First", "Price", "First", "Late"));
}

TEST_F(DriverTest, AFailureGivesItsLineAndItsReason) {
    AddButton("Under", "Hidden", {});
    AddButton("Lid", "Lid", {});
    AddButton("Off", "Not now", {0.0f, 300.0f}).SetInteractable(false);
    // Each line fails for a different reason. In the comparison 1,200 has to be read as 1200,
    // since a 1 would be below 900 and the line would hold.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Hidden", "covered by Board/Lid"},
        {"tap \"Not now\"", "disabled"},
        {"tap Nowhere", "not on the screen"},
        {"wait-text Victory 1", "Victory"},
        {"expect-no-text lid", "lid"},
        {"expect-text Cover Lid", "reads \"Lid\""},
        {"expect 1,200 < 900", "does not hold"},
        {"type Nova", "no text field"},
        {"wait soon", "not a number"},
        {"drag Lid", "usage: drag FROM TO"},
        {"tap ${NoSuchVariable}", "no variable"},
        {"include nowhere.journey", "cannot read"},
        {"jump", "no command"},
    };
    for (const auto& [line, reason] : cases) {
        // The short wait in front puts the failing command on the second line, which proves that
        // the reported line number is counted and not fixed.
        EXPECT_THAT(FailureOf(std::string("wait 0.1\n") + line), AllOf(HasSubstr("test:2:"), HasSubstr(reason)));
    }
    EXPECT_TRUE(Taps.empty());
}

TEST_F(DriverTest, AnErrorInTheLogFailsUnlessItWasAnnounced) {
    AddButton("Break", "Break", {}).OnClick.AddUnowned([] { Base::Log::Error("the reactor is cold"); });
    EXPECT_THAT(FailureOf("tap Break"), HasSubstr("the reactor is cold"));
    Play("expect-error reactor");
    // An announced error that has not come is a failure too. The tap that follows brings it, and
    // this time passes.
    EXPECT_THROW(Game().Errors().CheckAtEnd(), Drive::Failure);
    Play("tap Break");
}

TEST_F(DriverTest, TypesDragsAndScrolls) {
    RectTransform& box = RectTransform::Create(*Board, "Name").Place(Anchor::Center, {-500.0f, 0.0f}, {400.0f, 80.0f});
    box.Add<Shape>();
    auto& line = RectTransform::Create(box, "Line").Stretch().Add<Text>();
    const InputField& field = box.Add<InputField>().SetParts(line);
    auto& list = RectTransform::Create(*Board, "List").Place(Anchor::Center, {}, {400.0f, 600.0f}).Add<ScrollRect>();
    list.GetObject().Add<Shape>();
    list.Content = RectTransform::Create(list, "Content").Place(Anchor::Top, {}, {400.0f, 2600.0f});

    // Two backspaces turn "Nova II" into "Nova " with its space, so typing 7 gives "Nova 7".
    Play("tap Name\n type \"Nova II\"\n repeat 2 key Backspace\n type 7\n expect-text \"Nova 7\" Name");
    EXPECT_EQ(field.GetText(), "Nova 7");
    Play("drag List 960,140\n wait 1");
    // The content is 2600 high in a view of 600, which leaves 2000 to scroll. Dragging from the
    // centre at y = 540 up to 140 moves it by 400, a fifth of the way down from 1.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.8f, 0.03f);
    Play("scroll List -5\n wait 1");
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.5f, 0.03f);
}

TEST_F(DriverTest, PinchesAroundAnObjectInSpace) {
    Object::Create("Eye").Add<Camera>().Orthographic = true;
    Object::Create("Frigate").GetTransform().SetPosition({0.0f, 2.5f, 10.0f});
    std::vector<Touch> last;
    World::Current().AddSystem(Phase::Input, [&] {
        if (Input::TouchCount() == 2) {
            // Overwritten in each frame with two fingers down, so it ends up holding their last
            // positions before they lift.
            last.assign(Input::Touches().begin(), Input::Touches().end());
        }
    });
    Play("pinch Frigate 2");
    ASSERT_EQ(last.size(), 2U);
    // Touches count y from the bottom: the object lies 2.5 units above the centre, which is 270
    // pixels here, and 540 + 270 is 810.
    EXPECT_NEAR(last[0].Position.y, 810.0f, 0.1f);
    EXPECT_NEAR(last[1].Position.x - last[0].Position.x, 432.0f, 0.1f);
}

TEST_F(DriverTest, TheMonkeyRepeatsWithItsSeed) {
    const auto tapsWith = [&](std::uint64_t seed) {
        // The seed is set before the game starts again, so that the new run begins with it.
        Options.Seed = seed;
        SetUp();
        AddButton("Left", "Left", {-400.0f, 0.0f});
        AddButton("Right", "Right", {400.0f, 0.0f});
        Play("monkey 40");
        return std::exchange(Taps, {});
    };
    const std::vector<std::string> first = tapsWith(5);
    // Without enough taps, the equality below could hold for two empty lists.
    EXPECT_GT(first.size(), 10U);
    EXPECT_EQ(tapsWith(5), first);
    EXPECT_NE(tapsWith(6), first);
}

TEST_F(DriverTest, CapturesAPartOfAText) {
    AddButton("Id", "Your id: 4F2A", {});
    EXPECT_EQ(Play("wait 0.1\n capture Id Id \": (\\w+)\"\n echo \"<${Id}>\""), "<4F2A>\n");
}

TEST_F(DriverTest, ARestartKeepsTheFilesAndTheCalendar) {
    const Base::DateTime start = Service<Base::Clock>().Now();
    std::vector<bool> focus;
    World::Current().OnFocusChanged.AddUnowned([&](bool focused) { focus.push_back(focused); });
    Service<Platform::Preferences>().SetInt("Launches", 3);
    Service<Platform::CredentialStore>().Set("swordfish");

    Play("wait 2\n clock +86400\n away 30\n restart");
    EXPECT_THAT(focus, testing::ElementsAre(false, true));
    EXPECT_EQ(Service<Platform::Preferences>().GetInt("Launches"), 3);
    EXPECT_EQ(Service<Platform::CredentialStore>().Get(), "swordfish");
    // 2 seconds of waiting, 86400 of the moved clock and 30 away make 86432. The restart must not
    // set any of it back.
    EXPECT_NEAR((Service<Base::Clock>().Now() - start).TotalSeconds(), 86432.0, 0.1);
}

TEST_F(DriverTest, AShotShowsTheInterfaceAtTheCurrentSize) {
    AddButton("Corner", "", {-700.0f, 400.0f});
    for (const Vector2Int& size : {Vector2Int(640, 360), Vector2Int(960, 540)}) {
        Game().Resize(size);
        const Picture picture = Game().Capture();
        ASSERT_EQ(Vector2Int(picture.Width, picture.Height), size);
        // The button's centre is at 260,140 on the full screen, which is pixel 86,46 at 640 x 360.
        // The mirrored point at 940 must be dark, so a picture that is upside down fails.
        EXPECT_GT(picture.At(size.x * 260 / 1920, size.y * 140 / 1080).r, 200);
        EXPECT_LT(picture.At(size.x * 260 / 1920, size.y * 940 / 1080).r, 50);
    }
}

} // namespace
} // namespace Quorvex
