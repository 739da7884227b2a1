#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Quorvex {

/// Dissolves the splash picture in, and then ticks `SplashScreen` off the start-up checklist.
class SplashCanvas : public Engine::Component {
public:
    static SplashCanvas& Build(Engine::Object& parent);

private:
    void OnStart() override;
    void OnFrame() override;
    Engine::Routine Coroutine_Animation();

    /// A child: it is hidden for the first frame.
    Engine::Ref<Engine::Object> _GameSplashScreen;
    Engine::Ref<Engine::CanvasGroup> _GameSplashRenderer;
    /// From 1, gone, to 0, whole.
    float _Disolve = 1.0f;
    float _animationSeconds = 0.8f;
};

} // namespace Quorvex
