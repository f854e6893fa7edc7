// The edit grid: snapping in every unit, its settings and initial values, and
// its drawing (lines and dots) on screen-like and printer contexts, compared
// with golden pictures drawn at 72 pixels per inch (10 internal units a
// pixel). QIV_UPDATE_GOLDEN=1 writes the pictures anew instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "cmnsettings.h"
#include "goldenimage.h"
#include "grid.h"
#include "plat/dc.h"
#include "registrydata.h"

using qivtest::ExpectGolden;
using qivtest::Picture;

namespace {

// Windows colour words hold red in the low byte, so 0x0000FF at index 1 is red and 0xFF0000 at
// index 3 is blue. Sixteen of the 32 entries are given; the rest are zero, which is black. The
// tests pass an index to SetColor and this table to Draw.
DWORD g_colours[32] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00A000, 0x808000, 0x800080, 0x008080,
                       0xC0C0C0, 0x808080, 0x000080, 0x008000, 0x800000, 0x404040, 0xFFFFFF, 0xFF8000};

// The document's grid: the whole edit area at 720 units per inch.
CGrid FormGrid(int unit) {
    CGrid grid;
    grid.SetUnit(unit);
    // 32400 units at 720 per inch make a square of 45 inches, so the 2 x 1.5 inch pictures below
    // show just its upper left corner.
    grid.SetGridRect(CRect(0, 0, 32400, 32400), 720);
    return grid;
}

// Each axis is snapped on its own: to the nearest multiple of the step, and one step back or on
// when that multiple falls outside the limit. With a step of 72, 990 is nearest to 1008, which is
// past a limit of 1000, so 936 comes out. With a step of 120 and a limit starting at 150, 130 is
// nearest to 120 and moves on to 240.
TEST(GridSnap, EveryUnitAndDivision) {
    SetEditSize(CSize(32400, 32400));
    struct Case {
        const char* what;
        int unit;
        // Steps per inch or per centimetre. Ten per inch gives 720 / 10 = 72 units. The rows with
        // unit 3 ignore it and use a new grid's fixed interval of 72 by 120.
        CSize division;
        CPoint in;
        CRect limit;
        CPoint out;
        // The expected return value. It is 1 even for a start point outside the limit, as in the
        // row with x = 500 and a limit of 100; the empty limit gives 0.
        int inside;
    };
    const CRect page(0, 0, 32400, 32400);
    // The rows at 107, 108 and 109 stand around the middle of a 72 unit step: 72 + 36 = 108 still
    // goes back, 109 goes on to 144. In centimetres the step keeps its fraction until the end: 43
    // is nearest to two steps, 56.7, and ends at 56 rather than at 2 x 28 plus a rounding.
    const Case cases[] = {
        {"fixed: rounds up", 3, {10, 6}, {40, 70}, {0, 0, 1000, 1000}, {72, 120}, 1},
        {"fixed: rounds down", 3, {10, 6}, {30, 50}, {0, 0, 1000, 1000}, {0, 0}, 1},
        {"fixed: past the far edge steps back", 3, {10, 6}, {990, 990}, {0, 0, 1000, 1000}, {936, 960}, 1},
        {"fixed: before the near edge steps on",
         3,
         {10, 6},
         {110, 130},
         {100, 150, 1000, 1000},
         {144, 240},
         1},
        {"inch: below the middle", 0, {10, 10}, {107, 107}, page, {72, 72}, 1},
        {"inch: the middle itself goes back", 0, {10, 10}, {108, 108}, page, {72, 72}, 1},
        {"inch: above the middle", 0, {10, 10}, {109, 109}, page, {144, 144}, 1},
        {"inch: each axis its own division", 0, {10, 4}, {100, 100}, page, {72, 180}, 1},
        {"unit 2 behaves as inch", 2, {10, 10}, {109, 107}, page, {144, 72}, 1},
        // 10 divisions a centimetre: steps of 28.35 units truncated.
        {"centimetre", 1, {10, 10}, {30, 43}, page, {28, 56}, 1},
        {"centimetre: the middle goes back", 1, {10, 10}, {42, 42}, page, {28, 28}, 1},
        {"far edge keeps the point inside", 0, {10, 10}, {1000, 1000}, {0, 0, 1000, 1000}, {936, 936}, 1},
        {"near edge keeps the point inside", 0, {10, 10}, {110, 110}, {100, 100, 1000, 1000}, {144, 144}, 1},
        {"a point beyond a narrow limit", 0, {10, 10}, {500, 50}, {0, 0, 100, 100}, {72, 72}, 1},
        {"a division finer than a unit", 0, {100000, 10}, {30000, 107}, page, {30000, 72}, 1},
        {"no division leaves the axis", 0, {0, 10}, {107, 107}, page, {107, 72}, 1},
        {"empty limit leaves the point", 0, {10, 10}, {107, 107}, {0, 0, 0, 100}, {107, 107}, 0},
    };
    for (const Case& c : cases) {
        CGrid grid = FormGrid(c.unit);
        grid.SetDivision(c.division);
        // Compulsion changes the point it is given, so a copy goes in and the table row stays as
        // it was for the comparison.
        CPoint p = c.in;
        EXPECT_EQ(grid.Compulsion(p, c.limit), c.inside) << c.what;
        EXPECT_EQ(p.x, c.out.x) << c.what;
        EXPECT_EQ(p.y, c.out.y) << c.what;
    }
}

