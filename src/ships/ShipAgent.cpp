/*
 * Steers a ship by moving its transform in physics steps. `StartMoving` picks the routine: a
 * replay follows recorded positions, otherwise the ship alternates between attack runs and
 * wandering, and a second routine samples its path if it is being recorded. Each run aims at a
 * point near the target, chosen by `AimPoint`, and turns towards it at a limited rate.
 * `GetPositionInFuture` plays the same steering forward from the range, tilt and bounds state that
 * the current run has left in the fields.
 */
#include "ships/ShipAgent.h"

#include "data/GameDataManager.h"
#include "engine/scene/World.h"
#include "ships/Battlefield.h"
#include "ships/Ship.h"
#include "ships/replay/BattleReplayRecorder.h"

namespace Quorvex {
namespace {

using Engine::Time;

constexpr float RunSeconds = 3;
constexpr float ArrivalDistance = 1;
constexpr float MaxTiltDegrees = 30;
constexpr float ReturningTurnFactor = 3;
constexpr float SecondsBetweenSamples = 2;

/// Where a ship roams that is in no battle.
constexpr float RoamingSpace = 40;

Engine::Bounds Space() {
    const Battlefield* battle = Battlefield::Current();
    return battle != nullptr ? battle->Space() : Engine::Bounds::FromCenter({}, Vector3(RoamingSpace));
}

Vector3 RandomBetween(Vector3 min, Vector3 max) {
    Base::Random& random = Engine::Random();
    return Vector3{random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

} // namespace

ShipAgent::ShipAgent(Ship& owner) : ship(owner) {}

// Each entry's value is the outer edge of its band, and the entry before it gives the inner edge.
// With values 10, 25 and 40 in order, the second tactic gets 10 to 25. A tactic that is not listed
// gets the last band.
ShipAgent::RangeBand ShipAgent::BandOf(RangeTactic tactic) {
    RangeBand band;
    for (const ShipRangeTactics& entry : GameDataManager::Instance->RangeValues) {
        band = {band.Far, entry.Value};
        if (entry.RangeTactic == tactic) {
            break;
        }
    }
    return band;
}

void ShipAgent::OnPhysicsStep() {
    if (ship->ShipData) {
        // A size class below 1 counts as 1, which also keeps the divisions below from dividing by
        // zero.
        const auto size = static_cast<float>(std::max(ship->ShipData->SizeClass, 1));
        const float factor = GameDataManager::Instance->ShipSpeedFactor;
        MoveSpeedCalculated = MoveSpeed / size * factor;
        // Size weighs twice on turning: a ship of size class 2 moves at half the speed of class 1
        // but turns at a quarter of the rate.
        TurnSpeedCalculated = TurnSpeed / (size * size) * factor;
    }
}

void ShipAgent::SetInitalValues() {
    InitialMoveSpeed = MoveSpeed;
    InitialTurnSpeed = TurnSpeed;
}

// Must come before `StartMoving`, which picks its routines by the state set here, and after the
// ship has its `ShipData`.
void ShipAgent::SetupRecording() {
    movementData = AddTrack(BattleReplayRecorder::Current().md, ship->ShipData->PlayerShipID);
    BattleReplayState = Quorvex::BattleReplayState::Record;
}

void ShipAgent::SetupReplay() {
    movementData = FindTrack(BattleReplayRecorder::Current().md, ship->ShipData->PlayerShipID);
    BattleReplayState = Quorvex::BattleReplayState::Replay;
}

void ShipAgent::StartMoving() {
    if (const Battlefield* battle = Battlefield::Current(); battle != nullptr && battle->IsFlownByHand(*ship)) {
        return;
    }
    // Without this, a second start would leave two steering routines moving the same ship.
    StopAllRoutines();
    if (BattleReplayState == Quorvex::BattleReplayState::Replay) {
        StartRoutine(Coroutine_Replay());
        return;
    }
    StartRoutine(Coroutine_Steer());
    if (BattleReplayState == Quorvex::BattleReplayState::Record) {
        StartRoutine(Coroutine_Record());
    }
}

Ship* ShipAgent::FindTarget() {
    // A target that was set is kept until it is destroyed or gone, even a fighter's fighter; the
    // rule against those holds only for the search below.
    if (ship->Target && !ship->Target->IsDestroyed()) {
        return ship->Target.Get();
    }
    const Vector3 position = GetTransform().Position();
    const Vector3 facing = GetTransform().Forward();
    const bool skipFighters = ship->IsFighter();
    Ship* best = nullptr;
    float bestAngle = std::numeric_limits<float>::infinity();
    for (const auto& candidate : ship->Targets) {
        if (!candidate || (skipFighters && candidate->IsFighter())) {
            continue;
        }
        // The enemy that needs the least turning wins, whatever its distance: one 20 degrees off
        // the nose comes before a nearer one at 35. Of equal angles the first listed stays.
        const float angle = Engine::Angle(facing, candidate->GetTransform().Position() - position);
        if (angle < bestAngle) {
            bestAngle = angle;
            best = candidate.Get();
        }
    }
    ship->SetTarget(best);
    return best;
}

Vector3 ShipAgent::GetPositionInFuture(float time) const {
    // A paused game has no frame time, and a shot that stands still no time of flight.
    constexpr float ShortestStep = 0.001f;
    constexpr float LongestForecast = 60;
    const float step = Time::Delta() >= ShortestStep ? Time::Delta() : Time::PhysicsDelta;
    // Together the two limits bound the loop: with the shortest frame step it takes about 60 /
    // 0.001 = 60,000 turns.
    time = std::min(time, LongestForecast);

    const bool attacking = targetShip && !_outOfBounds;
    // The target's place is read once, so the forecast treats it as standing still.
    const Vector3 target = attacking ? targetShip->GetTransform().Position() : Vector3();
    Vector3 position = GetTransform().Position();
    Vector3 facing = GetTransform().Forward();
    for (float elapsed = 0; elapsed < time; elapsed += step) {
        facing = attacking ? Turned(facing, AimPoint(position, target) - position, step)
                           : Turned(facing, Destination - position, _turnFactor * step);
        position += facing * MoveSpeedCalculated * step;
    }
    return position;
}

void ShipAgent::CheckBounds() {
    // The result holds until the next call. `Coroutine_Steer` calls this between runs, so a ship
    // that leaves the space in an attack run finishes that run before it turns back.
    _outOfBounds = !Space().Contains(GetTransform().Position());
    _turnFactor = _outOfBounds ? ReturningTurnFactor : 1.0f;
}

Vector3 ShipAgent::AimPoint(Vector3 position, Vector3 target) const {
    // A point at `_range` from the target on the ship's own side, swung aside by the run's tilt.
    // Without tilt, a target at the origin and a range of 20, a ship at (0, 0, 50) aims at (0, 0,
    // 20); so does one at (0, 0, 10), which thereby backs away.
    return target + _randomRotation * Engine::Normalized(position - target) * _range;
}

Vector3 ShipAgent::Turned(Vector3 facing, Vector3 toAim, float seconds) const {
    // The facing moves in a straight line towards the wanted direction, so the limit is a length
    // and not an angle, and the result need not have length 1.
    return Engine::MoveTowards(facing, Engine::Normalized(toAim), TurnSpeedCalculated * seconds);
}

void ShipAgent::StepTowards(Vector3 aim, float turnFactor) {
    Engine::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 before = transform.Forward();
    Vector3 facing = Engine::Normalized(Turned(before, aim - position, turnFactor * Time::Delta()));
    // A step can cancel the facing, as one of exactly 1 from (0, 0, 1) towards (0, 0, -1) does.
    // That leaves no direction to look in, so the old one is kept.
    if (facing == Vector3()) {
        facing = before;
    }
    // The ship moves along its new facing and not straight at the aim, so it flies in curves and
    // keeps its speed even when it arrives.
    transform.SetPositionAndRotation(position + facing * MoveSpeedCalculated * Time::Delta(),
                                     Engine::LookRotation(facing));
}

Engine::Routine ShipAgent::Coroutine_Steer() {
    co_await Engine::PhysicsStep();
    targetShip = FindTarget();
    while (true) {
        if (!targetShip) {
            targetShip = FindTarget();
        }
        CheckBounds();
        if (targetShip && !_outOfBounds) {
            co_await Coroutine_AttackRun();
        } else {
            co_await Coroutine_Wander();
        }
        // This waits a physics step even when the run before it ended at once, so the endless loop
        // cannot spin without giving way.
        co_await Coroutine_BetweenRuns();
    }
}

Engine::Routine ShipAgent::Coroutine_AttackRun() {
    const Engine::Transform& transform = GetTransform();
    const RangeBand band = BandOf(ship->ShipData->MovementTactic);
    // Range and tilt are drawn once for each run and then held, while the aim itself follows the
    // target.
    _range = Engine::Random().Range(band.Near, band.Far);
    _randomRotation = Engine::FromEuler(RandomBetween(Vector3(-MaxTiltDegrees), Vector3(MaxTiltDegrees)));
    Destination = AimPoint(transform.Position(), targetShip->GetTransform().Position());

    float remaining = glm::distance(transform.Position(), Destination);
    float allowance = RunSeconds;
    while (remaining > ArrivalDistance && allowance > 0) {
        co_await Engine::PhysicsStep();
        // The target can vanish during the wait, and it is read again just below.
        if (!targetShip) {
            break;
        }
        const Vector3 aim = AimPoint(transform.Position(), targetShip->GetTransform().Position());
        remaining = glm::distance(transform.Position(), aim);
        StepTowards(aim, 1);
        allowance -= Time::Delta();
    }
}

Engine::Routine ShipAgent::Coroutine_Wander() {
    const Engine::Bounds space = Space();
    Destination = RandomBetween(space.Min, space.Max);
    // The time alone ends this: a ship that reaches the point early keeps circling for it until
    // the three seconds are over.
    for (float allowance = RunSeconds; allowance > 0; allowance -= Time::PhysicsDelta) {
        co_await Engine::PhysicsStep();
        StepTowards(Destination, _turnFactor);
    }
}

Engine::Routine ShipAgent::Coroutine_BetweenRuns() {
    Engine::RoutineHandle coasting = StartRoutine(Coroutine_Coast());
    co_await Engine::PhysicsStep();
    // Coasting has no end of its own. Left running, it would push the ship on top of the next
    // run's steering.
    coasting.Stop();
}

Engine::Routine ShipAgent::Coroutine_Coast() {
    while (true) {
        co_await Engine::PhysicsStep();
        GetTransform().Translate(GetTransform().Forward() * MoveSpeedCalculated * Time::Delta());
    }
}

Engine::Routine ShipAgent::Coroutine_Record() {
    // Needs the track from `SetupRecording`. The first sample is taken at once, then one every two
    // seconds until the battle is over.
    while (!Battlefield::HasEnded()) {
        movementData->c.push_back({GetTransform().Position(), BattleReplayRecorder::Current().GameTime});
        co_await Engine::StepSeconds(SecondsBetweenSamples);
    }
}

Engine::Routine ShipAgent::Coroutine_Replay() {
    const auto now = [] { return BattleReplayRecorder::Current().GameTime; };
    // A ship without a track is not moved at all.
    while (movementData) {
        // Replayed steering does not use the bounds, but `GetPositionInFuture` reads them.
        CheckBounds();
        const std::vector<PositionData>& samples = movementData->c;
        // Skips samples whose time has come. With samples at 0, 2 and 4 seconds and the clock at
        // 2.5, the ship next steers for the one at 4 until the clock reaches it. The index is a
        // field, so a restarted replay goes on from there.
        while (_recordedMovementIndex < samples.size() && !(samples[_recordedMovementIndex].t > now())) {
            ++_recordedMovementIndex;
        }
        if (_recordedMovementIndex >= samples.size()) {
            // After the last sample the routine ends, and the ship is steered no further.
            break;
        }
        const PositionData sample = samples[_recordedMovementIndex];
        while (now() < sample.t) {
            co_await Engine::PhysicsStep();
            StepTowards(sample.p, 1);
        }
        co_await Coroutine_BetweenRuns();
    }
}

} // namespace Quorvex
