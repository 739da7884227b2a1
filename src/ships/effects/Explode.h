#pragma once

#include "engine/scene/Component.h"

namespace Quorvex {

/// Pushes the pieces of a broken object apart, when it is first switched on.
class Explode : public Engine::Component {
public:
    /// The impulses that each piece gets: outwards, and spinning.
    Explode(float force, float angularForce) : _Force(force), _AngularForce(angularForce) {}

    void ExplodeFunc();
    /// Prepares a template: makes a free body of every mesh in it.
    void AssignRigidbodies();

private:
    void OnStart() override { ExplodeFunc(); }

    float _Force;
    float _AngularForce;
};

} // namespace Quorvex
