#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/GpuIdentity.h"

#include <vector>

namespace Engine {

struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    glm::u8vec4 Paint{255};
    /// `Finish::Side`, `Finish::Emission` and `Finish::Gloss`.
    glm::u8vec4 Channels{0};
    /// How far across its panel the vertex is from each of up to four seams.
    glm::u8vec4 Edges{255};
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change; `MeshBuilder` makes them. Seen from outside, a triangle's corners run clockwise.
/// Objects that hold the very same mesh are drawn together, so make each mesh once and share it.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    // Shared white shapes, one unit across and centred.
    /// Smooth, 728 triangles: shields and lenses.
    static const MeshPtr& Sphere();
    /// Smooth, 3,968 triangles: planets and their air.
    static const MeshPtr& Globe();
    /// In the xy plane, seen from -z.
    static const MeshPtr& Quad();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    const Bounds& GetBounds() const { return _bounds; }
    const GpuIdentity& Identity() const { return _identity; }

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Bounds _bounds;
    GpuIdentity _identity;
};

} // namespace Engine
