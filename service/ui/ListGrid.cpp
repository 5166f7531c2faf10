/*
 * Chooses the column count that gives the largest entry scale, then computes centred columns and
 * downward rows from it.
 */
#include "service/ui/ListGrid.h"

#include <algorithm>

namespace service {

ListGrid ListGrid::Fit(const ListGridDef& def) {
    ListGrid grid;
    if (def.count <= 0 || def.cell.x <= 0 || def.cell.y <= 0 || def.area.x <= 0 ||
        def.area.y <= 0) {
        grid.rows = 0;
        return grid;
    }
    grid.scale = 0;
    // Five 1 x 1 cells in a 2 x 2 area scale to 0.4, 0.67, 0.67 and 0.5 for one to four columns;
    // two columns win the tie.
    for (int columns = 1; columns <= std::max(1, def.maxColumns); ++columns) {
        // Division rounded up, so a part-filled last row counts.
        const int rows = (def.count + columns - 1) / columns;
        const float scale = std::min(
            {def.maxScale, def.area.x / (columns * def.cell.x), def.area.y / (rows * def.cell.y)});
        // Ties keep fewer columns: a list reads down first.
        if (scale > grid.scale) {
            grid.scale = scale;
            grid.columns = columns;
            grid.rows = rows;
        }
        // Beyond one row, more columns can only shrink the entries.
        if (rows == 1) break;
    }
    const eng::Vec2 step{def.cell.x * grid.scale, def.cell.y * grid.scale};
    for (int i = 0; i < def.count; ++i) {
        const int row = i / grid.columns, column = i % grid.columns;
        grid.positions.push_back(
            {(column - (grid.columns - 1) * 0.5f) * step.x, -(row + 0.5f) * step.y});
    }
    return grid;
}

}  // namespace service
