#pragma once

#include "engine/physics/Collider.h"

#include <limits>
#include <optional>
#include <vector>

namespace Engine {

/// Where a ray enters a collider. Its pointer is good for this frame.
struct RaycastHit {
    /// The collider's object.
    Object& GetObject() const { return Collider->GetObject(); }
    /// The object of the collider's body (a ship, for its hull), or its own when it has none.
    Object& BodyObject() const;

    Engine::Collider* Collider = nullptr;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
};

/// Queries over the live colliders, triggers included, as they stand at the moment of the call. A ray passes out of a
/// collider that it starts in without hitting it. The lists are emptied first: keep one, and no query allocates.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = AllLayers);
/// The nearest hit on a collider at or below `root`.
std::optional<RaycastHit> RaycastTree(const Object& root, const Ray& ray, float maxDistance = Unlimited,
                                      LayerMask layers = AllLayers);
/// The nearest hit on a collider of this body. It costs the same however many others there are.
std::optional<RaycastHit> RaycastBody(const Rigidbody& body, const Ray& ray, float maxDistance = Unlimited,
                                      LayerMask layers = AllLayers);
/// Every hit, nearest first.
void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits);

/// Every collider that touches the volume, the nearest centre first.
void OverlapSphere(Vector3 center, float radius, LayerMask layers, std::vector<Collider*>& found);
/// Whether any collider touches this box along the axes.
bool CheckBox(Vector3 center, Vector3 halfSize, LayerMask layers = AllLayers);

} // namespace Physics
} // namespace Engine
