#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class InputField;
}

namespace Quorvex {

/// Runs "LoginScene", where somebody without a usable login starts as a new player or signs in. A successful login
/// completes the start-up checklist, which leaves the scene.
class LoginSceneManager : public Engine::Component {
public:
    static constexpr const char* StartScreen = "StartScreen";
    static constexpr const char* LoginScreen = "LoginScreen";

    static void BuildScene();

    void OpenScreen(const std::string& key);
    void Button_NewPlayer();
    void Button_LoginScreenOpen() { OpenScreen(LoginScreen); }
    void Button_BackToStartScreen() { OpenScreen(StartScreen); }
    void Button_LoginWithGoogle();
    void Button_LoginWithApple();
    void Button_LoginWithFacebook();
    void Button_LoginWithEmail();
    void Button_LoginWithDeviceID();
    void InputField_Email(const Engine::InputField& inputField);
    void InputField_Password(const Engine::InputField& inputField);

private:
    void OnStart() override;

    std::map<std::string, Engine::Ref<Engine::Object>> _Screens;
    std::string _email;
    std::string _password;
};

} // namespace Quorvex
