#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Cells of one size, filled row by row with as many columns as its width holds.
class GridLayoutGroup final : public LayoutGroup {
public:
    explicit GridLayoutGroup(Vector2 cellSize = Vector2(100.0f), Vector2 spacing = {})
        : _cellSize(cellSize), _spacing(spacing) {}

    Vector2 CellSize() const { return _cellSize; }
    GridLayoutGroup& SetCellSize(Vector2 size);
    /// Exactly this many columns.
    GridLayoutGroup& SetColumns(int count);
    /// Exactly this many rows, filled column by column, for a list that scrolls sideways.
    GridLayoutGroup& SetRows(int count);

    LayoutLength Measure(int axis) const override;
    void Arrange(int axis) override;

private:
    /// Columns and rows.
    Vector2Int CellsFor(int count) const;
    float LengthOf(int cells, int axis) const;

    Vector2 _cellSize;
    Vector2 _spacing;
    int _columns = 0;
    int _rows = 0;
};

} // namespace Engine
