#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Cells of one size, filled row by row with as many columns as its width holds.
class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(Vector2 cellSize = Vector2(100.0f), Vector2 spacing = {})
        : _cellSize(cellSize), _spacing(spacing) {}

    LayoutLength Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    /// Columns and rows.
    Vector2Int CellsFor(int count) const;
    float LengthOf(int cells, int axis) const;

    Vector2 _cellSize;
    Vector2 _spacing;
};

} // namespace Engine
