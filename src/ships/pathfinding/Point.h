#pragma once

#include "base/Vector.h"
#include "engine/scene/Ref.h"

namespace Quorvex::Pathfinding3D {

class AStarAgent;

/// One agent's claim on a grid point.
struct MovingData {
    /// Seconds until the planned arrival; 0 when it is past or none is planned.
    float TrueTimeToReach() const;

    Engine::Ref<AStarAgent> MovingObj;
    /// Seconds from `TimeStarted` to the planned arrival.
    float TimeToReach = 0.0f;
    float TimeStarted = 0.0f;
    /// The agent stands on the point.
    bool Stationary = false;
};

/// One point of the path finder's grid, with the claims of the agents that mean to pass it.
class Point {
public:
    /// Replaces the agent's earlier claim, if it has one.
    void AddMovingData(AStarAgent& agent, float timeToReach, bool stationary);
    void RemoveMovingData(const AStarAgent& agent);
    /// Whether an agent of this rank may arrive in `timeToReach` seconds. Drops the stale claims that it meets.
    bool CheckPointAvailability(float timeToReach, int priority);
    /// Drops every claim that loses to another, and makes its agent plan again.
    void CheckForIntersections();

    Vector3Int Coords;
    Vector3 WorldPosition;
    std::vector<Vector3Int> Neighbours;
    /// Its cell overlaps a collider.
    bool Invalid = false;
    std::vector<Pathfinding3D::MovingData> MovingData;
    /// Two arrivals within this many seconds clash.
    float distanceFactor = 0.5f;

private:
    void DropRemovedAgents();
    bool Beats(const Pathfinding3D::MovingData& winner, const Pathfinding3D::MovingData& loser) const;
};

} // namespace Quorvex::Pathfinding3D
