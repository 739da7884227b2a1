#pragma once

/// What the board and the ships on it agree on.
namespace Quorvex::BoardLook {

/// Canvas units to a cell. A power of two keeps the cell lines exact in the world.
inline constexpr float Cell = 256.0f;
/// How far the board lies behind the ships' middles: more than half the tallest hull.
inline constexpr float Depth = 2.0f;

// The sort orders of their canvases.
inline constexpr int BoardOrder = 0;
inline constexpr int PlateOrder = 1;

} // namespace Quorvex::BoardLook
