#pragma once

#include "core/framework/SceneSingleton.h"
#include "ships/pathfinding/Point.h"

namespace Quorvex::Pathfinding3D {

/// A grid of points over a box of space that is centred on its object, for `AStarAgent`s to plan on.
/// Battle ships do not use it.
class WorldPathfindingManager : public SceneSingleton<WorldPathfindingManager> {
public:
    /// Lays the grid and marks the points whose cells overlap a collider. The scene that needs it calls this.
    void InitializeGrid();
    /// Throws while the grid is not laid.
    Point& At(Vector3Int coords) { return Grid.at(IndexOf(coords)); }
    std::size_t IndexOf(Vector3Int coords) const;

    /// Both faces of the box count as inside.
    bool CheckBounds(Vector3 position) const;
    bool IsPointOutOfBounds(Vector3 point) const;
    /// The nearest point; if that is blocked, the nearest free one around it; failing that, the grid's centre.
    Point& GetClosestPointWorldSpace(Vector3 position);
    std::vector<Point*> GetFreePoints();
    /// Only if `n` lies inside the grid.
    void AddNeighbour(Point& p, Vector3Int n) const;

    int GridWidth = 1;
    int GridHeight = 1;
    int GridLength = 1;
    /// With x outermost, then y, then z; see `At`.
    std::vector<Point> Grid;
    float PointDistance = 1.0f;
    /// Where the first point is; the world's origin until the grid is laid.
    Vector3 startPoint;

private:
    Vector3Int Counts() const { return {GridWidth, GridHeight, GridLength}; }
    Vector3 Size() const { return Vector3(Counts()) * PointDistance; }
};

} // namespace Quorvex::Pathfinding3D
