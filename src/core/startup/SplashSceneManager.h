#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quorvex {

/// Runs the splash scene: loads the texts and starts the checklist. The benchmark swaps the two bars while it runs.
class SplashSceneManager : public SceneSingleton<SplashSceneManager> {
public:
    /// Makes the splash's canvas, with its `SplashCanvas` and `LoadingBar`, and this manager, as roots.
    static SplashSceneManager& Build();

    Engine::Ref<Engine::Object> LoadingBar;
    Engine::Ref<Engine::Object> FindingOptimalSettingsObjectBar;
    Engine::Ref<Engine::Text> LoadingText;
    Engine::Ref<Engine::Text> FindingOptimalSettingsObject;

private:
    void OnStart() override;
    /// The benchmark brings its own world, and must not pay for this one.
    void HideBackdrop() { _Backdrop->SetActive(false); }

    Engine::Ref<Engine::Object> _Backdrop;
};

} // namespace Quorvex
