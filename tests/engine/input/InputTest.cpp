/*
 * Feeds raw mouse, finger and key events and checks what Input reports after each BeginFrame.
 * Events wait in the feed until a frame begins, and those that would hide one another are spread
 * over several frames. A press is therefore seen even when its release came before the frame did.
 * Each test feeds first, then begins a frame, then reads; the state read holds until the next
 * frame.
 */
#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class InputTest : public testing::Test {
    // No test names it; every test runs within a new world of its own.
    World _world;
};

TEST_F(InputTest, AFlickWithinOneFrameKeepsItsPressItsPathAndItsRelease) {
    InputFeed::MouseMove({10, 10});
    InputFeed::MouseButton(true);
    InputFeed::MouseMove({60, 10});
    InputFeed::MouseButton(false);
    // This move comes after the release, so it has to wait for the third frame and must not
    // lengthen the flick.
    InputFeed::MouseMove({500, 500});

    InputFeed::BeginFrame();
    // The button is up again by now, but the first frame shows only the press, at the place where
    // it happened.
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Base::Vector2(10, 10));

    InputFeed::BeginFrame();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    // The path from 10 to 60 arrives together with the release.
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, Base::Vector2(50, 0));
    EXPECT_EQ(Input::MouseAxes(), Base::Vector2(1, 0));
    EXPECT_EQ(Input::PointerPosition(), Base::Vector2(60, 10));

    InputFeed::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::PointerHovers());
    EXPECT_EQ(Input::PointerPosition(), Base::Vector2(500, 500));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointerAndAThirdIsIgnored) {
    // The order of arrival decides, not the number: finger 7 becomes the pointer and the first
    // touch, although 3 is lower.
    InputFeed::FingerDown(7, {100, 100});
    InputFeed::FingerDown(3, {200, 100});
    InputFeed::FingerDown(9, {300, 100});
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::PointerHovers());

    InputFeed::FingerMove(3, {250, 100});
    // The end of the ignored finger must not disturb the two that count.
    InputFeed::FingerUp(9);
    InputFeed::BeginFrame();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::PointerPosition(), Base::Vector2(100, 100));

    InputFeed::FingerUp(7);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
    InputFeed::BeginFrame();
    // The ended touch stays listed for the one frame that reports its release. The finger still
    // down does not take over as the pointer.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, AQuickChordIsSeenHeldAndTypingKeepsItsOrder) {
    InputFeed::Text("é");
    InputFeed::KeyDown(Key::LeftControl);
    InputFeed::KeyDown(Key::R);
    InputFeed::KeyUp(Key::R);
    InputFeed::KeyUp(Key::LeftControl);
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::KeyHeld(Key::LeftControl) && Input::KeyPressed(Key::R));
    // The text and the two key presses, in the order fed; releases are not keystrokes.
    ASSERT_EQ(Input::Keystrokes().size(), 3U);
    EXPECT_EQ(Input::Keystrokes()[0].Text, "é");
    // Control was down when R was pressed, and the keystroke keeps that although both are up
    // before the frame.
    EXPECT_TRUE(Input::Keystrokes()[2].Control);

    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::KeyHeld(Key::LeftControl) || Input::KeyPressed(Key::R));
    EXPECT_TRUE(Input::Keystrokes().empty());
}

TEST_F(InputTest, LosingTheFocusLeavesNothingStuck) {
    InputFeed::MouseButton(true);
    InputFeed::KeyDown(Key::LeftShift);
    InputFeed::ReleaseAll();
    InputFeed::BeginFrame();
    // Two frames are needed, as the first shows the press and the second the release.
    InputFeed::BeginFrame();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_FALSE(Input::KeyHeld(Key::LeftShift));
}

} // namespace
} // namespace Engine
