/*
 * Walks the startup checklist from the splash screen to the first scene of play, with the
 * connection under the test's control. Tests mark items as finished, and the controller decides
 * from them which scene to load. Load counts and the active scene show the outcome.
 */
#include "core/loading/SceneNames.h"
#include "core/startup/InitializationController.h"
#include "core/startup/SplashSceneManager.h"
#include "data/PrefsManager.h"
#include "tests/support/CoreTest.h"

namespace Quorvex {
namespace {

using enum LoadingCheckEnum;
using enum LoadingChecklistState;

class Startup : public CoreTest {
protected:
    Startup() {
        for (const char* scene :
             {SceneNames::Benchmark, SceneNames::Login, SceneNames::Fleet, SceneNames::TutorialStart}) {
            CountLoads(scene);
        }
        // Nothing is connected here: the callback is merely kept, so a test decides when, and how
        // often, the connection succeeds.
        Links().CheckConnectivity = [this](std::function<void()> onSuccess) { Connect = std::move(onSuccess); };
    }

    static InitializationController& Checklist() { return *InitializationController::Instance; }

    void Finish(std::initializer_list<LoadingCheckEnum> items) {
        for (const LoadingCheckEnum item : items) {
            Checklist().SetStatus(item, Finished);
        }
        // Gives the scene changes caused by the new states time to happen before the caller checks
        // them.
        Game().Step(3);
    }

    // Empty until startup asks for a connection; calling it earlier would throw.
    std::function<void()> Connect;
};

TEST_F(Startup, AFirstStartGoesThroughSplashAndBenchmarkToTheTutorial) {
    Engine::Scenes::Get().Register("Splash", SplashSceneManager::Build);
    Play("load-scene Splash\n wait 1");
    EXPECT_TRUE(Checklist().HasFinished(SplashScreen));
    EXPECT_FALSE(Checklist().HasFinished(QualitySettings)) << "nothing goes on without a connection";

    Connect();
    Finish({PlayerLoading, PlayFab});
    EXPECT_EQ(Loads[SceneNames::Benchmark], 1);
    // The benchmark has been loaded, yet the splash scene stays the active one.
    EXPECT_EQ(ActiveScene(), "Splash");
    Finish({Benchmark});
    EXPECT_EQ(ActiveScene(), SceneNames::TutorialStart);
}

TEST_F(Startup, RetriedConnectionsLoadTheLoginAndTheHomeScreenOnlyOnce) {
    PrefsManager::SetQualitySettings({.SavedLevel = 1, .TargetFps = 60});
    Links().IsTutorialTaskComplete = [](const std::string& id) { return id == "StartBattle"; };
    Checklist().Init();
    Checklist().SetStatus(PlayFab, Failed);
    Checklist().LoadLoginSceneWhenReady();
    Finish({SplashScreen});
    EXPECT_EQ(Loads[SceneNames::Login], 0);
    Connect();
    // Repeats the success as a retry would; the login must still load once.
    Connect();
    Game().Step(3);
    EXPECT_EQ(ActiveScene(), SceneNames::Login);

    Finish({PlayFab, PlayerLoading});
    Connect();
    Game().Step(3);
    // Comparing the whole map also proves that neither the benchmark nor the tutorial was loaded.
    EXPECT_EQ(Loads, (std::map<std::string, int>{{SceneNames::Login, 1}, {SceneNames::Fleet, 1}}));
}

} // namespace
} // namespace Quorvex