// A zero interval switches snapping off for that axis alone: x stays at 40, while y, past the
// middle of 120, goes from 70 to 120. The call still reports 1.
TEST(GridSnap, FixedIntervalOfZeroLeavesTheAxis) {
    CGrid grid = FormGrid(3);
    grid.SetForceInterval(0, 120);
    CPoint p(40, 70);
    EXPECT_EQ(grid.Compulsion(p, CRect(0, 0, 1000, 1000)), 1);
    EXPECT_EQ(p, CPoint(40, 120));
}

TEST(GridSettings, StepsAndKeptRanges) {
    struct Case {
        int unit;
        CSize division;
        CSize lunit;
        // Steps are in hundredths of an internal unit, which keeps the fraction of a metric step:
        // 28.35 units are 2835. In the inch row with 6 divisions, 720 / 6 = 120 units become
        // 12000.
        CSize step;
    };
    const Case cases[] = {
        {0, {10, 6}, {7200, 7200}, {7200, 12000}},
        {1, {10, 6}, {2835, 2835}, {2835, 4725}},
        {2, {10, 6}, {7200, 7200}, {7200, 12000}},
        {3, {10, 6}, {100, 100}, {7200, 12000}},    // the fixed interval (72, 120)
        {0, {0, 3}, {7200, 7200}, {72000, 24000}},  // no division: one step a unit
    };
    for (const Case& c : cases) {
        CGrid grid;
        grid.SetUnit(c.unit);
        grid.SetDivision(c.division);
        EXPECT_EQ(grid.CalcLUnit(), c.lunit) << "unit " << c.unit;
        EXPECT_EQ(grid.CalcGridUnit(), c.step) << "unit " << c.unit;
    }
    CGrid grid;
    grid.SetExpUnit(100, 0);
    // Values given through SetExpUnit read back here within 1 to 63: 100 becomes 63 and 0 becomes
    // 1. The pair given through SetDivision below reads back unchanged.
    EXPECT_EQ(grid.GetDivision(), CSize(63, 1));
    grid.SetDivision(100, 0);
    EXPECT_EQ(grid.GetExpUnit(), CSize(100, 0));
    // Units outside 0 to 3 turn into inch, above the range as well as below it.
    grid.SetUnit(7);
    EXPECT_EQ(grid.GetUnit(), 0);
    grid.SetUnit(-1);
    EXPECT_EQ(grid.GetUnit(), 0);
}

TEST(GridSettings, CopyGridKeepsTheRectangle) {
    CGrid from = FormGrid(1);
    from.SetColor(3);
    from.SetLine(2);
    from.SetSpace(2, 4);
    from.SetForceInterval(10, 20);
    from.SetEmphasis(1);
    from.m_force = 1;
    CGrid to;
    to.CopyGrid(&from);
    EXPECT_EQ(to.GetColor(), 3);
    EXPECT_EQ(to.GetUnit(), 1);
    EXPECT_EQ(to.GetSpace(), CSize(2, 4));
    EXPECT_EQ(to.GetForceInterval(), CSize(10, 20));
    EXPECT_EQ(to.m_force, 1);
    // The source has a rectangle of 32400 by 32400, yet the target still has the empty one it was
    // made with: CopyGrid takes over the settings and leaves the place of the grid alone.
    EXPECT_TRUE(to.GetGridRect().IsRectEmpty());
}

