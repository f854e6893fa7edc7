// The wells' layout, hit tests, hatch codes and pattern images.
#include <gtest/gtest.h>

#include "wellgeom.h"

TEST(WellGeometry, LayoutAndHits) {
    // The pattern well as the format bar makes it: 14 x 14 cells, 35 in 5 columns.
    wellgeom::Layout l = wellgeom::Compute(CSize(14, 14), 35, 5, false);
    EXPECT_EQ(l.grid, CRect(1, 1, 87, 121));
    EXPECT_EQ(l.label, CRect(1, 123, 87, 142));
    EXPECT_EQ(l.window, CRect(-1, -1, 89, 144));
    EXPECT_EQ(wellgeom::CellRect(l, 0), CRect(1, 1, 18, 18));
    EXPECT_EQ(wellgeom::CellRect(l, 7), CRect(35, 18, 52, 35));
    EXPECT_EQ(wellgeom::CellRect(wellgeom::Compute(CSize(14, 14), 35, 5, true), 0), CRect(2, 2, 19, 19));

    // The colour well: 10 cells in 4 columns leave two empty places in the last row.
    wellgeom::Layout c = wellgeom::Compute(CSize(12, 12), 10, 4, false);
    struct Case {
        CPoint pt;
        bool cellsOnly;
        int index;
    };
    for (const Case& k : {Case{{1, 1}, false, 0}, Case{{15, 15}, false, 0}, Case{{16, 1}, false, 1},
                          Case{{46, 31}, false, 11}, Case{{46, 31}, true, -1}, Case{{5, 50}, false, -1},
                          Case{{0, 0}, false, -1}}) {
        SCOPED_TRACE(k.pt.x * 1000 + k.pt.y);
        CRect hit;
        EXPECT_EQ(wellgeom::HitTest(c, k.pt, k.cellsOnly, &hit), k.index);
        if (k.index >= 0) {
            EXPECT_EQ(hit, wellgeom::CellRect(c, k.index));
        }
    }
}

TEST(WellGeometry, HatchCodes) {
    struct Case {
        int mode;
        int chosen;
        int code;
        bool valid;
    };
    const Case cases[] = {
        {0, 0, 0, true},     {0, 1, -9, true},    {0, 17, -25, true},  {0, 18, -9, false},
        {0, 34, -25, false}, {1, 0, -25, true},   {1, 1, -9, true},    {1, 2, -32, true},
        {1, 10, -16, true},  {1, 11, -9, false},  {1, 20, -16, false},
        {1, 30, -25, false},  // chosen in the larger set: counts as cell 0 for its code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode * 100 + c.chosen);
        EXPECT_EQ(wellgeom::PatternCode(c.mode, c.chosen), c.code);
        EXPECT_EQ(wellgeom::IsHatchValid(c.mode, c.chosen), c.valid);
    }
    int n = 0;
    const int* bitmaps = wellgeom::PatternBitmaps(1, &n);
    ASSERT_EQ(n, 10);
    EXPECT_EQ(bitmaps[1], 282);
    for (int mode : {0, 1}) {
        bitmaps = wellgeom::PatternBitmaps(mode, &n);
        for (int i = 0; i < n; ++i) EXPECT_NE(wellgeom::PatternRows(bitmaps[i]), nullptr) << bitmaps[i];
    }
    EXPECT_EQ((*wellgeom::PatternRows(147))[1], 0xAB);
    EXPECT_EQ(wellgeom::PatternRows(281), nullptr);
}
