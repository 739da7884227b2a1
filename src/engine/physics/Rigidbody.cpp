/*
 * Turns impulses into velocity at once, and velocity into movement in each physics step. Impulses
 * are scaled by `InverseMass`, which is 0 for a kinematic body, so they add nothing to one. The
 * pushes in `_push` go another way: `PhysicsScene` gathers and applies them itself.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/StepSmoothing.h"

namespace Engine {
namespace {

constexpr float MinMass = 1e-4f;
/// Radians a second. A small piece that is struck hard would otherwise spin into a flicker.
constexpr float MaxSpin = 7.0f;

} // namespace

void Rigidbody::AddImpulse(Vector3 impulse) {
    Velocity += impulse * InverseMass();
}

void Rigidbody::AddImpulseAt(Vector3 impulse, Vector3 worldPoint) {
    AddImpulse(impulse);
    AddTorqueImpulse(glm::cross(worldPoint - WorldCenterOfMass(), impulse));
}

void Rigidbody::AddTorqueImpulse(Vector3 impulse) {
    // Every body turns as if its mass lay one unit from its centre.
    AngularVelocity = ClampLength(AngularVelocity + impulse * InverseMass(), MaxSpin);
}

void Rigidbody::AddRelativeTorqueImpulse(Vector3 impulse) {
    AddTorqueImpulse(GetTransform().TransformDirection(impulse));
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius) {
    const Vector3 offset = WorldCenterOfMass() - center;
    // At 4 units from the centre with radius 10, the strength is 0.6.
    const float strength = radius > 0.0f ? Clamp01(1.0f - glm::length(offset) / radius) : 1.0f;
    AddForce(Normalized(offset) * force * strength);
}

void Rigidbody::OnCreate() {
    GetObject().GetOrAdd<StepSmoothing>();
    // Colliders already below may have settled on another body, or none, so each looks again.
    for (Collider* collider : GetObject().GetAllInChildren<Collider>()) {
        collider->FindBody();
    }
}

void Rigidbody::OnPhysicsStep() {
    if (IsKinematic || (Velocity == Vector3() && AngularVelocity == Vector3())) {
        return;
    }
    const float delta = Time::Delta();
    // Exponential, so that the loss over a stretch of time is the same however it is cut into
    // steps.
    Velocity *= std::exp(-Drag * delta);
    AngularVelocity *= std::exp(-AngularDrag * delta);

    Transform& transform = GetTransform();
    const Vector3 center = WorldCenterOfMass();
    const float degrees = glm::length(AngularVelocity) * delta * RadiansToDegrees;
    const Vector3 axis = Normalized(AngularVelocity);
    const Quaternion turn = axis == Vector3() ? Quaternion() : AngleAxis(degrees, axis);
    // The position swings around the centre of mass, which itself only drifts. With that centre 1
    // ahead along x, a half turn about z puts the position 2 ahead. Normalizing keeps rounding
    // errors from building up.
    transform.SetPositionAndRotation(center + Velocity * delta + turn * (transform.Position() - center),
                                     glm::normalize(turn * transform.Rotation()));
}

float Rigidbody::InverseMass() const {
    return IsKinematic ? 0.0f : 1.0f / std::max(Mass, MinMass);
}

} // namespace Engine
