/*
 * Collects vertices and indices until `Build` copies them into a mesh. The solids are made from
 * the face methods or write vertices themselves; either way new vertices pass through `AddVertex`,
 * which stamps the current finish, and `AddPlaced`, which applies the placement. `AddTriangle`
 * then keeps the winding right. `Use` and `Place` affect what is added after them, not what is
 * there already. Flat faces get vertices of their own, while `Sphere` and `Ring` share theirs
 * between neighbours.
 */
#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

constexpr float Turn = 2 * Pi;
// Corners of a quad that are closer than this count as one. They are compared before the
// placement, so its scale plays no part.
constexpr float SamePoint = 1e-6f;

// A vector without length has no direction; up stands in for it, where a division would give NaN.
Vector3 UnitOrUp(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vector3(0, 1, 0);
}

using Face = std::array<Vector3, 3>;

// Two caps of five faces and a belt of ten between them, 20 in all. The lower ring is turned by
// half a step. Normalizing a height of 0.5 at radius 1 gives 0.447, the height at which all edges
// are equally long.
std::vector<Face> Icosahedron() {
    constexpr int Around = 5;
    const auto corner = [](float step, float height) {
        return glm::normalize(Vector3(std::cos(Turn * step / Around), height, std::sin(Turn * step / Around)));
    };
    std::vector<Face> faces;
    for (int i = 0; i < Around; ++i) {
        const auto step = static_cast<float>(i);
        // Wraps to 0 instead of going on to 5, so that the last face gets exactly the corners of
        // the first and not ones that differ by rounding.
        const auto next = static_cast<float>((i + 1) % Around);
        const Vector3 upper = corner(step, 0.5f);
        const Vector3 nextUpper = corner(next, 0.5f);
        const Vector3 lower = corner(step + 0.5f, -0.5f);
        const Vector3 nextLower = corner(next + 0.5f, -0.5f);
        faces.push_back({Vector3(0, 1, 0), nextUpper, upper});
        faces.push_back({upper, nextUpper, lower});
        faces.push_back({lower, nextUpper, nextLower});
        faces.push_back({Vector3(0, -1, 0), lower, nextLower});
    }
    return faces;
}

