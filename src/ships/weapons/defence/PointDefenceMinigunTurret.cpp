/*
 * Aims each bullet afresh at the point where it should meet the moving missile, and charges the
 * ship's pool once, when the firing ends.
 */
#include "ships/weapons/defence/PointDefenceMinigunTurret.h"

#include "core/framework/PersonalUtility.h"
#include "ships/Ship.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {

Engine::Routine PointDefenceMinigunTurret::Coroutine_Shoot() {
    if (!_pool.IsLoaded()) {
        co_return;
    }
    StartFollowTarget();
    const std::vector<DamageData>& damage = GetDamageDatas();
    // The count may fall below zero: with a _BulletCount of 10 and a missile that keeps coming for
    // 14 shots, it ends at -4. A lost target stops the firing at once.
    for (int shotsLeft = _BulletCount; _target && (IsMissileComing() || shotsLeft > 0); --shotsLeft) {
        const Vector3 position = GetTransform().Position();
        const Vector3 aimPoint = PersonalUtility::PredictiveGunnaryFunc(
            GetBulletSpeed(), _targetMissile->GetMoveSpeed(), _target->Position(), _target->Forward(), position);
        _pool.Next().SetData(_target, nullptr, _ownerShip, damage, {}, position, DirectionTo(aimPoint));
        PlayShotSound();
        co_await Engine::StepSeconds(_DelayBetweenBullets);
    }
    RemoveAmmo();
    StopFollowTarget();
}

} // namespace Quorvex
