#pragma once

#include "engine/effects/Effect.h"
#include "engine/math/Geometry.h"
#include "engine/render/View.h"

namespace Engine {

/// Collects the quads of all effects for one view, leaving out those that it cannot see.
class EffectBatch {
public:
    struct Vertex {
        Vector3 Position;
        Vector3 UvAndHeat;
        Vector4 Premultiplied;
    };

    struct Quad {
        Vector3 Centre;
        /// Width, and height or length.
        Vector2 Size;
        Engine::Facing Facing = Facing::Camera;
        /// Its object's, for the facings that lie in a plane.
        Quaternion Rotation;
        /// For `Facing::Along`; of unit length.
        Vector3 Direction;
        /// In radians, for the other facings.
        float Roll = 0;
        Color Tint;
    };

    struct RibbonPoint {
        Vector3 Position;
        float Width = 0;
        Color Tint;
    };

    /// Empties it. The view must outlast the filling.
    void Begin(const View& view);
    const View& GetView() const { return *_view; }
    /// `width`, or as much more as it takes to be `minPixels` wide at `point`. No width stays none.
    float AtLeast(float width, float minPixels, Vector3 point) const;

    void AddQuad(const Quad& quad, const EffectPaint& paint);
    void AddQuad(const Quad& quad, const EffectPaint& paint, const Rect& uv);
    /// Gathers a ribbon, which `EndRibbon` adds.
    void AddRibbonPoint(const RibbonPoint& point) { _ribbon.push_back(point); }
    void EndRibbon(const EffectPaint& paint);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

private:
    /// Half of the quad's width and height, as vectors.
    std::pair<Vector3, Vector3> HalfSides(const Quad& quad) const;
    /// Square to `direction` and to the line of sight, of unit length.
    Vector3 Sideways(Vector3 point, Vector3 direction) const;
    /// Adds the two ends of a rung; a quad is two rungs.
    void AddRung(Vector3 centre, Vector3 half, const Rect& uv, float v, Color tint, const EffectPaint& paint);
    void JoinLastRungs();

    const View* _view = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<RibbonPoint> _ribbon;
};

} // namespace Engine
