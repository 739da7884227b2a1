/*
 * Launches a salvo without turning first, as Coroutine_Turn only lets one physics step pass. The
 * missiles share one hull offset, but the direction is taken anew for each.
 */
#include "ships/weapons/guns/MissileTurret.h"

#include "ships/Ship.h"

namespace Quorvex {

void MissileTurret::Fields(Base::JsonFields& fields) {
    Turret::Fields(fields);
    _pool.Fields(fields);
}

void MissileTurret::OnStart() {
    _pool.Load(*this, {.Projectiles = 3 * _BulletCount, .Impacts = 2 * _BulletCount, .DamageKinds = DamageRoom()},
               _initialized);
}

Engine::Routine MissileTurret::Coroutine_Turn() {
    co_await Engine::PhysicsStep();
}

Engine::Routine MissileTurret::Coroutine_Shoot() {
    co_await Engine::PhysicsStep();
    if (!_pool.IsLoaded()) {
        co_return;
    }
    const Vector3 offset = GetVertexOffset(_targetShip.Get());
    const std::vector<DamageData>& damage = GetDamageDatas();
    // Both references are tested again after each delay: the ship may be gone before the last
    // missile leaves, and its transform is read below.
    for (int shot = 0; shot < _BulletCount && _target && _targetShip; ++shot) {
        _pool.Next().SetData(_target, _targetShip, _ownerShip, damage, offset, GetTransform().Position(),
                             DirectionTo(_targetShip->GetTransform().Position()));
        co_await Engine::StepSeconds(_DelayBetweenBullets);
    }
}

} // namespace Quorvex
