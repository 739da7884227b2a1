#pragma once

#include "base/Vector.h"
#include "engine/input/Key.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger, from the frame in which it came down to the frame in which it was lifted.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Base::Vector2 Position;
    /// Movement since the previous frame.
    Base::Vector2 DeltaPosition;
};

/// One step of typing: either text or a key, never both.
struct Keystroke {
    /// UTF-8; empty for a key.
    std::string Text;
    Engine::Key Key = Engine::Key::None;
    /// Control (or Command) was held.
    bool Control = false;
};

} // namespace Engine

/// What the player is doing in this frame. Positions are screen pixels from the bottom left corner.
///
/// The mouse acts as a finger: while its left button is down it is a touch. The "pointer" is the finger that came
/// down first, or else the mouse. A press and its release never fall into one frame, however quick they were.
namespace Engine::Input {

/// After a finger is lifted this stays where it was.
Base::Vector2 PointerPosition();
Base::Vector2 PointerDelta();
/// True in the one frame in which the pointer came down.
bool PointerPressed();
/// True from the frame of the press up to, but not in, the frame of the release.
bool PointerHeld();
/// True in the one frame in which the pointer was lifted.
bool PointerReleased();
/// Whether the pointer is a mouse inside the window, which can rest over a control without pressing it.
bool PointerHovers();

/// At most two, oldest first.
std::span<const Touch> Touches();
int TouchCount();

/// Notches of the wheel in this frame; positive is away from the player.
float Wheel();
/// The axes "Mouse X" and "Mouse Y": the mouse's movement in this frame, in units of 50 pixels.
Base::Vector2 MouseAxes();

bool KeyHeld(Key key);
/// True in the one frame in which the key went down; a key that repeats does not count again.
bool KeyPressed(Key key);

/// Typed text and key presses of this frame, repeats included, in the order in which they came.
std::span<const Keystroke> Keystrokes();
/// A text field says when it has the focus, so that an input method or an on-screen keyboard can open.
void SetTextEntry(bool active);
bool TextEntry();

std::string Clipboard();
void SetClipboard(std::string_view text);

} // namespace Engine::Input
