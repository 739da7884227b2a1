/*
 * Flies as a missile until its time to burst, then fires a ring of sub-missiles from its own
 * magazine and ends itself. Each Init starts a routine that waits for that time and then for
 * _initialized, the flag that CreatePool passes to the magazine. If the target belongs to no ship
 * or the magazine is not loaded, the missile ends without firing any.
 */
#include "ships/projectiles/BurstMissile.h"

#include "engine/scene/World.h"
#include "ships/Field.h"
#include "ships/Ship.h"
#include "ships/projectiles/ProjectileRecipe.h"

namespace Quorvex {
namespace {

/// The angle between the ring and the missile's own course.
constexpr float SpreadDegrees = 25;
constexpr float SpeedVariation = 1;

} // namespace

BurstMissile::BurstMissile(const ProjectileRecipe& recipe)
    : Missile(recipe), _TimeToBurst(recipe.TimeToBurst), _BurstCount(recipe.BurstCount), _pool(recipe.SubMissile) {}

void BurstMissile::CreatePool(std::size_t damageKinds) {
    _subMissileDamage.reserve(damageKinds);
    _pool.Load(*this, {.Projectiles = _BurstCount, .Impacts = _BurstCount, .DamageKinds = damageKinds}, _initialized);
}

void BurstMissile::Init() {
    Missile::Init();
    // Comes after the base call, since Bullet::Init stops all routines and would end this one if
    // it ran later.
    StartRoutine(Coroutine_Burst());
}

Engine::Routine BurstMissile::Coroutine_Burst() {
    co_await Engine::StepSeconds(_TimeToBurst);
    while (!_initialized) {
        co_await Engine::PhysicsStep();
    }
    Burst();
}

void BurstMissile::Burst() {
    const Ship* ship = TargetTransform ? TargetTransform->GetObject().GetInParents<Ship>() : nullptr;
    if (ship != nullptr && _pool.IsLoaded()) {
        const auto count = static_cast<float>(_BurstCount);
        // The shares are worked out on a copy, which leaves the missile's own damage whole. Damage
        // of 90 split six ways gives 15 each, at steps of 60 degrees.
        _subMissileDamage.assign(DamageDatas.begin(), DamageDatas.end());
        for (DamageData& damage : _subMissileDamage) {
            damage.BulletDamage /= count;
        }
        for (int i = 0; i < _BurstCount; ++i) {
            FireSubMissile(*ship, static_cast<float>(i) * 360 / count);
        }
    }
    OnCollisionShip(nullptr);
}

void BurstMissile::FireSubMissile(const Ship& ship, float degrees) {
    Base::Random& random = Engine::Random();
    Bullet& missile = _pool.Next();
    missile.SetMoveSpeed(GetMoveSpeed() + random.Range(-SpeedVariation, SpeedVariation));
    // The ship that fired may be gone by now; the side stays known.
    missile.Ownership = Ownership::InitOwnership(missile.Ownership.Get(), missile.GetObject(), Ownership->PlayerOwner);

    Engine::Transform& target = ship.Fields.empty() ? ship.GetTransform() : random.Pick(ship.Fields)->GetTransform();
    // The tilt applies first and the turn about the nose second. The other way round, the turn
    // would leave the forward axis unchanged and every sub-missile would take the same heading.
    const Quaternion heading = GetTransform().Rotation() * Engine::AngleAxis(degrees, Engine::Axis::Forward) *
                               Engine::AngleAxis(SpreadDegrees, Engine::Axis::Right);
    missile.SetData(target, TargetShip, Owner, _subMissileDamage, {}, Body().Position(),
                    heading * Engine::Axis::Forward);
}

} // namespace Quorvex
