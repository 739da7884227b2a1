/*
 * Bursts on reaching its target, searches _Radius for colliders that belong to missiles and
 * damages the first missile found, then ends its flight whether or not there was one.
 */
#include "ships/projectiles/FlackBullet.h"

#include "core/framework/PersonalUtility.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scratch.h"
#include "ships/ShipLayers.h"
#include "ships/projectiles/Missile.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {

FlackBullet::FlackBullet(const ProjectileRecipe& recipe) : Bullet(recipe), _Radius(recipe.Radius) {}

void FlackBullet::OnCollisionTarget(Engine::Transform* target) {
    // In a long frame its last step carries it well past the missile, and out of its own radius.
    if (target != nullptr) {
        GetTransform().SetPosition(target->Position());
    }
    const Vector3 position = GetTransform().Position();
    BulletHit(position);

    Engine::Scratch<Engine::Collider*> overlapping;
    Engine::Physics::OverlapSphere(position, _Radius, Engine::MaskOf(ShipLayers::Ship), *overlapping);
    for (const Engine::Collider* collider : *overlapping) {
        // The collider sits on the missile's body child, so the search climbs to the object that
        // holds the Missile.
        if (auto* missile = PersonalUtility::FindComponentInHierarchyBottomUp<Missile>(collider->GetObject())) {
            OnHit(*missile);
            break;
        }
    }
    // This override does not call Bullet::OnCollisionTarget, so it has to end the flight itself.
    ReturnToPool();
}

void FlackBullet::OnHit(ITakeDamage& taker) {
    taker.TakeDamage(DamageDatas, _predictedPoint, &GetTransform());
}

} // namespace Quorvex
