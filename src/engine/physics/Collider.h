#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;

/// A volume that `Physics` queries find while it is live, on its object's layer. It follows the object's transform,
/// scale included. Unless it is a trigger, it also keeps bodies out.
class Collider : public Component {
public:
    /// In the object's local space.
    Vector3 Center() const { return _center; }

    /// The nearest body on its object or an ancestor, or null. Known once it has been live.
    Rigidbody* Body() const;
    Solid WorldShape() const;
    Bounds WorldBounds() const;

    /// Queries find it, but it pushes nothing and is not pushed.
    bool IsTrigger = false;

protected:
    Collider(Solid::Kind form, Vector3 halfSize, Vector3 center) : _form(form), _halfSize(halfSize), _center(center) {}

    Vector3 HalfSize() const { return _halfSize; }
    void SetHalfSize(Vector3 halfSize);

private:
    friend class PhysicsScene;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void FindBody();
    void NotifyReshaped();

    Solid::Kind _form;
    Vector3 _halfSize;
    Vector3 _center;
    Ref<Rigidbody> _body;
    /// Its place in the `PhysicsScene`, while it is live.
    std::size_t _index = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1.0f), Vector3 center = {})
        : Collider(Solid::Kind::Box, size * 0.5f, center) {}

    Vector3 Size() const { return HalfSize() * 2.0f; }
    void SetSize(Vector3 size) { SetHalfSize(size * 0.5f); }
};

/// An uneven scale stretches it, so it fits a stretched sphere mesh such as a shield.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {})
        : Collider(Solid::Kind::Ellipsoid, Vector3(radius), center) {}

    float Radius() const { return HalfSize().x; }
};

} // namespace Engine
