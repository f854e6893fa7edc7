// The layout and contents of the format bar's colour and pattern wells:
// where the cells and the label strip lie, which cell a point hits, the
// hatch pattern code of each pattern cell and the pattern images.
#pragma once

#include <array>
#include <cstdint>

#include "plat/geometry.h"

namespace wellgeom {

struct Layout {
    CRect window;
    CRect grid;
    CRect label;
    CSize cell;
    int cells = 0;
    int columns = 1;
    bool framed = false;
};

// The layout of n cells of cx x cy pixels in c columns.
Layout Compute(CSize cell, int cells, int columns, bool framed);
// The rectangle cell i covers.
CRect CellRect(const Layout& layout, int index);
// The cell under a point, -1 for none; the colour well tests every place of
// the grid, the pattern well only its cells.
int HitTest(const Layout& layout, CPoint pt, bool cellsOnly, CRect* hit = nullptr);

// The pattern well: 35 cells in mode 0, 21 in any other mode.
int PatternCells(int mode);
// The hatch code of a chosen cell; a cell outside the mode's set (chosen
// while the other set was shown) counts as cell 0.
signed char PatternCode(int mode, int chosen);
// Cell 0 or a cell of the outlined first group.
bool IsHatchValid(int mode, int chosen);
// The bitmap resources of the mode's patterns, in cell order.
const int* PatternBitmaps(int mode, int* count);
// The eight rows of a pattern bitmap (0 bits in the text colour), or null.
const std::array<std::uint8_t, 8>* PatternRows(int bitmap);

}  // namespace wellgeom
