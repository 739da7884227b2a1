/*
 * Tracks which marked camera serves as the reference point and falls back on the engine's main
 * camera. Enabling a marker registers it; disabling the registered one hands over to another live
 * marker.
 */
#include "core/display/MainCamera.h"

#include "engine/camera/Camera.h"

namespace Quorvex {

std::optional<Engine::Vector3> MainCamera::Position() {
    const Engine::Camera* camera = Instance && Instance->Cam ? Instance->Cam.Get() : Engine::Camera::Main();
    return camera ? std::optional(camera->GetTransform().Position()) : std::nullopt;
}

void MainCamera::OnDisable() {
    if (Instance.Get() != this) {
        return;
    }
    // The first live marker found takes over, whatever the order of enabling. If there is none,
    // Instance is left as it is.
    for (const Engine::Camera* camera : Engine::Camera::All()) {
        MainCamera* other = camera->GetObject().Get<MainCamera>();
        if (other && other != this && other->IsLive()) {
            other->Register();
            return;
        }
    }
}

void MainCamera::Register() {
    Instance = this;
    Cam = GetObject().Get<Engine::Camera>();
}

} // namespace Quorvex
