/*
 * Turns a shape into a closed outline of points, then fills it with bands and polygons.
 * `Shape::Paint` has `Trace` write the points into a vector borrowed from the brush, and
 * `BandPainter` keeps only a view of them, so they must stay unchanged until painting ends. The
 * points run clockwise with y upwards, which is what makes the computed normals point outwards.
 * Colours are premultiplied before any blending, so scaling all four channels fades them.
 */
#include "engine/ui/Shape.h"

#include "engine/ui/draw/Brush.h"

namespace Engine {
namespace {

constexpr float QuarterTurn = Pi / 2.0f;

/// How many straight pieces keep a quarter circle within a sixth of a pixel.
int StepsFor(float radiusPixels) {
    constexpr float StepsPerRoot = 1.4f;
    constexpr int MostSteps = 32;
    // The gap between an arc and its chord grows with the radius and shrinks with the square of
    // the steps, hence the root. A radius of 50 pixels gives 1.4 * 7.07 = 9.9, so 10 steps; past
    // about 520 pixels the cap of 32 holds.
    return std::clamp(static_cast<int>(std::ceil(StepsPerRoot * std::sqrt(radiusPixels))), 2, MostSteps);
}

/// Leaves out a point that falls on its neighbour, so that every edge has a direction.
void AddPoint(std::vector<Vector2>& points, Vector2 point, float pixelsPerUnit) {
    constexpr float ShortestEdgePixels = 0.05f;
    const auto isApart = [&](Vector2 other) {
        return glm::distance(point, other) * pixelsPerUnit > ShortestEdgePixels;
    };
    // The first point counts as a neighbour too, because the outline is closed. Two equal points
    // would make an edge of length zero, which `NormalBefore` cannot normalize.
    if (points.empty() || (isApart(points.back()) && isApart(points.front()))) {
        points.push_back(point);
    }
}

/// `radii` start at the top left and go clockwise.
void TraceCorners(const Rect& area, const std::array<Vector2, 4>& radii, bool round, float pixelsPerUnit,
                  std::vector<Vector2>& points) {
    constexpr std::array<Vector2, 4> Sides{{{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}}};
    for (std::size_t corner = 0; corner < Sides.size(); ++corner) {
        const Vector2& radius = radii[corner];
        const Vector2 center = area.Center() + Sides[corner] * (area.Size() * 0.5f - radius);
        // A single step gives just the two ends of the arc, which is a straight cut. With a radius
        // of zero all steps land on the corner itself and `AddPoint` keeps one, so a plain
        // rectangle ends up with four points.
        const int steps = round ? StepsFor(std::max(radius.x, radius.y) * pixelsPerUnit) : 1;
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                Pi - QuarterTurn * (static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps));
            AddPoint(points, center + Vector2(std::cos(angle), std::sin(angle)) * radius, pixelsPerUnit);
        }
    }
}

void TracePolygon(const Rect& area, std::initializer_list<Vector2> fractions, std::vector<Vector2>& points) {
    for (const Vector2& fraction : fractions) {
        points.push_back(area.Min + fraction * area.Size());
    }
}

/// Paints a convex outline as bands that run along its edge. A band one pixel wide between two colours is what makes
/// an edge smooth.
class BandPainter {
public:
    /// One side of a band.
    struct Ring {
        // Distance inwards from the outline, in canvas units; a negative one lies outside.
        float Inset = 0.0f;
        /// Laid over the inside colour.
        Vector4 Outline;
        /// Scales the result.
        float Coverage = 1.0f;
    };

    BandPainter(Brush& brush, std::span<const Vector2> points, const Rect& area, Color top, Color bottom)
        : _brush(brush), _points(points), _area(area), _top(Premultiplied(top)), _bottom(Premultiplied(bottom)) {}

    void Band(const Ring& outer, const Ring& inner) {
        // Starting from the last point makes the first quad cover the edge that closes the
        // outline.
        Brush::Vertex lastOuter = VertexAt(_points.size() - 1, outer);
        Brush::Vertex lastInner = VertexAt(_points.size() - 1, inner);
        for (std::size_t i = 0; i < _points.size(); ++i) {
            const Brush::Vertex nextOuter = VertexAt(i, outer);
            const Brush::Vertex nextInner = VertexAt(i, inner);
            _brush.FillPolygon(std::array{lastOuter, nextOuter, nextInner, lastInner});
            lastOuter = nextOuter;
            lastInner = nextInner;
        }
    }

