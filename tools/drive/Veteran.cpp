/*
 * Brings the game to the state of a player past the tutorial, and sets or checks the figures in
 * that player's records. The path is to write the local traces, start up, log in, change the
 * records and save them. Changes are made only while the backend client is idle, and each function
 * waits for its own calls to finish, so a script can go on at once. The commands parse their words
 * into PlayerFigures, where an empty figure means that it is left alone.
 */
#include "tools/drive/Veteran.h"

#include "base/Text.h"
#include "core/GameLinks.h"
#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/quality/QualityManager.h"
#include "core/startup/InitializationController.h"
#include "data/PersistentData.h"
#include "data/PrefsManager.h"
#include "online/backend/LocalSave.h"
#include "online/backend/PlayfabManagerOffline.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "tools/drive/CommandTable.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/Failure.h"

namespace Quorvex::Drive {
namespace {

constexpr int LevelAfterTutorial = 3;
constexpr int FramesPerSecond = 60;

/// What a player who has played the tutorial offline leaves on the device, apart from the records.
void LeaveTracesOfTutorial() {
    // A language or quality that is already chosen is kept.
    if (PrefsManager::GetLanguage().empty()) {
        PrefsManager::SetLanguage(Localization::English);
    }
    if (!PrefsManager::GetQualitySettings()) {
        // The saved level is an index into the list, so the last entry is the size less one.
        const auto best = static_cast<int>(QualityManager::Instance->QualitySettingsList.size()) - 1;
        PrefsManager::SetQualitySettings({.SavedLevel = best, .TargetFps = FramesPerSecond});
    }
    PrefsManager::SetNewPlayerFlag(true);
    // The save text is made from these live tasks, so they must be marked before it is written.
    for (TutorialTaskData& task : TutorialTaskManager::Instance->TutorialTasks) {
        task.Completed = true;
    }
    LocalSave::WriteTutorial(TutorialTaskManager::Instance->GetSaveText());
}

// An empty queue alone does not prove that the client is idle, so it must stay empty for three
// frames in a row. One busy frame sets the count back to 0.
void WaitForIdleClient(DrivenGame& game) {
    // A request outside the queue is answered in the frame after it was sent.
    constexpr int QuietFramesNeeded = 3;
    int quietFrames = 0;
    game.WaitUntil(
        [&quietFrames] {
            quietFrames = PlayfabManager::Instance->AsyncMethodsAwait.empty() ? quietFrames + 1 : 0;
            return quietFrames >= QuietFramesNeeded;
        },
        "the backend client to finish its calls");
}

PlayerFigures ReadFigures(const Call& call) {
    PlayerFigures figures;
    // The map points into the local `figures`, so that a parsed value lands in its field without a
    // branch for each name.
    const std::map<std::string, std::optional<int>*> byName{{"level", &figures.Level},
                                                            {"coins", &figures.Coins},
                                                            {"crystals", &figures.Crystals},
                                                            {"energy", &figures.Energy},
                                                            {"progress", &figures.Progress}};
    for (const std::string& word : call.Words) {
        const std::size_t equals = word.find('=');
        const auto figure = byName.find(word.substr(0, equals));
        // For a word without an equals sign, `equals` is npos and adding 1 wraps to 0. The whole
        // word is then read as the number as well, so a bare "level" has a known name but no value
        // and is refused.
        const std::optional<int> value = Base::Text::ParseInt(word.substr(equals + 1));
        if (figure == byName.end() || !value) {
            throw Failure("{} is none of level=N, coins=N, crystals=N, energy=N and progress=N", word);
        }
        *figure->second = value;
    }
    return figures;
}

void ExpectFigures(const Call& call) {
    const PlayerFigures figures = ReadFigures(call);
    const AllPlayerData& records = *PersistentData::Instance->AllPlayerData;
    // A figure that was not given is passed over, and the first one that differs ends the check.
    const auto expect = [](std::string_view name, std::optional<int> expected, int actual) {
        if (expected && expected != actual) {
            throw Failure("the player has {}={}, not {}", name, actual, *expected);
        }
    };
    expect("level", figures.Level, records.PlayerDataPublic->Level);
    expect("coins", figures.Coins, records.PlayerData.Coins);
    expect("crystals", figures.Crystals, records.PlayerData.Crystals);
    expect("energy", figures.Energy, records.PlayerData.Energy);
    expect("progress", figures.Progress, records.PlayerData.ProgressLevel);
}

} // namespace

void WaitForLogin(DrivenGame& game) {
    const auto isLoaded = [] {
        // Read through a reference on each call, since a start-up may still have to make the
        // client.
        const auto& client = PlayfabManager::Instance;
        return client && client->LoggedIn && client->DataLoaded;
    };
    game.WaitUntil(isLoaded, "the login");
    WaitForIdleClient(game);
}

void SetPlayerFigures(DrivenGame& game, const PlayerFigures& figures) {
    if (!InitializationController::Instance->HasFinished(LoadingCheckEnum::PlayerLoading)) {
        throw Failure("no player has been loaded");
    }
    // Lets earlier calls finish first, so that their answers do not arrive in the middle of the
    // change.
    WaitForIdleClient(game);
    PersistentData& data = *PersistentData::Instance;
    PlayerData& player = data.AllPlayerData->PlayerData;
    if (figures.Level) {
        data.AllPlayerData->PlayerDataPublic->Level = *figures.Level;
        // Level 3 takes its experience from the row at index 2. Level and experience have to move
        // together, because the game derives the level from the experience when it loads.
        player.Experience = ClampedRow(data.DataHolder.LevelExperience, *figures.Level - 1).Experience;
        PlayfabManager::Instance->UpdatePlayerStatistics(StatisticsClass::Level, *figures.Level);
        GameLinks::Get().RefreshPlayerLevels.Raise();
    }
    // A missing figure falls back to the present value, which makes the assignment change nothing.
    player.SetCoins(figures.Coins.value_or(player.Coins));
    player.SetCrystals(figures.Crystals.value_or(player.Crystals));
    player.Energy = figures.Energy.value_or(player.Energy);
    player.ProgressLevel = figures.Progress.value_or(player.ProgressLevel);
    GameLinks::Get().UpdateEnergyBars.Raise();
    data.SavePlayerData();
    // Returns only when the save has gone out, so that a script may restart the game straight
    // afterwards.
    WaitForIdleClient(game);
}

void BecomeVeteran(DrivenGame& game, PlayerFigures figures) {
    // Written before the restart, so that the new start-up finds them. If there is no client yet,
    // the start-up is still to come and no restart is needed.
    LeaveTracesOfTutorial();
    if (PlayfabManager::Instance) {
        game.Restart();
    }
    // The splash lasts longer than all of this, so the home screen sees only the outcome.
    WaitForLogin(game);
    PersistentData& data = *PersistentData::Instance;
    data.OpenDailyLoginPanel = false;
    // Without a given level, the player is raised to 3 but never lowered: a level 7 stays 7. A
    // level that is given wins even when it is lower.
    figures.Level = figures.Level.value_or(std::max(LevelAfterTutorial, data.AllPlayerData->PlayerDataPublic->Level));
    // The tutorial is loaded from the device before it is saved, so that the save carries the
    // finished tasks.
    TutorialTaskManager::Instance->LoadDataLocal();
    TutorialTaskManager::Instance->SaveData();
    SetPlayerFigures(game, figures);

    // The figures are set by now, so the start-up may run to its end and open the home screen with
    // them.
    game.WaitUntil([] { return InitializationController::Instance->CheckIfInitFinished(); }, "the start-up");
    game.WaitForScene(SceneNames::Fleet);
}

void AddAccountCommands(CommandTable& table) {
    table.Add("veteran [FIGURE=N] ...", "starts up as an online player past the tutorial, with figures as for player",
              [](const Call& call) { BecomeVeteran(call.Game, ReadFigures(call)); });
    table.Add("player FIGURE=N ...", "sets and saves the player's level, coins, crystals, energy or progress",
              [](const Call& call) { SetPlayerFigures(call.Game, ReadFigures(call)); });
    table.Add("expect-player FIGURE=N ...", "fails unless the player's records hold these figures", ExpectFigures);
    table.Add("wait-player", "waits until the start-up has a player, online or offline", [](const Call& call) {
        call.Game.WaitUntil([] { return InitializationController::Instance->CheckIfInitFinished(); }, "the start-up");
    });
    table.Add("wait-login", "waits until an online player is loaded and saved",
              [](const Call& call) { WaitForLogin(call.Game); });
}

} // namespace Quorvex::Drive
