#include "base/Files.h"
#include "base/Random.h"
#include "engine/scene/World.h"
#include "tools/bench/Allocations.h"
#include "tools/drive/Arena.h"
#include "tools/drive/DrivenGame.h"

#include <benchmark/benchmark.h>

namespace Quorvex {
namespace {

constexpr float Frame = 1.0f / 60;
/// Ten seconds: by now the fleets have met and every weapon has opened fire.
constexpr int FramesBeforeMeasuring = 600;
constexpr int MeasuredFrames = 600;

constexpr float Toughness = 100;

/// Hulls and pools that outlast the run keep every ship and every kind of weapon at work.
void Harden(Ship& ship) {
    ship.Health = ship.StartHealth *= Toughness;
    ship.ArmorAmplify = ship.ShieldAmplify = ship.MissileDefenceAmplify = Toughness;
}

/// One frame, not drawn, of two fleets with a random component in every slot. Their fighters come on top, and every
/// ship lasts the run.
void BattleStep(benchmark::State& state) {
    const Base::Files::TemporaryFolder folder;
    AppOptions options;
    options.DataFolder = folder.Path();
    options.ConfigurationFolder = folder.Path();
    options.LoadFirstScene = false;
    Drive::DrivenGame game(options);

    Drive::Arena& arena = Drive::Arena::Open();
    Base::Random random(1);
    const std::uint64_t allocationsAtStart = Allocations::Count();
    arena.AddFleets(static_cast<int>(state.range(0)) / 2, random);
    game.WaitUntil([&] { return arena.IsAssembled(); }, "the fleets");
    for (const ShipRoster::Entry& entry : arena.AllShips) {
        Harden(*entry.Ship);
    }
    arena.Begin();
    const std::uint64_t allocationsAtBegin = Allocations::Count();
    // Fighters are hardened too once they are sent in, or those of a small fight would soon be shot down and leave it
    // lighter than a large one.
    for (int frame = 0; frame < FramesBeforeMeasuring; ++frame) {
        game.Step();
        for (Ship* ship : Ship::All()) {
            if (ship->AutoBattle && ship->ArmorAmplify != Toughness) {
                Harden(*ship);
            }
        }
    }

    const std::uint64_t allocationsBefore = Allocations::Count();
    for ([[maybe_unused]] auto frame : state) {
        Engine::World::Current().Step(Frame);
    }
    state.counters["afloat"] = static_cast<double>(Ship::All().size());
    // Loading the fleets may allocate, and so may the first seconds while pools and lists find their size.
    state.counters["loading"] = static_cast<double>(allocationsAtBegin - allocationsAtStart);
    state.counters["first10s"] = static_cast<double>(allocationsBefore - allocationsAtBegin);
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(Allocations::Count() - allocationsBefore),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BattleStep)->Arg(20)->Arg(80)->Arg(400)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvex
