#pragma once

#include "ships/weapons/beams/Laser.h"
#include "ships/weapons/defence/MissileDefenceComponent.h"

namespace Quorvex {

/// Point defence that takes a moment to aim, then burns a missile with one short beam.
class PointDefenceBeamTurret : public MissileDefenceComponent {
public:
    void Fields(Base::JsonFields& fields) override;
    void BuildParts() override;
    void Disable() override;

private:
    void OnStart() override { _initialized = true; }
    Engine::Routine Coroutine_Use() override;
    Engine::Routine Coroutine_Shoot() override;
    Engine::Routine Coroutine_FollowTarget() override;
    float GetBulletSpeed() const override { return Laser::Speed; }
    int ShotsPerSalvo() const override { return 1; }

    Engine::Routine Coroutine_DealDamage(Engine::Ref<Missile> missile, Vector3 hitPoint);

    Engine::Ref<Laser> _Laser;
    LaserPulse _pulse;
};

} // namespace Quorvex
