#pragma once

#include "data/records/Enums.h"
#include "engine/scene/Component.h"
#include "ships/replay/Tracks.h"

namespace Quorvex {

class Ship;

/// Flies a ship. It makes one attack run after another, each towards a point at a distance from the target that suits
/// the ship's tactic, and wanders when it has no target or has left the battle space. In a replay it follows the
/// recorded path instead.
class ShipAgent : public Engine::Component {
public:
    /// The distances from the target between which a tactic fights.
    struct RangeBand {
        float Near = 0;
        float Far = 0;
    };

    explicit ShipAgent(Ship& owner);

    static RangeBand BandOf(RangeTactic tactic);

    /// Does nothing while the player flies this ship.
    void StartMoving();
    void StopMoving() { StopAllRoutines(); }
    /// The ship's live target; else the enemy nearest to its bow, which becomes its target. May be null.
    Ship* FindTarget();
    /// Where the ship will be after `time` seconds, if its target stays where it is.
    Vector3 GetPositionInFuture(float time) const;

    void SetupRecording();
    void SetupReplay();
    void SetInitalValues();

    Engine::Ref<Ship> ship;
    Engine::Ref<Ship> targetShip;
    /// The sums of the engines' speeds.
    float MoveSpeed = 0;
    float TurnSpeed = 0;
    /// What drives return to after a boost.
    float InitialMoveSpeed = 0;
    float InitialTurnSpeed = 0;
    /// With the ship's size taken into account: units, and about radians, a second.
    float MoveSpeedCalculated = 0;
    float TurnSpeedCalculated = 0;
    /// Where the present run was headed when it began.
    Vector3 Destination;
    std::shared_ptr<ShipMovementData> movementData;
    Quorvex::BattleReplayState BattleReplayState = Quorvex::BattleReplayState::None;

private:
    void OnPhysicsStep() override;

    void CheckBounds();
    /// The point of the present attack run, for a ship at `position`.
    Vector3 AimPoint(Vector3 position, Vector3 target) const;
    Vector3 Turned(Vector3 facing, Vector3 toAim, float seconds) const;
    void StepTowards(Vector3 aim, float turnFactor);

    Engine::Routine Coroutine_Steer();
    Engine::Routine Coroutine_AttackRun();
    Engine::Routine Coroutine_Wander();
    /// The step between two runs, in which the ship holds its course.
    Engine::Routine Coroutine_BetweenRuns();
    Engine::Routine Coroutine_Coast();
    Engine::Routine Coroutine_Record();
    Engine::Routine Coroutine_Replay();

    Quaternion _randomRotation;
    float _range = 0;
    float _turnFactor = 1;
    bool _outOfBounds = false;
    std::size_t _recordedMovementIndex = 0;
};

} // namespace Quorvex
