#pragma once

#include "base/Vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// What glm leaves out, and forms of its operations that are safe on zero vectors. Angles are in degrees.
// Use glm::dot, glm::cross, glm::length, glm::distance and glm::inverse as they are.
namespace Engine {

using Base::Matrix4;
using Base::Quaternion;
using Base::Vector2;
using Base::Vector2Int;
using Base::Vector3;
using Base::Vector3Int;
using Base::Vector4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;

namespace Axis {
inline const Vector3 Right{1.0f, 0.0f, 0.0f};
inline const Vector3 Up{0.0f, 1.0f, 0.0f};
inline const Vector3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Like `Lerp`, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxStep);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0.0f);
}

/// Equal within 0.00001, as positions are compared.
inline bool Near(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < 1e-10f;
}

Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// 0..180; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);
/// Turns a direction towards another, keeping its length.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
inline Quaternion FromEuler(float x, float y, float z) {
    return FromEuler(Vector3(x, y, z));
}
/// The inverse of `FromEuler`, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Points +z along `forward` with +y as near to `up` as it can be; identity when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);
/// The shortest turn that takes one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
float Angle(Quaternion a, Quaternion b);
/// Both take the short way round and clamp `t` to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace Engine
