/*
 * Fires one beam for each salvo, holds it on the target while the pulse burns, then narrows it to
 * nothing. Coroutine_Shoot runs the shot, Strike aims the beam and measures its length, and
 * Coroutine_Deliver passes the hit to the subclass a moment later. BuildParts makes the laser that
 * all of this relies on, so it has to come first.
 */
#include "ships/weapons/beams/BeamTurret.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "ships/Ship.h"
#include "ships/ShipLayers.h"

namespace Quorvex {
namespace {

constexpr float Reach = 100;

} // namespace

void BeamTurret::Fields(Base::JsonFields& fields) {
    Turret::Fields(fields);
    _pulse.Fields(fields);
}

void BeamTurret::BuildParts() {
    Turret::BuildParts();
    _Laser = Laser::Build(AddMuzzle(), _pulse.Look, Accent());
}

float BeamTurret::GetBulletSpeed() const {
    return Laser::Speed;
}

void BeamTurret::Disable() {
    Turret::Disable();
    // A beam may be open at this moment; it is put out at once instead of fading.
    _Laser->SwitchOff();
}

Engine::Routine BeamTurret::Coroutine_Shoot() {
    if (!_targetShip || !_target) {
        co_return;
    }
    Laser& laser = *_Laser;
    StartFollowTarget();
    _pulse.Begin(laser);
    PlayShotSound();

    // Hit or miss and the point on the hull are settled once, so the beam stays on one spot as the
    // ship moves.
    WillHit = RollHit(*_targetShip);
    const Vector3 offset = GetVertexOffset(_targetShip.Get());
    if (!WillHit) {
        laser.GetTransform().LookAt(_target->Position() + ChooseMiss());
    } else if (const auto hitPoint = Strike(offset)) {
        // Runs beside the loop below, so the beam keeps burning during the delay. If this first
        // ray meets nothing, the shot delivers nothing, whatever later steps meet.
        StartRoutine(Coroutine_Deliver(_targetShip, *hitPoint));
    }

    while (_pulse.IsBurning() && _target && _targetShip) {
        if (!WillHit) {
            laser.HitActivate();
            laser.Length = Reach;
        } else if (const auto hitPoint = Strike(offset)) {
            // When the ray meets nothing, the beam keeps its last length.
            laser.HitActivate();
            laser.Length = glm::distance(laser.GetTransform().Position(), *hitPoint);
        }
        _pulse.Burn(laser, Engine::Time::PhysicsDelta);
        co_await Engine::PhysicsStep();
    }

    laser.HitDeactivate();
    laser.Deactivate();
    // Ends because Fade walks back to the start of the width curve, which LaserPulse::Fields
    // requires to be 0.
    while (laser.Width() > 0) {
        if (WillHit && _target) {
            laser.GetTransform().LookAt(_target->TransformPoint(offset));
        }
        _pulse.Fade(laser, Engine::Time::PhysicsDelta);
        co_await Engine::PhysicsStep();
    }
    StopFollowTarget();
}

Vector3 BeamTurret::ChooseMiss() const {
    const float side = Engine::Random().Range(0, 2) == 0 ? 1.0f : -1.0f;
    // An offset, which the caller adds to the target's position.
    return _target->Up() * side * glm::length(_targetShip->ShipData->ModelBounds);
}

std::optional<Vector3> BeamTurret::Strike(Vector3 offset) {
    Engine::Transform& beam = _Laser->GetTransform();
    const Vector3 origin = beam.Position();
    const Vector3 aimPoint = _target->TransformPoint(offset);
    beam.LookAt(aimPoint);
    const Engine::Ray ray{origin, Engine::Normalized(aimPoint - origin)};
    const auto hit = Engine::Physics::RaycastBody(*_targetShip->Rigidbody, ray, Reach,
                                                  Engine::MaskOf(ShipLayers::Ship, ShipLayers::Shields));
    return hit ? std::optional(hit->Point) : std::nullopt;
}

Engine::Routine BeamTurret::Coroutine_Deliver(Engine::Ref<Ship> ship, Vector3 hitPoint) {
    co_await Engine::StepSeconds(Laser::DeliveryDelay);
    // The ship may be gone after the delay. The hit point is still the one from the opening, even
    // if the ship has moved.
    if (ship) {
        Deliver(*ship, hitPoint);
    }
}

} // namespace Quorvex
