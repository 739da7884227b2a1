/*
 * Plans a ship's way through a grid of points with A* and flies it in a coroutine. `Pathfinding`
 * searches with arrival times, so that a point counts as open or taken for the moment the ship
 * would get there, then enters the new path at the points it crosses and starts the flight.
 * `TotalPath` runs from the goal back to the start, so the flight and the forecast count its index
 * down to 0. When a ship stops or has to plan again, it enters the point it is at as stationary.
 */
#include "ships/pathfinding/AStarAgent.h"

#include "ships/pathfinding/WorldPathfindingManager.h"

namespace Quorvex::Pathfinding3D {
namespace {

constexpr float RetrySeconds = 0.2f;

WorldPathfindingManager& Grid() {
    return *WorldPathfindingManager::Instance;
}

/// A binary heap with the least `FScore` on top. Scores change while they are in it, and it is not sorted again; the
/// standard heap operations do not allow that.
class OpenList {
public:
    bool IsEmpty() const { return _heap.empty(); }
    PointData& Least() const { return *_heap.front(); }

    // The new record climbs while its score is less than its parent's. The parent of slot i is (i
    // - 1) / 2, so slot 5 is compared with slot 2, then with slot 0.
    void Insert(PointData& record) {
        _heap.push_back(&record);
        for (std::size_t i = _heap.size() - 1; i > 0 && Less(i, (i - 1) / 2); i = (i - 1) / 2) {
            std::swap(_heap[i], _heap[(i - 1) / 2]);
        }
    }

    // Must not be called on an empty heap. The last record takes the top slot and sinks, changing
    // places with the lesser of its children until neither is less.
    void RemoveLeast() {
        _heap.front() = _heap.back();
        _heap.pop_back();
        for (std::size_t parent = 0, child = 1; child < _heap.size(); parent = child, child = 2 * child + 1) {
            // The last parent may have only a left child.
            if (child + 1 < _heap.size() && Less(child + 1, child)) {
                ++child;
            }
            if (!Less(child, parent)) {
                break;
            }
            std::swap(_heap[child], _heap[parent]);
        }
    }

private:
    bool Less(std::size_t a, std::size_t b) const { return _heap[a]->FScore < _heap[b]->FScore; }

