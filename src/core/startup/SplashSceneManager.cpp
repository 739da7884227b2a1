/*
 * Prepares the splash scene, loading the texts before the checklist starts.
 */
#include "core/startup/SplashSceneManager.h"

#include "core/localization/Localization.h"
#include "core/startup/InitializationController.h"

namespace Quorvex {

void SplashSceneManager::OnStart() {
    // Added before Init, which can lead to the benchmark scene being loaded.
    Engine::Scenes::Get().OnLoaded.Add(this, &SplashSceneManager::HideBackdrop);
    Localization::LoadLocalizationData();
    InitializationController::Instance->Init();
}

} // namespace Quorvex
