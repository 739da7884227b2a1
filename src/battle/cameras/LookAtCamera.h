#pragma once

#include "engine/camera/Camera.h"

namespace Quorvex {

/// Keeps its object's front turned to the viewer.
class LookAtCamera : public Engine::Component {
private:
    void OnStart() override { cam = Engine::Camera::Main(); }

    void OnFrame() override {
        if (cam) {
            GetTransform().SetRotation(Engine::LookRotation(-cam->GetTransform().Forward()));
        }
    }

    Engine::Ref<Engine::Camera> cam;
};

} // namespace Quorvex