// Splits each face into four and pushes the midpoints out to the unit sphere: 20 faces become 80,
// then 320. Neighbours add the same two corners, if in the other order, and so get the very same
// midpoint.
std::vector<Face> Subdivide(const std::vector<Face>& faces) {
    std::vector<Face> finer;
    for (const auto& [a, b, c] : faces) {
        const Vector3 ab = glm::normalize(a + b);
        const Vector3 bc = glm::normalize(b + c);
        const Vector3 ca = glm::normalize(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

} // namespace

MeshBuilder& MeshBuilder::Use(const Finish& finish) {
    _finish = finish;
    return *this;
}

MeshBuilder& MeshBuilder::Place(const Matrix4& placement) {
    _placement = placement;
    // The inverse transpose keeps normals upright on their faces when the scale is uneven.
    // Stretched by 2 along x, a slope with normal (1, 1, 0) gets (0.5, 1, 0) before normalizing. A
    // scale of 0 along an axis has no inverse.
    _normalPlacement = glm::transpose(glm::inverse(glm::mat3(placement)));
    _mirrored = glm::determinant(glm::mat3(placement)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Place(Vector3 position, Quaternion rotation, Vector3 scale) {
    return Place(Compose(position, rotation, scale));
}

// A triangle without area is left out, as it has no normal. The normal's length doesn't matter,
// since `AddPlaced` normalizes it.
MeshBuilder& MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    if (normal != Vector3()) {
        // Each of the first three edge channels is 255 at one corner and 0 along the side
        // opposite, which makes that side a seam. The fourth is 255 throughout: no seam.
        const std::uint32_t first = AddVertex(a, normal, {0, 0}, {255, 0, 0, 255});
        AddVertex(b, normal, {1, 0}, {0, 255, 0, 255});
        AddVertex(c, normal, {1, 1}, {0, 0, 255, 255});
        AddTriangle(first, first + 1, first + 2);
    }
    return *this;
}

// When two neighbouring corners coincide, the quad is drawn as the triangle that remains. That is
// what happens at the tip of a cone, where `Loft` passes the same point twice.
MeshBuilder& MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    if (glm::distance(a, b) < SamePoint || glm::distance(b, c) < SamePoint) {
        return Triangle(a, c, d);
    }
    if (glm::distance(c, d) < SamePoint || glm::distance(d, a) < SamePoint) {
        return Triangle(a, b, c);
    }
    // The cross product of the diagonals gives one normal for both halves, even if the four
    // corners are not quite in a plane.
    const Vector3 normal = glm::cross(c - a, d - b);
    // Every side has a channel that is 0 at both of its ends. The diagonal from a to c has none,
    // so no seam shows where the two triangles meet.
    const std::uint32_t first = AddVertex(a, normal, {0, 0}, {0, 255, 0, 255});
    AddVertex(b, normal, {1, 0}, {255, 0, 0, 255});
    AddVertex(c, normal, {1, 1}, {255, 0, 255, 0});
    AddVertex(d, normal, {0, 1}, {0, 255, 255, 0});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

// Fewer than three corners add nothing. Five or more become a fan around their mean, which lies
// inside because the face is convex.
MeshBuilder& MeshBuilder::Polygon(std::span<const Vector3> corners) {
    if (corners.size() <= 3) {
        return corners.size() == 3 ? Triangle(corners[0], corners[1], corners[2]) : *this;
    }
    if (corners.size() == 4) {
        return Quad(corners[0], corners[1], corners[2], corners[3]);
    }
    const auto count = static_cast<std::uint32_t>(corners.size());
    Vector3 centre;
    Vector3 normal;
    for (std::uint32_t i = 0; i < count; ++i) {
        centre += corners[i] / static_cast<float>(count);
        normal += glm::cross(corners[i] - corners[0], corners[(i + 1) % count] - corners[0]);
    }
    if (normal == Vector3()) {
        return *this;
    }
    // The hub keeps 255 in all channels and the corners have 0 in the first, so the rim is a seam
    // and the spokes are not.
    const std::uint32_t hub = AddVertex(centre, normal, {0.5f, 0.5f});
    for (std::uint32_t i = 0; i < count; ++i) {
        AddVertex(corners[i], normal, {0.5f, 0.5f}, {0, 255, 255, 255});
        AddTriangle(hub, hub + 1 + i, hub + 1 + (i + 1) % count);
    }
    return *this;
}

// Joins corners by index and wraps round to close the skin. If one section has more corners, the
// surplus is ignored.
MeshBuilder& MeshBuilder::Loft(std::span<const Vector3> from, std::span<const Vector3> to) {
    const std::size_t count = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        Quad(from[i], to[i], to[next], from[next]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vector3 centre, Vector3 size) {
    const auto corner = [&](float x, float y, float z) { return centre + size * Vector3(x, y, z) * 0.5f; };
    const std::array rear{corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1), corner(-1, -1, -1)};
    const std::array front{corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1), corner(-1, -1, 1)};
    // `Loft` needs both ends listed in the same order. The far face is seen from the other side,
    // so its corners are taken in reverse, starting from the top left as seen from there.
    return Polygon(rear).Loft(rear, front).Quad(front[1], front[0], front[3], front[2]);
}

MeshBuilder& MeshBuilder::Cylinder(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    const Vector3 axis = UnitOrUp(to - from);
    // The cross product vanishes if both vectors are parallel, so an axis within about 8 degrees
    // of the vertical is crossed with z instead of y.
    const Vector3 right = UnitOrUp(glm::cross(std::abs(axis.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(0, 0, 1), axis));
    const Vector3 up = glm::cross(axis, right);
    std::vector<Vector3> start;
    std::vector<Vector3> end;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a flat side, not an edge, towards `up`; four sides thus make an
        // upright box.
        const float angle = Turn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        const Vector3 outwards = up * std::cos(angle) + right * std::sin(angle);
        start.push_back(from + outwards * fromRadius);
        end.push_back(to + outwards * toRadius);
    }
    Polygon(start).Loft(start, end);
    // The far cap faces the other way. Reverse it after `Loft`, which needs the two ends in step.
    // At radius 0 the cap has no area and adds nothing.
    std::ranges::reverse(end);
    return Polygon(end);
}

// Each row repeats its first vertex at the end, so that u can run to 1 there instead of jumping
// back to 0: 16 segments take 17 vertices a row.
MeshBuilder& MeshBuilder::Sphere(Vector3 centre, float radius, int segments) {
    const auto columns = static_cast<std::uint32_t>(std::max(segments, 4));
    const std::uint32_t rows = columns / 2;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vector2 uv = Vector2(column, row) / Vector2(columns, rows);
            const float girth = std::sin(uv.y * Turn / 2);
            const Vector3 normal(girth * std::cos(uv.x * Turn), std::cos(uv.y * Turn / 2),
                                 girth * std::sin(uv.x * Turn));
            const std::uint32_t here = AddVertex(centre + normal * radius, normal, uv);
            // In the first row this may wrap below zero, but it isn't used there.
            const std::uint32_t above = here - columns - 1;
            // Next to a pole, one of a cell's two triangles has two corners in the same point.
            // These conditions leave it out.
            if (column > 0 && row > 1) {
                AddTriangle(above - 1, above, here);
            }
            if (column > 0 && row > 0 && row < rows) {
                AddTriangle(above - 1, here, here - 1);
            }
        }
    }
    return *this;
}