    // Points into the search's records, which must not move while the heap is in use.
    std::vector<PointData*> _heap;
};

} // namespace

void AStarAgent::AssignPriority() {
    std::vector<AStarAgent*> agents = PersonalUtility::FindComponentsInScene<AStarAgent>();
    // The slowest agent gets 0 and the fastest the highest number. Agents of equal speed get
    // different ranks, in no set order.
    std::ranges::sort(agents, {}, &AStarAgent::Speed);
    for (int rank = 0; AStarAgent * agent : agents) {
        agent->Priority = rank++;
    }
}

AStarAgentStatus AStarAgent::Pathfinding(Vector3 goal, bool supressMovement) {
    _startPosition = GetTransform().Position();
    _endPosition = goal;
    const Point& start = Grid().GetClosestPointWorldSpace(_startPosition);
    const Point& end = Grid().GetClosestPointWorldSpace(_endPosition);
    _start = start.Coords;
    _end = end.Coords;
    // Returns before the old path's entries are removed, so `TotalPath` and its entries stay as
    // they were.
    if (_start == _end || start.Invalid || end.Invalid) {
        return Status = AStarAgentStatus::Invalid;
    }

    // The agent's entries from its old path go first, so that the new search does not run into
    // them.
    for (const Vector3Int& coords : TotalPath) {
        Grid().At(coords).RemoveMovingData(*this);
    }
    Records records(Grid().Grid.size());
    if (!Search(records)) {
        return Status = AStarAgentStatus::Invalid;
    }
    ReconstructPath(records);
    if (supressMovement) {
        // A flight under way counts along the path that has just been replaced.
        StopAllRoutines();
        // With -1, `GetShipPositionInFuture` has no leg to follow and gives the present position.
        _currentPathIndex = -1;
        return Status = AStarAgentStatus::Finished;
    }
    StartMoving();
    return Status;
}

bool AStarAgent::Search(Records& records) const {
    WorldPathfindingManager& grid = Grid();
    const Vector3 goal = grid.At(_end).WorldPosition;
    OpenList open;
    open.Insert(records[grid.IndexOf(_start)].emplace(PointData{.GScore = 0.0f, .Coords = _start}));

    while (!open.IsEmpty()) {
        // Refers to the record itself and not to a slot in the heap, so it can still be read after
        // `RemoveLeast`.
        const PointData& current = open.Least();
        if (current.Coords == _end) {
            return true;
        }
        open.RemoveLeast();

        const Point& from = grid.At(current.Coords);
        for (const Vector3Int& coords : from.Neighbours) {
            Point& next = grid.At(coords);
            std::optional<PointData>& record = records[grid.IndexOf(coords)];
            const bool discovered = !record;
            if (discovered) {
                record = PointData{.Coords = coords};
            }

            // In seconds from now, unlike the scores, which are distances. A point reached after 4
            // seconds, with the next one 10 away at speed 5, gives 6.
            const float arrival = current.TimeToReach + glm::distance(from.WorldPosition, next.WorldPosition) / Speed;
            const bool available = next.CheckPointAvailability(arrival, Priority);
            // A goal that is taken at the time of arrival ends the whole search; no detour that
            // would arrive later is tried.
            if (!available && coords == _end) {
                return false;
            }
            // A diagonal step costs the same as a straight one.
            const float cost = current.GScore + grid.PointDistance;
            if (available && !next.Invalid && cost < record->GScore) {
                *record = {cost, cost + HeuristicFunction(next.WorldPosition, goal), current.Coords, coords, arrival};
                if (discovered) {
                    open.Insert(*record);
                }
            }
        }
    }
    return false;
}

void AStarAgent::ReconstructPath(const Records& records) {
    WorldPathfindingManager& grid = Grid();
    TotalPath = {_end};
    // Follows `CameFrom` back from the goal. For a path A, B, C the list becomes C, B, A, and B
    // and A are entered with the times at which the ship reaches them. The goal is not entered
    // here.
    while (TotalPath.back() != _start) {
        const Vector3Int earlier = records[grid.IndexOf(TotalPath.back())]->CameFrom;
        TotalPath.push_back(earlier);
        grid.At(earlier).AddMovingData(*this, records[grid.IndexOf(earlier)]->TimeToReach, false);
    }

    // Keeps both ends and each point where the step changes. Of (0,0,0), (1,0,0), (2,0,0), (2,1,0)
    // only the second is dropped.
    CornerPoints = {_end};
    for (std::size_t i = 1; i + 1 < TotalPath.size(); ++i) {
        if (TotalPath[i] - TotalPath[i - 1] != TotalPath[i + 1] - TotalPath[i]) {
            CornerPoints.push_back(TotalPath[i]);
        }
    }
    CornerPoints.push_back(_start);

    // A copy, since an eviction can make this agent plan again.
    for (const Vector3Int& coords : std::vector(TotalPath)) {
        grid.At(coords).CheckForIntersections();
    }
}

void AStarAgent::StartMoving() {
    StopAllRoutines();
    StartRoutine(Coroutine_FollowPath());
}

Vector3 AStarAgent::PathPosition(int index) const {
    // `at` throws for an index outside the path. A negative one becomes a huge unsigned number and
    // throws as well.
    return Grid().At(TotalPath.at(static_cast<std::size_t>(index))).WorldPosition;
}

// One step of flight without touching the ship. The flight and the forecast both use it, so they
// follow the same rules.
AStarAgent::Pose AStarAgent::StepTowards(Pose pose, Vector3 target, float seconds) const {
    const Vector3 direction = Engine::Normalized(target - pose.Position);
    if (!CurvePath) {
        // A straight step cannot overshoot the target. At the target itself there is no direction,
        // and the ship keeps its heading.
        return {Engine::MoveTowards(pose.Position, target, seconds * Speed),
                direction == Vector3() ? pose.Forward : direction};
    }
    // Turns by a share of the angle that is left, at most all of it. With 90 degrees left, a
    // `TurnSpeed` of 2 and 0.02 seconds, the share is 0.04 and the turn 3.6 degrees. The position
    // moves along the old heading, so the ship flies a curve.
    const float turn = Engine::Angle(pose.Forward, direction) * Engine::Clamp01(seconds * TurnSpeed);
    return {pose.Position + pose.Forward * seconds * Speed, Engine::RotateTowards(pose.Forward, direction, turn)};
}

Engine::Routine AStarAgent::Coroutine_FollowPath() {
    Status = AStarAgentStatus::InProgress;
    Engine::Transform& place = GetTransform();
    for (_currentPathIndex = static_cast<int>(TotalPath.size()) - 1; _currentPathIndex >= 0; --_currentPathIndex) {
        const Vector3 target = PathPosition(_currentPathIndex);
        // A leg ends once its length has been flown, not when the point is reached. On a curved
        // path the ship may pass beside the point, and waiting to hit it could keep the ship
        // circling. The next leg is measured from where the ship really is, so the error does not
        // add up.
        _currentLegLength = glm::distance(place.Position(), target);
        for (_currentPathL = 0.0f; _currentPathL < _currentLegLength;) {
            const Pose pose = StepTowards({place.Position(), place.Forward()}, target, Engine::Time::PhysicsDelta);
            place.SetPositionAndRotation(pose.Position, Engine::LookRotation(pose.Forward));
            _currentPathL += Engine::Time::PhysicsDelta * Speed;
            co_await Engine::PhysicsStep();
        }
    }
    SetStationaryPoint();
    Status = AStarAgentStatus::Finished;
}

Vector3 AStarAgent::GetShipPositionInFuture(float time) const {
    const float step = Engine::Time::Delta();
    Pose pose{GetTransform().Position(), GetTransform().Forward()};
    // After a finished flight the index is -1 and the loop is skipped. The upper limit keeps the
    // index inside the path, where `PathPosition` would otherwise throw.
    const int first = std::min(_currentPathIndex, static_cast<int>(TotalPath.size()) - 1);
    // While time stands still the step is 0, and the inner loop would never use up its leg or its
    // time.
    for (int index = first; index >= 0 && step > 0.0f; --index) {
        const Vector3 target = PathPosition(index);
        // The leg under way counts only with the part not yet flown; later legs are measured from
        // the forecast position.
        float left = index == first ? _currentLegLength - _currentPathL : glm::distance(pose.Position, target);
        for (; left > 0.0f && time > 0.0f; left -= step * Speed, time -= step) {
            pose = StepTowards(pose, target, step);
        }
    }
    return pose.Position;
}

// The last argument is true for a ship that stays at a point, and false for points it only
// crosses.
void AStarAgent::SetStationaryPoint() {
    Point& here = Grid().GetClosestPointWorldSpace(GetTransform().Position());
    here.AddMovingData(*this, 0.0f, true);
    here.CheckForIntersections();
}

void AStarAgent::RePath() {
    // A call that arrives while `Status` is `RePath` changes nothing.
    if (IsAlive() && Status != AStarAgentStatus::RePath) {
        StopAllRoutines();
        StartRoutine(Coroutine_RePath());
    }
}

Engine::Routine AStarAgent::Coroutine_RePath() {
    Status = AStarAgentStatus::RePath;
    Grid().GetClosestPointWorldSpace(GetTransform().Position()).AddMovingData(*this, 0.0f, true);
    while (Pathfinding(_endPosition) == AStarAgentStatus::Invalid) {
        // `Invalid` also means that start and goal are the same point. Then there is nothing left
        // to fly, and trying again would go on for as long as the ship stays there. After any
        // other failure it waits and plans again from its position at that time.
        if (_start == _end) {
            Status = AStarAgentStatus::Finished;
            co_return;
        }
        co_await Engine::StepSeconds(RetrySeconds);
    }
}

} // namespace Quorvex::Pathfinding3D
