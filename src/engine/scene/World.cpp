/*
 * Owns the single run of the game and drives its frames. `Step` advances the clocks, delivers
 * outside results and scene requests, runs the physics steps that have come due, and then runs the
 * frame hooks, routines and system phases in a fixed order, with destruction last. The systems
 * that `AddSystem` registers are kept by phase and called through `RunSystems`. Clean-ups and
 * services gather during the run, and the destructor releases them newest first.
 */
#include "engine/scene/World.h"

#include "engine/routines/Mailbox.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/StepSmoothing.h"

#include <stdexcept>

namespace Engine {
namespace {

World* current = nullptr;

/// After a stall the game slows down rather than leaping ahead.
constexpr float LongestFrame = 1.0f / 3.0f;

// Each step is taken off the list before it is called, so it may add further steps, which then run
// next.
void RunBackwards(std::vector<std::function<void()>>& steps) {
    while (!steps.empty()) {
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

} // namespace

Time::State Time::_state;

void Detail::AtEndOfRun(std::function<void()> cleanUp) {
    World::Current()._cleanUps.push_back(std::move(cleanUp));
}

void Detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error(std::string("no service was provided for ") + type.name());
}

World::World(std::uint64_t seed) : _random(seed), _cosmeticRandom(~seed) {
    if (current != nullptr) {
        throw std::logic_error("only one World can exist at a time");
    }
    // Set before the calls below, since whatever asks for `World::Current` while they run would
    // throw without it.
    current = this;
    Time::_state = {};

    // Made first, so that they outlast all other state of the run.
    Mailbox::Get();
    Scheduler::Get();
    Lifecycle::Get();
    Scenes::Get();
}

World::~World() {
    Scenes::Get().Shutdown();
    Scheduler::Get().StopAll();
    Mailbox::Get()->Shutdown();
    RunBackwards(_cleanUps);
    RunBackwards(_services);
    // Releasing the services may have registered further clean-ups. `current` is still set here
    // because `AtEndOfRun` goes through `World::Current`.
    RunBackwards(_cleanUps);
    current = nullptr;
}

World& World::Current() {
    if (current == nullptr) {
        throw std::logic_error("there is no World");
    }
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(float realSeconds) {
    Time::State& time = Time::_state;
    ++time.Frame;
    time.RealDelta = realSeconds;
    time.RealNow += realSeconds;
    // Only game time is capped: a frame of 0.5 s at scale 1 adds 0.5 to `RealNow` but about 0.333
    // to `Now`, which also bounds how many physics steps can come due.
    time.Delta = std::min(realSeconds, LongestFrame) * time.Scale;
    time.Now += time.Delta;

    Lifecycle& lifecycle = Lifecycle::Get();
    Mailbox::Get()->Deliver();
    Scenes::Get().RunRequests();
    lifecycle.RunStarts();
    RunSystems(Phase::Input);
    RunPhysicsSteps();

    lifecycle.RunFrame();
    lifecycle.RunStarts();
    Scheduler::Get().RunFrame();
    RunSystems(Phase::Animation);
    lifecycle.RunLateFrame();
    lifecycle.RunStarts();
    for (const Phase phase : {Phase::Cameras, Phase::Effects, Phase::Layout, Phase::Draw}) {
        RunSystems(phase);
    }
    Scheduler::Get().RunEndOfFrame();
    lifecycle.RunDestruction();
}

void World::RunPhysicsSteps() {
    Time::State& time = Time::_state;
    // The frame's own delta is kept aside, so that `Time::Delta` gives the step length inside the
    // loop and the frame's length after it.
    const float frameDelta = std::exchange(time.Delta, Time::PhysicsDelta);
    time.InStep = true;
    // With `PhysicsNow` at 1.00 and `Now` at 1.05, steps run for 1.02 and 1.04. The 0.01 left over
    // gives a share of 0.5 to `ShowAll` below.
    while (time.PhysicsNow + Time::PhysicsDelta <= time.Now) {
        // Puts smoothed objects back at their true poses before anything in the step reads or
        // moves them.
        StepSmoothing::BeginStep();
        // Where the last step left off, and at its time.
        RunSystems(Phase::StepStart);
        time.PhysicsNow += Time::PhysicsDelta;
        Lifecycle::Get().RunPhysicsStep();
        RunSystems(Phase::Physics);
        Scheduler::Get().RunPhysicsStep();
        RunSystems(Phase::StepEnd);
        Lifecycle::Get().RunStepDestruction();
    }
    time.InStep = false;
    time.Delta = frameDelta;
    StepSmoothing::ShowAll(static_cast<float>(time.Now - time.PhysicsNow) / Time::PhysicsDelta);
}

void World::Settle(float limitSeconds) {
    Mailbox::Get()->WaitUntilIdle(limitSeconds);
}

void World::AddSystem(Phase phase, std::function<void()> work) {
    // Each function has an allocation of its own, so it stays where it is if the vector grows
    // while `RunSystems` is calling it.
    _systems[static_cast<std::size_t>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(work)));
}

void World::RunSystems(Phase phase) {
    // By index, as a system may add another.
    const auto& systems = _systems[static_cast<std::size_t>(phase)];
    // The size is read again each time round, so a system added to the phase that is running still
    // gets its turn in this pass.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        RunGuarded(*systems[i]);
    }
}

void World::SetFocus(bool focused) {
    // `_focused` starts out true, so a first call with true raises nothing.
    if (std::exchange(_focused, focused) != focused) {
        RunGuarded([&] { OnFocusChanged.Raise(focused); });
    }
}

void World::Quit(bool restart) {
    // Only sets flags, so the current frame runs to its end. The last call decides: `Quit(true)`
    // followed by `Quit()` ends without a restart.
    _quit = true;
    _restart = restart;
}

Base::Random& Random() {
    return World::Current()._random;
}

Base::Random& CosmeticRandom() {
    return World::Current()._cosmeticRandom;
}

} // namespace Engine
