#pragma once

#include "base/Random.h"
#include "engine/scene/Event.h"
#include "engine/scene/PerRun.h"

#include <array>

namespace Engine {

/// The points of a frame at which the engine's systems work, in order.
enum class Phase {
    Input,     ///< after finished outside work, scene loads and `OnStart`: pointer routing
    StepStart, ///< before each physics step, at the time of the last: what the player asked for since then
    Physics,   ///< in each physics step, after the components' `OnPhysicsStep`
    StepEnd,   ///< in each physics step, after the routines that wait for one
    Animation, ///< after `OnFrame` and the routines
    Cameras,   ///< after `OnLateFrame`
    Effects,   ///< particles, trails and sound
    Layout,    ///< the UI settles
    Draw,      ///< then come the routines that wait for the end of the frame, and destruction
    Count
};

/// One run of the game: its scenes, time, routines, services and `PerRun` state. Only one exists at a time, and all
/// of the engine needs one. It has no window: whoever owns it calls `Step`.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    /// Destroys the scenes, drops unfinished tasks, then releases `PerRun` state and at last the services.
    ~World();
    World(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Hands in the service that `Engine::Service<T>()` gives. Services are released in the reverse order.
    template <class T>
    T& Provide(std::shared_ptr<std::type_identity_t<T>> service) {
        Detail::ServiceSlot<T> = service.get();
        _services.emplace_back([service] { Detail::ServiceSlot<T> = nullptr; });
        return *service;
    }

    /// Runs one frame that covers `realSeconds`; game time advances by at most a third of a second times the scale.
    void Step(float realSeconds);
    /// Waits until no `PendingWork` is outstanding, or for at most `limitSeconds`. Its results arrive with the next
    /// frame, so a run that settles before each frame repeats exactly.
    void Settle(float limitSeconds = 30.0f);

    /// Calls `work` in every frame from now on. A system usually does this in the constructor of its `PerRun` state.
    void AddSystem(Phase phase, std::function<void()> work);

    void SetFocus(bool focused);
    Event<bool> OnFocusChanged;

    /// Asks the owner to end the run after this frame; with `restart`, to begin another.
    void Quit(bool restart = false);
    bool WantsQuit() const { return _quit; }
    bool WantsRestart() const { return _restart; }

private:
    friend Base::Random& Random();
    friend Base::Random& CosmeticRandom();
    friend void Detail::AtEndOfRun(std::function<void()> cleanUp);

    void RunPhysicsSteps();
    void RunSystems(Phase phase);

    Base::Random _random;
    Base::Random _cosmeticRandom;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<std::size_t>(Phase::Count)> _systems;
    std::vector<std::function<void()>> _cleanUps;
    std::vector<std::function<void()>> _services;
    bool _focused = true;
    bool _quit = false;
    bool _restart = false;
};

/// The run's random source for everything that decides play.
Base::Random& Random();
/// A second source for sparks and the like, so that drawing or the quality preset never changes how a seed plays.
Base::Random& CosmeticRandom();

} // namespace Engine
