#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {

/// What cannons and miniguns share: a salvo of pooled shells, all aimed at one point of the target's hull.
class GunTurret : public Turret {
public:
    void Fields(Base::JsonFields& fields) override;

protected:
    Engine::Routine Coroutine_Shoot() override;
    float GetBulletSpeed() const override { return _pool.Speed(); }
    /// Fires the shells, each after `chargeTime` seconds, while the weapon follows its target.
    Engine::Routine Coroutine_Salvo(float chargeTime);

    Magazine _pool;
};

/// A rapid gun, which has only one salvo in the air.
class MinigunTurret : public GunTurret {
private:
    void OnStart() override;
};

} // namespace Quorvex
