/*
 * Flies the ship ahead into a flash, and after a pause out of a second one. `Coroutine_Jump` does
 * this to the ship itself and `Coroutine_UseTest` to its model alone, both through
 * `Coroutine_Vanish` and `Coroutine_Reappear`. Each has to read the scale first, because vanishing
 * overwrites it and reappearing sets it from the argument.
 */
#include "ships/drives/WarpDriveComponent.h"

#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void WarpDriveComponent::Fields(Base::JsonFields& fields) {
    FlightDriveComponent::Fields(fields);
    JSON_MEMBERS(fields, _SpeedCurveExit, _DistanceFactor, _ExitDistanceFactor, _FlashEffect, _FlashEffectExit,
                 _WarpSFX);
    RequirePositiveCurve(fields, "_SpeedCurveExit", _SpeedCurveExit);
}

Engine::Routine WarpDriveComponent::Coroutine_Jump() {
    Engine::Transform* ship = &ShipTransform();
    _ownerShip->ShipAgent->StopMoving();
    co_await Engine::StepSeconds(_DelayTime);

    const Vector3 scale = ship->LocalScale();
    _ownerShip->PlayOneShotAudio(_WarpSFX, 1);
    co_await Coroutine_Vanish(ship);
    HideShip();
    co_await Engine::StepSeconds(_DelayToExit);

    ShowShip();
    const Vector3 exit = _exitPoint.position;
    // Starts short of the exit, so that the last flight ends on it. A ship 10 long with an
    // `_ExitDistanceFactor` of 5 comes out 15 before it.
    Place(*ship, exit - ExitRun(*ship));
    _ownerShip->PlayOneShotAudio(_WarpSFX, 1);
    co_await Coroutine_Reappear(ship, exit, scale);
    _ownerShip->ShipAgent->StartMoving();
}

Engine::Routine WarpDriveComponent::Coroutine_UseTest() {
    Engine::Transform* model = &_shipModel->GetTransform();
    const Vector3 exit = PreviewExit();
    const Vector3 scale = model->LocalScale();
    co_await Engine::StepSeconds(_DelayTime);
    co_await Coroutine_Vanish(model);
    co_await Engine::StepSeconds(_DelayToExit);
    Place(*model, exit);
    // Here the flash is at the exit and the model runs on past it, while a jump ends at its exit.
    co_await Coroutine_Reappear(model, exit + ExitRun(*model), scale);
}

Engine::Routine WarpDriveComponent::Coroutine_Vanish(Engine::Transform* body) {
    const float length = ShipBounds().z;
    co_await Coroutine_Fly(body, body->Position() + body->Forward() * (length + _DistanceFactor), _Speed, &_SpeedCurve);
    _FlashEffect.Spawn(body->Position(), body->Rotation(), length);
    body->SetLocalScale(VanishedScale);
}

Engine::Routine WarpDriveComponent::Coroutine_Reappear(Engine::Transform* body, Vector3 to, Vector3 scale) {
    // The flash marks where the flight begins, so it is spawned before the body moves.
    _FlashEffectExit.Spawn(body->Position(), body->Rotation(), ShipBounds().z);
    body->SetLocalScale(scale);
    co_await Coroutine_Fly(body, to, _Speed, &_SpeedCurveExit);
}

Vector3 WarpDriveComponent::ExitRun(const Engine::Transform& body) const {
    return body.Forward() * (ShipBounds().z + _ExitDistanceFactor);
}

} // namespace Quorvex
