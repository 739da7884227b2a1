#pragma once

#include "engine/scene/Component.h"

#include <limits>

namespace Quorvex::Pathfinding3D {

class Point;

enum class AStarAgentStatus { Invalid = 0, InProgress = 1, Finished = 2, RePath = 3 };

/// What one search knows of one grid point.
struct PointData {
    float GScore = std::numeric_limits<float>::infinity();
    float FScore = std::numeric_limits<float>::infinity();
    Vector3Int CameFrom{-1};
    Vector3Int Coords;
    /// Seconds after departure, along the best route found.
    float TimeToReach = 0.0f;
};

/// Plans a path for its object over the `WorldPathfindingManager`'s grid, claims each point for the time at which it
/// will pass, and follows the path. A faster agent can take a claim from it; it then plans again.
class AStarAgent : public Engine::Component {
public:
    /// A path that is found is followed at once; with `supressMovement` the agent waits for `StartMoving` instead.
    AStarAgentStatus Pathfinding(Vector3 goal, bool supressMovement = false);
    void StartMoving();
    /// Stands still, and tries five times a second for a new path to the same goal.
    void RePath();
    void SetStationaryPoint();
    /// Ranks all agents by speed.
    static void AssignPriority();
    static float HeuristicFunction(Vector3 a, Vector3 b) { return Engine::SquaredLength(a - b); }
    /// Where following the path will have taken it in `time` seconds.
    Vector3 GetShipPositionInFuture(float time) const;

    /// Units a second.
    float Speed = 1.0f;
    float TurnSpeed = 1.0f;
    /// 0 is the slowest; the higher rank keeps its claims.
    int Priority = 0;
    // Grid coordinates, from the goal to the start.
    std::vector<Vector3Int> TotalPath;
    std::vector<Vector3Int> CornerPoints;
    /// Flies along its nose and turns, instead of hopping straight from point to point.
    bool CurvePath = false;
    AStarAgentStatus Status = AStarAgentStatus::Finished;

private:
    using Records = std::vector<std::optional<PointData>>;

    struct Pose {
        Vector3 Position;
        Vector3 Forward;
    };

    void OnCreate() override { AssignPriority(); }

    /// Fills in the records; false if the goal cannot be reached.
    bool Search(Records& records) const;
    void ReconstructPath(const Records& records);
    Pose StepTowards(Pose pose, Vector3 target, float seconds) const;
    Vector3 PathPosition(int index) const;
    Engine::Routine Coroutine_FollowPath();
    Engine::Routine Coroutine_RePath();

    Vector3Int _start;
    Vector3Int _end;
    Vector3 _startPosition;
    Vector3 _endPosition;
    /// The point of `TotalPath` that it is making for, how far off that was, and how much of the way it has covered.
    int _currentPathIndex = -1;
    float _currentLegLength = 0.0f;
    float _currentPathL = 0.0f;
};

} // namespace Quorvex::Pathfinding3D
