#pragma once

#include "data/records/DamageData.h"
#include "engine/scene/Template.h"

#include <span>

namespace Engine {
class Collider;
}

namespace Quorvex {

class Ownership;
class Ship;
class VFXObject;
struct ProjectileRecipe;
struct StatInfo;

/// A pooled shell or bolt. It learns whether it will hit when it is fired; `ProjectileManager` then moves it, counts
/// its lifetime down and tells it when it has arrived. It is never destroyed, only deactivated.
class Bullet : public Engine::Component {
public:
    /// The recipe lasts for the run.
    explicit Bullet(const ProjectileRecipe& recipe);

    /// Fires it. `hitOffset` is in the target's frame; without a `targetShip` it cannot miss.
    virtual void SetData(Engine::Ref<Engine::Transform> target, Engine::Ref<Ship> targetShip, Engine::Ref<Ship> owner,
                         std::span<const DamageData> damageDatas, Vector3 hitOffset, Vector3 position, Vector3 forward);
    /// It has reached a target that is no ship.
    virtual void OnCollisionTarget(Engine::Transform* target);
    /// It has reached a ship or, with null, ends where it is.
    virtual void OnCollisionShip(Ship* ship);
    /// Leaves what a hit leaves on the ship that the collider is a part of, if any.
    virtual void PostDealDamage(Engine::Collider& collider);
    virtual std::vector<StatInfo> GetStats() const;
    /// Readies a pooled copy, before the battle, for flights that carry `damageKinds` damage entries, so that firing it
    /// needs no new memory.
    virtual void Prepare(std::size_t damageKinds);

    float GetMoveSpeed() const { return _MoveSpeed; }
    void SetMoveSpeed(float speed) { _MoveSpeed = speed; }

    // What a flight reads in every frame comes first, so that it lies in as few cache lines as can be.
    Engine::Ref<Engine::Transform> TargetTransform;
    Engine::Ref<Ship> TargetShip;
    Vector3 HitOffset;
    /// Cleared in flight, it flies straight on until its lifetime ends.
    bool WillHit = false;
    /// In flight.
    bool Enabled = false;

private:
    float _MoveSpeed = 0;
    float _timeLeft = 0;

public:
    Engine::Ref<Ship> Owner;
    Engine::Ref<Quorvex::Ownership> Ownership;
    std::vector<DamageData> DamageDatas;
    /// The impact effect, if it has one.
    Engine::Ref<VFXObject> ExplosionPrefab;
    /// The impact is not shown farther from the main camera than this.
    float VFXVisibleRange;

protected:
    /// Begins a flight.
    virtual void Init();
    /// Shows the impact.
    virtual void BulletHit(Vector3 point);
    virtual void PostDealDamage(Engine::Transform& /*target*/) {}
    virtual void PostDealDamage(Ship& /*ship*/) {}
    /// Where it is seen.
    virtual Vector3 VisiblePosition() const { return GetTransform().Position(); }
    /// After each step of its flight, once every projectile has moved and landed.
    virtual void OnFlown() {}

    const ProjectileRecipe& Recipe() const { return *_recipe; }
    bool IsInSight() const;
    bool IsOwnSide(const Ship& ship) const;
    void ReturnToPool();

    /// Where its damage is applied.
    Vector3 _predictedPoint;

private:
    friend class ProjectileManager;

    void AimAtShield();

    const ProjectileRecipe* _recipe;
    float _TimeToDestroy;
    /// Its place in the `ProjectileManager`, once registered.
    std::optional<std::size_t> _moverIndex;
};

using ProjectileTemplate = Engine::Template<Bullet>;

/// Draws whether a shot fired now will hit the ship.
bool RollToHit(const Ship& ship);

} // namespace Quorvex
