/*
 * Waits a random reaction time, then holds one beam on the missile while the pulse burns. The
 * damage does not come from the beam loop but from a separate routine, which delivers it once
 * after a delay. When the burn ends, the beam fades to zero width before the ship's pool is
 * charged and the mount stops following.
 */
#include "ships/weapons/defence/PointDefenceBeamTurret.h"

#include "engine/scene/World.h"
#include "ships/projectiles/Missile.h"

namespace Quorvex {
namespace {

constexpr float QuickestReaction = 0.2f;
constexpr float SlowestReaction = 0.5f;

} // namespace

void PointDefenceBeamTurret::Fields(Base::JsonFields& fields) {
    MissileDefenceComponent::Fields(fields);
    _pulse.Fields(fields);
}

void PointDefenceBeamTurret::BuildParts() {
    MissileDefenceComponent::BuildParts();
    _Laser = Laser::Build(AddMuzzle(), _pulse.Look, Accent());
}

void PointDefenceBeamTurret::Disable() {
    MissileDefenceComponent::Disable();
    _Laser->SwitchOff();
}

Engine::Routine PointDefenceBeamTurret::Coroutine_Use() {
    // The busy mark is already set during this wait, so a missile offered meanwhile is not taken
    // here.
    co_await Engine::StepSeconds(Engine::Random().Range(QuickestReaction, SlowestReaction));
    co_await MissileDefenceComponent::Coroutine_Use();
}

/// The whole mount is a ball that rolls in its socket.
Engine::Routine PointDefenceBeamTurret::Coroutine_FollowTarget() {
    while (_targetMissile) {
        const Vector3 missile = _targetMissile->Body().Position();
        GetTransform().LookAt(missile);
        Aim(DirectionTo(missile));
        co_await Engine::PhysicsStep();
    }
}

Engine::Routine PointDefenceBeamTurret::Coroutine_Shoot() {
    Laser& laser = *_Laser;
    StartFollowTarget();
    _pulse.Begin(laser);
    if (_targetMissile) {
        PlayShotSound();
        // The routine gets its own reference to the missile, so the delivery still finds it if
        // _targetMissile is cleared or changed during the delay.
        StartRoutine(Coroutine_DealDamage(_targetMissile, _targetMissile->Body().Position()));
    }

    while (_pulse.IsBurning() && _targetMissile && _target && !_targetMissile->Destroyed) {
        laser.GetTransform().LookAt(_target->Position());
        laser.HitActivate();
        laser.Length = glm::distance(laser.GetTransform().Position(), _target->Position());
        _pulse.Burn(laser, Engine::Time::PhysicsDelta);
        co_await Engine::PhysicsStep();
    }

    laser.HitDeactivate();
    laser.Deactivate();
    // Reached however the burn ended, so a beam whose missile was destroyed early fades out as
    // well.
    while (laser.Width() > 0) {
        _pulse.Fade(laser, Engine::Time::PhysicsDelta);
        co_await Engine::PhysicsStep();
    }
    RemoveAmmo();
    StopFollowTarget();
}

Engine::Routine PointDefenceBeamTurret::Coroutine_DealDamage(Engine::Ref<Missile> missile, Vector3 hitPoint) {
    co_await Engine::StepSeconds(Laser::DeliveryDelay);
    if (missile) {
        missile->TakeDamage(GetDamageDatas(), hitPoint, &GetTransform());
    }
}

} // namespace Quorvex
