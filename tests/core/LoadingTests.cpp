/*
 * Exercises scene changes behind the loading overlay, the sharing of assets between scenes, and
 * the tabs and buttons that lead from one scene to another. Scenes are registered as callbacks
 * before they are loaded, and a callback can double as a probe that records the state at the
 * moment of loading. The game moves on only when a test steps, waits or plays a script, so the
 * place of each check between those calls is part of what it proves.
 */
#include "core/loading/AssetReferenceExtention.h"
#include "core/loading/LoadingScreen.h"
#include "core/loading/SceneLoader.h"
#include "core/navigation/NavigationBar.h"
#include "core/navigation/SceneButtons.h"
#include "core/ui/Kit.h"
#include "tests/support/CoreTest.h"

namespace Quorvex {
namespace {

class Loading : public CoreTest {
protected:
    static LoadingScreen& Overlay() { return *LoadingScreen::Instance; }
};

TEST_F(Loading, ASceneLoadsOnlyOnceTheScreenIsCoveredAndTheOverlayThenClosesItself) {
    // Starts at a value the check below rejects, so reading 0 also proves that the scene's
    // callback ran.
    float disolveAtLoad = -1.0f;
    Engine::Scenes::Get().Register("Next", [&] { disolveAtLoad = Overlay().Disolve(); });
    SceneLoader::LoadScene("Next");
    Game().Wait(5.9f);
    EXPECT_EQ(disolveAtLoad, 0.0f);
    EXPECT_EQ(Overlay().Disolve(), 0.0f);
    Game().Wait(0.6f);
    EXPECT_FALSE(Overlay().IsLive());

    SceneLoader::LoadScene("Next");
    EXPECT_FALSE(Overlay().IsLive()) << "that scene is the active one";
}

TEST_F(Loading, EachActionRunsOnceWhateverStateTheOverlayIsIn) {
    std::string ran;
    // The name is captured by value because an action may run long after show has returned, as 'b'
    // does.
    const auto show = [&](char name) { Overlay().Show(0.0f, [&ran, name] { ran += name; }, false); };
    show('a');
    // Arrives while the overlay is still busy with 'a', so it is held back and runs during the
    // wait.
    show('b');
    EXPECT_EQ(ran, "a");
    Game().Wait(7.0f);
    show('c');
    EXPECT_EQ(ran, "abc");

    Overlay().Close();
    Game().Step(3);
    // Shown while the overlay is closing: the action waits, and the second Close does not drop it.
    show('d');
    Overlay().Close();
    EXPECT_EQ(ran, "abc");
    Game().Wait(1.0f);
    EXPECT_EQ(ran, "abcd");
    EXPECT_FALSE(Overlay().IsLive());
}

TEST_F(Loading, AnAssetIsLoadedOnceAndReleasedUnlessTheNextSceneAsksForIt) {
    int made = 0;
    int received = 0;
    // The result numbers the loads, so two requests for Kept and one for Dropped give 2.
    Engine::Assets::Get().AddLoader<int>([&](const std::string&) { return std::make_shared<int>(++made); });
    const auto get = [&](const char* id, Engine::Object* caller = nullptr) {
        AssetReferenceExtention::GetAsset<int>(id, [&](auto) { ++received; }, caller);
    };
    Engine::Object& doomed = Engine::Object::Create("Doomed");
    get("Kept");
    get("Kept");
    get("Dropped", &doomed);
    // The caller dies before delivery: Dropped is still loaded, but only two of the three requests
    // are answered.
    doomed.DestroyNow();
    Game().Step();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(received, 2);

    CountLoads("Next");
    SceneLoader::LoadScene("Next", false);
    Game().Step();
    get("Kept");
    EXPECT_EQ(received, 3);
    // Kept was requested again before this step and survives it; Dropped was not and is released.
    Game().Step();
    EXPECT_TRUE(Engine::Assets::Get().Find<int>("Kept"));
    EXPECT_FALSE(Engine::Assets::Get().Find<int>("Dropped"));
}

TEST_F(Loading, AnEmptyOrUnknownAssetReportsItsFailure) {
    Game().Errors().Announce("AssetReference failed to load. [Unknown]", true);
    int failures = 0;
    for (const char* id : {"", "Unknown"}) {
        AssetReferenceExtention::GetAsset<int>(id, [](auto) { FAIL(); }, nullptr, [&] { ++failures; });
    }
    Game().Step();
    EXPECT_EQ(failures, 2);
}

TEST_F(Loading, TabsLeadToTheirScenesAsFarAsTheTutorialAllows) {
    for (const char* scene : {SceneNames::Fleet, SceneNames::Research, SceneNames::Map}) {
        Engine::Scenes::Get().Register(scene, [] { NavigationBar::Build(Kit::Screen("Bars").GetObject()); });
    }
    std::string cleared;
    Links().IsTutorialTaskComplete = [](const std::string& id) { return id == "LevelUp_lvl2"; };
    Links().DeactivateHighlight.AddUnowned([&](const std::string& id) { cleared = id; });

    Play("load-scene FleetScene\n tap MapTab\n wait 1");
    EXPECT_EQ(ActiveScene(), SceneNames::Fleet);
    Play("tap ResearchTab\n wait-scene ResearchScene");
    EXPECT_EQ(cleared, "ResearchTab");
}

TEST_F(Loading, TheEditorButtonsLeadToTheirScenesAndOnlyAReloadRepeatsOne) {
    Engine::Object& buttons = Engine::Object::Create("Buttons");
    // The clicks change scenes, and the later cases still need these buttons.
    buttons.MakePersistent();
    const std::pair<ButtonScript*, const char*> cases[] = {
        {&buttons.Add<Button_LoadFleetEditScene>(), SceneNames::FleetEdit},
        {&buttons.Add<Button_LoadShipEditScene>(), SceneNames::ShipEdit},
        {&buttons.Add<Button_LoadShipShopScene>(), SceneNames::ShipShop}};
    for (const auto& [button, scene] : cases) {
        CountLoads(scene);
        // The second click finds its scene already active and must not load it again.
        for (int click = 0; click < 2; ++click) {
            button->OnClick();
            Game().Wait(0.5f);
        }
        EXPECT_EQ(Loads[scene], 1) << scene;
    }
    SceneLoader::ReloadScene();
    Game().Step();
    EXPECT_EQ(Loads[SceneNames::ShipShop], 2);
}

} // namespace
} // namespace Quorvex
