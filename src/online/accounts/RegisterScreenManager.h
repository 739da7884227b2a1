#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class InputField;
} // namespace Engine

namespace Quorvex {

/// The form that adds an e-mail address and a password to the current account. Activate its object to show it.
class RegisterScreenManager : public Engine::Component {
public:
    /// In characters.
    static constexpr std::size_t MinPasswordLength = 8;

    /// Makes it, inactive, under a canvas.
    static RegisterScreenManager& Build(Engine::Object& canvas);

    void InputField_Email(const Engine::InputField& inputField);
    void InputField_Password(const Engine::InputField& inputField);
    void InputField_ConfirmPassword(const Engine::InputField& inputField);
    /// Marks every field that is wrong, and sends nothing if one is.
    void Button_CreateAccount();
    void Button_Back() { GetObject().SetActive(false); }

    Engine::Ref<Engine::Object> EmailError;
    Engine::Ref<Engine::Object> PasswordError;
    Engine::Ref<Engine::Object> ConfirmPasswordError;
    /// A wash over each input's background, which is red while that input is wrong.
    Engine::Ref<Engine::Graphic> EmailInputImage;
    Engine::Ref<Engine::Graphic> PasswordInputImage;
    Engine::Ref<Engine::Graphic> ConfirmPasswordInputImage;

private:
    std::string _email;
    std::string _password;
    std::string _confirmPassword;
};

} // namespace Quorvex
