// A selection resized on drop: the anchor per handle, the integer scaling
// (turned over, truncated toward zero, zero extents) and the size limits of
// the resized form items.
#include <gtest/gtest.h>

#include <climits>

#include "dropscale.h"
#include "medbarcode.h"
#include "medtextkinds.h"

namespace {

TEST(DropScale, AnchorPerHandleStaysInsideTheNewRectangle) {
    const CRect o(100, 200, 400, 600), n(150, 250, 500, 700);
    struct Case {
        int handle;
        CPoint anchor, target;
    };
    const Case cases[] = {
        {0, {400, 600}, {500, 700}}, {1, {100, 600}, {100, 700}}, {2, {100, 200}, {100, 200}},
        {3, {400, 200}, {500, 200}}, {4, {100, 600}, {100, 700}}, {5, {100, 200}, {100, 200}},
        {6, {400, 200}, {500, 200}}, {7, {400, 600}, {500, 700}},
    };
    for (const Case& c : cases) {
        CDropScale s(c.handle, o, n);
        EXPECT_EQ(s.GetAnchor(), c.anchor) << c.handle;
        EXPECT_EQ(s.GetTarget(), c.target) << c.handle;
        EXPECT_EQ(s.Scale(c.anchor), c.target) << c.handle;
    }
}

TEST(DropScale, PointsScaleWithTruncationTowardZero) {
    struct Case {
        int handle;
        CRect o, n;
        CPoint in, out;
    };
    const Case cases[] = {
        // The right edge from 1000 to 1500 wide: x stretches from the left edge, y stays.
        {5, {0, 0, 1000, 500}, {0, 0, 1500, 500}, {200, 300}, {300, 300}},
        // 300 to 200 wide: 100 from the anchor lands 66 from it, on either side.
        {2, {0, 0, 300, 100}, {0, 0, 200, 100}, {100, 50}, {66, 50}},
        {2, {0, 0, 300, 100}, {0, 0, 200, 100}, {-100, 50}, {-66, 50}},
        // The top-left dragged past the bottom-right: not mirrored.
        {0, {0, 0, 100, 100}, {100, 100, 150, 150}, {0, 0}, {100, 100}},
        {0, {0, 0, 100, 100}, {100, 100, 150, 150}, {100, 100}, {150, 150}},
        // No old width (every object on one vertical line): x only follows the anchor.
        {5, {100, 0, 100, 500}, {100, 0, 300, 800}, {100, 250}, {100, 400}},
        {7, {100, 0, 100, 500}, {40, 0, 100, 500}, {100, 250}, {100, 250}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDropScale(c.handle, c.o, c.n).Scale(c.in), c.out) << c.handle << " " << c.in.x;
    // A rectangle is scaled by its corners and normalised.
    CDropScale s(0, CRect(0, 0, 100, 100), CRect(100, 100, 150, 150));
    EXPECT_EQ(s.Scale(CRect(50, 50, 0, 0)), CRect(100, 100, 125, 125));
    // Extreme rectangles saturate instead of overflowing.
    CDropScale wild(2, CRect(0, 0, 1, 1), CRect(0, 0, INT_MAX, INT_MAX));
    EXPECT_EQ(wild.Scale(CPoint(INT_MAX, INT_MIN)), CPoint(INT_MAX, INT_MIN));
}

TEST(DropScale, SizeLimitsPerItem) {
    CMedItemAnk line;
    CMedItemAnk box;
    box.SetTextBox(1);
    box.SetMargin(TEXTMARGIN_TOP, 10);
    box.SetMargin(TEXTMARGIN_BOTTOM, 10);
    box.SetMargin(TEXTMARGIN_LEFT, 20);
    box.SetMargin(TEXTMARGIN_RIGHT, 20);
    box.SetFontSize(100);
    box.SetLineSpace(20);
    CMedItemBar bar;
    struct Case {
        CMedItem* item;
        CSize size;
        bool allowed;
    };
    const Case cases[] = {
        {&line, {30, 30}, true},    {&line, {30, 29}, false},      {&line, {30, 3000}, true},
        {&line, {30, 3001}, false}, {&line, {16200, 30}, true},    {&line, {16201, 30}, false},
        {&line, {29, 30}, false},   {&box, {41, 140}, true},       {&box, {41, 139}, false},
        {&box, {40, 140}, false},   {&box, {41, 16200}, true},     {&box, {41, 16201}, false},
        {&bar, {30, 16200}, true},  {&bar, {16200, 16201}, false}, {&bar, {30, 29}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsResizeSizeAllowed(c.item, c.size), c.allowed ? TRUE : FALSE)
            << c.size.cx << " x " << c.size.cy;
}

}  // namespace
