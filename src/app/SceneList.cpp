#include "app/Wiring.h"

#include "app/FirstScene.h"
#include "battle/flow/BattleScenes.h"
#include "battle/presentation/OpponentFleetSceneManager.h"
#include "building/fleet/editor/FleetEditSceneChallengeManager.h"
#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "building/fleet/shop/ShipShopManager_Challenge.h"
#include "building/ship/ShipBuildChallengeManager.h"
#include "core/loading/SceneNames.h"
#include "core/ui/dialogs/Dialogs.h"
#include "engine/scene/Scenes.h"
#include "online/accounts/LoginSceneManager.h"
#include "progression/arena/ArenaSceneManager.h"
#include "progression/challenge/ChallengeSceneManager.h"
#include "progression/map/MapSceneManager.h"
#include "progression/missions/MissionSceneManager.h"
#include "progression/research/ResearchTreeChallengeManager.h"
#include "progression/store/shop/ShopSceneManager.h"
#include "progression/tutorial/hints/Hints.h"

namespace Quorvex {
namespace {

/// A scene that is loaded alone: it gets the message box and the prompts too.
void AddScreen(Engine::Scenes& scenes, const char* name, Engine::Scenes::Builder build, void (*addHints)() = nullptr) {
    scenes.Register(name, [build = std::move(build), addHints] {
        build();
        if (addHints != nullptr) {
            addHints();
        }
        BuildDialogs();
    });
}

} // namespace

void RegisterScenes(Engine::Scenes& scenes) {
    AddScreen(scenes, SceneNames::Splash, BuildSplashScene);
    AddScreen(scenes, SceneNames::Login, LoginSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Challenge, ChallengeSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::FleetEditChallenge, FleetEditSceneChallengeManager::BuildScene);
    AddScreen(scenes, SceneNames::FleetEdit, FleetEditSceneManager::BuildScene, AddFleetEditorHints);
    AddScreen(scenes, SceneNames::ShipShop, ShipShopManager::BuildScene, AddShipShopHints);
    AddScreen(scenes, SceneNames::ShipShopChallenge, ShipShopManager_Challenge::BuildScene);
    AddScreen(scenes, SceneNames::Research, ResearchTreeManager::BuildScene, AddResearchHints);
    AddScreen(scenes, SceneNames::ResearchChallenge, ResearchTreeChallengeManager::BuildScene);
    AddScreen(scenes, SceneNames::ShipEdit, ShipBuildManager::BuildScene, AddShipEditorHints);
    AddScreen(scenes, SceneNames::Shop, ShopSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::ShipEditChallenge, ShipBuildChallengeManager::BuildScene);
    AddScreen(scenes, SceneNames::Map, MapSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Missions, MissionSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Arena, ArenaSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::OpponentFleetPresentation, OpponentFleetSceneManager::BuildScene);
    scenes.Register(SceneNames::Benchmark, BuildBenchmarkScene);
    AddScreen(scenes, SceneNames::TutorialStart, BuildTutorialScene);
    AddScreen(scenes, SceneNames::Battle, BuildBattleScene);
    AddScreen(scenes, SceneNames::Fleet, FleetSceneManager::BuildScene, AddHomeHints);
}

void LoadFirstScene(Engine::Scenes& scenes, void (*build)()) {
    // Loading only logs what a builder throws, but broken content has to end the start-up.
    const auto failure = std::make_shared<std::exception_ptr>();
    scenes.Register(SceneNames::PreSplash, [failure, build] {
        try {
            build();
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    scenes.LoadNow(SceneNames::PreSplash);
    if (*failure) {
        std::rethrow_exception(*failure);
    }
}

} // namespace Quorvex
