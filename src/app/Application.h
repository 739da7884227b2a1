#pragma once

#include "app/AppOptions.h"
#include "engine/scene/World.h"

namespace Quorvex {

/// One run of the game, wired and ready to be stepped: the same for the window, the driver, tests and benchmarks.
/// It neither draws nor keeps time. What it wires is listed in Providers.cpp, Assets.cpp, Connections.cpp and
/// SceneList.cpp.
class Application {
public:
    /// Throws `std::runtime_error`, with one line for the player, when a folder, the settings or the content is faulty.
    explicit Application(AppOptions options);

    Engine::World& GetWorld() { return _world; }

    /// Runs one frame on the input that has been fed since the last.
    void Step(float realSeconds);
    /// Waits for all work that is under way outside the frame. A run that does so before each frame repeats exactly.
    void Settle();

private:
    Engine::World _world;
};

} // namespace Quorvex
