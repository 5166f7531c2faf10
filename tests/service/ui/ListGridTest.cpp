/*
 * Checks how ListGrid::Fit turns an entry count, an area and a cell size into columns, one common
 * scale and a position for each entry. A table of cases tests containment, then one full-size grid
 * tests the filling order, and degenerate inputs must give no positions.
 */
#include "service/ui/ListGrid.h"

#include <gtest/gtest.h>

namespace {

using service::ListGrid;
using service::ListGridDef;

// Every entry inside the area, whatever the count and the screen.
TEST(ListGrid, EveryEntryFitsTheArea) {
    struct Case {
        const char* name;
        ListGridDef def;
        int columns;
    };
    // An entry: the 0.84 x 0.2 plate with its gaps, 0.9 x 0.25.
    const eng::Vec2 cell{0.9f, 0.25f};
    // Eight entries in one column would be 2.0 tall, over the 1.3 available; two columns need 1.8
    // x 1.0 and fit unscaled.
    const Case cases[] = {
        {"eight in landscape keep full size, two columns", {8, {3.2f, 1.3f}, cell}, 2},
        {"thirty-six on a portrait phone", {36, {1.0f, 1.5f}, cell}, 3},
        {"thirty-six in landscape", {36, {3.2f, 1.3f}, cell}, 4},
        {"one", {1, {1.0f, 1.5f}, cell}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListGrid g = ListGrid::Fit(c.def);
        EXPECT_EQ(g.columns, c.columns);
        // Without the exact count, an empty result would pass the loop below unchecked.
        ASSERT_EQ(g.positions.size(), static_cast<size_t>(c.def.count));
        EXPECT_LE(g.scale, c.def.maxScale);
        // Positions are cell centres, with the origin at the middle of the area's top edge: x
        // spans half the width each way, y runs from 0 down to minus the height.
        const float hx = c.def.cell.x * g.scale / 2, hy = c.def.cell.y * g.scale / 2;
        for (eng::Vec2 p : g.positions) {
            EXPECT_GE(p.x - hx, -c.def.area.x / 2 - 1e-5f);
            EXPECT_LE(p.x + hx, c.def.area.x / 2 + 1e-5f);
            EXPECT_LE(p.y + hy, 1e-5f);
            EXPECT_GE(p.y - hy, -c.def.area.y - 1e-5f);
        }
    }
    // Left to right, then down: entry 1 right of entry 0, entry 2 below it.
    const ListGrid g = ListGrid::Fit({8, {3.2f, 1.3f}, cell});
    EXPECT_FLOAT_EQ(g.scale, 1);
    EXPECT_LT(g.positions[0].x, g.positions[1].x);
    EXPECT_FLOAT_EQ(g.positions[2].x, g.positions[0].x);
    // The row step equals the bare cell height only because the scale is 1.
    EXPECT_FLOAT_EQ(g.positions[2].y, g.positions[0].y - 0.25f);
}

TEST(ListGrid, NothingToPlace) {
    // In turn: no entries, a cell of zero width, an area of zero width.
    for (ListGridDef def : {ListGridDef{0, {1, 1}, {1, 1}}, ListGridDef{3, {1, 1}, {0, 1}},
                            ListGridDef{3, {0, 1}, {1, 1}}}) {
        EXPECT_TRUE(ListGrid::Fit(def).positions.empty());
    }
}

}  // namespace
