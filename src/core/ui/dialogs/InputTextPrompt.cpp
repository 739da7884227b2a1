/*
 * Runs the text prompt: `Show` resets it for a new caller, edits go to that caller, and OK closes
 * it only if the caller's check agrees.
 */
#include "core/ui/dialogs/InputTextPrompt.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Quorvex {

void InputTextPrompt::Show(std::string_view title, std::string_view placeholder, TextChangeAction onValueChangeCallback,
                           TextInputConfirmAction onClose) {
    _TitleText->SetText(title);
    _PlaceholderText->SetText(placeholder);
    // Cleared without notice, since `_textChange` still belongs to the last caller here.
    _InputField->SetTextWithoutNotify({});
    _ErrorText->GetObject().SetActive(false);
    _textChange = std::move(onValueChangeCallback);
    _onClose = std::move(onClose);
    ShowPopup();
    _InputField->Focus();
}

void InputTextPrompt::ShowErrorText(std::string_view errorText) {
    _ErrorText->SetText(errorText).GetObject().SetActive(true);
    _InputField->Focus();
}

void InputTextPrompt::InputField_OnTextChange(const std::string& text) {
    if (_textChange) {
        _textChange(text);
    }
    _ErrorText->GetObject().SetActive(false);
}

// With no check the prompt simply closes; on false it stays open with its text, ready for
// `ShowErrorText`.
void InputTextPrompt::Button_Ok() {
    // A copy, since the check may show the prompt anew.
    if (const auto confirm = _onClose; !confirm || confirm()) {
        HidePopup();
    }
}

} // namespace Quorvex
