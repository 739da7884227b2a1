/*
 * Starts a driven game at one of three depths, each built on the one before, and plays script
 * lines on it. A start must come before Game(), which throws while there is no game.
 */
#include "tests/support/GameTest.h"

#include "app/FirstScene.h"
#include "core/ui/dialogs/Dialogs.h"
#include "engine/scene/Scenes.h"
#include "tools/drive/Script.h"

#include <sstream>

namespace Quorvex {

GameTest::GameTest() {
    Options.DataFolder = _folder.Path();
    Options.ConfigurationFolder = _folder.Path();
}

Drive::DrivenGame& GameTest::Start() {
    // Options are read here, so later changes to them have no effect on this game; a second start
    // destroys the earlier game first.
    return _game.emplace(Options);
}

Drive::DrivenGame& GameTest::StartEmpty() {
    Options.LoadFirstScene = false;
    return Start();
}

Drive::DrivenGame& GameTest::StartWithManagers() {
    StartEmpty();
    Engine::Scenes::Get().Register("Managers", [] {
        BuildPersistentObjects();
        BuildDialogs();
    });
    Engine::Scenes::Get().LoadNow("Managers");
    Game().Step(2);
    return Game();
}

std::string GameTest::Play(const std::string& lines) {
    std::istringstream input(lines);
    std::ostringstream output;
    Drive::Script(Game(), output).Run(input, "test");
    return output.str();
}

void GameTest::TearDown() {
    // A test that never started a game has no log to check.
    if (_game) {
        _game->Errors().CheckAtEnd();
    }
}

} // namespace Quorvex
