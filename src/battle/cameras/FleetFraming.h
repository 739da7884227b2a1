#pragma once

#include "base/Vector.h"

#include <optional>

namespace Quorvex {

/// Where a camera must look, and from how far, to show every ship but the fighters.
struct FleetFraming {
    /// For a camera with this rotation. `halfView` holds the tangents of half the angles, across and upwards, that the
    /// ships may fill; the camera stays `clearance` short of the nearest. None when there is no ship.
    static std::optional<FleetFraming> Find(Quaternion view, Vector2 halfView, float clearance);
    /// The same for a camera that must keep `centre` in the middle of its view.
    static std::optional<FleetFraming> Around(Vector3 centre, Quaternion view, Vector2 halfView, float clearance);

    Vector3 Centre;
    float Distance = 0;
};

} // namespace Quorvex
