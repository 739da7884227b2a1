#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

enum class ShapeForm {
    /// With its corners cut off straight, as far as `Corners` says.
    Rectangle,
    /// With `Corners` as the radii.
    Rounded,
    /// An ellipse, unless the rectangle is square.
    Circle,
    Diamond,
    /// With points at the top and the bottom.
    Hexagon,
    /// Pointing up.
    Triangle,
};

struct CornerSizes {
    static constexpr CornerSizes All(float size) { return {size, size, size, size}; }

    float TopLeft = 0.0f;
    float TopRight = 0.0f;
    float BottomRight = 0.0f;
    float BottomLeft = 0.0f;
};

/// A figure that fills its rectangle and is sharp at any resolution: panels, bars, rings and markers. `Color` is the
/// colour of its inside.
class Shape : public Graphic {
public:
    Shape() = default;
    explicit Shape(Engine::Color color, ShapeForm form = ShapeForm::Rectangle) : Form(form) { Color = color; }

    /// Its edge, clockwise, as if its rectangle were `area`. Curves get as many points as `pixelsPerUnit` calls for.
    void Trace(const Rect& area, float pixelsPerUnit, std::vector<Vector2>& points) const;
    void Paint(Brush& brush) const override;

    ShapeForm Form = ShapeForm::Rectangle;
    CornerSizes Corners;
    /// When set, the inside blends from `Color` at the top to this.
    std::optional<Engine::Color> BottomColor;
    /// Above 0 it is hollow, with a band this wide: a circle becomes a ring.
    float Thickness = 0.0f;
    /// Inside the edge, and never thinner than a pixel.
    float OutlineWidth = 0.0f;
    Engine::Color OutlineColor;
    /// Outside the edge, fading to nothing over this distance. A dark one is a shadow.
    float GlowSize = 0.0f;
    Engine::Color GlowColor;
};

} // namespace Engine
