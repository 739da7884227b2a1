#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/math/Geometry.h"

namespace Engine {

class Camera;

/// While enabled, keeps the shot of the virtual camera on its object inside a box. The object itself is not moved.
class CameraConfiner : public Component {
public:
    Shot Confine(Shot shot, const Camera& camera) const;

    /// In world space; none confines nothing.
    std::optional<Bounds> Volume;
    /// Keeps all that an orthographic view shows inside, not just its centre. A view too large for that is centred.
    bool ConfineScreenEdges = true;
};

} // namespace Engine
