#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Transform.h"

#include <array>

namespace Engine {

/// Clockwise from the bottom left.
inline std::array<Vector2, 4> CornersOf(const Rect& rect) {
    return {rect.Min, Vector2(rect.Min.x, rect.Max.y), rect.Max, Vector2(rect.Max.x, rect.Min.y)};
}

/// The smallest upright rectangle around where `map` takes the corners.
template <class Map>
Rect BoundsOf(const Rect& rect, const Map& map) {
    Rect bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (const Vector2& corner : CornersOf(rect)) {
        const Vector2 point = map(corner);
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

/// The line of sight through an overlay canvas; it starts in front of whatever is tilted out of the screen.
inline Ray OverlayRay(Vector2 screenPoint) {
    constexpr float EyeDistance = 10000.0f;
    return {.Origin = {screenPoint, -EyeDistance}};
}

/// Where the ray meets the transform's xy plane, in the transform's own space.
inline std::optional<Vector2> PointOnPlane(const Transform& transform, const Ray& ray) {
    const Matrix4& matrix = transform.LocalToWorld();
    const Vector3 right(matrix[0]);
    const Vector3 up(matrix[1]);
    const Vector3 origin(matrix[3]);
    const Vector3 cross = glm::cross(right, up);
    const float area = glm::length(cross);
    if (area <= 0.0f) {
        return std::nullopt;
    }
    const Vector3 normal = cross / area;
    const std::optional<float> distance = ray.HitPlane(origin, normal);
    if (!distance) {
        return std::nullopt;
    }
    const Vector3 offset = ray.At(*distance) - origin;
    return Vector2(glm::dot(glm::cross(offset, up), normal), glm::dot(glm::cross(right, offset), normal)) / area;
}

} // namespace Engine
