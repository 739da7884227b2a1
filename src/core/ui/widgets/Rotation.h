#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Turns its object about its own axes by `Speed` x `Axis` degrees in each physics step.
class Rotation : public Engine::Component {
public:
    Rotation(float speed, Vector3 axis) : Speed(speed), Axis(axis) {}

    float Speed;
    Vector3 Axis;

private:
    void OnPhysicsStep() override { GetTransform().Rotate(Speed * Axis); }
};

} // namespace Quorvex
