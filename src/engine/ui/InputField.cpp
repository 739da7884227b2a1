/*
 * Edits one line of text. While the field is focused, `OnFrame` feeds each keystroke to `Type` or
 * `Press`; their edits go through `Replace`, which stores the text, moves the caret and then
 * raises the event. `MoveCaret` and `Unfocus` end in `ShowText`, which brings the line and
 * placeholder up to date. The text is kept as UTF-8, but the caret counts characters, so edits
 * decode it first.
 */
#include "engine/ui/InputField.h"

#include "base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
namespace {

constexpr float BlinkSeconds = 1.0f;
/// Keeps a careless paste from stalling the game.
constexpr std::size_t LongestText = 4096;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

} // namespace

InputField& InputField::SetParts(Text& line, Graphic* placeholder) {
    _line = line;
    _placeholder = placeholder;
    TextStyle style = line.Style();
    // The line has to show the characters just as they were typed, in one row, or the caret's
    // index would not match what is seen.
    style.Wrap = style.AutoSize = style.Ellipsis = style.Capitals = style.Tags = false;
    line.SetStyle(style);
    ShowText();
    return *this;
}

void InputField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    if (_text != before) {
        // Handlers get a copy, so their argument stays the same even if one of them sets the text
        // again.
        OnValueChanged.Raise(std::string(_text));
    }
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (text == _text) {
        return;
    }
    std::u32string characters = Base::Utf8::Decode(text);
    // Control characters such as line breaks are dropped here as in `Type`, but `CharacterLimit`
    // is not applied to text set by code.
    std::erase_if(characters, IsControlCharacter);
    _text = Base::Utf8::Encode(characters);
    MoveCaret(characters.size());
}

InputField& InputField::SetMasked(bool masked) {
    _masked = masked;
    ShowText();
    return *this;
}

void InputField::Focus() {
    EventSystem::SetSelected(&GetObject());
    // Does nothing if the selection has already focused the field.
    OnSelect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Return gives up the focus without clearing the selection, so a tap must be able to focus a
    // field that is still selected.
    OnSelect();
    // The tap that brings the keyboard leaves the caret at the end.
    if (_focused && _line && _focusFrame != Time::Frame()) {
        MoveCaret(_line->CaretAt(_line->GetRect().ScreenToLocal(event.Position).x));
    }
}

void InputField::OnSelect() {
    if (_focused || !IsLive() || !TakesInput()) {
        return;
    }
    _focused = true;
    _focusFrame = Time::Frame();
    Input::SetTextEntry(true);
    // The size in bytes is never below the number of characters, and `MoveCaret` clamps it: "é"
    // has 2 bytes, and the caret lands at 1.
    MoveCaret(_text.size());
    OnFocusChanged.Raise(true);
}

void InputField::OnDeselect() {
    if (_focused) {
        Unfocus();
        OnEndEdit.Raise(std::string(_text));
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (_focused) {
        // Being disabled ends the focus without raising `OnEndEdit`, as does losing input in
        // `OnFrame`.
        Unfocus();
    }
}

void InputField::OnFrame() {
    if (!_focused) {
        return;
    }
    if (!TakesInput()) {
        Unfocus();
        return;
    }
    // The keys of the frame in which it got the keyboard were meant for what had it before.
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // The focus is tested for each stroke, since Return, or a handler, can end it midway; the
        // strokes left over are dropped.
        if (!_focused || (_focusFrame == Time::Frame() && !Input::PointerPressed())) {
            break;
        }
        if (stroke.Text.empty()) {
            Press(stroke);
        } else if (!stroke.Control) {
            Type(stroke.Text);
        }
    }
    if (_focused && _line) {
        // Counted from the last move, so the caret shows at once after an edit: 1.3 s later it is
        // visible, at 1.7 s hidden.
        _line->SetCaret(_caret, std::fmod(Time::RealNow() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2.0f);
    }
}

void InputField::Type(std::string_view text) {
    std::u32string characters = Base::Utf8::Decode(text);
    std::erase_if(characters, IsControlCharacter);
    const std::size_t limit = CharacterLimit > 0 ? static_cast<std::size_t>(CharacterLimit) : LongestText;
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already over
    // the limit: 12 characters with a limit of 10 leave room for 0.
    const std::size_t room = limit - std::min(Base::Utf8::Length(_text), limit);
    Replace(_caret, 0, std::u32string_view(characters).substr(0, room));
}

void InputField::Press(const Keystroke& stroke) {
    switch (stroke.Key) {
    case Key::Left:
        return MoveCaret(_caret > 0 ? _caret - 1 : 0);
    case Key::Right:
        return MoveCaret(_caret + 1);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(_text.size());
    case Key::Backspace:
        return Replace(_caret > 0 ? _caret - 1 : 0, _caret > 0 ? 1 : 0, {});
    case Key::Delete:
        return Replace(_caret, 1, {});
    case Key::V:
        return Type(stroke.Control ? Input::Clipboard() : "");
    case Key::Return:
        // Unfocusing comes first, so a handler may focus the field again, and a later deselect
        // does not raise `OnEndEdit` twice.
        Unfocus();
        OnSubmit.Raise(std::string(_text));
        return OnEndEdit.Raise(std::string(_text));
    case Key::Escape:
        return EventSystem::SetSelected(nullptr);
    case Key::Tab:
        return Next ? Next->Focus() : void();
    default:
        return;
    }
}

void InputField::Replace(std::size_t first, std::size_t count, std::u32string_view characters) {
    // `first` must not lie beyond the end, which the clamped caret ensures. A count that reaches
    // past the end is cut, so Delete at the end changes nothing.
    std::string text = Base::Utf8::Encode(Base::Utf8::Decode(_text).replace(first, count, characters));
    if (text != _text) {
        _text = text;
        MoveCaret(first + characters.size());
        OnValueChanged.Raise(text);
    }
}

void InputField::MoveCaret(std::size_t index) {
    _caret = std::min(index, Base::Utf8::Length(_text));
    _caretMovedAt = Time::RealNow();
    ShowText();
}

void InputField::Unfocus() {
    _focused = false;
    Input::SetTextEntry(false);
    ShowText();
    OnFocusChanged.Raise(false);
}

void InputField::ShowText() {
    if (_line) {
        _line->SetText(_masked ? Base::Utf8::Encode(std::u32string(Base::Utf8::Length(_text), U'•')) : _text);
        _line->SetCaret(_focused ? _caret : 0, _focused);
    }
    if (_placeholder) {
        _placeholder->SetEnabled(_text.empty());
    }
}

} // namespace Engine
