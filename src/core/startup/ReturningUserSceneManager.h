#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class InputField;
} // namespace Engine

namespace Quorvex {

/// Switches the login scene between its two screens and notes what is typed. The logins are the login screen's work.
class ReturningUserSceneManager : public Engine::Component {
public:
    ReturningUserSceneManager(Engine::Object& mainLoginScreen, Engine::Object& loginOptionsScreen)
        : _MainLoginScreen(mainLoginScreen), _LoginOptionsScreen(loginOptionsScreen) {}

    void Button_Login();
    void Button_BackToMain();
    void Button_NewPlayer() {}
    void Button_LoginWithEmailAndPassword() {}
    void Button_LoginWithGoogle() {}
    void Button_LoginWithFacebook() {}
    void InputField_Email(const Engine::InputField& field);
    void InputField_Password(const Engine::InputField& field);

private:
    std::string _email;
    std::string _password;
    Engine::Ref<Engine::Object> _MainLoginScreen;
    Engine::Ref<Engine::Object> _LoginOptionsScreen;
};

} // namespace Quorvex