TEST(GridSettings, InitialValuesRoundTrip) {
    CRegistryData store;
    CGrid grid;
    grid.m_display = 0;
    grid.m_force = 1;
    grid.SetColor(4);
    grid.SetLine(3);
    grid.SetUnit(3);
    grid.SetSpace(2, 7);
    grid.SetDivision(8, 9);
    grid.SetForceInterval(36, 48);
    grid.SetEmphasis(1);
    grid.SetEmphasisInterval(3, 0);
    // The second argument gives the direction: 1 writes the grid to the store, 0 reads it back
    // into a grid.
    EXPECT_EQ(grid.SetRegistry(&store, 1), 1);

    CGrid back;
    EXPECT_EQ(back.SetRegistry(&store, 0), 1);
    EXPECT_EQ(back.m_display, 0);
    EXPECT_EQ(back.m_force, 1);
    EXPECT_EQ(back.GetColor(), 4);
    EXPECT_EQ(back.GetLine(), 3u);
    EXPECT_EQ(back.GetUnit(), 3);
    EXPECT_EQ(back.GetSpace(), CSize(2, 7));
    EXPECT_EQ(back.GetDivision(), CSize(8, 9));
    EXPECT_EQ(back.GetForceInterval(), CSize(36, 48));
    EXPECT_EQ(back.IsEmphasis(), 1);
    EXPECT_EQ(back.GetEmphasisInterval(), CSize(3, 0));

    // A unit outside 0..3 in the store comes back as inch; missing entries stay.
    const CString section = GetSection(REGSEC_GRID, 0) + "\\";
    CRegistryData partial;
    partial.SetData(section + "Unit", 9);
    CGrid kept;
    // Colour 6 and unit 1 are set before loading, so the checks can tell an entry that was read
    // from one that was missing: the stored 9 replaces the unit, and the colour has no entry to
    // replace it.
    kept.SetColor(6);
    kept.SetUnit(1);
    kept.SetRegistry(&partial, 0);
    EXPECT_EQ(kept.GetUnit(), 0);
    EXPECT_EQ(kept.GetColor(), 6);
}

// A grid over the picture: 2 x 1.5 inches at 72 pixels per inch.
QImage DrawGrid(const CGrid& grid, const CRect* clip = nullptr) {
    return Picture(144, 108, [&](CDC* dc) { grid.Draw(dc, g_colours, clip); });
}

// Counts the pixels that differ from the white paper, whatever their colour, so 0 means that
// nothing at all was drawn.
int InkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

TEST(GridDraw, NothingToDraw) {
    CGrid hidden = FormGrid(0);
    hidden.m_display = 0;
    CGrid partition;  // empty rectangle, as a partition's grid
    CGrid noSpace = FormGrid(0);
    noSpace.SetSpace(0, 0);
    noSpace.SetLine(1);
    CGrid noInterval = FormGrid(3);
    noInterval.SetForceInterval(0, 0);
    // Starts at 40000, beyond the grid's far edge at 32400, so clip and grid have no area in
    // common.
    const CRect outside(40000, 40000, 41000, 41000);
    EXPECT_EQ(InkPixels(DrawGrid(hidden)), 0);
    EXPECT_EQ(InkPixels(DrawGrid(partition)), 0);
    EXPECT_EQ(InkPixels(DrawGrid(noSpace)), 0);
    EXPECT_EQ(InkPixels(DrawGrid(noInterval)), 0);
    EXPECT_EQ(InkPixels(DrawGrid(FormGrid(0), &outside)), 0);
}

TEST(GridDraw, LinesGolden) {
    // Half-inch solid lines, every second one emphasised across, none down.
    CGrid solid = FormGrid(0);
    // Lines stand a display space times a step apart: 5 x 72 = 360 units, which is 36 pixels.
    solid.SetLine(1);
    solid.SetColor(1);
    solid.SetSpace(5, 5);
    solid.SetDivision(10, 10);
    solid.SetEmphasis(1);
    solid.SetEmphasisInterval(2, 0);
    const CRect clip(0, 0, 1440, 1080);
    ExpectGolden("grid_lines_inch", DrawGrid(solid, &clip));

    // Fixed interval, dashed, every third line emphasised both ways.
    CGrid dashed = FormGrid(3);
    dashed.SetLine(3);
    dashed.SetColor(3);
    dashed.SetSpace(1, 1);
    // With a space of 1 the lines are 18 pixels apart one way and 24 the other (180 and 240
    // units), so every third one falls on multiples of 54 and 72 pixels.
    dashed.SetForceInterval(180, 240);
    dashed.SetEmphasis(1);
    dashed.SetEmphasisInterval(3, 3);
    ExpectGolden("grid_lines_fixed", DrawGrid(dashed, &clip));
}

