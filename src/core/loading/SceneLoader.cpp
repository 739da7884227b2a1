/*
 * Starts scene loads, either directly or as the action that the loading screen runs once it covers
 * the view.
 */
#include "core/loading/SceneLoader.h"

#include "core/loading/LoadingScreen.h"

namespace Quorvex {

void SceneLoader::LoadScene(const std::string& sceneName, bool activateLoadingScreen, Engine::LoadMode loadSceneMode,
                            bool loadingAutoClose) {
    if (Engine::Scenes::Get().Active().Name() == sceneName) {
        return;
    }
    // Captures by value, as the loading screen may run it after this call has returned, when a
    // reference to `sceneName` could dangle.
    const auto load = [sceneName, loadSceneMode] { Engine::Scenes::Get().Load(sceneName, loadSceneMode); };
    if (activateLoadingScreen) {
        LoadingScreen::Instance->Show(0.0f, load, loadingAutoClose);
    } else {
        load();
    }
}

void SceneLoader::ReloadScene(Engine::LoadMode loadSceneMode) {
    Engine::Scenes& scenes = Engine::Scenes::Get();
    // Goes straight to `Load`, since `LoadScene` turns down the active scene.
    scenes.Load(scenes.Active().Name(), loadSceneMode);
}

} // namespace Quorvex
