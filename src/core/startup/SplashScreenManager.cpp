/*
 * Loads the next scene once a set delay has passed.
 */
#include "core/startup/SplashScreenManager.h"

#include "core/framework/PersonalUtility.h"

namespace Quorvex {

void SplashScreenManager::OnStart() {
    PersonalUtility::Delay([this] { Engine::Scenes::Get().Load(nextSceneName); }, loadSceneBackupDelay, *this);
}

} // namespace Quorvex
