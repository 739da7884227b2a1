#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Quorvex {

/// Marks a camera that sounds and hit effects may measure their distance from. The one that was enabled last serves.
class MainCamera : public Engine::Component {
public:
    static inline Engine::Ref<MainCamera> Instance;

    /// Where `Instance` stands, or in a scene without one the engine's main camera.
    static std::optional<Engine::Vector3> Position();

    Engine::Ref<Engine::Camera> Cam;

private:
    void OnEnable() override { Register(); }
    void OnDisable() override;

    void Register();
};

} // namespace Quorvex
