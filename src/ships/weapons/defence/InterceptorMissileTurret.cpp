/*
 * Launches the next interceptor only when the one before is gone or inactive, and stops once the
 * missile no longer comes.
 */
#include "ships/weapons/defence/InterceptorMissileTurret.h"

#include "ships/Ship.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {

void InterceptorMissileTurret::Fields(Base::JsonFields& fields) {
    MissileDefenceComponent::Fields(fields);
    _pool.Fields(fields);
}

void InterceptorMissileTurret::OnStart() {
    _pool.Load(*this, {.Projectiles = 3 * _BulletCount, .Impacts = 2 * _BulletCount, .DamageKinds = DamageRoom()},
               _initialized);
}

Engine::Routine InterceptorMissileTurret::Coroutine_Shoot() {
    if (!_pool.IsLoaded()) {
        co_return;
    }
    const Vector3 direction = DirectionTo(_target->Position());
    const std::vector<DamageData>& damage = GetDamageDatas();
    while (IsMissileComing()) {
        const Engine::Ref<Bullet> interceptor = _pool.Next();
        interceptor->SetData(_target, nullptr, _ownerShip, damage, {}, GetTransform().Position(), direction);
        PlayShotSound();
        // The wait comes before the test, so a launch is followed by at least one physics step and
        // the outer loop cannot spin without yielding.
        do {
            co_await Engine::PhysicsStep();
        } while (interceptor && interceptor->GetObject().IsActive());
    }
    // One charge for the whole engagement, however many interceptors it took.
    RemoveAmmo();
}

} // namespace Quorvex
