#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Tilts the home screen's camera while the player drags up or down outside the interface. It sits on the point round
/// which the camera swings.
class FleetSceneCamRotator : public Engine::Component {
public:
    /// Degrees for 50 pixels of movement.
    float RotationSpeed = 6.0f;

private:
    void OnFrame() override;

    bool _canRotate = false;
};

} // namespace Quorvex
