/*
 * Flies one ship by joystick: `SetData` takes it from its agent, `OnPhysicsStep` moves it, and
 * `Disable` gives it back. The heading lives in two pivots, yaw and pitch; the ship copies only
 * the pitch pivot's forward direction, while the roll goes to its model alone.
 */
#include "battle/cameras/FlightController.h"

#include "battle/cameras/CameraManager.h"
#include "battle/hud/CanvasBattleScene.h"
#include "engine/ui/Joystick.h"
#include "ships/Ship.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {
namespace {

constexpr float FullRollDegrees = -90;

} // namespace

void FlightController::SetData(Ship& ship) {
    _ship = ship;
    // The agent would otherwise steer against the player.
    ship.ShipAgent->StopMoving();
    _Ship = ship.GetTransform();
    _ShipChild = ship.ShipModel ? &ship.ShipModel->GetTransform() : nullptr;
    Enabled = true;
    if (ship.Target) {
        CameraManager::Instance->ActivateLookAt();
    } else {
        CameraManager::Instance->ActivateFlyFollow();
    }
    ship.AutoBattle = false;
    // The yaw pivot takes the level part of the heading, the pitch pivot all of it. The parent
    // goes first, as turning it later would swing the pitch pivot too.
    _XTransform->SetRotation(Engine::LookRotation(Engine::ProjectOnPlane(_Ship->Forward(), Engine::Axis::Up)));
    _YTransform->SetRotation(Engine::LookRotation(_Ship->Forward()));
}

void FlightController::Disable() {
    Enabled = false;
    // A destroyed ship is not handed back, but the screen and the camera still return.
    if (_ship && !_ship->IsDestroyed()) {
        _ship->AutoBattle = true;
        _ship->ShipAgent->StartMoving();
    }
    if (CanvasBattleScene::Instance) {
        CanvasBattleScene::Instance->FullControlDisable();
    }
    CameraManager::Instance->ActivateManualCamera();
}

void FlightController::OnPhysicsStep() {
    if (!Enabled) {
        LevelOut();
        return;
    }
    if (!_ship || _ship->IsDestroyed()) {
        Disable();
        return;
    }
    ShipAgent& agent = *_ship->ShipAgent;
    const Vector2 stick = _Joystick->Direction();
    _Ship->Translate(_Ship->Forward() * agent.MoveSpeedCalculated * Engine::Time::PhysicsDelta);
    if (stick != Vector2()) {
        _XTransform->Rotate({0, stick.x * agent.TurnSpeedCalculated, 0});
        _YTransform->Rotate({-stick.y * agent.TurnSpeedCalculated, 0, 0});
        _Ship->SetRotation(Engine::LookRotation(_YTransform->Forward()));
    }
    // Also runs with the stick at rest, which brings the model level. Half a stick to the right
    // gives -45 degrees.
    RollTowards(FullRollDegrees * stick.x);
    if (!_ship->Target || _ship->Target->IsDestroyed()) {
        _ship->Target = agent.FindTarget();
    }
}

/// Steering never rolls a model, so one that was let go in a turn would stay on its side.
void FlightController::LevelOut() {
    // `RollTowards` reads the turn speed from the ship's agent, so the ship must still be there.
    if (_ship && !_ship->IsDestroyed()) {
        RollTowards(0);
    }
}

void FlightController::RollTowards(float degrees) {
    if (_ShipChild) {
        // A share of the way that is left, so the roll slows as it nears its goal: a turn speed of
        // 5 and a step of 0.02 s cover a tenth of it.
        const float share = _ship->ShipAgent->TurnSpeedCalculated * Engine::Time::PhysicsDelta;
        _ShipChild->SetLocalRotation(
            Engine::Lerp(_ShipChild->LocalRotation(), Engine::FromEuler(0, 0, degrees), share));
    }
}

} // namespace Quorvex
