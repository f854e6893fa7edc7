// Mapping to the internal unit, selection marks, rectangle helpers, figure
// codes, dash patterns and the printer-family heights.
#include <gtest/gtest.h>

#include <QImage>

#include "cmndraw.h"
#include "cmnqov.h"
#include "cmnsettings.h"

namespace {

// A device context that draws into an image whose pixels can be read back. The image is declared
// before the context that points to it, and the destructor deletes the context while the image
// still exists.
class ImageDC {
public:
    ImageDC(int w, int h) : image(w, h, QImage::Format_RGB32) {
        image.fill(Qt::white);
        dc.Attach(plat::gdi::CreateImageDC(&image));
    }
    // Detaching first leaves the CDC without a handle, so the context is deleted once.
    ~ImageDC() { DeleteDC(dc.Detach()); }
    // QRgb and COLORREF keep red and blue in opposite places, so the colour is rebuilt with RGB()
    // to compare with the expected values.
    COLORREF Pixel(int x, int y) const {
        QRgb c = image.pixel(x, y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }
    QImage image;
    CDC dc;
};

TEST(Drawing, MappingToTheInternalUnit) {
    ImageDC img(200, 200);
    HDC hdc = img.dc.GetSafeHdc();
    SetDrawDC(hdc, 100, 100, 720);
    POINT p{720, 1440};
    LPtoDP(hdc, &p, 1);
    EXPECT_EQ(p.x, 96);  // one inch at 96 dpi
    EXPECT_EQ(p.y, 192);
    SetDrawDC(hdc, 200, 50, 720);
    // LPtoDP overwrites the point it converts, so it is set again before each conversion.
    p = {720, 720};
    LPtoDP(hdc, &p, 1);
    EXPECT_EQ(p.x, 192);
    EXPECT_EQ(p.y, 48);
    SetDrawPrintEMDC(hdc);
    // This mapping has 1440 units to the inch, so twice the earlier number gives the same 96
    // pixels.
    p = {1440, 1440};
    LPtoDP(hdc, &p, 1);
    EXPECT_EQ(p.x, 96);
    SetDrawDC(hdc, 0, -5, 0);  // nonsense falls back to 100 % and 720
    p = {720, 720};
    LPtoDP(hdc, &p, 1);
    EXPECT_EQ(p.x, 96);
}

TEST(Drawing, SelectionMarks) {
    ImageDC img(200, 200);
    // At 100 % and 96 dpi a pixel is 7.5 units wide, so 150 and 900 in the first rectangle are
    // pixels 20 and 120. The probes lie a few pixels inside the expected handles.
    SetDrawDC(img.dc.GetSafeHdc(), 100, 100, 720);
    SetResizeHandle(6);
    // A rectangle of 100 × 100 pixels at (20, 20): eight black handles.
    DrawSelect(&img.dc, CRect(150, 150, 900, 900), SELMASK_ALL, SELSTYLE_OBJECT);
    EXPECT_EQ(img.Pixel(22, 22), RGB(0, 0, 0));        // top left
    EXPECT_EQ(img.Pixel(117, 22), RGB(0, 0, 0));       // top right
    EXPECT_EQ(img.Pixel(69, 22), RGB(0, 0, 0));        // top middle
    EXPECT_EQ(img.Pixel(69, 69), RGB(255, 255, 255));  // no centre handle in 495
    // Locked: white handles framed in blue; a small rectangle has no middles.
    DrawSelect(&img.dc, CRect(150, 1050, 250, 1150), SELMASK_ALL, SELSTYLE_LOCKED);
    // The second rectangle starts at pixel (20, 140), below the first one, so the earlier handles
    // cannot affect these probes. The corner pixel shows the frame and the one two pixels further
    // in shows the filling.
    EXPECT_EQ(img.Pixel(20, 140), RGB(0, 0, 255));
    EXPECT_EQ(img.Pixel(22, 142), RGB(255, 255, 255));
    DrawSelect(nullptr, CRect(0, 0, 10, 10));  // no context: nothing happens
}

TEST(Drawing, RectangleHelpers) {
    // The second rectangle has its top below its bottom and still intersects as if it ran from 50
    // to 150.
    EXPECT_EQ(MyIntersectRect(CRect(0, 0, 100, 100), CRect(50, 150, 150, 50)), CRect(50, 50, 100, 100));
    EXPECT_TRUE(MyIntersectRect(CRect(0, 0, 10, 10), CRect(20, 20, 30, 30)).IsRectEmpty());
    EXPECT_EQ(MyUnionRect(CRect(10, 10, 0, 0), CRect(5, 5, 20, 20)), CRect(0, 0, 20, 20));
    // An empty rectangle adds nothing; if its corner at the origin counted, the union would start
    // at (0, 0).
    EXPECT_EQ(MyUnionRect(CRect(), CRect(5, 5, 20, 20)), CRect(5, 5, 20, 20));
}

TEST(Drawing, FigureCodes) {
    // Pairs of a figure's line code and the expected kind. Codes 5 and 8 share one kind, and the
    // unknown code 99 falls back to a solid line.
    const int kinds[][2] = {{1, FOLINE_SOLID},      {2, FOLINE_DASH},       {3, FOLINE_DOT},
                            {4, FOLINE_DASHDOT},    {5, FOLINE_DASHDOTDOT}, {6, FOLINE_USER},
                            {8, FOLINE_DASHDOTDOT}, {9, FOLINE_DOUBLE},     {10, FOLINE_SPARSEDOT},
                            {11, FOLINE_BOLD},      {12, FOLINE_WAVE},      {99, FOLINE_SOLID}};
    for (auto& k : kinds) EXPECT_EQ(ExLineKind(k[0]), k[1]) << k[0];
    EXPECT_EQ(ExEndCap(0), FOCAP_ROUND);
    EXPECT_EQ(ExEndCap(1), FOCAP_SQUARE);
    EXPECT_EQ(ExEndCap(2), FOCAP_FLAT);
    EXPECT_EQ(ExRectForm(0x00), 0);
    EXPECT_EQ(ExRectForm(0x10), FOFORM_OPEN_TOP);
    EXPECT_EQ(ExRectForm(0x23), FOFORM_OPEN_RIGHT | FOFORM_OPEN_BOTTOM);
    EXPECT_EQ(ExRectForm(0x41), FOFORM_OPEN_LEFT | FOFORM_OPEN_TOP);
    EXPECT_EQ(ExRectForm(0x99), 0);
    EXPECT_EQ(ExHatchPattern(0), FOFILL_NONE);
    // The tested codes -9 and -25 give patterns 1 and 17, which is the code without its sign less
    // 8; -26 lies past the end and gives no fill.
    EXPECT_EQ(ExHatchPattern(-9), 1);
    EXPECT_EQ(ExHatchPattern(0xE7), 17);  // -25 as a byte: black
    EXPECT_EQ(ExHatchPattern(-26), FOFILL_NONE);
}

TEST(Drawing, DashPatternsAsAspectsAndLengths) {
    const WORD lengths[] = {60, 20, 20, 20};
    WORD aspects[6] = {};
    WORD n = 0;
    // Aspects are lengths in multiples of the line width: at width 10 the 60 becomes 6 and each 20
    // becomes 2, and the way back multiplies again.
    ASSERT_TRUE(GetLineStyleLingthToAspect(10, lengths, 4, aspects, 6, &n));
    EXPECT_EQ(n, 4);
    EXPECT_EQ(aspects[0], 6);
    EXPECT_EQ(aspects[1], 2);
    WORD back[6] = {};
    EXPECT_EQ(GetLineStyleAspectToLength(6, 10, aspects, n, back, 6), 4);
    EXPECT_EQ(back[0], 60);
    EXPECT_EQ(back[3], 20);
    EXPECT_FALSE(GetLineStyleLingthToAspect(10, lengths, 4, aspects, 2, &n));  // no room
    // The count is cleared on failure, so the 4 from the first call does not linger.
    EXPECT_EQ(n, 0);
    const WORD tiny[] = {1, 1};
    int m = 0;
    ASSERT_TRUE(GetLineStyleLingthToAspect(30, tiny, 2, aspects, 6, &m));
    // A length of 1 at width 30 would divide down to 0, so it is raised to 1.
    EXPECT_EQ(aspects[0], 1);  // never below one width

    WORD out[6];
    EXPECT_EQ(GetLineStyleAspect(2, nullptr, 0, out, 6), 2);  // a built-in dash
    EXPECT_EQ(GetLineStyleAspect(1, nullptr, 0, out, 6), 0);  // solid
    EXPECT_EQ(GetLineStyleAspect(6, aspects, 2, out, 1), 1);  // cut to the room given
}

TEST(Drawing, PrinterFamilyHeights) {
    for (unsigned short h : {90, 140, 210, 240, 480, 1000}) {
        unsigned short v = 0, back = 0;
        ASSERT_TRUE(GetQov2StringDpi(h, &v, 2));
        // The converted height is about two thirds of the original, so 240 comes to about 160.
        // Whole-number division loses a fraction, hence the tolerance of 1; the Qov5 pair must
        // come back exactly.
        EXPECT_NEAR(v * 15 / 10, h, 1);
        ASSERT_TRUE(GetQov2StringSize(v, &back));
        EXPECT_NEAR(back, h, 1);
        ASSERT_TRUE(GetQov5StringDpi(h, &v, 1));
        EXPECT_EQ(GetQov5StringSize(v), h);
    }
    EXPECT_FALSE(GetQov2StringDpi(240, nullptr, 2));
}

}  // namespace
