#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// Lets its object drift and tumble in empty space, and be eased out of the colliders that its own colliders overlap.
/// There is no gravity and no bouncing. Others may move the object as well. It drifts in physics steps, so that it
/// follows the same path at any frame rate, and gives its object a `StepSmoothing` so that it is seen to move evenly.
class Rigidbody : public Component {
public:
    void AddImpulse(Vector3 impulse);
    /// Off the centre of mass it also sets the body spinning.
    void AddImpulseAt(Vector3 impulse, Vector3 worldPoint);
    /// A force that acts for one physics step.
    void AddForce(Vector3 force) { AddImpulse(force * Time::PhysicsDelta); }
    void AddTorqueImpulse(Vector3 impulse);
    /// About the body's own axes.
    void AddRelativeTorqueImpulse(Vector3 impulse);
    /// A force away from `center` for one physics step, fading to nothing at `radius`; with radius 0 it does not fade.
    void AddExplosionForce(float force, Vector3 center, float radius);

    /// Those that have been live as a part of it; some may be disabled or gone.
    std::span<const Ref<Collider>> Colliders() const { return _colliders; }
    Vector3 WorldCenterOfMass() const { return GetTransform().TransformPoint(CenterOfMass); }

    /// While set, nothing here moves the body and impulses are lost; its colliders still push others.
    bool IsKinematic = false;
    float Mass = 1.0f;
    /// Speed falls by the factor e in 1 / drag seconds.
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    /// The local point that it tumbles about.
    Vector3 CenterOfMass;
    /// Only colliders on these layers push it.
    LayerMask PushedBy = AllLayers;

    /// World units a second.
    Vector3 Velocity;
    /// About world axes, in radians a second.
    Vector3 AngularVelocity;

private:
    friend class Collider;
    friend class PhysicsScene;

    void OnCreate() override;
    void OnPhysicsStep() override;

    /// 0 for a body that nothing moves.
    float InverseMass() const;

    /// Gathers the pushes of one physics step.
    Vector3 _push;
    std::vector<Ref<Collider>> _colliders;
};

} // namespace Engine
