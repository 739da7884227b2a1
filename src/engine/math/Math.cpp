/*
 * Implements stepping, angle and rotation helpers for vectors and quaternions. Most rotation
 * functions build on a few others: the turn between two directions, the angle between two
 * rotations and Slerp. Directions are normalised first where needed, and a zero result is then
 * handled as a case of its own.
 */
#include "engine/math/Math.h"

namespace Engine {
namespace {

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero keeps a negative step from dividing by zero. From 0 towards 10 with a step
    // of 3 this gives 3.
    return distance <= maxStep || distance == 0.0f ? target : current + (target - current) / distance * maxStep;
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Near the y axis the cross product with Up would shrink to nothing, so Right is used there.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Right, direction));
}

} // namespace

float Repeat(float value, float length) {
    // Repeat(-1, 3) is -1 + 3 = 2. The clamp catches rounding, which can push the result just
    // outside the range.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float MoveTowards(float current, float target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return SquaredLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    normal = Normalized(normal);
    return vector - normal * glm::dot(vector, normal);
}

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can take the cosine slightly past 1, where acos gives not-a-number.
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * RadiansToDegrees;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees) {
    // Takes up to maxDegrees of the whole turn, starting from no turn, and applies that to the
    // direction.
    return RotateTowards(Quaternion(), FromToRotation(current, target), maxDegrees) * current;
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The length of the turned forward axis on the ground plane; near zero it no longer tells the
    // yaw.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians(std::atan2(-axes[2].y, level), 0.0f, 0.0f);
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const auto wrap = [](float angle) {
        const float degrees = angle * RadiansToDegrees;
        // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 instead of nearly 360.
        return degrees < -1e-3f ? degrees + 360.0f : std::max(degrees, 0.0f);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3() ? Quaternion() : glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3()) {
        return {};
    }
    const Vector3 right = Normalized(glm::cross(up, forward));
    // Zero when `up` is parallel to `forward`, which leaves the roll open.
    if (right == Vector3()) {
        return FromToRotation(Axis::Forward, forward);
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the formula below comes to almost zero and cannot be normalised, so
    // this makes a half turn about any perpendicular.
    if (cosine < -0.999999f) {
        return AngleAxis(180.0f, AnyPerpendicular(from));
    }
    // Adding 1 to the cosine halves the angle once normalised: for a right angle, w and the axis
    // part both have length 1, which is a turn of 90 degrees.
    return glm::normalize(Quaternion(1.0f + cosine, glm::cross(from, to)));
}

float Angle(Quaternion a, Quaternion b) {
    // The arc tangent stays exact for small turns, where the arc cosine of the dot product does not.
    const Quaternion turn = glm::conjugate(a) * b;
    return 2.0f * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign takes the short way.
    return glm::normalize(from * (1.0f - t) + (glm::dot(from, to) < 0.0f ? -to : to) * t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // The first case also keeps equal rotations from dividing by zero when maxDegrees is 0.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

} // namespace Engine
