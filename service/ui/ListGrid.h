#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace service {

// Places the entries of a list (the language list) in rows and columns so
// that every entry fits in the area, whatever their number: as many columns
// as give the entries the largest size, never larger than `maxScale`.
struct ListGridDef {
    int count = 0;
    eng::Vec2 area;      // width and height the list may take
    eng::Vec2 cell;      // one entry with its gaps, at scale 1
    float maxScale = 1;  // entries never grow past this
    int maxColumns = 4;
};

struct ListGrid {
    int columns = 1;
    int rows = 0;
    float scale = 1;  // of every entry
    // Entry centres, left to right then down, relative to the top centre of
    // the area.
    std::vector<eng::Vec2> positions;

    static ListGrid Fit(const ListGridDef& def);
};

}  // namespace service
