#include "app/Display.h"
#include "app/FirstScene.h"
#include "base/Files.h"
#include "battle/modes/BattleFleetSceneManager.h"
#include "building/fleet/home/FleetSceneManager.h"
#include "core/framework/PersonalUtility.h"
#include "core/loading/SceneLoader.h"
#include "core/loading/SceneNames.h"
#include "core/quality/QualityManager.h"
#include "data/PersistentData.h"
#include "data/records/WorldLevelData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "platform/DataFolder.h"
#include "ships/Ship.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/StagedBattle.h"
#include "tools/drive/Veteran.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace Quorvex;

constexpr Vector2Int ScreenSize(1280, 720);
constexpr int ShipsPerSide = 12;

AppOptions OptionsFor(const Base::Files::TemporaryFolder& folder, bool loadFirstScene) {
    AppOptions options;
    options.DataFolder = folder.Path();
    options.Size = ScreenSize;
    options.LoadFirstScene = loadFirstScene;
    return options;
}

/// A game with a new player and no scene of its own yet.
class Sandbox {
public:
    Sandbox() : _game(OptionsFor(_folder, false)) {
        Engine::Scenes::Get().Register("Managers", BuildPersistentObjects);
        Engine::Scenes::Get().LoadNow("Managers");
        _game.Step(2);
        PersistentData::Instance->CreatePlayerData();
    }

    /// Leaves it in the thick of a progress battle that nobody can win.
    Drive::DrivenGame& Fight() {
        using namespace Drive::StagedBattle;
        Launch(BattleSceneManager::TemplateOf<BattleFleetSceneManager>(), MixedFleet(ShipsPerSide),
               MixedFleet(ShipsPerSide));
        _game.Tap("BattleButton");
        for (const auto& ship : BattleSceneManager::Instance->LivingShips()) {
            ship->Health = ship->StartHealth = 1e6f;
        }
        _game.Wait(5.0f);
        return _game;
    }

private:
    Base::Files::TemporaryFolder _folder;
    Drive::DrivenGame _game;
};

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// One whole frame of the real battle scene: the game's step, and the drawing with the overlay.
void BattleFrame(benchmark::State& state, bool highest) {
    Sandbox sandbox;
    QualityManager& quality = *QualityManager::Instance;
    quality.SaveQualitySetting(highest ? static_cast<int>(quality.QualitySettingsList.size()) - 1 : 0, 60);
    Drive::DrivenGame& game = sandbox.Fight();

    Display display(ScreenSize, true);
    Engine::Renderer& renderer = display.GetRenderer();
    const auto frame = [&] {
        game.Step();
        display.Draw();
        renderer.Finish();
    };
    // The first pictures bake the sky and compile the shaders.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    double mostDraws = 0.0;
    for (auto _ : state) {
        frame();
        mostDraws = std::max(mostDraws, static_cast<double>(renderer.Stats().DrawCalls));
    }
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["draws"] = mostDraws;
    state.counters["triangles"] = renderer.Stats().Triangles;
    state.counters["peak MiB"] = PeakResidentMiB();
}

void ForOneSecondOfPlay(benchmark::internal::Benchmark* run) {
    run->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(BattleFrame, lowest, false)->Apply(ForOneSecondOfPlay);
BENCHMARK_CAPTURE(BattleFrame, highest, true)->Apply(ForOneSecondOfPlay);

/// From the request for the battle scene until all of its ships are assembled, without the drawing.
void LoadBattleScene(benchmark::State& state) {
    Sandbox sandbox;
    Drive::DrivenGame& game = sandbox.Fight();
    for (auto _ : state) {
        Engine::Scenes::Get().LoadNow(SceneNames::Battle);
        game.Step();
        const auto ships = BattleSceneManager::Instance->LivingShips();
        game.WaitUntil(
            [&] { return std::ranges::all_of(ships, [](const auto& ship) { return ship->IsInitialized(); }); },
            "the ships");
    }
}
BENCHMARK(LoadBattleScene)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the request for a scene until its models have had the frames to arrive, without the drawing.
void LoadScene(benchmark::State& state, const char* scene) {
    constexpr int FramesToAssemble = 10;
    const Base::Files::TemporaryFolder folder;
    Drive::DrivenGame game(OptionsFor(folder, true));
    Drive::BecomeVeteran(game, {});
    // The editor and the ship shop need the working fleet that this hands over.
    FleetSceneManager::Instance->Button_Edit();
    game.WaitForScene(SceneNames::FleetEdit);
    for (auto _ : state) {
        Engine::Scenes::Get().LoadNow(scene);
        game.Step(FramesToAssemble);
    }
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(LoadScene, home, SceneNames::Fleet)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, tutorial, SceneNames::TutorialStart)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, fleetEditor, SceneNames::FleetEdit)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, shipShop, SceneNames::ShipShop)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, research, SceneNames::Research)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, shop, SceneNames::Shop)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, map, SceneNames::Map)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, arena, SceneNames::Arena)->Apply(Once);
BENCHMARK_CAPTURE(LoadScene, challenges, SceneNames::Challenge)->Apply(Once);

