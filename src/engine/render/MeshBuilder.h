#pragma once

#include "engine/render/ColorVector.h"
#include "engine/render/Mesh.h"

#include <span>

namespace Engine {

/// What a face is made of. One lit material draws them all, so a whole hull is one draw.
struct Finish {
    Color Paint{1, 1, 1, 1};
    /// 1 takes the object's side colour, as bright as the paint is.
    float Side = 0;
    /// 1 shines with the paint's colour whatever the light: windows, nozzles.
    float Emission = 0;
    float Gloss = 0.3f;
    /// Draws a thin dark line around each flat face, at no cost in triangles.
    bool Seams = false;
};

/// Puts a mesh together from faces and simple solids. Faces are flat-shaded, and their corners are given clockwise as
/// seen from outside. Whatever is added takes the current finish and placement.
///
///     MeshPtr mesh = MeshBuilder().Use({.Paint = grey, .Seams = true}).Box({}, {1, 0.4f, 3}).Build();
class MeshBuilder {
public:
    MeshBuilder& Use(const Finish& finish);
    /// Replaces the placement. One that mirrors is fine: faces stay right side out.
    MeshBuilder& Place(const Matrix4& placement);
    MeshBuilder& Place(Vector3 position, Quaternion rotation = {}, Vector3 scale = Vector3(1));

    MeshBuilder& Triangle(Vector3 a, Vector3 b, Vector3 c);
    /// `a` shows a texture's top left corner.
    MeshBuilder& Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);
    /// A convex face.
    MeshBuilder& Polygon(std::span<const Vector3> corners);
    /// The skin between two cross-sections with equally many corners. Their corners run clockwise as seen when looking
    /// from `from` towards `to`; `Polygon(from)` then closes the near end.
    MeshBuilder& Loft(std::span<const Vector3> from, std::span<const Vector3> to);

    MeshBuilder& Box(Vector3 centre, Vector3 size);
    /// Faceted and closed; a radius of 0 makes a cone.
    MeshBuilder& Cylinder(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides = 8);
    /// Smooth, with `segments` around the equator.
    MeshBuilder& Sphere(Vector3 centre, float radius, int segments = 16);
    /// Faceted, of 20 x 4^`subdivisions` triangles. `radiusTowards` takes a unit direction: rocks, domes.
    MeshBuilder& Lump(Vector3 centre, int subdivisions, const std::function<float(Vector3)>& radiusTowards);
    /// Flat in the xz plane and facing up; v runs from the inner edge to the outer.
    MeshBuilder& Ring(float innerRadius, float outerRadius, int segments = 64);
    /// Adds another mesh, which keeps its own finishes.
    MeshBuilder& Append(const Mesh& mesh);

    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    MeshPtr Build() const;

private:
    /// Adds a vertex that has the current finish, and gives its index.
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv, glm::u8vec4 edges = glm::u8vec4(255));
    void AddPlaced(Vertex vertex);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Finish _finish;
    Matrix4 _placement{1};
    glm::mat3 _normalPlacement{1};
    bool _mirrored = false;
};

} // namespace Engine
