/*
 * Shows one of the two login screens at a time and keeps the latest text of the email and password
 * fields.
 */
#include "core/startup/ReturningUserSceneManager.h"

#include "engine/ui/InputField.h"

namespace Quorvex {

// Only opens the options screen; no login starts here.
void ReturningUserSceneManager::Button_Login() {
    _MainLoginScreen->SetActive(false);
    _LoginOptionsScreen->SetActive(true);
}

void ReturningUserSceneManager::Button_BackToMain() {
    _MainLoginScreen->SetActive(true);
    _LoginOptionsScreen->SetActive(false);
}

void ReturningUserSceneManager::InputField_Email(const Engine::InputField& field) {
    _email = field.GetText();
}

void ReturningUserSceneManager::InputField_Password(const Engine::InputField& field) {
    _password = field.GetText();
}

} // namespace Quorvex
