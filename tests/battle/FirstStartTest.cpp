/*
 * Plays the first start of the game: the benchmark that picks a graphics preset, and the tutorial
 * battle with its closing dialog. The benchmark runs once for each simulated machine, and the
 * tutorial tests load their scene directly, talk through the opening dialog and then destroy enemy
 * ships one by one. The tutorial task counts as done only when the closing dialog has been talked
 * through and the battle is over, in whichever order these come.
 */
#include "battle/tutorial/TutorialBattleSceneManager.h"
#include "core/loading/SceneNames.h"
#include "core/quality/QualityManager.h"
#include "data/GameDataManager.h"
#include "data/PrefsManager.h"
#include "progression/tutorial/TutorialTaskManager.h"
#include "ships/Ship.h"
#include "tests/support/OnlineTest.h"

namespace Quorvex {
namespace {

struct Machine {
    int FramesPerSecond;
    QualitySettingsAndFpsData Stored;
};

class GraphicsBenchmark : public GameTest, public testing::WithParamInterface<Machine> {};

TEST_P(GraphicsBenchmark, StoresTheHighestPresetThatRunsWellEnough) {
    Start().SetFrameRate(GetParam().FramesPerSecond);
    Game().WaitForText("Finding optimal settings: Ultra - 4.");
    Game().WaitUntil([] { return QualityManager::Instance->HasSettings(); }, "a preset");
    EXPECT_EQ(QualityManager::Instance->QualitySettingsAndFps, GetParam().Stored);
}

// 60 frames a second keep the top preset and a target of 60. 30 keep the preset but get the target
// 30, and 10 are too few at each preset, which leads down to 0.
INSTANTIATE_TEST_SUITE_P(Machines, GraphicsBenchmark,
                         testing::Values(Machine{60, {3, 60}}, Machine{30, {3, 30}}, Machine{10, {0, 30}}));

class TutorialBattle : public OnlineTest {
protected:
    void SetUp() override { StartOnline(); }

    void Fight() {
        Engine::Scenes::Get().LoadNow(SceneNames::TutorialStart);
        TalkThrough();
    }

    void TalkThrough() { Play("tap DialogNext\ntap DialogNext\nexpect-no DialogNext\ntap DialogClose"); }
    static void LoseAShip() { BattleSceneManager::Instance->EnemyShips.front()->DestroyShip(); }
    static bool IsDone() { return TutorialTaskManager::Instance->IsComplete("StartBattle"); }
};

TEST_F(TutorialBattle, TheEndingBeginsAtTheLastShipAndWaitsForItsLoss) {
    Fight();
    EXPECT_FALSE(PrefsManager::GetOutlines());
    Play("tap PauseButton\nexpect-no SurrenderButton\ntap ResumeButton");
    LoseAShip();
    Play("wait 0.1\nexpect-no DialogBox");
    LoseAShip();
    // Keeps the last ship alive under fire while the dialog is talked through; DestroyShip still
    // takes it later.
    BattleSceneManager::Instance->EnemyShips.front()->SetInvincibility(true);
    TalkThrough();
    Game().Wait(3.0f);
    EXPECT_FALSE(IsDone());

    // Doubles the speed, so that the scale of 1 at the end shows that leaving the battle resets
    // it.
    Play("tap FastForwardButton");
    LoseAShip();
    Game().WaitForScene(SceneNames::Fleet);
    EXPECT_TRUE(IsDone());
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}

TEST_F(TutorialBattle, AFleetOfOneShipGetsTheEndingAtTheGameOver) {
    // Has to come before the scene is loaded, which builds the enemy fleet from this record.
    GameDataManager::Instance->BotFleets.front().fleetConfiguration.ShipsList.resize(1);
    Fight();
    LoseAShip();
    Play("wait-for DialogBox 3");
    EXPECT_FALSE(IsDone());
    TalkThrough();
    EXPECT_TRUE(IsDone());
}

} // namespace
} // namespace Quorvex
