#pragma once

#include "core/framework/Popup.h"

namespace Engine {
class InputField;
class Text;
} // namespace Engine

namespace Quorvex {

/// Asks for one line of text, which its caller checks. Every scene has one.
class InputTextPrompt : public Popup<InputTextPrompt> {
public:
    /// Hears the whole text after each edit.
    using TextChangeAction = std::function<void(const std::string&)>;
    /// True lets the prompt close.
    using TextInputConfirmAction = std::function<bool()>;

    static InputTextPrompt& Build(Engine::Object& canvas);

    /// The texts are shown as they are given, so localize them first.
    void Show(std::string_view title, std::string_view placeholder, TextChangeAction onValueChangeCallback,
              TextInputConfirmAction onClose);
    /// Stays until the next edit.
    void ShowErrorText(std::string_view errorText);
    void InputField_OnTextChange(const std::string& text);
    void Button_Ok();

private:
    Engine::Ref<Engine::Text> _TitleText;
    Engine::Ref<Engine::Text> _PlaceholderText;
    Engine::Ref<Engine::InputField> _InputField;
    Engine::Ref<Engine::Text> _ErrorText;
    TextChangeAction _textChange;
    TextInputConfirmAction _onClose;
};

} // namespace Quorvex
