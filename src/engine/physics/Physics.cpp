/*
 * Answers ray, sphere and box queries, mostly in one pass over the packed colliders of the
 * `PhysicsScene`. Each pass drops what it can by bounding sphere and layer, and only then asks
 * `Solid` for the exact answer. `PhysicsScene::Current` brings just the wanted layers up to date,
 * so a proxy must pass the layer test before its shape counts. A ray at one body leaves the scene
 * aside and takes the shapes afresh from the body's own list.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

bool IsOn(const Collider& collider, LayerMask layers) {
    return (MaskOf(collider.GetObject().GetLayer()) & layers) != 0;
}

std::optional<RaycastHit> Cast(Collider& collider, const Solid& shape, const Ray& ray, float maxDistance) {
    const std::optional<Solid::Entry> entry = shape.Cast(ray);
    // The negated test makes a distance that is not a number a miss too.
    if (!entry || !(entry->Distance <= maxDistance)) {
        return std::nullopt;
    }
    return RaycastHit{&collider, ray.At(entry->Distance), entry->Normal, entry->Distance};
}

void KeepNearer(std::optional<RaycastHit>& nearest, const std::optional<RaycastHit>& hit) {
    if (hit && (!nearest || hit->Distance < nearest->Distance)) {
        nearest = hit;
    }
}

// `onHit` must not add or remove colliders, since the loop runs over the scene's own vector.
template <class OnHit>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask layers, const OnHit& onHit) {
    for (const PhysicsScene::Proxy& proxy : PhysicsScene::Get().Current({.Layers = layers})) {
        const Vector3 offset = proxy.Volume.Center - ray.Origin;
        // The part of the offset square to the ray, given a direction of length 1. For a ray along
        // z from the origin and a centre at (3, 0, 10) it is (3, 0, 0), so a radius of 2 is passed
        // over. Colliders behind the origin or too far along also pass, and are left for `Cast` to
        // refuse.
        const Vector3 beside = offset - ray.Direction * glm::dot(offset, ray.Direction);
        if (SquaredLength(beside) <= proxy.Radius * proxy.Radius && IsOn(*proxy.Owner, layers)) {
            if (const auto hit = Cast(*proxy.Owner, proxy.Volume, ray, maxDistance)) {
                onHit(*hit);
            }
        }
    }
}

template <class OnFound>
void ForEachOverlap(const Solid& volume, LayerMask layers, const OnFound& onFound) {
    const float radius = volume.BoundingRadius();
    for (const PhysicsScene::Proxy& proxy : PhysicsScene::Get().Current({.Layers = layers})) {
        // A separation of zero length still counts as touching, since only its presence is tested.
        if (proxy.IsNear(volume.Center, radius) && IsOn(*proxy.Owner, layers) && volume.Separation(proxy.Volume)) {
            onFound(*proxy.Owner);
        }
    }
}

void Overlap(const Solid& volume, LayerMask layers, std::vector<Collider*>& found) {
    found.clear();
    ForEachOverlap(volume, layers, [&](Collider& collider) { found.push_back(&collider); });
    // Measured to centres, not surfaces, so a large collider around the volume can come after a
    // small one beside it.
    std::ranges::sort(found, {}, [&](const Collider* collider) {
        return SquaredLength(collider->GetTransform().TransformPoint(collider->Center()) - volume.Center);
    });
}

} // namespace

Object& RaycastHit::BodyObject() const {
    const Rigidbody* body = Collider->Body();
    return body != nullptr ? body->GetObject() : GetObject();
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) { KeepNearer(nearest, hit); });
    return nearest;
}

std::optional<RaycastHit> RaycastTree(const Object& root, const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) {
        // Filtered before the comparison, so that a nearer collider outside the tree does not hide
        // one within it.
        if (hit.GetObject().IsUnder(root)) {
            KeepNearer(nearest, hit);
        }
    });
    return nearest;
}

std::optional<RaycastHit> RaycastBody(const Rigidbody& body, const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    for (const Ref<Collider>& collider : body.Colliders()) {
        if (collider && collider->IsLive() && IsOn(*collider, layers)) {
            KeepNearer(nearest, Cast(*collider, collider->WorldShape(), ray, maxDistance));
        }
    }
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits) {
    hits.clear();
    ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RaycastHit::Distance);
}

void OverlapSphere(Vector3 center, float radius, LayerMask layers, std::vector<Collider*>& found) {
    Overlap({.Form = Solid::Kind::Ellipsoid, .Center = center, .HalfSize = Vector3(radius)}, layers, found);
}

bool CheckBox(Vector3 center, Vector3 halfSize, LayerMask layers) {
    bool any = false;
    ForEachOverlap({.Center = center, .HalfSize = halfSize}, layers, [&](const Collider&) { any = true; });
    return any;
}

} // namespace Physics
} // namespace Engine
