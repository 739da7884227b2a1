#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Quorvex {

/// Runs the first scene: brings in the splash scene behind a progress bar that only pretends to know.
class PreSplashSceneManager : public Engine::Component {
public:
    /// Makes the first scene's own canvas and this manager, as roots.
    static PreSplashSceneManager& Build();

private:
    void OnStart() override;
    Engine::Routine Coroutine_LoadSplashScene();
    Engine::Routine Coroutine_FakeProgress();

    std::shared_ptr<Engine::SceneLoad> _sceneInstance;
};

} // namespace Quorvex
