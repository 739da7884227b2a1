/*
 * Runs the developer tools inside the whole game: the console, its log, the button that opens it
 * and the cheats behind it. Options.Developer has to be set before Start or StartWithManagers,
 * since the tools come up with the game. After that a test mostly plays a script of taps and then
 * reads the singletons directly. Scripts wait for the login after a cheat, so that the player's
 * data is compared only once it has been loaded again.
 */
#include "app/developer/CheatCodes.h"
#include "app/developer/DebugScreen.h"
#include "base/Log.h"
#include "core/GameLinks.h"
#include "core/framework/PersonalUtility.h"
#include "data/GameDataManager.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "online/backend/PlayfabManager.h"
#include "online/settings/SettingsScreenManager.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace Quorvex {
namespace {

using Developer = GameTest;

TEST_F(Developer, ToolsAreAbsentWithoutTheFlag) {
    StartWithManagers();
    EXPECT_FALSE(DebugScreen::Instance || CheatCodes::Instance || GameLinks::Get().IsDeveloperMode());
}

TEST_F(Developer, TheConsoleShowsMessagesAndErrorsOfAnyThread) {
    Options.Developer = true;
    // The error is announced before it is logged, because an unannounced error in the log fails
    // the play.
    StartWithManagers().Errors().Announce("hull breach", true);
    EXPECT_TRUE(GameLinks::Get().IsDeveloperMode());
    // Clearing the log drops what the start has written, so that the exact list of lines below can
    // hold.
    Play("tap OpenConsole\n tap ClearLog");
    // The thread is joined before the next step, so its message is in the log by the time the
    // console is read. The tag in the text must come out as plain characters, not as markup.
    std::thread([] { Base::Log::Info("all <b>clear"); }).join();
    Base::Log::Warning("never shown");
    Base::Log::Error("hull breach");
    Game().Step();
    DebugScreen& console = *DebugScreen::Instance;
    console.messageLog = false;
    console.stackTraceFlag = true;
    // With messageLog off, this line must stay out while the exception after it still gets in.
    // With stackTraceFlag on, the trace is joined to the message: "thrown" and " here" give
    // "thrown here".
    console.OnLogMessage("hidden", {}, LogType::Assert);
    console.OnLogMessage("thrown", " here", LogType::Exception);

    std::vector<std::pair<std::string, bool>> lines;
    for (const Engine::Text* line : console.content->GetAllInChildren<Engine::Text>()) {
        lines.emplace_back(line->ShownText(), line->Color == Engine::Color::White());
    }
    using testing::Pair;
    EXPECT_THAT(lines, testing::ElementsAre(Pair("all <b>clear", true), Pair("hull breach", false),
                                            Pair("thrown here", false)));
}

/// The controls on the screen and in the persistent area that lie under the console's button.
std::vector<std::string> ControlsUnderTheConsoleButton() {
    std::vector<Engine::Selectable*> controls = PersonalUtility::FindComponentsInScene<Engine::Selectable>();
    for (const Engine::Object* root : Engine::Scenes::Get().Persistent().Roots()) {
        PersonalUtility::FindComponentsInHierarchyTopDown_Helper(*root, controls);
    }
    std::erase_if(controls, [](const Engine::Selectable* control) { return !control->IsLive(); });
    const auto button = std::ranges::find(
        controls, "OpenConsole", [](const Engine::Selectable* control) { return control->GetObject().Name(); });
    if (button == controls.end()) {
        // A missing button yields an entry, so a caller that expects an empty list fails instead
        // of passing without having compared anything.
        return {"no console button"};
    }
    const Engine::Rect console = Engine::RectOf(**button).ScreenRect();
    std::vector<std::string> under;
    for (const Engine::Selectable* control : controls) {
        const Engine::Rect rect = Engine::RectOf(*control).ScreenRect();
        // The overlap has a positive width and height only if the two really share an area. A
        // control that starts at x = 100, where the button ends, gives 0 and does not count.
        const Vector2 shared = glm::min(rect.Max, console.Max) - glm::max(rect.Min, console.Min);
        if (control != *button && shared.x > 0.0f && shared.y > 0.0f) {
            under.push_back(control->GetObject().Path());
        }
    }
    return under;
}

TEST_F(Developer, TheConsoleButtonLeavesTheScreensControlsFree) {
    Options.Developer = true;
    Start();
    // The entries build on each other: the first makes the player a veteran, and the later ones go
    // on from the screen before.
    for (const char* screen : {"veteran\n wait-scene FleetScene\n wait 1", "load-scene ShopScene\n wait 1",
                               "load-scene ArenaScene\n wait 1", "battle 2\n tap BattleButton\n wait 1"}) {
        Play(screen);
        EXPECT_THAT(ControlsUnderTheConsoleButton(), testing::IsEmpty()) << screen;
    }
}

TEST_F(Developer, CheatsChangeTheRealPlayer) {
    Options.Developer = true;
    Start();
    Play("veteran energy=1\n tap OpenConsole\n tap FillEnergy\n wait-login\n expect-player energy=20\n"
         "tap OpenConsole\n tap UnlockAllResearch\n wait-login\n restart\n wait-scene FleetScene");
    // Read after the restart, so the count shows that the unlocked research was stored and not
    // just changed in memory.
    const PersistentData& data = *PersistentData::Instance;
    EXPECT_EQ(data.AllPlayerData->PlayerData.UnlockedResearchID.size(),
              GameDataManager::Instance->ShipComponents.size());

    Play("battle 1\n tap BattleButton\n wait 1\n tap OpenConsole\n tap WinBattle\n wait-text Victory 10\n wait-login");
    // The level is noted before the cheat, because the expected experience is that of the row one
    // level higher.
    const int level = data.AllPlayerData->PlayerDataPublic->Level;
    Play("tap OpenConsole\n tap IncreaseLevel\n wait-login");
    EXPECT_EQ(data.AllPlayerData->PlayerData.Experience,
              ClampedRow(data.DataHolder.LevelExperience, level + 1).Experience);
}

TEST_F(Developer, DeletingAllDataEndsThePlayerAndARestartIsAskedFor) {
    Options.Developer = true;
    Start();
    Play("veteran\n tap OpenConsole\n tap DeleteAllData\n tap Prompt/Ok\n wait 1");
    EXPECT_EQ(PrefsManager::GetLanguage(), "");
    EXPECT_FALSE(PlayfabManager::Instance->LoggedIn);

    // This only leaves a request with the world. No frame is stepped afterwards, so the test sees
    // the wish itself.
    SettingsScreenManager::RestartAndroid();
    EXPECT_TRUE(Engine::World::Current().WantsRestart());
}

} // namespace
} // namespace Quorvex
