/*
 * Feeds pointer, wheel and key events to scrolling lists, text fields and a joystick, steps the
 * world and then reads the state of the controls. ScrollTest notes each clicked row in one vector,
 * so a drag that also clicks is noticed. The text field tests have to tap a field before they
 * type, as text reaches only the one with the keyboard.
 */
#include "UiTest.h"

namespace Engine {
namespace {

/// Twenty rows of 100 in a view of 500.
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        _list.Add<VerticalLayoutGroup>().SetStretchAcross();
        // Lets the content grow with its rows to 20 x 100 = 2000, which leaves 1500 to scroll in
        // the view of 500.
        _list.Add<ContentSizeFitter>(FitAxes::Height);
        for (int i = 0; i < 20; ++i) {
            AddBox(_list, "Row", {}, {0, 100}).Add<Button>().OnClick.AddUnowned([this, i] { _clicked.push_back(i); });
        }
        Step();
    }

    float Offset() const { return _list.AnchoredPosition().y; }

    ScrollRect& _scroll = AddBox(_canvas, "View", {}, {400, 500}).Add<ScrollRect>();
    RectTransform& _list = _scroll.CreateContent(ScrollAxes::Vertical);
    std::vector<int> _clicked;
};

TEST_F(ScrollTest, DragGlidesOnAndClicksNothing) {
    Drag({200, 50}, {250, 250}, 10);
    // The finger rose by 200, from y 50 to y 250, and took the list along; its 50 sideways must
    // not count.
    EXPECT_NEAR(Offset(), 200, 25);
    Step(240);
    EXPECT_GT(Offset(), 500);
    EXPECT_EQ(_scroll.Velocity(), Vector2());
    EXPECT_EQ(_list.AnchoredPosition().x, 0);
    EXPECT_TRUE(_clicked.empty());

    // Row 12 spans 1200 to 1300 from the top, so a tap at half the view's height meets it only at
    // an offset between 950 and 1050.
    _scroll.ScrollTo(RectOf(_list.GetObject().Child(12)));
    Tap({200, 250});
    EXPECT_THAT(_clicked, testing::ElementsAre(12));
}

TEST_F(ScrollTest, StaysWithinItsEnds) {
    Drag({200, 450}, {200, 50}, 10);
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Step(90);
    EXPECT_EQ(_scroll.VerticalNormalizedPosition(), 1);

    // A notch is worth 120: two down give 240, fifty more would give 6240 but end at 1500, and one
    // up leads back to 1380.
    for (const auto& [notches, offset] : {std::pair(-2.0f, 240.0f), {-50.0f, 1500.0f}, {1.0f, 1380.0f}}) {
        InputFeed::Wheel(notches);
        Step(60);
        EXPECT_NEAR(Offset(), offset, 0.01f);
    }
    _scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Offset(), 750);
    _list.GetObject().DestroyChildren();
    Step(90);
    EXPECT_EQ(Offset(), 0);
}

class InputFieldTest : public UiTest {
protected:
    InputField& AddField(Vector2 corner) {
        auto& box = AddBox(_canvas, "Field", corner, {400, 80});
        return box.Add<InputField>().SetParts(RectTransform::Create(box, "Line").Stretch().Add<Text>(),
                                              &box.Add<Text>("Name"));
    }

    void Type(std::string_view text, std::initializer_list<Key> keys = {}) {
        if (!text.empty()) {
            InputFeed::Text(text);
        }
        for (const Key key : keys) {
            InputFeed::KeyDown(key);
            InputFeed::KeyUp(key);
        }
        Step(2 * static_cast<int>(keys.size()) + 1);
    }

    InputField& _field = AddField({});
};

TEST_F(InputFieldTest, EditsByCharacterWhileItHasTheKeyboard) {
    std::vector<std::string> submitted;
    _field.OnSubmit.AddUnowned([&](const std::string& text) { submitted.push_back(text); });
    Type("early");
    Tap({200, 40});
    // Left puts the caret before the "a", so Backspace takes the whole three-byte character and
    // "<b>" then goes in at that place. At Home, Backspace finds nothing to remove and Delete
    // takes the first letter.
    Type("Но艦a", {Key::Left, Key::Backspace});
    Type("<b>", {Key::Home, Key::Backspace, Key::Delete});
    EXPECT_EQ(_field.Line()->ShownText(), "о<b>a");
    EXPECT_FALSE(_field.Placeholder()->IsEnabled());

    Tap({390, 40});
    _field.CharacterLimit = 8;
    // The field holds 5 characters of the 8 allowed, so of the pasted text the line break is
    // dropped and only "123" fits.
    InputFeed::ConnectClipboard([] { return "1\n2345"; }, [](std::string_view) {});
    InputFeed::KeyDown(Key::LeftControl);
    Type("", {Key::V});
    InputFeed::KeyUp(Key::LeftControl);
    Type("", {Key::Return});
    Type("late", {Key::Backspace});
    EXPECT_THAT(submitted, testing::ElementsAre("о<b>a123"));
    EXPECT_EQ(_field.GetText(), "о<b>a123");
}

TEST_F(InputFieldTest, TabMovesOnAndAMaskHidesTheText) {
    InputField& password = AddField({0, 200}).SetMasked(true);
    _field.Next = password;
    password.Next = _field;
    Tap({200, 40});
    Type("me", {Key::Tab});
    Type("päss");
    EXPECT_EQ(_field.GetText(), "me");
    EXPECT_EQ(password.GetText(), "päss");
    EXPECT_EQ(password.Line()->GetText(), "••••");
    Tap({1000, 1000});
    EXPECT_FALSE(password.IsFocused());
}

using JoystickTest = UiTest;

TEST_F(JoystickTest, FollowsTheFingerUpToItsRim) {
    auto& stick = AddBox(_canvas, "Stick", {100, 100}, {200, 200}).Add<Joystick>();
    MoveTo({250, 200});
    SetButton(true);
    // The stick's centre is at 200, 200 and its rim 100 away, so 50 to the right is half; 700
    // upwards is held to 1.
    EXPECT_EQ(stick.Direction(), Vector2(0.5f, 0));
    MoveTo({200, 900});
    EXPECT_EQ(stick.Direction(), Vector2(0, 1));
    SetButton(false);
    EXPECT_EQ(stick.Direction(), Vector2());
}

} // namespace
} // namespace Engine
