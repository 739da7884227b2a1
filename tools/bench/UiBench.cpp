/*
 * Times the interface on the crowded sample screen in four separate stages: drawing whole frames,
 * building triangles, stepping an unchanged screen, and laying it out. Each benchmark makes its
 * own `World` before it calls `SampleScreen::Build`, and does its setup outside the timed loop.
 */
#include "SampleScreen.h"

#include "engine/input/InputFeed.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/draw/UiMeshBuilder.h"
#include "engine/window/Window.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

constexpr float FrameSeconds = 1 / 60.0f;

/// The argument is the height of a 16:9 screen.
void DrawScreenOfUi(benchmark::State& state) {
    // Multiplies before it divides, so 720 gives exactly 1280 and 1080 gives 1920.
    const Vector2Int size(state.range(0) * 16 / 9, state.range(0));
    const Window window({.Size = size, .Offscreen = true});
    Renderer renderer(Base::Files::ShareFolder() / "content/shaders");
    UiPainter painter;
    renderer.SetCanvasPainter(&painter);
    World world;
    // The screen has its size before the interface is built and stepped, so the first layout is
    // made for that size.
    Screen::SetSize(size);
    SampleScreen::Build();
    world.Step(FrameSeconds);
    // One frame is drawn untimed, to keep the cost of first use out of the figures.
    renderer.DrawFrame(size);
    renderer.Finish();
    for (auto _ : state) {
        renderer.DrawFrame(size);
        renderer.Finish();
    }
    state.counters["draws"] = renderer.Stats().DrawCalls;
    state.counters["triangles"] = renderer.Stats().Triangles;
}
BENCHMARK(DrawScreenOfUi)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BuildUiTriangles(benchmark::State& state) {
    World world;
    SampleScreen::Build();
    world.Step(FrameSeconds);
    UiMeshBuilder builder;
    // The same builder is used again in the loop, so its first build stays untimed too.
    builder.Build(nullptr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&builder.Build(nullptr));
    }
}
BENCHMARK(BuildUiTriangles)->Unit(benchmark::kMicrosecond);

/// With the argument set the mouse moves in every frame; without, it rests on the screen.
void StepUnchangedUi(benchmark::State& state) {
    World world;
    SampleScreen::Build();
    for (auto _ : state) {
        // With the argument 1, y runs from 600 to 699 and starts over, following the frame number;
        // with 0 it stays at 600. The move is fed in before the frame begins, so that this step
        // sees it.
        InputFeed::MouseMove({300, 600 + state.range(0) * (Time::Frame() % 100)});
        InputFeed::BeginFrame();
        world.Step(FrameSeconds);
    }
}
BENCHMARK(StepUnchangedUi)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void LayOutScreenOfUi(benchmark::State& state) {
    World world;
    RectTransform& screen = SampleScreen::Build().GetRect();
    for (auto _ : state) {
        // Calls the layout directly, without a world step, so that nothing else is timed.
        Layout::RebuildNow(screen);
    }
}
BENCHMARK(LayOutScreenOfUi)->Unit(benchmark::kMicrosecond);

} // namespace
