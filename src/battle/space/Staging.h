#pragma once

#include "base/Vector.h"

#include <optional>
#include <span>

namespace Quorvex {

struct Composition;

/// The turn of a whole star system that brings its planet to the place, and its sun as near as can be to the place,
/// that one of the compositions has for them in a view along +z. The one whose two places are most nearly as far
/// apart as the two bodies is taken; a lone body follows the first.
Quaternion StagingRotation(std::optional<Vector3> planet, std::optional<Vector3> sun,
                           std::span<const Composition> compositions);

} // namespace Quorvex
