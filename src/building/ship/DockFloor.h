#pragma once

namespace Quorvex {

/// Lays a glowing survey grid under the origin, for a ship to be shown over. It catches no pointer.
void BuildDockFloor();

} // namespace Quorvex
