/*
 * Turns a queue of input reports into one steady picture per frame. A frame starts by wiping what
 * lasted only for the frame before, then applies reports in order until one would hide something
 * that this frame has yet to show; that report and those behind it stay queued. Fingers and the
 * mouse button share one list of touches, and one of them at a time drives the pointer.
 */
#include "engine/input/InputState.h"

#include "engine/scene/PerRun.h"

namespace Engine {
namespace {

constexpr std::size_t MostTouches = 2;

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

} // namespace

InputState& InputState::Current() {
    static PerRun<InputState> state;
    return *state;
}

void InputState::BeginFrame() {
    // This comes first because MustWait judges by the phases and flags that reports have set in
    // this frame. A tap queued as Down and Up so takes two frames: the first shows Began and stops
    // at the Up, the second shows Ended.
    ForgetLastFrame();
    while (!Queue.empty() && !MustWait(Queue.front())) {
        Apply(Queue.front());
        Queue.pop_front();
    }
}

void InputState::ForgetLastFrame() {
    // A lifted touch stays listed for the rest of its frame and goes here.
    std::erase_if(Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (Touch& touch : Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    PointerDelta = {};
    PointerPressed = false;
    PointerReleased = false;
    MouseDelta = {};
    Wheel = 0.0f;
    KeysPressed.reset();
    Keystrokes.clear();
}

/// A frame shows a finger where it came down or was lifted, and a key as held when it is pressed. Whatever would
/// hide that belongs to the next frame.
bool InputState::MustWait(const Report& report) const {
    const auto beganOrEnded = [](const Touch& touch) {
        return touch.Phase == TouchPhase::Began || touch.Phase == TouchPhase::Ended;
    };
    switch (report.Kind) {
    case Kind::Move:
    case Kind::Down:
    case Kind::Up:
        // After the pointer's release, reports of other fingers wait too, since they could move
        // the pointer away from where it was let go.
        return PointerReleased || std::ranges::any_of(Touches, [&](const Touch& touch) {
                   return touch.FingerId == report.FingerId && beganOrEnded(touch);
               });
    case Kind::KeyUp:
        return KeysPressed.any();
    case Kind::ReleaseAll:
        return std::ranges::any_of(Touches, beganOrEnded);
    default:
        return false;
    }
}

void InputState::Apply(const Report& report) {
    switch (report.Kind) {
    case Kind::Move:
        Move(report.FingerId, report.Position);
        break;
    case Kind::Down:
        // A mouse press lands where the last mouse move left it; the position in its report is not
        // used.
        Press(report.FingerId, report.FingerId == MouseFingerId ? MousePosition : report.Position);
        break;
    case Kind::Up:
        // A finger that Press turned away has no touch, so its Up does nothing.
        if (Touch* touch = FindTouch(report.FingerId)) {
            Lift(*touch);
        }
        break;
    case Kind::MouseLeave:
        MouseInside = false;
        break;
    case Kind::Wheel:
        Wheel += report.Notches;
        break;
    case Kind::KeyDown:
        PressKey(report.Key);
        break;
    case Kind::KeyUp:
        KeysHeld.reset(Index(report.Key));
        break;
    case Kind::Text:
        Keystrokes.push_back({.Text = report.Text});
        break;
    case Kind::ReleaseAll:
        for (Touch& touch : Touches) {
            Lift(touch);
        }
        KeysHeld.reset();
        break;
    }
}

void InputState::Move(int fingerId, Base::Vector2 position) {
    Touch* touch = FindTouch(fingerId);
    if (touch && position != touch->Position) {
        // Several moves in one frame add up, while a move to the same place leaves the touch
        // Stationary.
        touch->DeltaPosition += position - touch->Position;
        touch->Position = position;
        touch->Phase = TouchPhase::Moved;
    }
    const bool isMouse = fingerId == MouseFingerId;
    if (isMouse) {
        // A mouse that comes back after leaving adds no delta, unless its button is held, so the
        // jump to the new place does not count as motion.
        if (MouseInside || touch) {
            MouseDelta += position - MousePosition;
        }
        MousePosition = position;
        MouseInside = true;
    }
    // With no finger down, the hovering mouse drives the pointer.
    if (PointerFinger ? *PointerFinger == fingerId : isMouse) {
        PointerDelta += position - PointerPosition;
        PointerPosition = position;
    }
}

void InputState::Press(int fingerId, Base::Vector2 position) {
    if (Touches.size() == MostTouches || FindTouch(fingerId)) {
        return;
    }
    // Only a finger that comes down alone becomes the pointer; a second one does not take over
    // when the first is lifted.
    if (Touches.empty()) {
        PointerFinger = fingerId;
        PointerPosition = position;
        PointerDelta = {};
        PointerPressed = true;
    }
    MouseInside = fingerId == MouseFingerId;
    MouseDelta = {};
    Touches.push_back({.FingerId = fingerId, .Phase = TouchPhase::Began, .Position = position});
}

void InputState::Lift(Touch& touch) {
    touch.Phase = TouchPhase::Ended;
    if (PointerFinger == touch.FingerId) {
        PointerFinger.reset();
        PointerReleased = true;
    }
}

void InputState::PressKey(Key key) {
    if (key == Key::None) {
        return;
    }
    // A KeyDown for a key already held adds a keystroke but does not count as a new press.
    if (!KeysHeld[Index(key)]) {
        KeysPressed.set(Index(key));
    }
    KeysHeld.set(Index(key));
    const bool control = KeysHeld[Index(Key::LeftControl)] || KeysHeld[Index(Key::RightControl)];
    Keystrokes.push_back({.Key = key, .Control = control});
}

// The pointer leads into the vector, so it holds only until a touch is added or erased.
Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::ranges::find(Touches, fingerId, &Touch::FingerId);
    return found == Touches.end() ? nullptr : &*found;
}

} // namespace Engine
