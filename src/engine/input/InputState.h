/*
 * Declares the state that input reports are written to and frames are read from. The queue
 * outlives a frame, while deltas, pressed and released flags and keystrokes are cleared at the
 * start of each one. Positions and held keys carry over until a report changes them.
 */
#pragma once

#include "engine/input/Input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <vector>

namespace Engine {

/// What stands behind `Input` and `InputFeed`: the queue of reports and the frame that is made from it.
struct InputState {
    enum class Kind { Move, Down, Up, MouseLeave, Wheel, KeyDown, KeyUp, Text, ReleaseAll };

    // Kind decides which fields count: FingerId and Position for moves and presses, Notches for
    // Wheel, Key for the key kinds, Text for Text.
    struct Report {
        InputState::Kind Kind = Kind::Move;
        int FingerId = 0;
        Base::Vector2 Position;
        float Notches = 0.0f;
        Engine::Key Key = Engine::Key::None;
        std::string Text;
    };

    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    // Lets the mouse button sit in Touches like a finger.
    static constexpr int MouseFingerId = -1;

    /// The one of the current run.
    static InputState& Current();

    void BeginFrame();

    std::deque<Report> Queue;

    std::vector<Touch> Touches;
    Base::Vector2 PointerPosition;
    Base::Vector2 PointerDelta;
    bool PointerPressed = false;
    bool PointerReleased = false;
    // Empty while nothing is pressed, and also after the first finger is lifted while a second
    // stays down.
    std::optional<int> PointerFinger;

    Base::Vector2 MousePosition;
    Base::Vector2 MouseDelta;
    bool MouseInside = false;
    float Wheel = 0.0f;

    Keys KeysHeld;
    Keys KeysPressed;
    std::vector<Keystroke> Keystrokes;
    bool TextEntry = false;

    std::string OwnClipboard;
    std::function<std::string()> ReadClipboard;
    std::function<void(std::string_view)> WriteClipboard;

private:
    void ForgetLastFrame();
    bool MustWait(const Report& report) const;
    void Apply(const Report& report);
    void Move(int fingerId, Base::Vector2 position);
    void Press(int fingerId, Base::Vector2 position);
    void Lift(Touch& touch);
    void PressKey(Key key);
    Touch* FindTouch(int fingerId);
};

} // namespace Engine
