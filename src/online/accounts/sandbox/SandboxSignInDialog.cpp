/*
 * Runs one question at a time: Ask stores the callback and shows the popup, and both buttons end
 * in Close, which answers with the trimmed name or with nothing.
 */
#include "online/accounts/sandbox/SandboxSignInDialog.h"

#include "base/Text.h"
#include "core/localization/Localization.h"
#include "core/ui/Kit.h"

namespace Quorvex {

void SandboxSignInDialog::Ask(std::string_view serviceName, Answer onAnswer) {
    Button_Cancel();
    _onAnswer = std::move(onAnswer);
    _title->SetText(fmt::format("{} · {}", serviceName, Localization::GetText("Sandbox")));
    // Raises no change event, hence the explicit refresh after it.
    _name->SetTextWithoutNotify({});
    OnNameChanged();
    ShowPopup();
    _name->Focus();
}

std::string SandboxSignInDialog::TypedName() const {
    return std::string(Base::Text::Trim(_name->GetText()));
}

void SandboxSignInDialog::OnNameChanged() {
    _signIn->SetInteractable(!TypedName().empty());
}

void SandboxSignInDialog::Button_SignIn() {
    if (const std::string name = TypedName(); !name.empty()) {
        Close(name);
    }
}

void SandboxSignInDialog::Close(const std::optional<std::string>& accountName) {
    HidePopup();
    // Emptied before the call, so an answer that asks again keeps its new question.
    if (const Answer onAnswer = std::exchange(_onAnswer, nullptr)) {
        onAnswer(accountName);
    }
}

} // namespace Quorvex
