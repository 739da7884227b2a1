#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {

/// Point defence that fires at least one salvo of bullets, and keeps firing while the missile is still coming.
class PointDefenceMinigunTurret : public MissileDefenceComponent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void OnStart() override;
    Engine::Routine Coroutine_Shoot() override;
    float GetBulletSpeed() const override { return _pool.Speed(); }

    Magazine _pool;
};

} // namespace Quorvex
