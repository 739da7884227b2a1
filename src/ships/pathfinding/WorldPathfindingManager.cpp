/*
 * Lays a box of evenly spaced points into one flat vector and maps coordinates and world positions
 * to its entries. InitializeGrid sets startPoint, from which the bounds tests and the
 * nearest-point lookup measure, so it has to run before them. Laying the grid again clears the
 * vector, which invalidates pointers and references to points handed out earlier.
 */
#include "ships/pathfinding/WorldPathfindingManager.h"

#include "engine/physics/Physics.h"

namespace Quorvex::Pathfinding3D {
namespace {

/// Visits every cell of a block of this size, with x outermost.
template <class Visitor>
void ForEachCell(Vector3Int counts, Visitor visit) {
    for (int x = 0; x < counts.x; ++x) {
        for (int y = 0; y < counts.y; ++y) {
            for (int z = 0; z < counts.z; ++z) {
                visit(Vector3Int(x, y, z));
            }
        }
    }
}

} // namespace

void WorldPathfindingManager::InitializeGrid() {
    startPoint = GetTransform().Position() - Size() * 0.5f;
    Grid.clear();
    ForEachCell(Counts(), [this](Vector3Int coords) {
        Point& point = Grid.emplace_back();
        point.Coords = coords;
        // Four points spaced 2 apart and centred on 0 lie at -4, -2, 0 and 2, so the last one is a
        // full spacing short of the far face at 4.
        point.WorldPosition = startPoint + Vector3(coords) * PointDistance;
        point.Invalid = Engine::Physics::CheckBox(point.WorldPosition, Vector3(PointDistance * 0.5f));
        // Cells 0 to 2 less 1 give offsets of -1 to 1, and the middle cell is the point itself. An
        // inner point gets 26 neighbours, a corner of a larger grid 7.
        ForEachCell(Vector3Int(3), [&](Vector3Int cell) {
            if (cell != Vector3Int(1)) {
                AddNeighbour(point, coords + cell - 1);
            }
        });
    });
}

std::size_t WorldPathfindingManager::IndexOf(Vector3Int coords) const {
    // Must match the order in which InitializeGrid appends. With a height of 3 and a length of 4,
    // (1, 2, 3) gives (1 * 3 + 2) * 4 + 3 = 23.
    return static_cast<std::size_t>((coords.x * GridHeight + coords.y) * GridLength + coords.z);
}

void WorldPathfindingManager::AddNeighbour(Point& p, Vector3Int n) const {
    if (glm::clamp(n, Vector3Int(0), Counts() - 1) == n) {
        p.Neighbours.push_back(n);
    }
}

bool WorldPathfindingManager::CheckBounds(Vector3 position) const {
    return Engine::Bounds{startPoint, startPoint + Size()}.Contains(position);
}

bool WorldPathfindingManager::IsPointOutOfBounds(Vector3 point) const {
    return glm::any(glm::lessThan(point, startPoint)) ||
           glm::any(glm::greaterThan(point, GetTransform().Position() + Size() * 0.5f));
}

Point& WorldPathfindingManager::GetClosestPointWorldSpace(Vector3 position) {
    const Vector3 share = glm::clamp((position - startPoint) / Size(), 0.0f, 1.0f);
    // A position on the far face has a share of 1, which rounds to the count itself, so the index
    // is clamped once more to the last point.
    Point& nearest = At(glm::clamp(Vector3Int(glm::roundEven(share * Vector3(Counts()))), Vector3Int(0), Counts() - 1));
    if (!nearest.Invalid) {
        return nearest;
    }

    const auto distance = [&](const Point& point) { return Engine::SquaredLength(point.WorldPosition - position); };
    Point* best = nullptr;
    for (const Vector3Int& coords : nearest.Neighbours) {
        if (Point& candidate = At(coords);
            !candidate.Invalid && (best == nullptr || distance(candidate) < distance(*best))) {
            best = &candidate;
        }
    }
    return best != nullptr ? *best : At(Counts() / 2);
}

std::vector<Point*> WorldPathfindingManager::GetFreePoints() {
    std::vector<Point*> free;
    for (Point& point : Grid) {
        if (!point.Invalid) {
            free.push_back(&point);
        }
    }
    return free;
}

} // namespace Quorvex::Pathfinding3D
