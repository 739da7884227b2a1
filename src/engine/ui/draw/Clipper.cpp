/*
 * Keeps convex masks and fills as half-planes and cuts polygons against them. Add turns each
 * outline into edges whose normals point inwards; plain outlines pool theirs in one list, while
 * inverse ones stay apart as holes, since what lies outside a hole is not convex. NarrowTo drops
 * the edges that cannot matter for a given area, and KeepInside does the cutting, one edge at a
 * time.
 */
#include "engine/ui/draw/Clipper.h"

namespace Engine {
namespace {

float Side(const Vector3& edge, Vector2 point) {
    return glm::dot(edge, Vector3(point, 1.0f));
}

/// Positive for a clockwise outline.
float DoubledArea(std::span<const Vector2> outline) {
    float area = 0.0f;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vector2 first = outline[i - 1] - outline[0];
        const Vector2 second = outline[i] - outline[0];
        area += first.y * second.x - first.x * second.y;
    }
    return area;
}

} // namespace

void Clipper::Clear() {
    _edges.clear();
    _holeEdges.clear();
    _holeEnds.clear();
}

void Clipper::Add(std::span<const Vector2> outline, bool inverse) {
    const float area = DoubledArea(outline);
    if (area == 0.0f) {
        // An outline without area holds nothing: this edge gives -1 everywhere and so leaves
        // nothing of a polygon. As a hole it takes nothing away.
        if (!inverse) {
            _edges.emplace_back(0.0f, 0.0f, -1.0f);
        }
        return;
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 along = outline[(i + 1) % outline.size()] - outline[i];
        const Vector2 inwards = Normalized(Vector2(along.y, -along.x)) * glm::sign(area);
        if (inwards != Vector2()) {
            (inverse ? _holeEdges : _edges).emplace_back(inwards, -glm::dot(inwards, outline[i]));
        }
    }
    if (inverse) {
        _holeEnds.push_back(_holeEdges.size());
        // Grown here and not while cutting, as CutHoles holds references into it as it recurses.
        _pieces.resize(std::max(_pieces.size(), _holeEnds.size()));
    }
}

bool Clipper::NarrowTo(std::span<const Vector2> corners) {
    bool visible = true;
    std::erase_if(_edges, [&](const Edge& edge) {
        const auto inside = std::ranges::count_if(corners, [&](Vector2 corner) { return Side(edge, corner) >= 0.0f; });
        // Edges are judged one by one, so true can still mean that nothing is left.
        visible = visible && inside > 0;
        return inside == std::ssize(corners);
    });
    return visible;
}

void Clipper::KeepInside(std::vector<ClipVertex>& polygon, const Edge& edge) {
    // An empty polygon passes too, so back() below has a corner to return.
    if (std::ranges::all_of(polygon, [&](const ClipVertex& vertex) { return Side(edge, vertex.Position) >= 0.0f; })) {
        return;
    }
    _spare.clear();
    const ClipVertex* from = &polygon.back();
    for (const ClipVertex& to : polygon) {
        const float fromSide = Side(edge, from->Position);
        const float toSide = Side(edge, to.Position);
        if ((fromSide < 0.0f) != (toSide < 0.0f)) {
            // Sides of 3 and -1 put the crossing at t = 3 / 4.
            const float t = fromSide / (fromSide - toSide);
            _spare.push_back(
                {Lerp(from->Position, to.Position, t), Lerp(from->Uv, to.Uv, t), Lerp(from->Color, to.Color, t)});
        }
        if (toSide >= 0.0f) {
            _spare.push_back(to);
        }
        from = &to;
    }
    polygon.swap(_spare);
}

} // namespace Engine
