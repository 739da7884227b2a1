#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {

/// A missile launcher. It fires without turning, and can have three salvos in the air.
class MissileTurret : public Turret {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void OnStart() override;
    Engine::Routine Coroutine_Turn() override;
    Engine::Routine Coroutine_Shoot() override;
    float GetBulletSpeed() const override { return _pool.Speed(); }

    Magazine _pool;
};

/// A launcher that aims only at ships that still have point-defence ammunition.
class PointDefenceShredderComponent : public MissileTurret {
private:
    void FindTarget() override { FindTargetWithDefence(); }
};

} // namespace Quorvex
