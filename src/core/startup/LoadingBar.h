#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

namespace Quorvex {

/// The progress bar of the first scene and the splash. Its fill follows the target at a steady speed.
class LoadingBar : public SceneSingleton<LoadingBar> {
public:
    static LoadingBar& Build(Engine::Object& parent);

    /// From 0 to 1.
    void UpdateProgress(float value) { _targetProgress = value; }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// The glow: it starts at the bar's left end and reaches 70 units past the fill.
    Engine::Ref<Engine::RectTransform> _Highlight;
    Engine::Ref<Engine::RectTransform> _Container;
    Engine::Ref<Engine::Graphic> _FillImage;
    /// Whole bars a second.
    float _Speed = 2.0f;
    float _targetProgress = 0.0f;
};

} // namespace Quorvex
