#pragma once

#include "core/framework/SceneSingleton.h"

namespace Engine {
class Camera;
}

namespace Quorvex {

/// The interface's frame of reference: canvas units from the middle of the screen. Overlay canvases need no camera to
/// be drawn, so `Cam` only describes the view, for cameras that must match it.
class UICamera : public SceneSingleton<UICamera> {
public:
    /// A new root of the scene.
    static UICamera& Build();

    /// Where the middle of a UI element is in this frame.
    Vector3 LocalPointOf(const Engine::Transform& element) const;

    Engine::Ref<Engine::Camera> Cam;

private:
    void FitCamera();
};

} // namespace Quorvex
