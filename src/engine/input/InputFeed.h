#pragma once

#include "base/Vector.h"
#include "engine/input/Key.h"

#include <functional>
#include <string>
#include <string_view>

/// The one way in for input: the window, the driver and tests all report here. Reports are queued and show in
/// `Engine::Input` from the next frame on. Positions are screen pixels from the bottom left corner.
namespace Engine::InputFeed {

void MouseMove(Base::Vector2 position);
/// The left button, where the mouse last was.
void MouseButton(bool down);
void MouseLeave();
void Wheel(float notches);

/// `fingerId` is not negative. A third finger is ignored.
void FingerDown(int fingerId, Base::Vector2 position);
void FingerMove(int fingerId, Base::Vector2 position);
void FingerUp(int fingerId);

/// For a key that is already down this is a repeat.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string_view utf8);

/// Lifts every finger and key, as when the focus is lost.
void ReleaseAll();

/// Replaces the clipboard that is private to the run by the desktop's.
void ConnectClipboard(std::function<std::string()> read, std::function<void(std::string_view)> write);

/// Makes the queued reports the state of a new frame. Called once before each frame of the world.
void BeginFrame();

} // namespace Engine::InputFeed