    void Inside(const Ring& ring) {
        std::vector<Brush::Vertex>& vertices = _brush.SpareVertices();
        for (std::size_t i = 0; i < _points.size(); ++i) {
            vertices.push_back(VertexAt(i, ring));
        }
        _brush.FillPolygon(vertices);
    }

    /// Spokes leave each point, fanning out around the sharp ones, and the glow is stretched between them.
    void Glow(float size, Vector4 color) {
        constexpr float WidestFan = Pi / 6.0f;
        // This spoke stands on the edge from the last point to the first. The loop ends on the
        // same spoke, so the glow closes without a gap.
        Spoke last{_points.back(), NormalBefore(0)};
        for (std::size_t i = 0; i < _points.size(); ++i) {
            const Vector2 from = NormalBefore(i);
            const Vector2 to = NormalBefore(i + 1);
            // The clamp is needed because rounding can push the dot product past 1, where `acos`
            // gives NaN. A bend of 45 degrees gives one step and so two spokes; one below 30
            // degrees gives a single spoke along the next edge's normal.
            const int steps = static_cast<int>(std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)) / WidestFan);
            for (int step = 0; step <= steps; ++step) {
                const float share = steps > 0 ? static_cast<float>(step) / static_cast<float>(steps) : 1.0f;
                const Spoke next{_points[i], Normalized(Lerp(from, to, share))};
                GlowBetween(std::exchange(last, next), next, size, color);
            }
        }
    }

private:
    struct Spoke {
        Vector2 Start;
        Vector2 Direction;
    };

    void GlowBetween(const Spoke& first, const Spoke& second, float size, Vector4 color) {
        struct Stop {
            float Reach;
            float Strength;
        };
        // Reach is a share of the glow's size, strength a share of its colour. With a size of 10
        // the glow is down to 45% at 2.8 units from the edge and gone at 10.
        constexpr std::array<Stop, 4> Falloff{{{0.0f, 1.0f}, {0.28f, 0.45f}, {0.6f, 0.12f}, {1.0f, 0.0f}}};
        const auto at = [&](const Spoke& spoke, const Stop& stop) {
            return Brush::Vertex{spoke.Start + spoke.Direction * (stop.Reach * size), color * stop.Strength};
        };
        for (std::size_t i = 1; i < Falloff.size(); ++i) {
            _brush.FillPolygon(std::array{at(first, Falloff[i - 1]), at(first, Falloff[i]), at(second, Falloff[i]),
                                          at(second, Falloff[i - 1])});
        }
    }

    /// Outwards from the edge that ends in this point.
    Vector2 NormalBefore(std::size_t index) const {
        const std::size_t count = _points.size();
        // Index 0 means the edge from the last point to the first, and `count` wraps round to the
        // same edge. Adding `count` before taking 1 away keeps the unsigned index from going below
        // zero.
        const Vector2 edge = _points[index % count] - _points[(index + count - 1) % count];
        return glm::normalize(Vector2(-edge.y, edge.x));
    }

    Brush::Vertex VertexAt(std::size_t index, const Ring& ring) const {
        constexpr float SharpestMitre = 0.2f;
        const Vector2 before = NormalBefore(index);
        const Vector2 after = NormalBefore(index + 1);
        // Moving a point along this vector shifts both its edges by exactly the inset: at a right
        // angle the normals (0, 1) and (1, 0) give (1, 1). The lower bound on the divisor keeps
        // very sharp points from shooting far off.
        const Vector2 mitre = (before + after) / std::max(1.0f + glm::dot(before, after), SharpestMitre);
        // In an area of 100 by 20 no point is inset by more than 10, however wide the outline or
        // the band.
        const float deepest = std::min(_area.Width(), _area.Height()) / 2.0f;
        const Vector2 position = _points[index] - mitre * std::min(ring.Inset, deepest);
        const Vector4 inside = Lerp(_bottom, _top, (position.y - _area.Min.y) / _area.Height());
        // The outline is composited over the inside, so an opaque one hides it and a translucent
        // one lets the gradient through.
        return {position, (ring.Outline + inside * (1.0f - ring.Outline.a)) * ring.Coverage};
    }

    Brush& _brush;
    std::span<const Vector2> _points;
    Rect _area;
    Vector4 _top;
    Vector4 _bottom;
};

} // namespace

