#pragma once

#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Sorts numbered rectangles into the cells of a grid, so that those near a place are found without looking at all of
/// them. What lies beyond the grid goes into its edge cells. A cell keeps a bounded number of rectangles; one that has
/// been offered more is crowded, and a query hears of the part of its place that lies in it instead of its rectangles.
/// So a query costs no more than the cells that its place crosses, however many rectangles there are.
class RectGrid {
public:
    /// Cells of about `cellSize` over `area`, at most `maxCells` along each side; numbers run below `count`.
    RectGrid(const Rect& area, Vector2 cellSize, std::size_t count, int maxCells = 64, std::size_t cellCapacity = 16);

    /// A number may be added again with another rectangle; the cells then hold it under both.
    void Add(std::size_t number, const Rect& rect);

    /// Calls `near(number)` once for each number in the cells that `place` crosses, and `crowded(rect)` with the part
    /// of `place` in each crowded cell.
    template <class Near, class Crowded>
    void Query(const Rect& place, Near near, Crowded crowded) {
        const Span span = SpanOf(place);
        ++_query;
        for (int row = span.Row0; row <= span.Row1; ++row) {
            for (int column = span.Column0; column <= span.Column1; ++column) {
                const Cell& cell = _cells[static_cast<std::size_t>(row * _columns + column)];
                if (cell.Crowded) {
                    crowded(place.Intersection(CellRect(column, row)));
                    continue;
                }
                for (const std::uint32_t number : cell.Numbers) {
                    if (_seen[number] != _query) {
                        _seen[number] = _query;
                        near(static_cast<std::size_t>(number));
                    }
                }
            }
        }
    }

private:
    struct Cell {
        std::vector<std::uint32_t> Numbers;
        bool Crowded = false;
    };
    struct Span {
        int Column0, Column1, Row0, Row1;
    };

    Span SpanOf(const Rect& rect) const;
    Rect CellRect(int column, int row) const;

    Vector2 _origin;
    Vector2 _cellSize;
    int _columns = 1;
    int _rows = 1;
    std::size_t _capacity;
    std::vector<Cell> _cells;
    std::vector<std::uint32_t> _seen;
    std::uint32_t _query = 0;
};

} // namespace Engine
