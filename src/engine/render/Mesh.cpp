/*
 * Holds finished triangles with their bounding box, and three shared shapes that are built on
 * first use and then kept.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

// Starts from the first vertex, since starting from zero would pull the origin into the box.
// Without vertices the box is a point at the origin.
Bounds Measure(const std::vector<Vertex>& vertices) {
    Vector3 low = vertices.empty() ? Vector3() : vertices.front().Position;
    Vector3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.Position);
        high = glm::max(high, vertex.Position);
    }
    return {low, high};
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _bounds(Measure(_vertices)) {}

const MeshPtr& Mesh::Sphere() {
    // 28 columns and 14 rows, with one triangle instead of two per column at either pole: 28 x (2
    // x 14 - 2) = 728.
    static const MeshPtr mesh = MeshBuilder().Sphere({}, 0.5f, 28).Build();
    return mesh;
}

const MeshPtr& Mesh::Globe() {
    static const MeshPtr mesh = MeshBuilder().Sphere({}, 0.5f, 64).Build();
    return mesh;
}

const MeshPtr& Mesh::Quad() {
    static const MeshPtr mesh =
        MeshBuilder().Quad({-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}).Build();
    return mesh;
}

} // namespace Engine
