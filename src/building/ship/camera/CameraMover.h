#pragma once

#include "core/framework/SceneSingleton.h"

namespace Quorvex {

/// The arm of the editor's camera rig, which `CameraOrtoPerspSwich` moves.
class CameraMover : public SceneSingleton<CameraMover> {
public:
    /// How far from the ship the perspective view stands.
    float CameraDistance = 0.0f;
};

} // namespace Quorvex
