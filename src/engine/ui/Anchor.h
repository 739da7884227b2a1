#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// The nine named points of a rectangle, for placing and aligning.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vector2 PointOf(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vector2(column, 2 - row) * 0.5f;
}

/// Distances inwards from the four edges: `8`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Insets {
    constexpr Insets(float all = 0.0f) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    /// What they take from the width and from the height.
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }

    float Left;
    float Top;
    float Right;
    float Bottom;
};

} // namespace Engine