/// From a restart to the home screen, without the drawing. The time is that of the work; "frame seconds" is what the
/// frames on the way would take at 60 a second, with the splash's waits.
void StartReturningPlayer(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    Drive::DrivenGame game(OptionsFor(folder, true));
    Drive::BecomeVeteran(game, {});
    for (auto _ : state) {
        game.Restart();
        game.WaitForScene(SceneNames::Fleet);
    }
    state.counters["frame seconds"] = Engine::Time::RealNow();
}
BENCHMARK(StartReturningPlayer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// An opponent like the home screen's, with this many ships in its fleet.
std::shared_ptr<PlayerDataPublic> OpponentWith(const benchmark::State& state) {
    const Drive::StagedBattle::Builds builds(static_cast<std::size_t>(state.range(0)),
                                             Drive::StagedBattle::MixedFleet(1).front());
    auto opponent = std::make_shared<PlayerDataPublic>(*PersistentData::Instance->EnemyData);
    Drive::StagedBattle::GiveFleet(*opponent, builds);
    return opponent;
}

/// The same start, and the first second on the home screen, for a player whose cached opponent has this many ships:
/// more than any record may hold, so the start drops the cache and draws another.
void StartWithFleetOf(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    Drive::DrivenGame game(OptionsFor(folder, true));
    Drive::BecomeVeteran(game, {});
    PersistentData& data = *PersistentData::Instance;
    const auto opponent = OpponentWith(state);
    data.WorldLevelData = std::make_shared<WorldLevelData>(
        WorldLevelData{.WorldID = "World" + std::to_string(data.AllPlayerData->PlayerData.ProgressLevel),
                       .PlayerDataPublic = opponent});
    data.SaveWorldLevelData(PersistentData::WorldCacheName);
    for (auto _ : state) {
        game.Restart();
        game.WaitForScene(SceneNames::Fleet);
        game.Wait(1.0f);
    }
    state.counters["ships"] = static_cast<double>(PersonalUtility::FindComponentsInScene<Ship>().size());
}
BENCHMARK(StartWithFleetOf)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A second of the home screen, with its name tags laid out every frame, once an opponent of this many ships is shown.
void HomeWithFleetOf(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    Drive::DrivenGame game(OptionsFor(folder, true));
    Drive::BecomeVeteran(game, {});
    // Held in memory alone, where the home screen takes it without the checks of the file.
    PersistentData& data = *PersistentData::Instance;
    const std::string cache = fmt::format("/{}.dat", PersistentData::WorldCacheName);
    if (const Base::Result<> deleted = Engine::Service<Platform::DataFolder>().Delete(cache); !deleted) {
        state.SkipWithError(deleted.Message().c_str());
        return;
    }
    data.WorldLevelData->PlayerDataPublic = OpponentWith(state);
    SceneLoader::LoadScene(SceneNames::Map);
    game.WaitForScene(SceneNames::Map);
    SceneLoader::LoadScene(SceneNames::Fleet);
    game.WaitForScene(SceneNames::Fleet);
    game.Wait(0.5f);
    for (auto _ : state) {
        game.Wait(1.0f);
    }
    state.counters["ships"] = static_cast<double>(PersonalUtility::FindComponentsInScene<Ship>().size());
}
BENCHMARK(HomeWithFleetOf)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
