/*
 * Ties a collider to the physics scene and to the nearest Rigidbody that the parent search finds,
 * and works out its shape in the world from its transform on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::SetHalfSize(Vector3 halfSize) {
    _halfSize = halfSize;
    NotifyReshaped();
}

Rigidbody* Collider::Body() const {
    return _body.Get();
}

Solid Collider::WorldShape() const {
    const Transform& transform = GetTransform();
    const glm::mat3 scaled(transform.LocalToWorld());
    // The column lengths of the matrix are the scale along each axis, that of the parents
    // included.
    const Vector3 scale(glm::length(scaled[0]), glm::length(scaled[1]), glm::length(scaled[2]));
    return {_form, transform.TransformPoint(_center), glm::mat3_cast(transform.Rotation()),
            glm::abs(_halfSize) * scale};
}

Bounds Collider::WorldBounds() const {
    const Solid shape = WorldShape();
    const Vector3 reach(shape.Reach(Axis::Right), shape.Reach(Axis::Up), shape.Reach(Axis::Forward));
    return {shape.Center - reach, shape.Center + reach};
}

void Collider::OnEnable() {
    FindBody();
    PhysicsScene::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsScene::Get().Remove(*this);
}

void Collider::OnParentChanged() {
    FindBody();
}

void Collider::FindBody() {
    if (_body) {
        // Leaves the old body's list before joining one, so enabling again adds no second entry;
        // dead references go too.
        std::erase_if(_body->_colliders, [this](const Ref<Collider>& listed) { return !listed || listed == this; });
    }
    _body = GetObject().GetInParents<Rigidbody>();
    if (_body) {
        _body->_colliders.emplace_back(this);
    }
}

void Collider::NotifyReshaped() {
    if (IsLive()) {
        PhysicsScene::Get().Reshape(*this);
    }
}

} // namespace Engine
