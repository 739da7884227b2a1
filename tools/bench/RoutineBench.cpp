#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Objects = 10'000;
constexpr float FrameSeconds = 1.0f / 60.0f;

/// Waits for so many seconds, again and again.
class Waiter : public Engine::Component {
public:
    explicit Waiter(float seconds) : _seconds(seconds) {}

private:
    void OnStart() override { StartRoutine(Coroutine_Wait()); }

    Engine::Routine Coroutine_Wait() {
        for (;;) {
            co_await Engine::Seconds(_seconds);
        }
    }

    float _seconds;
};

/// One frame of 10,000 objects, each with a routine whose waits last up to `longestWait` seconds.
void FrameOfRoutines(benchmark::State& state, float longestWait) {
    Engine::World world;
    for (int index = 0; index < Objects; ++index) {
        Engine::Object::Create("Waiter").Add<Waiter>(Engine::Random().Range(0.0f, longestWait));
    }
    world.Step(FrameSeconds);
    for ([[maybe_unused]] auto frame : state) {
        world.Step(FrameSeconds);
    }
}

BENCHMARK_CAPTURE(FrameOfRoutines, Waiting, 10.0f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfRoutines, WakingEveryFrame, 0.0f)->Unit(benchmark::kMillisecond);

} // namespace