TEST(GridDraw, DotsGolden) {
    // Dots every 0.1 inch with a cross on every fifth column and row.
    CGrid dots = FormGrid(0);
    dots.SetColor(0);
    dots.SetSpace(1, 1);
    dots.SetDivision(10, 10);
    dots.SetEmphasis(1);
    dots.SetEmphasisInterval(5, 5);
    const CRect clip(0, 0, 1440, 1080);
    ExpectGolden("grid_dots_inch", DrawGrid(dots, &clip));

    CGrid fixed = FormGrid(3);
    fixed.SetColor(3);
    fixed.SetSpace(2, 2);
    // With a space of 2 the dots are 144 by 120 units apart, or 14.4 by 12 pixels, so the columns
    // do not fall on whole pixels.
    fixed.SetForceInterval(72, 60);
    ExpectGolden("grid_dots_fixed", DrawGrid(fixed, &clip));
}

// A cross needs a column interval and a row interval. With 5 and 0 the picture must equal the one
// without emphasis, pixel for pixel.
TEST(GridDraw, EmphasisWithAZeroIntervalMarksNoDot) {
    CGrid plain = FormGrid(0);
    plain.SetSpace(1, 1);
    plain.SetDivision(10, 10);
    CGrid halfEmphasis = plain;
    halfEmphasis.SetEmphasis(1);
    halfEmphasis.SetEmphasisInterval(5, 0);
    const CRect clip(0, 0, 1440, 1080);
    EXPECT_EQ(qivtest::Differences(DrawGrid(plain, &clip), DrawGrid(halfEmphasis, &clip), 0), 0);
}

// A printer context (no single pixels): every dot is a short line placed on
// the device's pixel grid, drawn with a pen six units wide; in the grid's
// colour when printing in colour, black when printing in black and white.
QImage PrintDots(int colourPrint) {
    QImage image(144, 108, QImage::Format_RGB32);
    image.fill(Qt::white);
    plat::gdi::ImageDCOptions options;
    options.dpiX = options.dpiY = 72;
    options.technology = DT_RASPRINTER;
    CDC dc;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(dc.Attach(plat::gdi::CreateImageDC(&image, options)));
    dc.m_bPrinting = TRUE;  // a printer's page on an image we can read back
    // The mapping mode has to come first, since the extents have no effect under a fixed mapping
    // mode. 720 to 72 then gives ten units a pixel.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(72, 72);
    CGrid dots = FormGrid(0);
    dots.SetColor(1);
    dots.SetSpace(2, 2);
    dots.SetDivision(10, 10);
    SetColorPrint(colourPrint);
    dots.Draw(&dc, g_colours, nullptr);
    // The colour setting lives outside the grid and the context, so it is put back to 1 for
    // whatever prints next.
    SetColorPrint(1);
    ::DeleteDC(dc.Detach());
    return image;
}

TEST(GridDraw, DotsOnAPrinterAreShortLines) {
    struct Case {
        int colourPrint;
        QRgb ink;
    };
    for (const Case c : {Case{1, qRgb(255, 0, 0)}, Case{0, qRgb(0, 0, 0)}}) {
        const QImage image = PrintDots(c.colourPrint);
        // Looks for ink in the 3 x 3 pixels around a point, because 14.4 and 28.8 may land on
        // either neighbouring pixel. The lower bounds are held at 0 for the dots on the picture's
        // edge.
        const auto inkNear = [&](int cx, int cy) {
            for (int y = std::max(cy - 1, 0); y <= cy + 1; ++y)
                for (int x = std::max(cx - 1, 0); x <= cx + 1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    // White is 510 away from red and 765 from black, and red and black are 255
                    // apart. A bound of 200 therefore accepts a softened edge but not the paper or
                    // the other case's ink.
                    if (std::abs(qRed(p) - qRed(c.ink)) + std::abs(qGreen(p) - qGreen(c.ink)) +
                            std::abs(qBlue(p) - qBlue(c.ink)) <
                        200)
                        return true;
                }
            return false;
        };
        // Dots every 0.2 inch = 14.4 pixels; nothing between them.
        for (int x : {0, 14, 29})
            for (int y : {0, 14, 29}) EXPECT_TRUE(inkNear(x, y)) << c.colourPrint << ": " << x << "," << y;
        // 7 and 21 lie about midway between dots at 0, 14.4 and 28.8, so even their neighbouring
        // pixels must be free of ink.
        EXPECT_FALSE(inkNear(7, 7)) << c.colourPrint;
        EXPECT_FALSE(inkNear(21, 21)) << c.colourPrint;
    }
}

}  // namespace
