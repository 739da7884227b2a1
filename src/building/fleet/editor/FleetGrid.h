#pragma once

#include "core/framework/SceneSingleton.h"
#include "engine/math/Color.h"

namespace Engine {
class RectTransform;
class Shape;
class Text;
} // namespace Engine

namespace Quorvex {

struct AllPlayerData;
struct FleetConfigurationData;
class GridShip;
class Meter;

/// The fleet editor's board of square cells. It snaps ships to the cell lines, knows which ship covers which cell,
/// adds up their command points, and converts between its own places and those of a stored fleet.
///
/// The board lies in a plane of constant z, with x to the right and y upwards. It can be used from the frame after
/// its start.
class FleetGrid : public SceneSingleton<FleetGrid> {
public:
    /// Makes the board, one world unit to a cell with its lower left corner on the origin, and the camera that shows
    /// it in `stage`. The command points become a new entry of `column`.
    static FleetGrid& Build(Engine::RectTransform& stage, Engine::RectTransform& column);

    /// Whether the ship may be dropped where it is. Hides the highlight.
    bool IsValidPosition(const GridShip& gridShip);
    /// Why `IsValidPosition` refuses the ship where it is, as a localization key; empty when it does not.
    std::string_view RefusalOf(const GridShip& gridShip);
    /// Whether the placed ships need more command points than the owner has.
    bool IsOverCommandPoints() const;
    /// Snaps the ship onto the cells and records it.
    void SetShipPosition(GridShip& gridShip);
    /// Records a ship that is snapped already.
    void FillFields(GridShip& gridShip);
    /// Takes the ship out of the cells and the fleet. The caller clears its `PositionSet`.
    void ClearFields(GridShip& gridShip);
    /// Moves the ship there, and marks the cells that it would land on.
    void HighlightFields(float position_x, float position_y, GridShip& gridShip);
    void SetHighlightPos(float pos_x, float pos_y);
    /// Snaps a footprint that is centred on the position, and sizes the highlight for it. `bottomRight` is its *upper*
    /// right corner.
    void GetClampedEdgeVectors(float pos_x, float pos_y, int width, int height, Vector2& bottomLeft,
                               Vector2& bottomRight, Vector2& center);

    void SetCommandPoints();
    /// Whether there is a fleet that this player may command. If not, a message says why.
    bool IsFleetValid(const AllPlayerData& allPlayerData) const;

    void SaveFleetData(FleetConfigurationData& fleetConfigurationData) const { PopulateFleet(fleetConfigurationData); }
    /// Replaces the fleet's ships by the placed ones.
    void PopulateFleet(FleetConfigurationData& fleetConfigurationData) const;
    /// Moves the ship to a stored position, without recording it.
    void SetGridShipPosition(GridShip& gridShip, Vector3 fleetLocalPosition) const;

    /// The board's picture, on a canvas in the world. Its position is the origin of stored positions.
    Engine::Ref<Engine::RectTransform> GridRect;
    /// Raised for every ship that is recorded, those of a stored fleet included.
    Engine::Event<> OnShipPlace;

private:
    /// A snapped ship: its corners and centre in the world, and the cells from `First` up to, but not, `End`.
    struct Footprint {
        Vector2 LowerLeft;
        Vector2 UpperRight;
        Vector2 Center;
        Vector2Int First;
        Vector2Int End;
    };

    void OnStart() override;
    void InitializeGridFields();
    void BuildBoard();
    void BuildCommandPoints(Engine::RectTransform& column);

    Footprint Snap(const GridShip& gridShip);
    bool LeavesBoard(const Footprint& footprint, float lowerLeftTolerance) const;
    bool CoversShip(const Footprint& footprint, const GridShip* except) const;
    void WriteCells(const Footprint& footprint, GridShip* gridShip);
    int UsedCommandPoints() const;
    float FleetUnitsPerWorldUnit() const;

    Engine::Ref<Engine::Transform> _UpperRight;
    Engine::Ref<Engine::Transform> _LowerLeft;
    int _Width = 0;
    int _Height = 0;
    Engine::Ref<Engine::Shape> _HighlightImage;
    Engine::Color _ValidColor;
    Engine::Color _InvalidColor;
    Engine::Ref<Engine::Text> _CommandsPointsText;
    Engine::Ref<Meter> _CommandPointsBar;
    Engine::Ref<Engine::Shape> _GridImage;
    Engine::Color _GridImageValidColor;
    Engine::Color _GridImageInvalidColor;
    Engine::Color _CpValidColor;
    Engine::Color _CpInvalidColor;

    // The side of a cell, in the picture's units and in the world's.
    float sizeFactor = 0.0f;
    float worldSizeFactor = 0.0f;
    bool _isValidPosition = false;
    /// By column, then row, from the lower left.
    std::vector<std::vector<Engine::Ref<GridShip>>> gridFields;
    /// In the order of placing.
    std::vector<Engine::Ref<GridShip>> _gridShipsList;
};

} // namespace Quorvex
