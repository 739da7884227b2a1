/*
 * Takes one pooled projectile from firing to impact. SetData settles hit or miss at once, places
 * the projectile, copies its damage and calls Init, which restarts the lifetime and reports the
 * shot to ProjectileManager. OnCollisionShip and OnCollisionTarget then show the impact, deal the
 * damage, run the PostDealDamage hooks and hand the projectile back. Going back to the pool only
 * deactivates it, so what the last flight stored stays until SetData replaces it.
 */
#include "ships/projectiles/Bullet.h"

#include "data/records/ShipComponentData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/StepSmoothing.h"
#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/ShipLayers.h"
#include "ships/effects/VFXManager.h"
#include "ships/projectiles/ProjectileManager.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {
namespace {

// Used when the recipe's Lifetime is zero or negative.
constexpr float DefaultLifetime = 3;
constexpr float DefaultVisibleRange = 100;
/// Takes the place of the roll against an unhittable ship: below any evasion chance.
constexpr float HopelessRoll = -10;

} // namespace

bool RollToHit(const Ship& ship) {
    // Drawn even for an unhittable ship, so that such a ship uses up the random sequence like any
    // other. Against an evasion chance of 0.25 a roll of 0.4 hits; against 0.5 it misses.
    const float roll = Engine::Random().Value();
    return (ship.Unhittable ? HopelessRoll : roll) > ship.EvasionChance();
}

Bullet::Bullet(const ProjectileRecipe& recipe)
    : ExplosionPrefab(VFXObject::TemplateOf(recipe.Impact)),
      VFXVisibleRange(recipe.VFXVisibleRange > 0 ? recipe.VFXVisibleRange : DefaultVisibleRange), _recipe(&recipe),
      _TimeToDestroy(recipe.Lifetime > 0 ? recipe.Lifetime : DefaultLifetime) {}

void Bullet::SetData(Engine::Ref<Engine::Transform> target, Engine::Ref<Ship> targetShip, Engine::Ref<Ship> owner,
                     std::span<const DamageData> damageDatas, Vector3 hitOffset, Vector3 position, Vector3 forward) {
    TargetTransform = target;
    TargetShip = targetShip;
    Owner = owner;
    // A pool hands out projectiles that are still in the air, and one must not be seen to streak back to the muzzle.
    if (auto* smoothing = Enabled ? GetObject().Get<Engine::StepSmoothing>() : nullptr) {
        smoothing->Cut();
    }
    GetTransform().SetPositionAndRotation(position, Engine::LookRotation(forward));
    // Copies into storage that Prepare has reserved, so the caller's span need not outlast this
    // call.
    DamageDatas.assign(damageDatas.begin(), damageDatas.end());
    if (owner) {
        Ownership = Ownership::InitOwnership(Ownership.Get(), GetObject(), owner->Owner());
    }

    // Without a target ship nothing is rolled and the shot counts as a hit.
    WillHit = !targetShip || RollToHit(*targetShip);
    HitOffset = targetShip ? hitOffset : Vector3();
    // Only the first damage entry decides whether the shot is aimed at the shield. The position
    // must already be set, because AimAtShield takes its direction from it.
    if (WillHit && targetShip && target && !DamageDatas.empty() && DamageDatas.front().Type == Stats::EnergyDps) {
        AimAtShield();
    }

    // Set only now, because the smoothing check above needs to know whether the previous flight
    // was still under way.
    Enabled = true;
    GetObject().SetActive(true);
    Init();
}

void Bullet::AimAtShield() {
    const float reach = glm::length(TargetShip->ShipData->ModelBounds);
    const Vector3 point = TargetTransform->Position() + HitOffset;
    const Vector3 direction = Engine::Normalized(point - GetTransform().Position());
    // The ray starts short of the aimed point by the length of the model's bounds and ends at that
    // point. With a reach of 30 and a point 100 away, it covers the stretch from 70 to 100. If it
    // meets no shield, HitOffset stays as it was.
    const Engine::Ray ray{point - direction * reach, direction};
    if (const auto hit =
            Engine::Physics::RaycastBody(*TargetShip->Rigidbody, ray, reach, Engine::MaskOf(ShipLayers::Shields))) {
        HitOffset = TargetShip->GetTransform().InverseTransformPoint(hit->Point);
    }
}

void Bullet::Init() {
    // A projectile may be fired again in mid-flight, and routines of the old flight would
    // otherwise run on into the new one.
    StopAllRoutines();
    _timeLeft = _TimeToDestroy;
    if (ProjectileManager::Instance) {
        ProjectileManager::Instance->NotifyFired(*this);
    }
}

void Bullet::OnCollisionShip(Ship* ship) {
    if (ship == nullptr) {
        BulletHit(VisiblePosition());
    } else if (IsOwnSide(*ship)) {
        // Leaves before ReturnToPool, so a projectile that meets its own side stays in flight.
        return;
    } else {
        // If the target is gone, the point stored last is used instead.
        if (TargetTransform) {
            _predictedPoint = TargetTransform->TransformPoint(HitOffset);
        }
        BulletHit(_predictedPoint);
        ship->TakeDamage(DamageDatas, _predictedPoint, &GetTransform());
        // A fighter is gone the moment it is destroyed.
        if (ship->IsAlive()) {
            PostDealDamage(*ship);
        }
    }
    ReturnToPool();
}

void Bullet::OnCollisionTarget(Engine::Transform* target) {
    if (target != nullptr) {
        BulletHit(target->Position());
        if (auto* taker = PersonalUtility::FindComponentInHierarchyBottomUp<ITakeDamage>(target->GetObject())) {
            taker->TakeDamage(DamageDatas, _predictedPoint, &GetTransform());
            PostDealDamage(*target);
        }
    }
    ReturnToPool();
}

void Bullet::PostDealDamage(Engine::Collider& collider) {
    if (Ship* ship = collider.GetObject().GetInParents<Ship>()) {
        PostDealDamage(*ship);
    }
}

void Bullet::BulletHit(Vector3 point) {
    if (!ExplosionPrefab || !VFXManager::Instance || !IsInSight()) {
        return;
    }
    if (VFXObject* effect = VFXManager::Instance->GetVFX(ExplosionPrefab.Get())) {
        // Turned to face back along the line of flight.
        effect->GetTransform().SetPositionAndRotation(point, Engine::LookRotation(-GetTransform().Forward()));
    }
}

void Bullet::Prepare(std::size_t damageKinds) {
    DamageDatas.reserve(damageKinds);
    if (!Ownership) {
        Ownership = GetObject().GetOrAdd<Quorvex::Ownership>();
    }
}

std::vector<StatInfo> Bullet::GetStats() const {
    return {};
}

bool Bullet::IsInSight() const {
    const Battlefield* battle = Battlefield::Current();
    const std::optional<Vector3> camera = battle != nullptr ? battle->CameraPosition() : std::nullopt;
    // With no battle or no camera position the impact counts as in sight. At exactly the visible
    // range it is still shown.
    return !camera || glm::distance(*camera, GetTransform().Position()) <= VFXVisibleRange;
}

bool Bullet::IsOwnSide(const Ship& ship) const {
    // Without an Ownership no ship counts as its own side.
    return Ownership && Ownership->PlayerOwner == ship.Owner();
}

void Bullet::ReturnToPool() {
    GetObject().SetActive(false);
    Enabled = false;
}

} // namespace Quorvex
