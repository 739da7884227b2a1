/*
 * Registers the builders of the scenes by name and loads the first one. AddScreen wraps a builder
 * so that a scene opened without what it needs is left empty and the player is sent home. The
 * hand-over functions find out what is missing by looking into PersistentData, where the earlier
 * screens leave it. The pre-splash scene is registered apart, by LoadFirstScene, because its
 * errors must reach the caller.
 */
#include "app/Wiring.h"

#include "app/FirstScene.h"
#include "base/Log.h"
#include "battle/flow/BattleScenes.h"
#include "battle/presentation/OpponentFleetSceneManager.h"
#include "building/fleet/editor/FleetEditSceneChallengeManager.h"
#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "building/fleet/shop/ShipShopManager_Challenge.h"
#include "building/ship/ShipBuildChallengeManager.h"
#include "core/loading/SceneLoader.h"
#include "core/loading/SceneNames.h"
#include "core/localization/Localization.h"
#include "core/ui/dialogs/Dialogs.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PersistentData.h"
#include "data/records/AllPlayerData.h"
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

// Valid only once PersistentData exists. BuildCoreManagers makes it with the first scene, so this
// may be called while a later scene is built, but not during registration.
PersistentData& Data() {
    return *PersistentData::Instance;
}

/// What a scene needs of the screen that opens it; empty when all is there.
using HandOver = const char* (*)();

const char* BattleHandOver() {
    // The first thing missing is the one named: without a mode the answer is "a battle mode", even
    // if a side is missing too.
    if (!Data().GameModeObject) {
        return "a battle mode";
    }
    return Data().BattlePlayerData && Data().EnemyData ? nullptr : "both sides";
}

/// The challenge scenes begin with the research, which makes the challenge's player from it.
const char* ChallengeTermsHandOver() {
    return Data().ChallengeData ? nullptr : "a challenge";
}

const char* ChallengeHandOver() {
    const auto& player = Data().ChallengePlayerData;
    // The player is tested before its public part, since reading that through a null player would
    // fail.
    return player && player->PlayerDataPublic ? nullptr : "the challenge's player";
}

const char* ChallengeShipHandOver() {
    // The player is checked first, so a missing player is named rather than the ship.
    if (const char* missing = ChallengeHandOver()) {
        return missing;
    }
    return Data().ActiveShipData ? nullptr : "a ship";
}

const char* ChallengeSlotHandOver() {
    if (const char* missing = ChallengeHandOver()) {
        return missing;
    }
    // The player may be dereferenced here only because ChallengeHandOver has found it.
    const auto slots = Data().ChallengePlayerData->PlayerData.ShipSlots.size();
    // The index is signed and the size unsigned, and cmp_less compares them by value. With 3 slots
    // the indices 0 to 2 pass, while -1 and 3 are refused; with no slots every index is refused.
    return Data().ActiveSlotIndex >= 0 && std::cmp_less(Data().ActiveSlotIndex, slots) ? nullptr : "a ship slot";
}

/// A message box goes with its scene, so it waits for the home screen's.
Engine::Routine Coroutine_ReturnHome() {
    // The routine is started from within a scene's builder, so this wait keeps LoadScene from
    // being called while that scene is still being built.
    co_await Engine::NextFrame();
    SceneLoader::LoadScene(SceneNames::Fleet);
    const Engine::Scenes& scenes = Engine::Scenes::Get();
    // Both conditions are needed: the abandoned scene has dialogs of its own, so a message box
    // alone does not prove that the home screen is there, and the name alone does not prove that
    // its box has been built.
    while (scenes.Active().Name() != SceneNames::Fleet || !InfoBox::Instance) {
        co_await Engine::NextFrame();
    }
    InfoBox::Instance->Show(Localization::GetText("Screen not available"),
                            Localization::GetText("That screen could not be opened, so you are back at the home "
                                                  "screen."));
}

