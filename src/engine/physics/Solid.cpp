/*
 * Intersects rays with boxes and ellipsoids, and finds how far two such shapes overlap. `Cast`
 * takes the ray into the shape's own frame, runs the test for its form and turns the normal back.
 * `Separation` holds two shapes against a series of axes through an `AxisSearch`, and gives up at
 * the first that parts them. A vector times `Axes` goes into the shape's frame only while the
 * columns are square to each other and of length 1.
 */
#include "engine/physics/Solid.h"

#include <limits>

namespace Engine {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Tiny = 1e-6f;

// Both casts work in the shape's own frame.

std::optional<Solid::Entry> CastAtBox(Vector3 origin, Vector3 direction, Vector3 halfSize) {
    Solid::Entry entry{-Infinity};
    float exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the slab does not cross its faces: it misses if it starts outside, and
        // otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > halfSize[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float side = direction[axis] > 0.0f ? -1.0f : 1.0f;
        const float near = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.Distance) {
            entry = {near};
            entry.Normal[axis] = side;
        }
    }
    // Entering one slab after leaving another is a miss. With half size 1, a ray from (-3, 0, 0)
    // along x enters at 2 and leaves at 4; from the middle it would enter at -1, and is refused.
    return entry.Distance >= 0.0f && entry.Distance <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Solid::Entry> CastAtEllipsoid(Vector3 origin, Vector3 direction, Vector3 halfSize) {
    // Squeezed into the unit sphere; distances along the ray keep their values.
    halfSize = glm::max(halfSize, Tiny);
    origin /= halfSize;
    direction /= halfSize;
    const float nearest = -glm::dot(origin, direction) / SquaredLength(direction);
    const float depth = 1.0f - SquaredLength(origin + direction * nearest);
    if (depth < 0.0f) {
        return std::nullopt;
    }
    // For a sphere of radius 2 and a ray from (-6, 0, 0) along x, `nearest` is 6 and `depth` is 1,
    // which puts the entry at 4.
    const float distance = nearest - std::sqrt(depth / SquaredLength(direction));
    if (distance < 0.0f) {
        return std::nullopt;
    }
    // Dividing by the half size once more makes the normal square to the ellipsoid, not to the
    // unit sphere.
    return Solid::Entry{distance, glm::normalize((origin + direction * distance) / halfSize)};
}

Vector3 ClosestPointOfBox(const Solid& box, Vector3 point) {
    return box.Center + box.Axes * glm::clamp((point - box.Center) * box.Axes, -box.HalfSize, box.HalfSize);
}

/// Two convex shapes are apart if their shadows on some axis are. This keeps the axis of the least overlap.
class AxisSearch {
public:
    AxisSearch(const Solid& moved, const Solid& other) : _moved(moved), _other(other) {}

    bool Separates(Vector3 axis) {
        const float squaredLength = SquaredLength(axis);
        // Parallel edges give a cross product near zero, which has no usable direction, so such an
        // axis decides nothing.
        if (squaredLength < Tiny) {
            return false;
        }
        axis /= std::sqrt(squaredLength);
        const float offset = glm::dot(_moved.Center - _other.Center, axis);
        // Half sizes of 1 with centres 1.5 apart along a shared axis leave an overlap of 0.5.
        const float overlap = _moved.Reach(axis) + _other.Reach(axis) - std::abs(offset);
        if (overlap < _overlap) {
            _overlap = overlap;
            _direction = offset < 0.0f ? -axis : axis;
        }
        return overlap < 0.0f;
    }

    bool FacesSeparate(const Solid& shape) {
        return Separates(shape.Axes[0]) || Separates(shape.Axes[1]) || Separates(shape.Axes[2]);
    }

    // Boxes that cross edge to edge can overlap on all six face axes and still be apart.
    bool EdgesSeparate() {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                if (Separates(glm::cross(_moved.Axes[i], _other.Axes[j]))) {
                    return true;
                }
            }
        }
        return false;
    }

    Vector3 ShortestMove() const { return _direction * _overlap; }

private:
    const Solid& _moved;
    const Solid& _other;
    float _overlap = Infinity;
    Vector3 _direction;
};

} // namespace

float Solid::BoundingRadius() const {
    return Form == Kind::Box ? glm::length(HalfSize) : std::max({HalfSize.x, HalfSize.y, HalfSize.z});
}

float Solid::Reach(Vector3 direction) const {
    const Vector3 local = direction * Axes;
    // For a local direction of (0.6, 0.8, 0) and half size (1, 2, 1), a box reaches 2.2 and an
    // ellipsoid about 1.71.
    return Form == Kind::Box ? glm::dot(glm::abs(local), HalfSize) : glm::length(local * HalfSize);
}

std::optional<Solid::Entry> Solid::Cast(const Ray& ray) const {
    const auto cast = Form == Kind::Box ? CastAtBox : CastAtEllipsoid;
    std::optional<Entry> entry = cast((ray.Origin - Center) * Axes, ray.Direction * Axes, HalfSize);
    if (entry) {
        entry->Normal = Axes * entry->Normal;
    }
    return entry;
}

std::optional<Vector3> Solid::Separation(const Solid& other) const {
    AxisSearch search(*this, other);
    if (search.FacesSeparate(*this) || search.FacesSeparate(other)) {
        return std::nullopt;
    }
    bool apart = false;
    if (Form == Kind::Box && other.Form == Kind::Box) {
        apart = search.EdgesSeparate();
    } else if (Form == Kind::Box) {
        apart = search.Separates(ClosestPointOfBox(*this, other.Center) - other.Center);
    } else if (other.Form == Kind::Box) {
        apart = search.Separates(ClosestPointOfBox(other, Center) - Center);
    } else {
        // When both centres coincide this axis is skipped, and the face axes alone give the move.
        apart = search.Separates(Center - other.Center);
    }
    return apart ? std::nullopt : std::optional(search.ShortestMove());
}

} // namespace Engine
