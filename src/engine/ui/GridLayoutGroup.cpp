/*
 * Lays out equal cells row by row. The column count follows from the width at hand, so the width
 * must be settled before the height is measured or arranged.
 */
#include "engine/ui/GridLayoutGroup.h"

namespace Engine {
namespace {

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

LayoutLength GridLayoutGroup::Measure(int axis) const {
    const int count = static_cast<int>(Members().size());
    const float padding = _padding.Total()[axis];
    if (axis == 0) {
        // At least one column; at best all cells in a single row.
        return {LengthOf(1, axis) + padding, LengthOf(count, axis) + padding};
    }
    const float length = LengthOf(CellsFor(count)[axis], axis) + padding;
    return {length, length};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const Vector2Int cells = CellsFor(count);
    const float start = AlignedStart(axis, std::min(LengthOf(cells[axis], axis), Room(axis)));
    for (int i = 0; i < count; ++i) {
        const Vector2 cell = Vector2Int(i % cells.x, i / cells.x);
        Layout::PlaceChild(*members[i], axis, start + cell[axis] * (_cellSize + _spacing)[axis], _cellSize[axis]);
    }
}

Vector2Int GridLayoutGroup::CellsFor(int count) const {
    constexpr float Tolerance = 0.01f;
    // One spacing is added because the last column has none after it: room 320, cells of 100 and
    // spacing 10 give 330 / 110, so 3 columns. The tolerance keeps a rounding error from losing
    // the third.
    const float fitting = (Room(0) + _spacing.x + Tolerance) / std::max(_cellSize.x + _spacing.x, 1.0f);
    const int columns = std::max(static_cast<int>(fitting), 1);
    return {columns, DivideUp(count, columns)};
}

float GridLayoutGroup::LengthOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis] : 0.0f;
}

} // namespace Engine