/// A scene that is loaded alone: it gets the message box and the prompts too. One opened without what it needs of
/// the screen before it stays empty and sends the player home.
void AddScreen(Engine::Scenes& scenes, const char* name, Engine::Scenes::Builder build, void (*addHints)() = nullptr,
               HandOver missing = nullptr) {
    // The name is kept as a bare pointer, so the string must live as long as the registration.
    scenes.Register(name, [name, build = std::move(build), addHints, missing] {
        // Asked anew at each load, because what the screens hand over changes during the run and
        // PersistentData does not exist yet at registration. Without a hand-over function the
        // scene is built unconditionally.
        if (const char* what = missing != nullptr ? missing() : nullptr) {
            Base::Log::Warning("The scene {} was opened without {}", name, what);
            BuildDialogs();
            // The routine runs on PersistentData, which outlasts the scenes. On an object of the
            // empty scene it would end with that scene, before the message is shown.
            Data().StartRoutine(Coroutine_ReturnHome());
            return;
        }
        build();
        if (addHints != nullptr) {
            addHints();
        }
        BuildDialogs();
    });
}

} // namespace

// Only stores the builders; none runs before its scene is loaded. That is why this can be done
// before the persistent objects exist.
void RegisterScenes(Engine::Scenes& scenes) {
    AddScreen(scenes, SceneNames::Splash, BuildSplashScene);
    AddScreen(scenes, SceneNames::Login, LoginSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Challenge, ChallengeSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::FleetEditChallenge, FleetEditSceneChallengeManager::BuildScene, nullptr,
              ChallengeHandOver);
    AddScreen(scenes, SceneNames::FleetEdit, FleetEditSceneManager::BuildScene, AddFleetEditorHints);
    AddScreen(scenes, SceneNames::ShipShop, ShipShopManager::BuildScene, AddShipShopHints);
    AddScreen(scenes, SceneNames::ShipShopChallenge, ShipShopManager_Challenge::BuildScene, nullptr,
              ChallengeSlotHandOver);
    AddScreen(scenes, SceneNames::Research, ResearchTreeManager::BuildScene, AddResearchHints);
    AddScreen(scenes, SceneNames::ResearchChallenge, ResearchTreeChallengeManager::BuildScene, nullptr,
              ChallengeTermsHandOver);
    AddScreen(scenes, SceneNames::ShipEdit, ShipBuildManager::BuildScene, AddShipEditorHints);
    AddScreen(scenes, SceneNames::Shop, ShopSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::ShipEditChallenge, ShipBuildChallengeManager::BuildScene, nullptr,
              ChallengeShipHandOver);
    AddScreen(scenes, SceneNames::Map, MapSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Missions, MissionSceneManager::BuildScene);
    AddScreen(scenes, SceneNames::Arena, ArenaSceneManager::BuildScene);
    // Shows the fleets before a battle and so needs the same hand-over as the battle itself.
    AddScreen(scenes, SceneNames::OpponentFleetPresentation, OpponentFleetSceneManager::BuildScene, nullptr,
              BattleHandOver);
    // Registered directly, so it gets neither the dialogs nor the hand-over check of AddScreen.
    scenes.Register(SceneNames::Benchmark, BuildBenchmarkScene);
    AddScreen(scenes, SceneNames::TutorialStart, BuildTutorialScene);
    AddScreen(scenes, SceneNames::Battle, BuildBattleScene, nullptr, BattleHandOver);
    AddScreen(scenes, SceneNames::Fleet, FleetSceneManager::BuildScene, AddHomeHints);
}

void LoadFirstScene(Engine::Scenes& scenes, void (*build)()) {
    // Loading only logs what a builder throws, but broken content has to end the start-up.
    const auto failure = std::make_shared<std::exception_ptr>();
    // The lambda stays registered after this function returns, so it shares ownership of the slot
    // for the exception instead of referring to a local.
    scenes.Register(SceneNames::PreSplash, [failure, build] {
        try {
            build();
        } catch (...) {
            *failure = std::current_exception();
        }
    });
    scenes.LoadNow(SceneNames::PreSplash);
    // LoadNow has run the builder by now, so a failure is already in the slot. Rethrowing keeps
    // the type and message of the exception, which then leaves the Application constructor.
    if (*failure) {
        std::rethrow_exception(*failure);
    }
}

} // namespace Quorvex
