/*
 * Raises the ship's speeds for a while in battle, and flies it in a straight line when it enters.
 * In a boost the agent goes on steering, so `_exitPoint` is not read there; the entry flight moves
 * the ship itself to that point. `StartEffects` and `StopEffects` frame both, and the subclass
 * decides what they show.
 */
#include "ships/drives/SpeedBoostDrive.h"

#include "engine/effects/ParticleSystem.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipDriveEffects.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void SpeedBoostDrive::Fields(Base::JsonFields& fields) {
    FTLDriveComponent::Fields(fields);
    JSON_MEMBERS(fields, _JumpSpeed, _Speed, _TurnSpeed, _Duration, _FissionFlashEffect, _DelayTime, _SpeedCurve, _Sfx);
    RequirePositive(fields, "_JumpSpeed", _JumpSpeed);
    RequirePositive(fields, "_Speed", _Speed);
    RequirePositiveCurve(fields, "_SpeedCurve", _SpeedCurve);
}

void SpeedBoostDrive::BuildParts() {
    FTLDriveComponent::BuildParts();
    _flash = _FissionFlashEffect.AddTo(GetObject(), false);
}

FTLDriveComponent::Point SpeedBoostDrive::GetExitPoint() const {
    const Engine::Transform& ship = ShipTransform();
    return {ship.Position() + ship.Forward() * _Range, ship.Forward()};
}

void SpeedBoostDrive::PlayFlash() {
    // Attached here and not in `BuildParts`, which runs before `AssignShip` has set `_shipModel`.
    // The flash must also be made active, as a subclass may have switched it off after an earlier
    // burn.
    _flash->GetObject().SetParent(&_shipModel->ShipDriveEffects->FTLDrivePoint->GetObject(), Engine::Keep::Local);
    _flash->GetObject().SetActive(true);
    _flash->Play();
}

Engine::Routine SpeedBoostDrive::Coroutine_Implementation() {
    StartEffects(Flight::Boost);
    _ownerShip->PlayOneShotAudio(_Sfx, 1);
    co_await Engine::StepSeconds(_DelayTime);
    EaseOff(0);
    co_await Engine::StepSeconds(_Duration);
    // The boost fades over one second. With a `_Speed` of 3 and an initial speed of 10, the ship
    // has 30 during `_Duration` and 20 half way through the fade; the lines after the loop restore
    // exactly 10.
    for (float progress = 0; progress < 1;) {
        EaseOff(progress);
        progress += Engine::Time::PhysicsDelta;
        co_await Engine::PhysicsStep();
    }
    ShipAgent& agent = *_ownerShip->ShipAgent;
    agent.MoveSpeed = agent.InitialMoveSpeed;
    agent.TurnSpeed = agent.InitialTurnSpeed;
    StopEffects();
}

void SpeedBoostDrive::EaseOff(float progress) {
    ShipAgent& agent = *_ownerShip->ShipAgent;
    agent.MoveSpeed = Engine::Lerp(agent.InitialMoveSpeed * _Speed, agent.InitialMoveSpeed, progress);
    agent.TurnSpeed = Engine::Lerp(agent.InitialTurnSpeed * _TurnSpeed, agent.InitialTurnSpeed, progress);
}

Engine::Routine SpeedBoostDrive::Coroutine_Jump() {
    StartEffects(Flight::Entry);
    co_await Engine::StepSeconds(_DelayTime);
    OnEntryFlight();
    co_await Coroutine_Fly(&ShipTransform(), _exitPoint.position, _JumpSpeed, &_SpeedCurve);
    // `Coroutine_Fly` leaves the ship just short, so it is set on the exact point.
    ShipTransform().SetPosition(_exitPoint.position);
    StopEffects();
}

} // namespace Quorvex