void Shape::Trace(const Rect& area, float pixelsPerUnit, std::vector<Vector2>& points) const {
    points.clear();
    const Vector2 half = area.Size() * 0.5f;
    // Limits a corner to between zero and half the shorter side: in an area of 100 by 20, a size
    // of 30 becomes 10.
    const auto radius = [&](float size) { return Vector2(std::max(std::min({size, half.x, half.y}), 0.0f)); };
    switch (Form) {
    case ShapeForm::Rectangle:
    case ShapeForm::Rounded:
        return TraceCorners(area,
                            {radius(Corners.TopLeft), radius(Corners.TopRight), radius(Corners.BottomRight),
                             radius(Corners.BottomLeft)},
                            Form == ShapeForm::Rounded, pixelsPerUnit, points);
    case ShapeForm::Circle:
        return TraceCorners(area, {half, half, half, half}, true, pixelsPerUnit, points);
    case ShapeForm::Diamond:
        return TracePolygon(area, {{0.5f, 1.0f}, {1.0f, 0.5f}, {0.5f, 0.0f}, {0.0f, 0.5f}}, points);
    case ShapeForm::Hexagon:
        return TracePolygon(
            area, {{0.5f, 1.0f}, {1.0f, 0.75f}, {1.0f, 0.25f}, {0.5f, 0.0f}, {0.0f, 0.25f}, {0.0f, 0.75f}}, points);
    case ShapeForm::Triangle:
        return TracePolygon(area, {{0.5f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}, points);
    }
}

void Shape::Paint(Brush& brush) const {
    const float pixel = 1.0f / brush.PixelsPerUnit();
    const Rect own = GetRect().LocalRect();
    const Rect area = brush.Snap(own);
    // The margin is at least a pixel, since the smooth edge reaches half a pixel beyond the area
    // even without a glow.
    if (own.IsEmpty() || !brush.Reaches(area.Expanded(std::max(GlowSize, pixel)))) {
        return;
    }
    std::vector<Vector2>& points = brush.SparePoints();
    Trace(area, brush.PixelsPerUnit(), points);
    // In a tiny shape the points can merge until no surface is left.
    if (points.size() < 3) {
        return;
    }

    BandPainter painter(brush, points, area, Color, BottomColor.value_or(Color));
    if (GlowSize > 0.0f && GlowColor.A > 0.0f) {
        painter.Glow(GlowSize, Premultiplied(GlowColor));
    }
    const bool outlined = OutlineWidth > 0.0f && OutlineColor.A > 0.0f;
    // A plain rectangle on the pixel grid needs no smooth edge, so one polygon does. Four points
    // alone do not prove its corners uncut: a square of 20 with corners of 10 also traces to four,
    // as a diamond, hence the look at `TopLeft`.
    if (Form == ShapeForm::Rectangle && points.size() == 4 && Corners.TopLeft <= 0.0f && !outlined &&
        Thickness <= 0.0f && brush.IsOnPixelGrid()) {
        painter.Inside({});
        return;
    }

    const float half = pixel / 2.0f;
    // Painting starts half a pixel outside at zero coverage, and each `paintTo` continues from the
    // ring before.
    BandPainter::Ring ring{.Inset = -half, .Coverage = 0.0f};
    const auto paintTo = [&](const BandPainter::Ring& next) {
        // Bands thinner than a quarter of a pixel are skipped, but the ring still moves on, so the
        // next band starts with the new colours.
        if (next.Inset - ring.Inset > half / 2.0f) {
            painter.Band(ring, next);
        }
        ring = next;
    };
    if (outlined) {
        // With a pixel of 1 and a width of 3 the rings lie at -0.5, 0.5, 2.5 and 3.5: fade in,
        // solid outline, blend into the inside. At a width of 1 the solid band vanishes and the
        // two blends meet.
        const float width = std::max(std::round(OutlineWidth / pixel), 1.0f) * pixel;
        paintTo({.Inset = half, .Outline = Premultiplied(OutlineColor)});
        paintTo({.Inset = width - half, .Outline = Premultiplied(OutlineColor)});
    }
    paintTo({.Inset = ring.Inset + pixel});
    if (Thickness > 0.0f) {
        // The maximum keeps the ring from running backwards when the outline is wider than the
        // band. A thickness of 4 without an outline fades out from 3.5 to 4.5.
        paintTo({.Inset = std::max(Thickness - half, ring.Inset)});
        paintTo({.Inset = ring.Inset + pixel, .Coverage = 0.0f});
    } else {
        painter.Inside(ring);
    }
}

} // namespace Engine