// `radiusTowards` is asked anew for each corner of each face, so it must give the same answer for
// the same direction, or the faces come apart.
MeshBuilder& MeshBuilder::Lump(Vector3 centre, int subdivisions, const std::function<float(Vector3)>& radiusTowards) {
    std::vector<Face> faces = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) {
        faces = Subdivide(faces);
    }
    for (const auto& [a, b, c] : faces) {
        Triangle(centre + a * radiusTowards(a), centre + b * radiusTowards(b), centre + c * radiusTowards(c));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float around = static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 outwards(std::cos(around * Turn), 0, std::sin(around * Turn));
        const std::uint32_t inner = AddVertex(outwards * innerRadius, {0, 1, 0}, {around, 0});
        const std::uint32_t outer = AddVertex(outwards * outerRadius, {0, 1, 0}, {around, 1});
        if (i > 0) {
            // Each spoke adds an inner and an outer vertex, so the previous spoke's are two places
            // back.
            AddTriangle(inner - 2, inner, outer);
            AddTriangle(inner - 2, outer, outer - 2);
        }
    }
    return *this;
}

// Vertices skip `AddVertex` and so keep their finish, but the current placement still applies. The
// indices are shifted by the number of vertices that were there before.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vertex& vertex : mesh.Vertices()) {
        AddPlaced(vertex);
    }
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    return *this;
}

// Copies the lists, so the builder can go on afterwards. Each call makes a separate mesh, which
// isn't drawn together with the earlier ones.
MeshPtr MeshBuilder::Build() const {
    return std::make_shared<const Mesh>(_vertices, _indices);
}

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv, glm::u8vec4 edges) {
    AddPlaced({.Position = position,
               .Normal = normal,
               .Uv = uv,
               .Paint = ToBytes(ToVector(_finish.Paint)),
               .Channels = ToBytes({_finish.Side, _finish.Emission, _finish.Gloss, 0}),
               .Edges = _finish.Seams ? edges : glm::u8vec4(255)});
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::AddPlaced(Vertex vertex) {
    vertex.Position = _placement * Vector4(vertex.Position, 1);
    vertex.Normal = UnitOrUp(_normalPlacement * vertex.Normal);
    _vertices.push_back(vertex);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring turns clockwise into anticlockwise; swapping two corners turns it back.
    _indices.insert(_indices.end(), {a, _mirrored ? c : b, _mirrored ? b : c});
}

} // namespace Engine
