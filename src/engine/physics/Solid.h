#pragma once

#include "engine/math/Geometry.h"

#include <optional>

namespace Engine {

/// A turned box or ellipsoid in world space: the geometry behind colliders and queries.
struct Solid {
    enum class Kind { Box, Ellipsoid };

    struct Entry {
        float Distance = 0.0f;
        Vector3 Normal;
    };

    /// The radius of the smallest sphere about `Center` that holds it.
    float BoundingRadius() const;
    /// How far it reaches from its centre along a direction of length 1.
    float Reach(Vector3 direction) const;
    /// Where the ray enters it. A ray that starts inside never does.
    std::optional<Entry> Cast(const Ray& ray) const;
    /// The shortest move that takes this shape clear of the other; nothing when they are apart. Exact for boxes and
    /// spheres, while a stretched sphere may count as touching a little early.
    std::optional<Vector3> Separation(const Solid& other) const;

    Kind Form = Kind::Box;
    Vector3 Center;
    /// Its own x, y and z directions, as columns.
    glm::mat3 Axes{1.0f};
    Vector3 HalfSize;
};

} // namespace Engine
