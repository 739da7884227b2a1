#pragma once

#include "ships/projectiles/Magazine.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {

/// Point defence that sends one interceptor after another, for as long as the missile is still coming.
class InterceptorMissileTurret : public MissileDefenceComponent {
public:
    void Fields(Base::JsonFields& fields) override;

private:
    void OnStart() override;
    Engine::Routine Coroutine_Shoot() override;

    Magazine _pool;
};

} // namespace Quorvex
