#pragma once

#include "base/Vector.h"

namespace Quorvex {

/// Steps along a target's course to the point, within 0.1 units, at which a bullet meets it. Zero when it finds none.
Base::Vector3 SearchLead(float bulletSpeed, float targetSpeed, Base::Vector3 targetPosition,
                         Base::Vector3 targetDirection, Base::Vector3 shootPosition);

} // namespace Quorvex
