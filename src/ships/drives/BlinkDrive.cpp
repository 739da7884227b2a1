/*
 * Picks a spot behind an enemy and frames the jump there: the ship's agent is held still while the
 * subclass's `Coroutine_Blink` moves the body, then set going again. The preview runs the same
 * `Coroutine_Blink` on the model, towards `PreviewExit`, and leaves the agent alone.
 */
#include "ships/drives/BlinkDrive.h"

#include "engine/scene/World.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"

namespace Quorvex {

void BlinkDrive::Fields(Base::JsonFields& fields) {
    FTLDriveComponent::Fields(fields);
    JSON_MEMBERS(fields, _DistanceFromTargetMin, _DistanceFromTargetMax);
}

FTLDriveComponent::Point BlinkDrive::GetExitPoint() const {
    constexpr float AimlessDistance = 10;
    constexpr float FullTurn = 360;
    Base::Random& random = Engine::Random();
    const auto& targets = _ownerShip->Targets;
    if (const Ship* enemy = targets.empty() ? nullptr : random.Pick(targets).Get()) {
        const Engine::Transform& place = enemy->GetTransform();
        // For an enemy 20 long and a random share of 8, the ship lands 28 behind the enemy's
        // position. It takes over the enemy's heading, and so faces its stern.
        const float gap = enemy->ShipData->ModelBounds.z + random.Range(_DistanceFromTargetMin, _DistanceFromTargetMax);
        return {place.Position() - place.Forward() * gap, place.Forward()};
    }
    // Without a target, or when the one picked no longer exists, the ship hops 10 units in a
    // random direction around the up axis and keeps its heading.
    const Engine::Transform& ship = ShipTransform();
    const Quaternion turn = Engine::AngleAxis(random.Range(0.0f, FullTurn), Engine::Axis::Up);
    return {ship.Position() + turn * ship.Forward() * AimlessDistance, ship.Forward()};
}

Engine::Routine BlinkDrive::Coroutine_Implementation() {
    _ownerShip->ShipAgent->StopMoving();
    co_await Coroutine_Blink(&ShipTransform(), _exitPoint, Showing::Jump);
    _ownerShip->ShipAgent->StartMoving();
}

Engine::Routine BlinkDrive::Coroutine_UseTest() {
    Engine::Transform* model = &_shipModel->GetTransform();
    const Point exit{PreviewExit(), model->Forward()};
    co_await Coroutine_Blink(model, exit, Showing::Preview);
    co_await Engine::PhysicsStep();
}

Engine::Routine BlinkDrive::Coroutine_Phase(float speed, std::function<void(float)> draw) {
    for (float progress = 0; progress < 1;) {
        draw(progress);
        progress += Engine::Time::PhysicsDelta * speed;
        co_await Engine::PhysicsStep();
    }
}

void BlinkDrive::Arrive(Engine::Transform& body, const Point& exit) {
    Place(body, exit.position);
    body.SetRotation(Engine::LookRotation(exit.direction));
}

} // namespace Quorvex
