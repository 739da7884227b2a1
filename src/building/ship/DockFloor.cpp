/*
 * Draws the floor once, as a world-space canvas turned flat and scaled down, with a glow in the
 * middle, a square grid that fades outwards and three rings. Nothing is kept or updated
 * afterwards.
 */
#include "building/ship/DockFloor.h"

#include "core/ui/Kit.h"

namespace Quorvex {
namespace {

// The floor is drawn in hundredths of a world unit.
constexpr float Scale = 0.01f;
constexpr float Depth = 0.9f;
constexpr float Cell = 50.0f;
// Counted from the centre, so the floor is 40 cells or 2000 units wide, which the scale turns into
// 20 world units.
constexpr int CellsToEdge = 20;

Engine::Shape& Figure(Kit::Parent floor, Vector2 size, Engine::ShapeForm form) {
    Engine::Shape& figure = Kit::Fill(floor, "Figure", Engine::Color::Clear(), form);
    figure.GetRect().Place(Engine::Anchor::Center, {}, size);
    return figure;
}

/// Only an outline stays a pixel wide at every zoom, so even the straight lines are edges of rectangles.
void Outline(Kit::Parent floor, Vector2 size, Engine::ShapeForm form, float alpha) {
    Engine::Shape& figure = Figure(floor, size, form);
    figure.Thickness = figure.OutlineWidth = 0.1f;
    figure.OutlineColor = Theme::Cyan.WithAlpha(alpha);
}

} // namespace

void BuildDockFloor() {
    Engine::Canvas& floor = Engine::Canvas::Create("DockFloor", -1).SetWorldSpace();
    floor.RaycasterEnabled = false;
    floor.GetTransform().SetLocalScale(Scale);
    floor.GetTransform().SetPositionAndRotation({0.0f, -Depth, 0.0f}, Engine::FromEuler(90.0f, 0.0f, 0.0f));

    Engine::Shape& glow = Figure(floor, Vector2(Cell), Engine::ShapeForm::Circle);
    glow.Color = glow.GlowColor = Engine::Color::Hex(0x1F56B0, 0.5f);
    glow.GlowSize = 8.0f * Cell;

    constexpr float Side = 2.0f * Cell * CellsToEdge;
    // Each pass draws two rectangles, whose long edges are a pair of lines in each direction.
    // Spans of 50, 150, 250 and so on put the edges at 25, 75, 125 from the centre, one cell
    // apart. The alpha falls from about 0.088 at the first pair to about 0.002 at the last.
    for (int line = 0; line < CellsToEdge; ++line) {
        const float span = Cell * static_cast<float>(2 * line + 1);
        const float alpha = 0.09f * (1.0f - span / Side);
        Outline(floor, {span, Side}, Engine::ShapeForm::Rectangle, alpha);
        Outline(floor, {Side, span}, Engine::ShapeForm::Rectangle, alpha);
    }
    for (const float radius : {125.0f, 225.0f, 375.0f}) {
        Outline(floor, Vector2(2.0f * radius), Engine::ShapeForm::Circle, 0.2f);
    }
}

} // namespace Quorvex
