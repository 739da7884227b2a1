#pragma once

#include "core/ui/Kit.h"

namespace Quorvex {

/// The small plate in a corner of a component's picture that carries its mark. Gives the text on it.
inline Engine::Text& BuildLevelBadge(Kit::Parent parent, Engine::Anchor corner, Vector2 offset, float side = 34.0f) {
    Engine::Shape& plate = Kit::Fill(parent, "LevelBadge", Theme::Ground);
    plate.Corners = Kit::CutCorners(0.2f * side);
    plate.OutlineWidth = Theme::LineWidth;
    plate.OutlineColor = Theme::DimText;
    plate.GetRect().Place(corner, offset, Vector2(side));
    return Kit::Value(plate, "Level").SetFontSize(std::max(24.0f, 0.72f * side)).SetAlignment(Engine::Anchor::Center);
}

} // namespace Quorvex
