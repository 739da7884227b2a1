/*
 * Picks the ship that a weapon shoots at and keeps its head and barrel pointed there. FindTarget
 * and FindTargetWithDefence both end in SetTarget, which fills the two references that the
 * coroutines read. Coroutine_Turn swings the barrel onto the target and Coroutine_FollowTarget
 * holds it there, step by step; both move the model through Aim. A target has to be set before
 * either starts, since without one they leave the aim as it is.
 */
#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/ShipAgent.h"
#include "ships/models/ShipModel.h"
#include "ships/weapons/Turret.h"

namespace Quorvex {
namespace {

/// How often a weapon shoots at its ship's own target, wherever that is.
constexpr float ShipTargetChance = 0.5f;
/// A whole turn takes 1 / this seconds.
constexpr float TurnRate = 10;

} // namespace

// Null clears both references, so they are set from the same ship or emptied together.
void Turret::SetTarget(Ship* ship) {
    _targetShip = ship;
    _target = ship != nullptr ? &ship->GetTransform() : nullptr;
}

/// Within range; the first of equally near ones.
template <class Accepts>
Ship* Turret::NearestEnemy(Accepts accepts) const {
    const Battlefield* battle = Battlefield::Current();
    if (battle == nullptr) {
        return nullptr;
    }
    const Vector3 position = GetTransform().Position();
    const auto& side = _ownerShip->Owner();
    const float range = Data->GetStat(Stats::Range);
    // Squared lengths are compared throughout, which spares a root for each ship. With a range of
    // 30 the limit starts at 900; a ship 20 away lowers it to 400, and one 25 away (625) then
    // fails. A ship exactly at the range is out.
    float nearest = range * range;
    Ship* best = nullptr;
    for (const ShipRoster::Entry& entry : battle->AllShips) {
        if (entry.IsDestroyed || entry.Owner == side) {
            continue;
        }
        const float distance = Engine::SquaredLength(entry.Ship->GetTransform().Position() - position);
        if (distance < nearest && accepts(*entry.Ship)) {
            nearest = distance;
            best = entry.Ship.Get();
        }
    }
    return best;
}

void Turret::FindTarget() {
    Ship* chosen = _ownerShip->Target.Get();
    if (Engine::Random().Value() < ShipTargetChance && chosen != nullptr && !chosen->IsDestroyed()) {
        SetTarget(chosen);
        return;
    }
    // A fighter's weapon passes over other fighters here, though the ship's own target above is
    // taken even if it is one. If nobody fits, the target is cleared.
    const bool onFighter = _ownerShip->IsFighter();
    SetTarget(NearestEnemy([onFighter](const Ship& ship) { return !onFighter || !ship.IsFighter(); }));
}

void Turret::FindTargetWithDefence() {
    // Needs at least one damage entry.
    const auto hasDefence = [kind = _DamageDatas.front().Type](const Ship& ship) {
        return ship.GetCurrentDefence(kind) > 0;
    };
    Ship* chosen = _ownerShip->Target.Get();
    // No chance is involved, unlike in FindTarget: the ship's own target wins for as long as it
    // has this defence left.
    SetTarget(chosen != nullptr && !chosen->IsDestroyed() && hasDefence(*chosen) ? chosen : NearestEnemy(hasDefence));
}

Vector3 Turret::GetVertexOffset(const Ship* ship) {
    return ship != nullptr && ship->ShipModel ? ship->ShipModel->RandomHitPoint() : Vector3();
}

Vector3 Turret::DirectionTo(Vector3 point) const {
    return Engine::Normalized(point - GetTransform().Position());
}

void Turret::Aim(Vector3 direction) {
    // Zero comes from a weapon that stands on its target, or from a turn that never had one. It
    // gives no angle, so the pose stays.
    if (direction == Vector3()) {
        return;
    }
    const Vector3 local = GetTransform().InverseTransformDirection(direction);
    if (_TurrenTransform) {
        _TurrenTransform->SetLocalRotation(glm::angleAxis(std::atan2(local.x, local.z), Engine::Axis::Up));
    }
    if (_BarrelTransform) {
        // A positive turn about the right axis lowers the barrel, hence the minus: a local y of
        // 0.5 gives -30 degrees, which raises it by 30. Rounding can push y just past 1, where the
        // arcsine is not a number, hence the clamp.
        _BarrelTransform->SetLocalRotation(
            glm::angleAxis(-std::asin(std::clamp(local.y, -1.0f, 1.0f)), Engine::Axis::Right));
    }
}

Engine::Routine Turret::Coroutine_Turn() {
    if (!_TurrenTransform && !_BarrelTransform) {
        co_return;
    }
    Vector3 direction;
    // The factor is a share of the angle still left, measured anew in each step. With steps of
    // 0.02 s it goes 0, 0.2, 0.4 and so on, leaving 100%, 80%, then 48% of the angle to a target
    // at rest.
    for (float factor = 0; factor <= 1 && _target; factor += Engine::Time::PhysicsDelta * TurnRate) {
        direction = DirectionTo(_target->Position());
        const Vector3 present = (_BarrelTransform ? _BarrelTransform : _TurrenTransform)->Forward();
        Aim(Engine::RotateTowards(present, direction, Engine::Angle(present, direction) * factor));
        co_await Engine::PhysicsStep();
    }
    // Closes whatever angle the loop left, using the last direction seen if the target has
    // vanished.
    Aim(direction);
}

void Turret::StartFollowTarget() {
    // Two followers would both drive the same transforms.
    StopFollowTarget();
    _followCoroutine = StartRoutine(Coroutine_FollowTarget());
}

void Turret::StopFollowTarget() {
    _followCoroutine.Stop();
}

Engine::Routine Turret::Coroutine_FollowTarget() {
    if ((!_TurrenTransform && !_BarrelTransform) || !_target) {
        co_return;
    }
    // Worked out once for each follow; only the target's position and heading are read again in
    // each step.
    const float lead = LeadDistance();
    while (_target) {
        Aim(DirectionTo(_target->Position() + _target->Forward() * lead));
        co_await Engine::PhysicsStep();
    }
}

/// How far the target will have come by the time a shot arrives.
float Turret::LeadDistance() const {
    if (!_targetShip) {
        return 0;
    }
    const Vector3 position = _targetShip->GetTransform().Position();
    // A target 300 away and a speed of 100 give 3 seconds. The speed must not be 0.
    const float flightTime = glm::distance(position, GetTransform().Position()) / GetBulletSpeed();
    return glm::distance(_targetShip->ShipAgent->GetPositionInFuture(flightTime), position);
}

} // namespace Quorvex
