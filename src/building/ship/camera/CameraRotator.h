#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// The pivot of the editor's camera rig: a drag outside the interface swings the view round the ship.
class CameraRotator : public Engine::Component {
public:
    /// Degrees for 50 pixels.
    float RotationSpeed = 12.0f;
    /// Euler angles. When it is enabled it glides there, until the player takes hold.
    std::optional<Vector3> OpeningView;

private:
    void OnEnable() override;
    void OnFrame() override;
    Vector2 Movement() const;

    bool _canRotate = false;
    bool _DiableHorizontal = false;
    bool _gliding = false;
};

} // namespace Quorvex
