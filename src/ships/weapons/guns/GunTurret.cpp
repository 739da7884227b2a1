/*
 * Fires a salvo from the magazine at one hull point, picked before the first shell.
 * Coroutine_Shoot turns down a destroyed ship, but Coroutine_Salvo does not test for it, so a
 * subclass that calls it directly can still fire.
 */
#include "ships/weapons/guns/GunTurret.h"

#include "ships/Ship.h"

namespace Quorvex {

void GunTurret::Fields(Base::JsonFields& fields) {
    Turret::Fields(fields);
    _pool.Fields(fields);
}

Engine::Routine GunTurret::Coroutine_Shoot() {
    if (_targetShip && !_targetShip->IsDestroyed()) {
        co_await Coroutine_Salvo(0);
    }
}

Engine::Routine GunTurret::Coroutine_Salvo(float chargeTime) {
    if (!_pool.IsLoaded() || !_target) {
        co_return;
    }
    StartFollowTarget();
    const Vector3 offset = GetVertexOffset(_targetShip.Get());
    // Later shells are given this same direction, even though the weapon goes on turning after its
    // target.
    const Vector3 direction = DirectionTo(_target->Position() + offset);
    const std::vector<DamageData>& damage = GetDamageDatas();
    for (int shot = 0; shot < _BulletCount && _target; ++shot) {
        if (chargeTime > 0) {
            co_await Engine::StepSeconds(chargeTime);
        }
        // The target may have gone during the charge, so it is tested again.
        if (_target) {
            _pool.Next().SetData(_target, _targetShip, _ownerShip, damage, offset, GetTransform().Position(),
                                 direction);
            PlayShotSound();
            co_await Engine::StepSeconds(_DelayBetweenBullets);
        }
    }
    StopFollowTarget();
}

void MinigunTurret::OnStart() {
    _pool.Load(*this, {.Projectiles = _BulletCount, .Impacts = _BulletCount, .DamageKinds = DamageRoom()},
               _initialized);
}

} // namespace Quorvex
