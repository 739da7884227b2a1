/*
 * Loads the splash scene held back from activating, lets it go a frame later, and meanwhile feeds
 * the bar an invented progress.
 */
#include "core/startup/PreSplashSceneManager.h"

#include "core/loading/SceneNames.h"
#include "core/startup/LoadingBar.h"

namespace Quorvex {

void PreSplashSceneManager::OnStart() {
    StartRoutine(Coroutine_LoadSplashScene());
}

Engine::Routine PreSplashSceneManager::Coroutine_LoadSplashScene() {
    _sceneInstance = Engine::Scenes::Get().Load(SceneNames::Splash, Engine::LoadMode::Single, false);
    StartRoutine(Coroutine_FakeProgress());
    // The persistent singletons need one frame to leave this scene.
    co_await Engine::NextFrame();
    _sceneInstance->MayActivate = true;
}

Engine::Routine PreSplashSceneManager::Coroutine_FakeProgress() {
    constexpr float TotalTime = 4.0f;
    constexpr float Approach = 0.5f;
    // Each step covers part of what is left, so the bar slows and never arrives: frames of 0.1 s
    // take `time` from 0 to 0.2 and then 0.39.
    for (float time = 0.0f;; time = Engine::Lerp(time, TotalTime, Engine::Time::Delta() * Approach)) {
        LoadingBar::Instance->UpdateProgress(time / TotalTime);
        co_await Engine::NextFrame();
    }
}

} // namespace Quorvex
