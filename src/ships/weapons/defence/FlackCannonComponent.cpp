/*
 * Fires one salvo at a missile in a single direction, taken before the first shell.
 */
#include "ships/weapons/defence/FlackCannonComponent.h"

#include "ships/Ship.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {

Engine::Routine FlackCannonComponent::Coroutine_Shoot() {
    if (!_pool.IsLoaded()) {
        co_return;
    }
    StartFollowTarget();
    const Vector3 direction = DirectionTo(_target->Position());
    const std::vector<DamageData>& damage = GetDamageDatas();
    // The target is tested again after each delay; if it is gone by then, the rest of the salvo is
    // dropped.
    for (int shot = 0; shot < _BulletCount && _target; ++shot) {
        _pool.Next().SetData(_target, nullptr, _ownerShip, damage, {}, GetTransform().Position(), direction);
        PlayShotSound();
        co_await Engine::StepSeconds(_DelayBetweenBullets);
    }
    RemoveAmmo();
    StopFollowTarget();
}

} // namespace Quorvex
