#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

class Dropdown;
class MySlider;
class MyToggle;

/// The settings tab: sound, graphics, language, the account, and the pages outside the game. Its controls show the
/// stored choices each time it is shown.
class SettingsScreenManager : public Engine::Component {
public:
    /// Fills `page`. The account dialogs go under `canvas`.
    static SettingsScreenManager& Build(Engine::Object& page, Engine::Object& canvas);

    /// Ends the login, and goes through the start-up again by way of the login scene.
    static void LogOut();
    /// Ends this run and begins another. An iPhone allows no such thing.
    static void RestartAndroid();

    void Toggle_SFXOn();
    void Toggle_SFXOff();
    void Toggle_MusicOn();
    void Toggle_MusicOff();
    void Slider_MusicVolume(const MySlider& slider);
    void SetQualityLevel(int level);
    void SetFps(int value);
    void ChangeLanquage(const std::string& key);

    void Button_LinkAccountWithEmail() { _RegisterScreen->SetActive(true); }
    void Button_PrivacyPolicy();
    void Button_Terms();
    void Button_DiscordLink();
    void Button_ReportABug();
    // These two ask first.
    void Button_LogoutFromAccount();
    void Button_DeleteAllUserData();
    /// Does not ask, so no control is bound to it.
    void Button_DeletePlayerData();

private:
    class Layout;

    static constexpr int FullFrameRate = 60;
    static constexpr int HalfFrameRate = 30;

    static void DeleteAccount();

    void OnStart() override;
    void OnEnable() override;
    void ShowLanguage();
    void ShowBuildVersion();

    Engine::Ref<Dropdown> _QualityDropdown;
    Engine::Ref<Dropdown> _FpsDropdown;
    Engine::Ref<Dropdown> _LanguageDropdown;
    Engine::Ref<MyToggle> _SFXToggle;
    Engine::Ref<MyToggle> _MusicToggle;
    Engine::Ref<MySlider> _MusicVolumeSlider;
    Engine::Ref<Engine::Text> _BuildVersionText;
    Engine::Ref<Engine::Object> _RegisterScreen;
    /// The way back for a player who is lost in another language.
    Engine::Ref<Engine::Object> _englishButton;
};

} // namespace Quorvex
