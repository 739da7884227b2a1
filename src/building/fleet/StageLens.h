#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Quorvex {

/// Fits an orthographic camera's view into a rectangle of the interface, whatever the screen's shape. The view keeps
/// its own aspect ratio, and the scene goes on around it to the edges of the screen.
class StageLens : public Engine::Component {
public:
    StageLens(Engine::Camera& camera, Engine::RectTransform& stage, float aspect);

    float Aspect() const { return _aspect; }

private:
    void OnLateFrame() override;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RectTransform> _stage;
    float _aspect;
};

} // namespace Quorvex
