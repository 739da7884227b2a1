#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine {

struct Keystroke;

/// One line of text that the player types. A tap gives it the keyboard; it knows the arrows, Home, End, Backspace,
/// Delete, Return, Tab, Escape and Control+V. Text that is longer than the line scrolls with the caret.
class InputField : public Selectable, public ISelectHandler {
public:
    /// `line` shows what was typed, and `placeholder` is shown while that is nothing.
    InputField& SetParts(Text& line, Graphic* placeholder = nullptr);
    Text* Line() const { return _line.Get(); }
    Graphic* Placeholder() const { return _placeholder.Get(); }

    const std::string& GetText() const { return _text; }
    /// Raises `OnValueChanged` if it differs.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    /// Shows a dot for each character.
    InputField& SetMasked(bool masked);

    bool IsFocused() const { return _focused; }
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// In characters; 0 for no limit.
    int CharacterLimit = 0;
    /// Where Tab takes the keyboard.
    Ref<InputField> Next;

    Event<const std::string&> OnValueChanged;
    /// Return was pressed; `OnEndEdit` follows.
    Event<const std::string&> OnSubmit;
    /// The player took the keyboard away, in whatever way.
    Event<const std::string&> OnEndEdit;
    Event<bool> OnFocusChanged;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void Type(std::string_view text);
    void Press(const Keystroke& stroke);
    void Replace(std::size_t first, std::size_t count, std::u32string_view characters);
    void MoveCaret(std::size_t index);
    void Unfocus();
    void ShowText();

    Ref<Text> _line;
    Ref<Graphic> _placeholder;
    std::string _text;
    std::size_t _caret = 0;
    float _caretMovedAt = 0.0f;
    std::uint64_t _focusFrame = 0;
    bool _masked = false;
    bool _focused = false;
};

} // namespace Engine
