/*
 * Wraps each input event as a report and appends it to the current state's queue, in order of
 * arrival. Nothing queued is applied until BeginFrame hands over to the state.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"

namespace Engine::InputFeed {
namespace {

using Kind = InputState::Kind;

void Queue(InputState::Report report) {
    InputState::Current().Queue.push_back(std::move(report));
}

} // namespace

void MouseMove(Base::Vector2 position) {
    Queue({.Kind = Kind::Move, .FingerId = InputState::MouseFingerId, .Position = position});
}

// Carries no position, so a move must be reported first for the press to land in the right place.
void MouseButton(bool down) {
    Queue({.Kind = down ? Kind::Down : Kind::Up, .FingerId = InputState::MouseFingerId});
}

void MouseLeave() {
    Queue({.Kind = Kind::MouseLeave});
}

void Wheel(float notches) {
    Queue({.Kind = Kind::Wheel, .Notches = notches});
}

void FingerDown(int fingerId, Base::Vector2 position) {
    Queue({.Kind = Kind::Down, .FingerId = fingerId, .Position = position});
}

void FingerMove(int fingerId, Base::Vector2 position) {
    Queue({.Kind = Kind::Move, .FingerId = fingerId, .Position = position});
}

void FingerUp(int fingerId) {
    Queue({.Kind = Kind::Up, .FingerId = fingerId});
}

void KeyDown(Key key) {
    Queue({.Kind = Kind::KeyDown, .Key = key});
}

void KeyUp(Key key) {
    Queue({.Kind = Kind::KeyUp, .Key = key});
}

void Text(std::string_view utf8) {
    // Copies the text, as the report waits in the queue after the caller's view may have ended.
    Queue({.Kind = Kind::Text, .Text = std::string(utf8)});
}

void ReleaseAll() {
    Queue({.Kind = Kind::ReleaseAll});
}

// Takes effect at once, not through the queue. Empty functions bring back the private clipboard.
void ConnectClipboard(std::function<std::string()> read, std::function<void(std::string_view)> write) {
    InputState& state = InputState::Current();
    state.ReadClipboard = std::move(read);
    state.WriteClipboard = std::move(write);
}

void BeginFrame() {
    InputState::Current().BeginFrame();
}

} // namespace Engine::InputFeed
