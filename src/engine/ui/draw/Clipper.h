#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace Engine {

/// A corner of a polygon on its way to the GPU. The position is in the pixels of its canvas.
struct ClipVertex {
    Vector3 Position;
    Vector2 Uv;
    Vector4 Color;
};

/// Cuts convex polygons down to what masks and fills leave of them. Doing this here, rather than with the GPU's
/// scissor or stencil, is what lets a whole screen go out in one draw call.
class Clipper {
public:
    void Clear();
    /// Only what lies inside this convex outline is kept, or with `inverse` only what lies outside it.
    void Add(std::span<const Vector2> outline, bool inverse);
    /// Tells whether anything inside these corners can be seen, and forgets the edges that cannot cut it.
    bool NarrowTo(std::span<const Vector2> corners);

    /// Calls `emit` with each visible piece of `polygon`, which is used up.
    template <class Emit>
    void Cut(std::vector<ClipVertex>& polygon, const Emit& emit) {
        for (const Edge& edge : _edges) {
            KeepInside(polygon, edge);
        }
        CutHoles(polygon, 0, emit);
    }

private:
    /// A point is inside where this, dotted with (x, y, 1), is not negative.
    using Edge = Vector3;

    template <class Emit>
    void CutHoles(std::vector<ClipVertex>& polygon, std::size_t hole, const Emit& emit) {
        if (hole == _holeEnds.size()) {
            emit(polygon);
            return;
        }
        // Each edge of the hole splits off a piece that is outside it; what is left at the end lies in the hole.
        for (std::size_t i = hole > 0 ? _holeEnds[hole - 1] : 0; i < _holeEnds[hole] && !polygon.empty(); ++i) {
            _pieces[hole] = polygon;
            KeepInside(_pieces[hole], -_holeEdges[i]);
            CutHoles(_pieces[hole], hole + 1, emit);
            KeepInside(polygon, _holeEdges[i]);
        }
    }

    void KeepInside(std::vector<ClipVertex>& polygon, const Edge& edge);

    std::vector<Edge> _edges;
    std::vector<Edge> _holeEdges;
    std::vector<std::size_t> _holeEnds;
    /// Working space: one for each hole, and one more.
    std::vector<std::vector<ClipVertex>> _pieces;
    std::vector<ClipVertex> _spare;
};

} // namespace Engine
