#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Quorvex {

/// Sizes an orthographic camera so that it shows a wanted width on narrow screens and a wanted height on wide ones.
class CameraAspectSetter : public Engine::Component {
public:
    /// When not set, the camera on its own object.
    Engine::Ref<Engine::Camera> Cam;
    // Half the view's extent, in world units.
    float CameraWidth = 0.0f;
    float CameraHeight = 0.0f;

private:
    void OnStart() override;
    void Fit();

    float _authoredSize = 0.0f;
};

} // namespace Quorvex
