/*
 * Keeps the board's occupancy in two forms, a grid of cells and a list of placed ships, which
 * FillFields and ClearFields change together. Tests and records both go through Snap, which reads
 * the ship's present transform, so a ship is moved first and tested or recorded afterwards.
 * Command points are summed anew from the list, and the display is refreshed after each change.
 * Stored fleets have their own scale, measured from the middle of the board.
 */
#include "building/fleet/editor/FleetGrid.h"

#include "base/NumberFormat.h"
#include "building/fleet/editor/FleetEditSceneManager.h"
#include "building/fleet/editor/GridShip.h"
#include "building/fleet/editor/UIShipCard.h"
#include "core/localization/Localization.h"
#include "core/ui/Meter.h"
#include "core/ui/dialogs/InfoBox.h"
#include "data/PersistentData.h"
#include "engine/ui/Text.h"

namespace Quorvex {
namespace {

/// The width of any board in a stored fleet.
constexpr float FleetUnitsAcross = 10.0f;
/// How far a ship may reach over the edge, in world units.
constexpr float EdgeTolerance = 0.1f;
/// What the highlight adds to a footprint, in the picture's units.
constexpr float HighlightBorder = 30.0f;

/// The nearer of the two cell lines around `edge`; a tie takes the lower. Before the board's first line the result is
/// no line, but twice as far out as `edge`.
float SnapToLine(float edge, float firstLine, float cell) {
    const float lower = edge - std::fmod(std::abs(edge - firstLine), cell);
    return std::abs(lower + cell - edge) < std::abs(lower - edge) ? lower + cell : lower;
}

// Rounds because the quotient can fall just short of a whole number: 2.9999 has to be cell 3.
int CellAt(float line, float firstLine, float cell) {
    return Base::RoundHalfToEven((double{line} - double{firstLine}) / double{cell});
}

int CommandPointLimit(const AllPlayerData& player) {
    return PersistentData::Instance->DataHolder.GetCommandPoints(player.PlayerDataPublic->Level - 1);
}

} // namespace

void FleetGrid::OnStart() {
    _gridShipsList.clear();
    InitializeGridFields();
    const auto measure = [this] {
        const auto columns = static_cast<float>(_Width);
        sizeFactor = GridRect->Width() / columns;
        worldSizeFactor = (_UpperRight->Position().x - _LowerLeft->Position().x) / columns;
    };
    // Both sizes start at 0 and are measured a frame later. Snapping before that would take a
    // remainder by 0, which is not a number.
    PersonalUtility::DelayByFrames(measure, 1, *this);
}

void FleetGrid::InitializeGridFields() {
    if (gridFields.empty()) {
        gridFields.assign(_Width, std::vector<Engine::Ref<GridShip>>(_Height));
    }
}

void FleetGrid::GetClampedEdgeVectors(float pos_x, float pos_y, int width, int height, Vector2& bottomLeft,
                                      Vector2& bottomRight, Vector2& center) {
    const Vector2 cells(width, height);
    _HighlightImage->GetRect().SetSize(sizeFactor * cells + HighlightBorder);

    // The corner is snapped, not the centre, because the centre of a ship with an odd width lies
    // in mid-cell. With cells of 1 from 0, a ship 3 wide at x 4.2 has its left edge at 2.7, which
    // snaps to 3; the right edge becomes 6 and the centre 4.5.
    const Vector2 half = worldSizeFactor * 0.5f * cells;
    const Vector3 origin = _LowerLeft->Position();
    bottomLeft = {SnapToLine(pos_x - half.x, origin.x, worldSizeFactor),
                  SnapToLine(pos_y - half.y, origin.y, worldSizeFactor)};
    bottomRight = bottomLeft + worldSizeFactor * cells;
    center = bottomLeft + half;
}

FleetGrid::Footprint FleetGrid::Snap(const GridShip& gridShip) {
    const Vector3 position = gridShip.GetTransform().Position();
    Footprint footprint;
    GetClampedEdgeVectors(position.x, position.y, gridShip.Width, gridShip.Height, footprint.LowerLeft,
                          footprint.UpperRight, footprint.Center);

    const Vector3 origin = _LowerLeft->Position();
    const Vector2Int corner(CellAt(footprint.LowerLeft.x, origin.x, worldSizeFactor),
                            CellAt(footprint.LowerLeft.y, origin.y, worldSizeFactor));
    const Vector2Int board(_Width, _Height);
    // A stored fleet may reach over the edge; only its cells on the board count.
    footprint.First = glm::clamp(corner, Vector2Int(0), board);
    // A ship 3 wide with its corner at column -1 gets columns 0 and 1. One wholly past the last
    // column gets First equal to End, so loops over its cells do nothing. Capping the corner
    // before adding the size keeps the sum small.
    footprint.End = glm::clamp(glm::min(corner, board) + Vector2Int(gridShip.Width, gridShip.Height), {0, 0}, board);
    return footprint;
}

// Only the lower left limit depends on the caller. With the board's corner at 0, a snapped corner
// at -0.08 passes the drop check, which allows 0.1, but not HighlightFields, which allows nothing.
bool FleetGrid::LeavesBoard(const Footprint& footprint, float lowerLeftTolerance) const {
    const Vector2 most = Vector2(_UpperRight->Position()) + EdgeTolerance;
    const Vector2 least = Vector2(_LowerLeft->Position()) - lowerLeftTolerance;
    return footprint.UpperRight.x > most.x || footprint.UpperRight.y > most.y || footprint.LowerLeft.x < least.x ||
           footprint.LowerLeft.y < least.y;
}

// The exception lets a ship that is already recorded be tested without being refused by its own
// cells.
bool FleetGrid::CoversShip(const Footprint& footprint, const GridShip* except) const {
    for (int column = footprint.First.x; column < footprint.End.x; ++column) {
        for (int row = footprint.First.y; row < footprint.End.y; ++row) {
            const GridShip* ship = gridFields[column][row].Get();
            if (ship != nullptr && ship != except) {
                return true;
            }
        }
    }
    return false;
}

void FleetGrid::WriteCells(const Footprint& footprint, GridShip* gridShip) {
    for (int column = footprint.First.x; column < footprint.End.x; ++column) {
        for (int row = footprint.First.y; row < footprint.End.y; ++row) {
            gridFields[column][row] = gridShip;
        }
    }
}

bool FleetGrid::IsValidPosition(const GridShip& gridShip) {
    _HighlightImage->SetEnabled(false);
    const Footprint footprint = Snap(gridShip);
    return !LeavesBoard(footprint, EdgeTolerance) && !CoversShip(footprint, &gridShip);
}

// Must keep the same checks as IsValidPosition. A ship that is both over the edge and on another
// ship is reported as over the edge.
std::string_view FleetGrid::RefusalOf(const GridShip& gridShip) {
    const Footprint footprint = Snap(gridShip);
    if (LeavesBoard(footprint, EdgeTolerance)) {
        return "The ship does not fit on the grid there.";
    }
    return CoversShip(footprint, &gridShip) ? "Another ship already holds that place." : "";
}

bool FleetGrid::IsOverCommandPoints() const {
    return UsedCommandPoints() > CommandPointLimit(FleetEditSceneManager::Instance->Owner());
}

void FleetGrid::SetShipPosition(GridShip& gridShip) {
    gridShip.GetTransform().SetPosition({Snap(gridShip).Center, 0.0f});
    FillFields(gridShip);
}

void FleetGrid::FillFields(GridShip& gridShip) {
    InitializeGridFields();
    WriteCells(Snap(gridShip), &gridShip);
    // A ship recorded again must not be listed twice, or its command points would count twice.
    if (std::ranges::count(_gridShipsList, Engine::Ref(gridShip)) == 0) {
        _gridShipsList.emplace_back(gridShip);
    }
    gridShip.PositionSet = true;
    SetCommandPoints();
    OnShipPlace.Raise();
}

void FleetGrid::ClearFields(GridShip& gridShip) {
    std::erase(_gridShipsList, Engine::Ref(gridShip));
    if (gridShip.ShipFleetMenuUI) {
        gridShip.ShipFleetMenuUI->Deactivate();
    }
    // Finds the cells from where the ship stands now, so it must not have moved since it was
    // recorded, or its old cells stay taken.
    WriteCells(Snap(gridShip), nullptr);
    SetCommandPoints();
}

void FleetGrid::HighlightFields(float position_x, float position_y, GridShip& gridShip) {
    gridShip.GetTransform().SetPosition({position_x, position_y, 0.0f});
    const Footprint footprint = Snap(gridShip);
    if (LeavesBoard(footprint, 0.0f)) {
        _HighlightImage->SetEnabled(false);
        _isValidPosition = false;
        return;
    }
    // No ship is excepted, so a dragged ship must have left the cells first; GridShip::OnFrame
    // clears them before the drag starts.
    _isValidPosition = !CoversShip(footprint, nullptr);
    _HighlightImage->Tint = _isValidPosition ? _ValidColor : _InvalidColor;
    if (_isValidPosition) {
        _HighlightImage->SetEnabled(true);
    }
    SetHighlightPos(footprint.Center.x, footprint.Center.y);
}

void FleetGrid::SetHighlightPos(float pos_x, float pos_y) {
    Engine::Transform& highlight = _HighlightImage->GetTransform();
    highlight.SetPosition({pos_x, pos_y, 0.0f});
    // The world position above has z 0, but the picture lies at its own depth; clearing the local
    // z returns the highlight to the picture's plane.
    highlight.SetLocalPosition({Vector2(highlight.LocalPosition()), 0.0f});
}

int FleetGrid::UsedCommandPoints() const {
    int used = 0;
    for (const auto& ship : _gridShipsList) {
        used += ship->ShipData->CommandPoints();
    }
    return used;
}

void FleetGrid::SetCommandPoints() {
    const int used = UsedCommandPoints();
    const int limit = CommandPointLimit(FleetEditSceneManager::Instance->Owner());
    const bool over = used > limit;
    _CommandsPointsText->SetText(fmt::format("{}/{}", used, limit)).Color = over ? _CpInvalidColor : _CpValidColor;
    _GridImage->Tint = over ? _GridImageInvalidColor : _GridImageValidColor;
    _CommandPointsBar->SetFill(static_cast<float>(used), static_cast<float>(limit));
    // Copies the frame's tint, so it has to follow the line that sets it.
    _CommandPointsBar->Fill().Color = _GridImage->Tint;
}

bool FleetGrid::IsFleetValid(const AllPlayerData& allPlayerData) const {
    const auto refuse = [](std::string_view title, std::string_view message) {
        InfoBox::Instance->Show(Localization::GetText(title), Localization::GetText(message));
        return false;
    };
    if (UsedCommandPoints() > CommandPointLimit(allPlayerData)) {
        return refuse("Fleet too big!", "Your fleet has too much command points. Remove some ships to continue.");
    }
    if (_gridShipsList.empty()) {
        return refuse("Fleet Empty!", "Place some of your ships on the grid to continue");
    }
    return true;
}

float FleetGrid::FleetUnitsPerWorldUnit() const {
    // A board 20 world units wide gives 0.5, so a ship 3 units right of the middle is stored at
    // 1.5. The height uses the same factor, which keeps the proportions.
    return FleetUnitsAcross / (_UpperRight->Position().x - _LowerLeft->Position().x);
}

void FleetGrid::PopulateFleet(FleetConfigurationData& fleetConfigurationData) const {
    fleetConfigurationData.ShipsList.clear();
    for (const auto& ship : _gridShipsList) {
        const Vector2 offset(ship->GetTransform().Position() - GridRect->GetTransform().Position());
        fleetConfigurationData.ShipsList.push_back({.LocalPosition = {FleetUnitsPerWorldUnit() * offset, 0.0f},
                                                    .ShipDataUniqueID = ship->ShipData->PlayerShipID});
    }
}

void FleetGrid::SetGridShipPosition(GridShip& gridShip, Vector3 fleetLocalPosition) const {
    const Vector2 origin(GridRect->GetTransform().Position());
    // Reverses PopulateFleet: with a factor of 0.5, a stored 1.5 becomes 3 units right of the
    // middle. The result is not snapped here.
    gridShip.GetTransform().SetPosition({origin + Vector2(fleetLocalPosition) / FleetUnitsPerWorldUnit(), 0.0f});
}

} // namespace Quorvex
