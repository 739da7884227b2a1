/*
 * Gives the interface tests a world, a canvas and a hand on the mouse. Events are queued in
 * InputFeed and take effect in a Step, so the pointer helpers step after each event; tests that
 * feed wheel or key events themselves have to call Step afterwards. The tests build boxes with
 * AddBox and measure them with IsAt, both from the bottom left corner.
 */
#pragma once

#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"

#include <gmock/gmock.h>

namespace Engine {

/// A world with one overlay canvas on a 1920 x 1080 screen, so that a canvas unit is a pixel.
class UiTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // Opens the frame's input before the world runs, so that the step sees the events fed
            // since the last one.
            InputFeed::BeginFrame();
            _world.Step(1.0f / 60.0f);
        }
    }

    void MoveTo(Vector2 point) {
        InputFeed::MouseMove(point);
        Step();
    }

    void SetButton(bool down) {
        InputFeed::MouseButton(down);
        Step();
    }

    void Tap(Vector2 point) { Drag(point, point, 0); }

    void Drag(Vector2 from, Vector2 to, int frames) {
        MoveTo(from);
        SetButton(true);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last frame lands exactly on the end point. With 0 frames, as in a tap, the loop
            // is skipped and nothing is divided by zero.
            MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        SetButton(false);
    }

    /// A shape, placed from its parent's bottom left corner.
    static RectTransform& AddBox(const Component& parent, std::string name, Vector2 corner, Vector2 size) {
        return RectTransform::Create(parent, std::move(name))
            .Place(Anchor::BottomLeft, corner, size)
            .Add<Shape>()
            .GetRect();
    }

    static testing::AssertionResult IsAt(const RectTransform& rect, Vector2 corner, Vector2 size) {
        const Rect place = rect.ScreenRect();
        // Adds the errors of corner and size, so both together must stay below a tenth of a pixel.
        return testing::AssertionResult(glm::distance(place.Min, corner) + glm::distance(place.Size(), size) < 0.1f)
               << fmt::format("it is at {}, {} and {} by {}", place.Min.x, place.Min.y, place.Width(), place.Height());
    }

    // Comes before the canvas, which needs a world to be created in.
    World _world;
    Canvas& _canvas = Canvas::Create("Canvas");
};

} // namespace Engine
