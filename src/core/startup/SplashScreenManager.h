#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// A fallback for a scene that might never move on: loads the next one after a delay, without the loading screen.
class SplashScreenManager : public Engine::Component {
public:
    std::string nextSceneName;
    /// Seconds of game time.
    float loadSceneBackupDelay = 0.0f;

private:
    void OnStart() override;
};

} // namespace Quorvex
