/*
 * Files numbered rectangles under each grid cell they touch, up to a fixed number per cell. Adding
 * and querying find their cells through the same clamped span, so a place beyond the grid meets
 * the rectangles kept in the edge cells.
 */
#include "engine/math/RectGrid.h"

namespace Engine {

RectGrid::RectGrid(const Rect& area, Vector2 cellSize, std::size_t count, int maxCells, std::size_t cellCapacity)
    : _origin(area.Min), _capacity(cellCapacity), _seen(count, 0) {
    const auto cellsAlong = [&](float length, float size) {
        // A length of 1920 with cells of 100 gives 20 columns.
        return size > 0.0f && length > 0.0f ? std::clamp(static_cast<int>(std::ceil(length / size)), 1, maxCells) : 1;
    };
    _columns = cellsAlong(area.Width(), cellSize.x);
    _rows = cellsAlong(area.Height(), cellSize.y);
    // The cells are refitted to fill the area exactly, 96 wide in that example; the minimum of 1
    // keeps an empty area from giving cells of size zero, by which SpanOf would divide.
    _cellSize = glm::max(area.Size(), Vector2(1.0f)) / Vector2(static_cast<float>(_columns), static_cast<float>(_rows));
    _cells.resize(static_cast<std::size_t>(_columns * _rows));
}

RectGrid::Span RectGrid::SpanOf(const Rect& rect) const {
    const auto index = [](float offset, float size, int cells) {
        // Clamped as a float first, since a rectangle far off the screen would overflow an int; not a number is 0.
        const float cell = std::floor(offset / size);
        return cell >= 0.0f ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
    };
    const Vector2 low = rect.Min - _origin;
    const Vector2 high = rect.Max - _origin;
    return {index(low.x, _cellSize.x, _columns), index(high.x, _cellSize.x, _columns), index(low.y, _cellSize.y, _rows),
            index(high.y, _cellSize.y, _rows)};
}

Rect RectGrid::CellRect(int column, int row) const {
    return Rect::FromSize(_origin + _cellSize * Vector2(static_cast<float>(column), static_cast<float>(row)),
                          _cellSize);
}

// `number` must be below the count given to the constructor, since Query uses it as an index into
// _seen.
void RectGrid::Add(std::size_t number, const Rect& rect) {
    const Span span = SpanOf(rect);
    for (int row = span.Row0; row <= span.Row1; ++row) {
        for (int column = span.Column0; column <= span.Column1; ++column) {
            Cell& cell = _cells[static_cast<std::size_t>(row * _columns + column)];
            if (cell.Numbers.size() < _capacity) {
                cell.Numbers.push_back(static_cast<std::uint32_t>(number));
            } else {
                // Stays set: from then on Query reports the cell as crowded and passes over the
                // numbers in it.
                cell.Crowded = true;
            }
        }
    }
}

} // namespace Engine
