/*
 * Gives the online tests a game started against the backend, with shortcuts into its data and
 * helpers for logging in, logging out, changing accounts and reading message boxes. SetUp starts
 * the game and does not log in; tests do that themselves, mostly through BecomeVeteran. The
 * helpers play the same controls as a player and wait for the result, so they rely on the right
 * scene being open.
 */
#pragma once

#include "core/loading/SceneLoader.h"
#include "core/startup/InitializationController.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PrefsManager.h"
#include "engine/scene/PerRun.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "online/settings/SettingsScreenManager.h"
#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "platform/signin/FacebookLogin.h"
#include "platform/signin/GooglePlayGames.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "tests/support/OnlineTest.h"
#include "tools/drive/Veteran.h"

namespace Quorvex {

/// The real start-up against the real backend, on a device whose language and quality have been chosen.
class LoginTest : public OnlineTest {
protected:
    void SetUp() override {
        Start();
        // Set after Start, which provides the stored preferences, and before a test plays on, so
        // that the language screen does not come up.
        PrefsManager::SetLanguage("EN");
        PrefsManager::SetQualitySettings({.SavedLevel = 0, .TargetFps = 60});
    }

    static TutorialTaskManager& Tutorial() { return *TutorialTaskManager::Instance; }
    static PlayerDataPublic& Profile() { return *Records().PlayerDataPublic; }
    static const Platform::DataFolder& Folder() { return Engine::Service<Platform::DataFolder>(); }

    void StartOffline() {
        Play("wait-scene LoginScene\n tap NewPlayer\n wait-scene TutorialStartScene");
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(PlayfabManagerOffline::IsServing());
    }

    void RestartAndLogIn() {
        Game().Restart();
        Drive::WaitForLogin(Game());
    }

    void LogOut() {
        SettingsScreenManager::LogOut();
        Play("wait 1\n wait-scene LoginScene");
    }

    /// Goes on as a new account, as if on another device.
    void SwitchToFreshAccount() {
        // An appended letter makes an id that the backend does not know yet. Taking the letter off
        // again leads back to the first device.
        Engine::Service<Platform::DeviceIdentity>().UniqueIdentifier += "x";
        const Engine::Completion<> loggedIn;
        Client().LoginWithDeviceID(loggedIn, {}, {}, true);
        // Waits for the login call itself, then for the game to be ready.
        Finish(loggedIn.GetTask());
        Drive::WaitForLogin(Game());
        // A first login may ask for the daily reward panel, which the tests that follow do not
        // expect.
        Data().OpenDailyLoginPanel = false;
    }

    void SignInToSandbox(const std::string& name) { Play("tap AccountName\n type " + name + "\n tap SignIn"); }

    void ReadMessage(const std::string& part) {
        // Part of the text is enough. The box is closed afterwards, so the next message can be
        // read in the same way.
        Game().WaitForText(part);
        Game().Tap("InfoBox/Ok");
    }

    /// Changes the backend's copy of the user data.
    void Store(const std::string& key, std::optional<std::string> value) {
        // The game keeps its own copy until it loads the data again. Tests use a missing value to
        // take a key such as GameVersion away.
        Ask(Protocol::UpdateUserDataRequest{.Data = {{key, std::move(value)}}});
    }
};

} // namespace Quorvex
