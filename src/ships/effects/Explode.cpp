/*
 * Throws the pieces of a broken object away from its own position. `AssignRigidbodies` has to come
 * first, on the template, since `ExplodeFunc` pushes only what already has a body.
 */
#include "ships/effects/Explode.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvex {

void Explode::ExplodeFunc() {
    for (Engine::Rigidbody* body : GetObject().GetAllInChildren<Engine::Rigidbody>()) {
        const auto* renderer = body->GetObject().Get<Engine::MeshRenderer>();
        // Pieces cut from one hull can share an origin, so the middle of the mesh gives the
        // direction; a body without a renderer uses its position.
        const Engine::Vector3 centre = renderer ? renderer->WorldBounds().Center() : body->GetTransform().Position();
        const Engine::Vector3 outwards = Engine::Normalized(centre - GetTransform().Position());
        body->AddImpulse(outwards * _Force);
        body->AddRelativeTorqueImpulse(outwards * _AngularForce);
    }
}

void Explode::AssignRigidbodies() {
    constexpr float Drag = 0.5f;
    for (const Engine::MeshRenderer* renderer : GetObject().GetAllInChildren<Engine::MeshRenderer>()) {
        auto& body = renderer->GetObject().GetOrAdd<Engine::Rigidbody>();
        body.Drag = Drag;
        body.AngularDrag = Drag;
        body.IsKinematic = false;
        if (renderer->Mesh) {
            body.CenterOfMass = renderer->Mesh->GetBounds().Center();
        }
    }
}

} // namespace Quorvex
