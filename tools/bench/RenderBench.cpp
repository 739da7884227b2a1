/*
 * Times two costs of a battle's picture: painting the sky, drawn to an offscreen window, and
 * advancing the effects of 80 ships, with no renderer at all. Both set up their world and warm it
 * up before the timed loop.
 */
#include "SampleBattle.h"

#include "base/Files.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

#include <benchmark/benchmark.h>

namespace {

using namespace SampleBattle;

constexpr Vector2Int ScreenSize(1280, 720);
constexpr float FrameSeconds = 1 / 60.0f;

/// Flies in circles, so that its trails are full.
class Circling : public Component {
    void OnFrame() override {
        GetTransform().Translate(GetTransform().Forward() * Time::Delta());
        GetTransform().Rotate({0, 40 * Time::Delta(), 0});
    }
};

/// Twelve hull kinds. Each ship has six turrets, a shield, twelve shots and a missile in flight; every fourth burns.
void AddFleets(int shipCount) {
    // The fixed seed gives the same fleet layout in each run, so that timings can be compared.
    Base::Random random(3);
    const MeshPtr turret = Turret();
    std::vector<MeshPtr> hulls;
    for (int kind = 0; kind < 12; ++kind) {
        // The argument runs from 8 for the first kind to 30 for the twelfth.
        hulls.push_back(Hull(8 + 2 * kind));
    }
    // A copy, so the changes below stay out of the recipe that Explosion returns. Looping keeps
    // the fires alight however long the measurement lasts.
    ParticleRecipe burning = *Explosion();
    burning.Duration = 1;
    burning.Looping = true;
    for (int i = 0; i < shipCount; ++i) {
        const Vector3 place = random.InsideUnitSphere() * Vector3(15, 3, 9);
        // Ship 12 takes hull 0 again. Odd ships are red and even ones cyan.
        Object& ship = AddShip(hulls[i % hulls.size()], turret, place, random.Range(0.0f, 360.0f), i % 2 ? Red : Cyan);
        ship.Add<Circling>();
        AddShield(ship, Cyan, {});
        AddMissile(-place).Add<Circling>();
        for (int shot = 0; shot < 12; ++shot) {
            AddTracer(place * random.Value(), {});
        }
        // Of 80 ships, 20 burn, and each of these also fires a beam through the centre to its
        // mirrored place.
        if (i % 4 == 0) {
            ship.Add<ParticleSystem>(burning);
            AddBeam(place, -place);
        }
    }
}

void Run(World& world, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        world.Step(FrameSeconds);
    }
}

void PaintSky(benchmark::State& state) {
    const Window window({.Size = ScreenSize, .Offscreen = true});
    Renderer renderer(Base::Files::ShareFolder() / "content/shaders");
    World world;
    At({}).Add<Camera>();
    auto& sky = At({}).Add<Sky>();
    // One frame outside the timing takes the first-use work.
    renderer.DrawFrame(ScreenSize);
    renderer.Finish();
    for (auto _ : state) {
        // A new seed makes each round's sky differ from the last, so an earlier painting cannot
        // serve again.
        ++sky.Look.Seed;
        renderer.DrawFrame(ScreenSize);
        renderer.Finish();
    }
}
BENCHMARK(PaintSky)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void AdvanceEffectsOf80Ships(benchmark::State& state) {
    World world;
    AddFleets(80);
    // 80 frames are about 1.33 seconds, longer than the one-second cycle of the fires.
    Run(world, 80);
    for (auto _ : state) {
        world.Step(FrameSeconds);
    }
}
BENCHMARK(AdvanceEffectsOf80Ships)->Unit(benchmark::kMicrosecond);

} // namespace
