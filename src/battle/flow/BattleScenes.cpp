/*
 * Puts together the objects of three scenes in code: the random battle, the tutorial and the
 * benchmark. Each starts with `BuildWorld`, which supplies spawn points, bounds, managers and
 * cameras, and then adds its scenery and its own controller. The random battle receives its mode
 * through `BattleTemplateSceneManager`, while the tutorial and the benchmark create their
 * controllers directly and fill them from `GameDataManager` and `BattleContent`.
 */
#include "battle/flow/BattleScenes.h"

#include "battle/cameras/CameraManager.h"
#include "battle/flow/BattleContent.h"
#include "battle/flow/BattleTemplateSceneManager.h"
#include "battle/flow/WorldBounds.h"
#include "battle/flow/WorldManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "battle/modes/BenchmarkManager.h"
#include "battle/results/BattleFinishPanel.h"
#include "battle/space/RandomWorldCreator.h"
#include "battle/tutorial/DialogBox.h"
#include "battle/tutorial/TutorialBattleSceneManager.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "engine/input/StepLatch.h"

namespace Quorvex {
namespace {

using Engine::Object;

/// What every battle stands in: two spawn points that face each other, the bounds, the pools and the cameras.
template <class Manager>
void BuildWorld() {
    const BattleContent& content = BattleContent::Get();
    auto& world = Object::Create("World").Add<Manager>();
    // The order matters, since the first point belongs to the local side. With a `SpawnDistance`
    // of 500 the points lie at z = -500 and z = 500. Each is placed before it turns to the origin,
    // and so looks at the other.
    for (const float side : {-1.0f, 1.0f}) {
        Engine::Transform& point = world.GetObject().AddChild("SpawnPoint").GetTransform();
        point.SetPosition({0.0f, 0.0f, side * content.SpawnDistance});
        point.LookAt({});
        point.SetLocalScale(content.SpawnScale);
        world.SpawnPoints.emplace_back(point);
    }
    Object::Create("WorldBounds").Add<WorldBounds>().GetTransform().SetLocalScale(content.Bounds);
    Battlefield::AddManagers();
    CameraManager::Build();
}

/// `onClosed` runs when the last line is left.
DialogSystem& BuildDialog(std::string name, DialogBox& box, const std::vector<BattleContent::Speech>& speeches,
                          std::function<void()> onClosed) {
    std::vector<DialogLine> lines;
    for (const BattleContent::Speech& speech : speeches) {
        lines.push_back({.Name = speech.Name,
                         .Icon = Engine::Assets::Get().LoadNow<const Engine::Sprite>(speech.Icon),
                         .Line = speech.Line});
    }
    // Only the last line carries the action, so `speeches` needs at least one entry.
    lines.back().OnFinishAction = std::move(onClosed);
    return Object::Create(std::move(name)).Add<DialogSystem>(box, std::move(lines));
}

} // namespace

// The world and its spawn points are there before the component that copies in the launched mode,
// and the canvas and result panels follow it. A mode's creation code therefore cannot count on the
// canvas; such work belongs in its start.
void BuildBattleScene() {
    BuildWorld<WorldManager>();
    RandomWorldCreator::Build();
    Object::Create("BattleTemplate").Add<BattleTemplateSceneManager>();
    CanvasBattleScene::Build(CanvasBattleScene::Kind::Battle);
    BattleFinishPanel::BuildAll();
}

void BuildTutorialScene() {
    BuildWorld<TutorialWorldManager>();
    RandomWorldCreator::Build().CreateDefault();
    Object::Create("TutorialBattleScene").Add<TutorialBattleScene>();

    const GameContent& content = *GameDataManager::Instance;
    const BattleContent::TutorialScene& scene = BattleContent::Get().Tutorial;
    auto& battle = Object::Create("TutorialBattle").Add<TutorialBattleSceneManager>();
    battle._TutorialShips = content.BotShipsHolders;
    // Both names must match a bot fleet in the game content, because the results are dereferenced
    // directly.
    battle.playerFleet = *content.FindBotFleet(scene.PlayerFleet);
    battle.enemyFleet = *content.FindBotFleet(scene.EnemyFleet);

    CanvasBattleScene::Build(CanvasBattleScene::Kind::Tutorial);
    // Both dialogs speak through this one box, so they must not be open together.
    DialogBox& box = DialogBox::Build(Kit::Screen("TutorialDialogs", Theme::Order::Bars).GetObject());
    // The fight begins at the step after the last line, as it does with the begin button.
    battle._InitialDialog = BuildDialog("InitialDialog", box, scene.InitialDialog, Engine::Guarded(battle, [&battle] {
                                            Engine::AtNextStep(&battle, [&battle] { battle.Attack(); });
                                        }));
    battle._EndingDialog = BuildDialog("EndingDialog", box, scene.EndingDialog,
                                       Engine::Guarded(battle, [&battle] { battle.LoadShipScene(); }));
}

void BuildBenchmarkScene() {
    BuildWorld<WorldManager>();
    RandomWorldCreator::Build().CreateDefault();

    const GameContent& content = *GameDataManager::Instance;
    const BattleContent::BenchmarkScene& scene = BattleContent::Get().Benchmark;
    // `scene.Ship` has to be the `UniqueID` of one of the bot ships, and each fleet name below
    // that of a bot fleet. The fleets keep the order in which the scene lists them.
    const auto ship = std::ranges::find(content.BotShipsHolders, scene.Ship,
                                        [](const PlayerShipDataHolder& holder) { return holder.ship->UniqueID; });
    std::vector<FleetConfigurationDataHolder> fleets;
    for (const std::string& name : scene.Fleets) {
        fleets.push_back(*content.FindBotFleet(name));
    }
    Object::Create("Benchmark").Add<BenchmarkManager>(*ship, std::move(fleets));
}

} // namespace Quorvex
