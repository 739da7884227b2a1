/*
 * Collects the three fields as they are typed and checks them only when the account is to be
 * created. Each edit clears that field's mark and stores its text; Button_CreateAccount sets the
 * marks anew and sends the request if all three pass.
 */
#include "online/accounts/RegisterScreenManager.h"

#include "base/Utf8.h"
#include "core/ui/Theme.h"
#include "engine/ui/InputField.h"
#include "online/backend/PlayfabManager.h"

namespace Quorvex {
namespace {

/// Returns `valid`.
bool Mark(bool valid, Engine::Object& errorLabel, Engine::Graphic& background) {
    errorLabel.SetActive(!valid);
    background.Color = valid ? Theme::Text.WithAlpha(0.0f) : Theme::Danger.WithAlpha(0.25f);
    return valid;
}

} // namespace

void RegisterScreenManager::InputField_Email(const Engine::InputField& inputField) {
    Mark(true, *EmailError, *EmailInputImage);
    _email = inputField.GetText();
}

void RegisterScreenManager::InputField_Password(const Engine::InputField& inputField) {
    Mark(true, *PasswordError, *PasswordInputImage);
    _password = inputField.GetText();
}

void RegisterScreenManager::InputField_ConfirmPassword(const Engine::InputField& inputField) {
    Mark(true, *ConfirmPasswordError, *ConfirmPasswordInputImage);
    _confirmPassword = inputField.GetText();
}

void RegisterScreenManager::Button_CreateAccount() {
    const std::size_t atSign = _email.find('@');
    // "a@b" has the sign at 1 and passes; "@b" has it at 0 and "ab" has none, so both fail.
    const bool email = Mark(atSign != std::string::npos && atSign > 0, *EmailError, *EmailInputImage);
    // Counts characters, not bytes: four "é" fill 8 bytes in UTF-8 but count as 4 and fail.
    const bool password = Mark(Base::Utf8::Length(_password) >= MinPasswordLength, *PasswordError, *PasswordInputImage);
    const bool confirmed = Mark(_confirmPassword == _password, *ConfirmPasswordError, *ConfirmPasswordInputImage);
    // All three marks are set by now. Calling Mark inside this condition would stop at the first
    // wrong field and leave the others unmarked.
    if (email && password && confirmed) {
        PlayfabManager::Instance->LingAccountWithEmail(_email, _password, [] {
            PlayfabManager::ShowMessage("Verify your email", "A verification link has been sent to your email");
        });
    }
}

} // namespace Quorvex
