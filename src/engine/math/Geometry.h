#pragma once

#include "engine/math/Math.h"

#include <optional>

namespace Engine {

/// An upright rectangle. On the screen and in the UI, y runs upwards from the bottom left corner.
struct Rect {
    Vector2 Min;
    Vector2 Max;

    static Rect FromSize(Vector2 min, Vector2 size) { return {min, min + size}; }

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Expanded(float margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 Min;
    Vector3 Max;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Size() const { return Max - Min; }
    Vector3 Center() const { return (Min + Max) * 0.5f; }
    Vector3 Extents() const { return Size() * 0.5f; }
    Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }
    void Encapsulate(Vector3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min);
        Encapsulate(other.Max);
    }
    /// The smallest box that holds this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 center(matrix * Vector4(Center(), 1.0f));
        const glm::mat3 reach(glm::abs(Vector3(matrix[0])), glm::abs(Vector3(matrix[1])), glm::abs(Vector3(matrix[2])));
        return FromCenter(center, reach * Size());
    }
};

/// A half line; `Direction` has length 1.
struct Ray {
    Vector3 Origin;
    Vector3 Direction{0.0f, 0.0f, 1.0f};

    Vector3 At(float distance) const { return Origin + Direction * distance; }

    /// How far along it meets the plane through `point`, if it does.
    std::optional<float> HitPlane(Vector3 point, Vector3 normal) const {
        const float slope = glm::dot(Direction, normal);
        if (std::abs(slope) < 1e-6f) {
            return std::nullopt;
        }
        const float distance = glm::dot(point - Origin, normal) / slope;
        return distance >= 0.0f ? std::optional(distance) : std::nullopt;
    }
};

} // namespace Engine
