/*
 * Answers questions about input from the current InputState, which the functions here read without
 * advancing it. Text entry and the clipboard are the parts that can also be set.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace Engine::Input {

Base::Vector2 PointerPosition() {
    return InputState::Current().PointerPosition;
}

Base::Vector2 PointerDelta() {
    return InputState::Current().PointerDelta;
}

bool PointerPressed() {
    return InputState::Current().PointerPressed;
}

// Held means that some finger is noted as the pointer.
bool PointerHeld() {
    return InputState::Current().PointerFinger.has_value();
}

bool PointerReleased() {
    return InputState::Current().PointerReleased;
}

bool PointerHovers() {
    return InputState::Current().MouseInside;
}

// The span owns nothing, so copy what must outlast the frame.
std::span<const Touch> Touches() {
    return InputState::Current().Touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

float Wheel() {
    return InputState::Current().Wheel;
}

Base::Vector2 MouseAxes() {
    constexpr float pixelsPerUnit = 50.0f;
    // Moving 100 pixels gives 2.
    return InputState::Current().MouseDelta / pixelsPerUnit;
}

bool KeyHeld(Key key) {
    // The key's number is the index into the table.
    return InputState::Current().KeysHeld[static_cast<std::size_t>(key)];
}

bool KeyPressed(Key key) {
    return InputState::Current().KeysPressed[static_cast<std::size_t>(key)];
}

std::span<const Keystroke> Keystrokes() {
    return InputState::Current().Keystrokes;
}

void SetTextEntry(bool active) {
    InputState::Current().TextEntry = active;
}

bool TextEntry() {
    return InputState::Current().TextEntry;
}

std::string Clipboard() {
    const InputState& state = InputState::Current();
    // Without a connected reader, text comes from the state's own clipboard. Reading and writing
    // are chosen separately, so both should be connected together.
    return state.ReadClipboard ? state.ReadClipboard() : state.OwnClipboard;
}

void SetClipboard(std::string_view text) {
    InputState& state = InputState::Current();
    if (state.WriteClipboard) {
        state.WriteClipboard(text);
    } else {
        state.OwnClipboard = text;
    }
}

} // namespace Engine::Input
