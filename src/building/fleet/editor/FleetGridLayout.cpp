/*
 * Builds the board as a picture on a canvas in the world, its camera, the command point display
 * and the shell of a ship. The scales have to agree: pictures are drawn with Cell units to a cell
 * and ship parts with CellSide, and each is scaled down until a cell is one world unit.
 * FleetGrid::Build sets the board's size and colours first, since later steps read the size, and
 * keeps the parts that the grid refreshes afterwards.
 */
#include "building/fleet/editor/FleetGrid.h"

#include "building/fleet/StageLens.h"
#include "building/fleet/editor/BoardLook.h"
#include "building/fleet/editor/GridShip.h"
#include "core/ui/Kit.h"
#include "data/GameDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "progression/tutorial/Highlight.h"
#include "progression/tutorial/HighlightsManager.h"

namespace Quorvex {
namespace {

using BoardLook::Cell;
using Engine::Anchor;
using Engine::Color;
using Engine::Object;
using Engine::RectTransform;

/// The strip above the board that says which way the fleet faces, in cells.
constexpr float CaptionHeight = 0.55f;
// The view is orthographic, so this does not change how large the board appears.
constexpr float CameraDistance = 20.0f;
/// Above full brightness, since a hologram shows only a share of it.
constexpr Color HologramColor{0.6f, 1.35f, 1.7f, 1.0f};

/// A white figure, for its `Tint` to colour.
Engine::Shape& Outlined(Kit::Parent parent, std::string name, float fillAlpha, float lineAlpha, float lineWidth) {
    Engine::Shape& shape = Kit::Fill(parent, std::move(name), Color().WithAlpha(fillAlpha));
    shape.OutlineColor = Color().WithAlpha(lineAlpha);
    shape.OutlineWidth = lineWidth;
    return shape;
}

/// Only an outline stays a pixel wide at every size, so the lines are the edges of every other column and row.
void BuildCellLines(RectTransform& board, Vector2Int cells) {
    const auto band = [&board](Vector2 corner, Vector2 size) {
        Engine::Shape& shape = Kit::Fill(board, "Lines", Theme::Cyan.WithAlpha(0.012f));
        shape.OutlineColor = Theme::Cyan.WithAlpha(0.24f);
        shape.OutlineWidth = 4.0f;
        shape.GetRect().Place(Anchor::BottomLeft, Cell * corner, Cell * size);
    };
    for (int column = 1; column < cells.x; column += 2) {
        band(Vector2(column, 0), Vector2(1, cells.y));
    }
    for (int row = 1; row < cells.y; row += 2) {
        band(Vector2(0, row), Vector2(cells.x, 1));
    }
}

void BuildCaption(RectTransform& board) {
    constexpr float Size = 0.3f * Cell;
    RectTransform& row = Kit::Row(board, "Front", Size, {}, Anchor::Center);
    // The offset lifts the row clear of the board. BuildCamera adds the same height to its view,
    // without which the strip would be cut off.
    row.Place(Anchor::Top, {0.0f, CaptionHeight * Cell}, {board.Width(), CaptionHeight * Cell});
    Kit::Icon(row, "chevron-double-up", 1.4f * Size, Theme::EnemySide);
    Kit::Label(row, "Towards the enemy", TextKind::Tag).SetFontSize(Size);
    Kit::Icon(row, "chevron-double-up", 1.4f * Size, Theme::EnemySide);
}

void BuildCamera(RectTransform& stage, Vector2 cells) {
    // A board of 10 by 10 cells gives a view of 10 by 10.55. The camera's size is half that
    // height, 5.275, and it stands at (5, 5.275), the middle of a view that starts at the origin
    // like the board.
    const Vector2 view = cells + Vector2(0.0f, CaptionHeight);
    Engine::Camera& camera = Kit::Backdrop(3);
    camera.Orthographic = true;
    camera.OrthographicSize = view.y / 2.0f;
    camera.GetTransform().SetPosition({view / 2.0f, -CameraDistance});
    camera.GetObject().Add<StageLens>(camera, stage, view.x / view.y);
}

Engine::Transform& Corner(Object& parent, std::string name, Vector2 position) {
    Engine::Transform& corner = parent.AddChild(std::move(name)).GetTransform();
    corner.SetPosition({position, 0.0f});
    return corner;
}

} // namespace

FleetGrid& FleetGrid::Build(RectTransform& stage, RectTransform& column) {
    auto& grid = Object::Create("FleetGrid").Add<FleetGrid>();
    grid._Width = GameDataManager::Instance->FleetGridWidth;
    grid._Height = GameDataManager::Instance->FleetGridHeight;
    grid._ValidColor = Theme::Gain;
    grid._GridImageValidColor = Theme::OwnSide;
    grid._CpValidColor = Theme::Text;
    grid._InvalidColor = grid._GridImageInvalidColor = grid._CpInvalidColor = Theme::Danger;
    grid.BuildBoard();
    grid.BuildCommandPoints(column);
    BuildCamera(stage, Vector2(grid._Width, grid._Height));
    return grid;
}

void FleetGrid::BuildBoard() {
    const Vector2 cells(_Width, _Height);
    // The grid measures the world size of a cell between these two corners, so they must match the
    // edges of the picture below.
    _LowerLeft = Corner(GetObject(), "LowerLeft", {});
    _UpperRight = Corner(GetObject(), "UpperRight", cells);

    Engine::Canvas& canvas = Engine::Canvas::Create("Grid", BoardLook::BoardOrder).SetWorldSpace();
    // A press on the interface never reaches a ship.
    canvas.RaycasterEnabled = false;
    GridRect = canvas.GetRect().SetSize(Cell * cells);
    // Scaled by 1 / Cell and centred on half the board, the picture runs from 0 to the number of
    // cells, exactly between the two corners.
    canvas.GetTransform().SetLocalScale(1.0f / Cell);
    canvas.GetTransform().SetPosition({cells / 2.0f, BoardLook::Depth});

    Kit::Fill(canvas, "Glass", Theme::Ground.WithAlpha(0.72f));
    BuildCellLines(*GridRect, {_Width, _Height});
    _GridImage = Outlined(canvas, "Frame", 0.05f, 0.8f, 6.0f);
    _GridImage->GlowSize = 48.0f;
    _GridImage->GlowColor = Color().WithAlpha(0.18f);
    BuildCaption(*GridRect);

    _HighlightImage = Outlined(canvas, "Highlight", 0.25f, 1.0f, 12.0f);
    _HighlightImage->Corners = Kit::CutCorners(56.0f);
    _HighlightImage->GetRect().Place(Anchor::Center, {}, Vector2(Cell));
    // HighlightFields shows it once a ship is held over a free place.
    _HighlightImage->SetEnabled(false);
}

void FleetGrid::BuildCommandPoints(RectTransform& column) {
    Engine::Shape& well = Kit::Panel(column, "CommandPoints", PanelStyle::Inset);
    well.GetRect().SetSize({0.0f, 168.0f});
    RectTransform& lines = Kit::Column(well, "Lines", 8.0f, {24.0f, 0.0f}, Anchor::Left).Stretch();
    // Two lines where the language needs them.
    Kit::Label(lines, "Command points", TextKind::Tag).SetWrap(true);
    _CommandsPointsText = Kit::Value(lines, "CommandPointsUsed", TextKind::Title).SetFontSize(52.0f);
    _CommandPointsBar = Kit::Bar(lines, "Bar", Theme::OwnSide);
    _CommandPointsBar->GetRect().SetWidth(0.0f);
    Highlight::Build(well.GetObject(), HighlightsIDs::CommandPoints);
}

GridShip& GridShip::Build(Object& object) {
    auto& ship = object.Add<GridShip>();
    ship.HollowMaterial = Engine::Material::Hologram(HologramColor);
    ship._collider = object.Add<Engine::BoxCollider>();
    ship._collider->IsTrigger = true;
    // The bow points up the board, and the deck faces the camera.
    object.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    // A ship 2 cells wide measures 2 * CellSide inside the object and 2 units in the world.
    object.GetTransform().SetLocalScale(1.0f / CellSide);

    auto& canvas = RectTransform::Create(object, "Footprint").Add<Engine::Canvas>();
    canvas.SetWorldSpace().SetSortOrder(BoardLook::PlateOrder).RaycasterEnabled = false;
    // On top of the ship's own scale this makes 1 / Cell, the same as the board's picture. The
    // turn on the next line undoes the ship's rotation, so the plate lies parallel to the board.
    canvas.GetTransform().SetLocalScale(CellSide / Cell);
    canvas.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The ship's rotation points local -y along world +z, so the minus sign puts the plate on the
    // same side as the board's picture.
    canvas.GetTransform().SetLocalPosition({0.0f, -BoardLook::Depth, 0.0f});
    ship._plate = Outlined(canvas, "Plate", 0.1f, 0.55f, 4.0f);
    ship._plate->Corners = Kit::CutCorners(40.0f);
    ship._plate->GetRect().Stretch(10.0f);
    return ship;
}

} // namespace Quorvex
