/*
 * Shows the stored settings in the tab's controls, and passes the player's changes on to the
 * managers for audio, quality and language. The controls are read anew from the stored values each
 * time the tab is enabled, while the version line and the language controls also follow each
 * change of language. Logging out and deleting the account start with a prompt and run in static
 * functions: the first leads back to the login scene, the second ends by quitting the game.
 */
#include "online/settings/SettingsScreenManager.h"

#include "base/Version.h"
#include "core/audio/AudioContoller.h"
#include "core/display/RuntimePlatform.h"
#include "core/loading/SceneLoader.h"
#include "core/localization/Localization.h"
#include "core/quality/QualityManager.h"
#include "core/startup/InitializationController.h"
#include "core/ui/Kit.h"
#include "core/ui/dialogs/InfoBox.h"
#include "core/ui/dialogs/Prompt.h"
#include "core/ui/widgets/Dropdown.h"
#include "core/ui/widgets/MySlider.h"
#include "core/ui/widgets/MyToggle.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/World.h"
#include "online/backend/PlayfabManager.h"
#include "platform/Settings.h"
#include "platform/browser/Browser.h"
#include "platform/signin/FacebookLogin.h"
#include "platform/signin/GooglePlayGames.h"

namespace Quorvex {
namespace {

using Engine::Service;
using Platform::Browser;
using Platform::Settings;

// Before anything has been saved, the optional is empty and a default-constructed value stands in.
QualitySettingsAndFpsData StoredQuality() {
    return QualityManager::Instance->QualitySettingsAndFps.value_or(QualitySettingsAndFpsData());
}

void ShowSwitch(MyToggle& toggle, bool on) {
    on ? toggle.ActivateFirstOption(true) : toggle.ActivateSecondOption(true);
}

void ShowItem(Dropdown& dropdown, std::size_t index) {
    dropdown.SetActiveItem(*dropdown.DropdownItems.at(index));
}

// The note is a key of its own, shared by the prompt before the deletion and the box after it.
std::string WithDeletionNote(std::string_view key) {
    return Localization::GetText(key) + "\n" +
           Localization::GetText("Note: It may take some time before all player data is fully deleted");
}

} // namespace

// The version line is written here because `OnEnable` does not do it; the language controls need
// no first call, as `OnEnable` shows them.
void SettingsScreenManager::OnStart() {
    ShowBuildVersion();
    Localization::OnLanguageChanged().Add(this, &SettingsScreenManager::ShowBuildVersion);
    Localization::OnLanguageChanged().Add(this, &SettingsScreenManager::ShowLanguage);
}

void SettingsScreenManager::OnEnable() {
    ShowSwitch(*_SFXToggle, PrefsManager::GetSFX());
    ShowSwitch(*_MusicToggle, PrefsManager::GetBackgroundMusicToggle());
    _MusicVolumeSlider->SetValue(PrefsManager::GetBackgroundMusicVolume());

    const QualitySettingsAndFpsData quality = StoredQuality();
    const std::size_t presets = QualityManager::Instance->QualitySettingsList.size();
    // The dropdown lists the presets from last to first, so the index is mirrored: with three
    // presets, level 2 is item 0 and level 0 is item 2. `SavedLevel` must lie between 0 and
    // `presets - 1` for the result to name an item.
    ShowItem(*_QualityDropdown, presets - 1 - static_cast<std::size_t>(quality.SavedLevel));
    // A stored rate other than the full one shows as the second item.
    ShowItem(*_FpsDropdown, quality.TargetFps == FullFrameRate ? 0 : 1);
    ShowLanguage();
}

// Runs on enabling and again after a change of language, so the button back to English disappears
// as soon as it has done its work. If no item has the current key, the dropdown keeps its previous
// selection.
void SettingsScreenManager::ShowLanguage() {
    for (const Engine::Ref<DropdownItem>& item : _LanguageDropdown->DropdownItems) {
        if (item->Value == Localization::LanguageKey()) {
            _LanguageDropdown->SetActiveItem(*item);
        }
    }
    _englishButton->SetActive(Localization::LanguageKey() != Localization::English);
}

// The heading is translated, which is why this runs again when the language changes.
void SettingsScreenManager::ShowBuildVersion() {
    _BuildVersionText->SetText(
        Localization::Format("{0}: {1}", Localization::GetText("BUILD VERSION"), Base::Version()));
}

void SettingsScreenManager::Toggle_SFXOn() {
    AudioContoller::Instance->UnmuteSFX();
}

void SettingsScreenManager::Toggle_SFXOff() {
    AudioContoller::Instance->MuteSFX();
}

void SettingsScreenManager::Toggle_MusicOn() {
    AudioContoller::Instance->UnmuteBackgroundMusic();
}

void SettingsScreenManager::Toggle_MusicOff() {
    AudioContoller::Instance->MuteBackgroundMusic();
}

void SettingsScreenManager::Slider_MusicVolume(const MySlider& slider) {
    AudioContoller::Instance->SetBackgroundMusicVolume(slider.Value);
}

// Level and frame rate are saved as a pair, so the stored rate is read first and passed along;
// otherwise choosing a preset would overwrite it. The level is applied as well as saved.
void SettingsScreenManager::SetQualityLevel(int level) {
    const int targetFps = StoredQuality().TargetFps;
    QualityManager::Instance->SetQuality(level, targetFps, true);
    QualityManager::Instance->SaveQualitySetting(level, targetFps);
}

// The reverse case: the stored level goes along unchanged with the new rate.
void SettingsScreenManager::SetFps(int value) {
    QualityManager::Instance->SaveQualitySetting(StoredQuality().SavedLevel, value);
}

// The controls are not updated here; the screen's subscriptions to `OnLanguageChanged` do that.
void SettingsScreenManager::ChangeLanquage(const std::string& key) {
    Localization::SetLanguage(key);
}

void SettingsScreenManager::Button_PrivacyPolicy() {
    Service<Browser>().OpenPage(Service<Settings>().PrivacyPolicyUrl);
}

void SettingsScreenManager::Button_Terms() {
    Service<Browser>().OpenPage(Service<Settings>().TermsOfServiceUrl);
}

void SettingsScreenManager::Button_DiscordLink() {
    Service<Browser>().OpenPage(Service<Settings>().CommunityUrl);
}

void SettingsScreenManager::Button_ReportABug() {
    // The ID in the subject ties the mail to an account, and the body is left empty for the player
    // to fill.
    const std::string subject = "Bug Report " + PlayfabManager::Instance->MyPlayFabID;
    Service<Browser>().ComposeMail(Service<Settings>().BugReportAddress, subject, {});
}

void SettingsScreenManager::Button_LogoutFromAccount() {
    // `LogOut` is static, so the prompt can call it without holding on to this screen.
    Prompt::Instance->Show(Localization::GetText("Log out from your account!"),
                           Localization::GetText("You will be required to login again!"), LogOut);
}

void SettingsScreenManager::LogOut() {
    PlayfabManager::Instance->Logout();

    InitializationController& startUp = *InitializationController::Instance;
    for (LoadingChecklistData& item : startUp.LoadingChecklist) {
        item.State = LoadingChecklistState::NotInitialized;
    }
    // Start-up has to run again in full except for the splash screen. This must follow the loop,
    // which would reset the item again, and come before `Init`, which starts from these states.
    startUp.GetItem(LoadingCheckEnum::SplashScreen).State = LoadingChecklistState::Finished;
    startUp.Init();

    // The platform logins are ended separately from the backend's: Facebook only if it is logged
    // in, Google Play Games in either case.
    if (auto& facebook = Service<Platform::FacebookLogin>(); facebook.IsLoggedIn()) {
        facebook.LogOut();
    }
    Service<Platform::GooglePlayGames>().SignOut();
    SceneLoader::LoadScene(SceneNames::Login);
}

void SettingsScreenManager::Button_DeleteAllUserData() {
    Prompt::Instance->Show(Localization::GetText("Delete Account?"),
                           WithDeletionNote("This will delete all stored data and completely reset your game."),
                           DeleteAccount);
}

// Preferences, platform logins and local data are cleared at once, without waiting for the
// backend. The box, and the quitting that follows it, come only from the callback of
// `DeleteMasterPlayer`, which captures nothing and so does not need this screen.
void SettingsScreenManager::DeleteAccount() {
    PlayfabManager& client = *PlayfabManager::Instance;
    PrefsManager::DeleteAll();
    client.LogoutGoogle();
    client.LogoutApple();
    client.LogoutFacebook();
    PersistentData::DeleteLocalData();
    client.DeleteMasterPlayer([] {
        // Otherwise regaining the focus would try to log in, and its error would replace this box.
        InitializationController::Instance->SetStatus(LoadingCheckEnum::PlayFab, LoadingChecklistState::NotInitialized);
        InfoBox::Instance->Show(Localization::GetText("Account Deletion Requested"),
                                WithDeletionNote("You data has been queued for deletion."),
                                [] { Engine::World::Current().Quit(); });
    });
}

void SettingsScreenManager::Button_DeletePlayerData() {
    PersistentData::Instance->DeletePlayerData();
}

// Does nothing on other platforms.
void SettingsScreenManager::RestartAndroid() {
    if (RunningPlatform() == RuntimePlatform::Android) {
        Engine::World::Current().Quit(true);
    }
}

} // namespace Quorvex
