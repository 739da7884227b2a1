#pragma once

#include "core/loading/SceneNames.h"
#include "engine/scene/Scenes.h"

namespace Quorvex {

/// The way from one scene to the next.
class SceneLoader {
public:
    /// Does nothing for the scene that is active. Behind the loading screen the load starts once the screen is
    /// covered; the new scene closes it when it is ready, or else `loadingAutoClose` does after six seconds.
    static void LoadScene(const std::string& sceneName, bool activateLoadingScreen = true,
                          Engine::LoadMode loadSceneMode = Engine::LoadMode::Single, bool loadingAutoClose = true);
    /// Loads the active scene again, without the loading screen.
    static void ReloadScene(Engine::LoadMode loadSceneMode = Engine::LoadMode::Single);
};

} // namespace Quorvex
