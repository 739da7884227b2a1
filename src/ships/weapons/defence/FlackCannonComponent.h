#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {

/// Point defence that sends one whole salvo of bursting shells at a missile.
class FlackCannonComponent : public MissileDefenceComponent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void OnStart() override;
    Engine::Routine Coroutine_Shoot() override;
    float GetBulletSpeed() const override { return _pool.Speed(); }

    Magazine _pool;
};

} // namespace Quorvex
