#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {

/// Point defence that shoots bullets from a magazine of one salvo.
class GunDefence : public MissileDefenceComponent {
public:
    void Fields(Base::JsonFields& fields) override;

protected:
    void OnStart() override;
    float GetBulletSpeed() const override { return _pool.Speed(); }

    Magazine _pool;
};

} // namespace Quorvex
