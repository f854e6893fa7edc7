// Mapping modes, origins and extents, the rounding of conversions, saved
// states and clipping in logical units.
#include <QImage>

#include <gtest/gtest.h>

#include "plat/dc.h"

namespace {

// A memory context on a bitmap, at the screen's 96 units per inch.
struct MemoryDC {
    // Members are initialised in the order they are declared: the selection on the third line
    // needs both the context and the bitmap.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(64, 64, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    // The context's first bitmap goes back before the new one is deleted, so a bitmap is not
    // deleted while still selected.
    ~MemoryDC() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
};

// LPtoDP converts the point in place. The check is an EXPECT, since gtest's ASSERT macros cannot
// be used in a function that returns a value.
POINT ToDevice(HDC dc, int x, int y) {
    POINT p{x, y};
    EXPECT_TRUE(LPtoDP(dc, &p, 1));
    return p;
}

POINT ToLogical(HDC dc, int x, int y) {
    POINT p{x, y};
    EXPECT_TRUE(DPtoLP(dc, &p, 1));
    return p;
}

// One conversion with both origins at zero: the logical point and the device point expected for it
// on a 96-dpi device.
struct ModeCase {
    int mode;
    POINT logical;
    POINT device;
};

TEST(GdiMapping, FixedModesOnA96DpiDevice) {
    MemoryDC m;
    ASSERT_EQ(GetDeviceCaps(m.dc, LOGPIXELSX), 96);
    // Outside MM_TEXT the y axis points up, so signs flip. In MM_TWIPS 15 units are 15 * 96 / 1440
    // = 1 pixel, which becomes -1.
    const ModeCase cases[] = {
        {MM_TEXT, {17, -5}, {17, -5}},
        {MM_LOMETRIC, {254, -254}, {96, 96}},    // one inch right and down
        {MM_LOMETRIC, {100, 0}, {38, 0}},        // 37.8 rounds up
        {MM_HIMETRIC, {2540, 1270}, {96, -48}},  // y grows upwards
        {MM_LOENGLISH, {1, -1}, {1, 1}},         // 0.96 rounds to 1
        {MM_HIENGLISH, {1000, -500}, {96, 48}},
        {MM_TWIPS, {1440, 15}, {96, -1}},
        {MM_TWIPS, {7, 0}, {0, 0}},  // 0.47 rounds down
    };
    for (const ModeCase& c : cases) {
        SetMapMode(m.dc, c.mode);
        POINT d = ToDevice(m.dc, c.logical.x, c.logical.y);
        EXPECT_EQ(d.x, c.device.x) << "mode " << c.mode << " x " << c.logical.x;
        EXPECT_EQ(d.y, c.device.y) << "mode " << c.mode << " y " << c.logical.y;
    }
}

TEST(GdiMapping, HalfUnitsRoundUpBothWays) {
    MemoryDC m;
    // The scalable mode must be set first, because a fixed mode ignores new extents.
    SetMapMode(m.dc, MM_ANISOTROPIC);
    SetWindowExtEx(m.dc, 2, 2, nullptr);
    SetViewportExtEx(m.dc, 1, 1, nullptr);
    // 1/2 -> 1, -1/2 -> 0, -3/2 -> -1: half a unit always goes up.
    EXPECT_EQ(ToDevice(m.dc, 1, 0).x, 1);
    EXPECT_EQ(ToDevice(m.dc, -1, 0).x, 0);
    EXPECT_EQ(ToDevice(m.dc, -3, 0).x, -1);
    // The internal unit of the forms (720 per inch) on a 96-dpi screen.
    SetWindowExtEx(m.dc, 720, 720, nullptr);
    SetViewportExtEx(m.dc, 96, 96, nullptr);
    // These results equal floor(v + 0.5). For -0.533 that is floor(-0.033) = -1, while 0.4 gives
    // floor(0.9) = 0.
    EXPECT_EQ(ToDevice(m.dc, 4, -4).x, 1);    // 0.533
    EXPECT_EQ(ToDevice(m.dc, -4, 0).x, -1);   // -0.533
    EXPECT_EQ(ToDevice(m.dc, 3, 0).x, 0);     // 0.4
    EXPECT_EQ(ToLogical(m.dc, 1, 0).x, 8);    // 7.5 goes up
    EXPECT_EQ(ToLogical(m.dc, -1, 0).x, -7);  // -7.5 goes up
}

TEST(GdiMapping, OriginsAndRoundTrip) {
    MemoryDC m;
    SetMapMode(m.dc, MM_ANISOTROPIC);
    SetWindowExtEx(m.dc, 720, 720, nullptr);
    SetViewportExtEx(m.dc, 75, 75, nullptr);  // 75 % zoom of a 100-dpi device
    SetWindowOrgEx(m.dc, 100, 200, nullptr);
    SetViewportOrgEx(m.dc, 55, 21, nullptr);
    // The window origin is the logical point that lands on the viewport origin, so (100, 200) must
    // give exactly (55, 21) at any scale.
    POINT d = ToDevice(m.dc, 100, 200);
    EXPECT_EQ(d.x, 55);
    EXPECT_EQ(d.y, 21);
    // The offset is in device units and adds to the origin: 55 - 10 = 45 and 21 + 5 = 26.
    OffsetViewportOrgEx(m.dc, -10, 5, nullptr);
    d = ToDevice(m.dc, 100, 200);
    EXPECT_EQ(d.x, 45);
    EXPECT_EQ(d.y, 26);
    // Device -> logical -> device never moves a point.
    for (int x = -50; x <= 50; x += 7) {
        // A pixel is 720 / 75 = 9.6 logical units wide, so rounding to a whole unit shifts a point
        // by about 0.05 pixel at most and the way back finds the same pixel.
        POINT l = ToLogical(m.dc, x, -x);
        POINT back = ToDevice(m.dc, l.x, l.y);
        EXPECT_EQ(back.x, x);
        EXPECT_EQ(back.y, -x);
    }
}

TEST(GdiMapping, ExtentsOnlyCountInScalableModes) {
    MemoryDC m;
    SetMapMode(m.dc, MM_LOMETRIC);
    SIZE before{}, after{};
    GetWindowExtEx(m.dc, &before);
    // In a fixed mode the call reports success yet changes nothing, as the unchanged extent below
    // shows.
    EXPECT_TRUE(SetWindowExtEx(m.dc, 5, 5, nullptr));
    GetWindowExtEx(m.dc, &after);
    EXPECT_EQ(after.cx, before.cx);
    // Switching to anisotropic keeps the extents of the mode before.
    SetMapMode(m.dc, MM_ANISOTROPIC);
    EXPECT_EQ(ToDevice(m.dc, 254, -254).x, 96);
    // A zero extent is refused on either side, as it would leave one direction of the conversion
    // dividing by zero.
    EXPECT_FALSE(SetWindowExtEx(m.dc, 0, 10, nullptr));
    EXPECT_FALSE(SetViewportExtEx(m.dc, 10, 0, nullptr));
}

TEST(GdiMapping, IsotropicKeepsUnitsSquare) {
    MemoryDC m;
    SetMapMode(m.dc, MM_ISOTROPIC);
    // In the isotropic mode the window extent has to come first, since setting the viewport extent
    // is what fits the two scales together. Here 200 / 1000 and 100 / 1000 compete, and 0.1 wins.
    SetWindowExtEx(m.dc, 1000, 1000, nullptr);
    SetViewportExtEx(m.dc, 200, -100, nullptr);
    SIZE v{};
    GetViewportExtEx(m.dc, &v);
    EXPECT_EQ(v.cx, 100);  // shrunk to the smaller scale, sign kept
    EXPECT_EQ(v.cy, -100);
    EXPECT_EQ(ToDevice(m.dc, 500, 500).x, 50);
    EXPECT_EQ(ToDevice(m.dc, 500, 500).y, -50);
}

TEST(GdiMapping, SaveAndRestoreStates) {
    MemoryDC m;
    int first = SaveDC(m.dc);
    SetMapMode(m.dc, MM_TWIPS);
    SetTextColor(m.dc, RGB(1, 2, 3));
    int second = SaveDC(m.dc);
    EXPECT_EQ(second, first + 1);
    SetMapMode(m.dc, MM_HIMETRIC);
    SetViewportOrgEx(m.dc, 9, 9, nullptr);
    // A negative level counts back from the newest saved state. This brings back MM_TWIPS and also
    // undoes the viewport origin of 9 set after the save.
    EXPECT_TRUE(RestoreDC(m.dc, -1));
    EXPECT_EQ(GetMapMode(m.dc), MM_TWIPS);
    EXPECT_EQ(ToDevice(m.dc, 0, 0).x, 0);
    EXPECT_TRUE(RestoreDC(m.dc, first));  // an absolute level drops the later ones
    EXPECT_EQ(GetMapMode(m.dc), MM_TEXT);
    EXPECT_EQ(GetTextColor(m.dc), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(m.dc, -1));  // nothing left to restore
    EXPECT_FALSE(RestoreDC(m.dc, 7));
}

TEST(GdiMapping, SizesConvertWithoutOrigins) {
    QImage img(100, 100, QImage::Format_RGB32);
    CDC dc(&img);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(96, 96);
    dc.SetViewportOrg(55, 21);
    CSize s(720, 72);
    // A size gets the scale only: 720 * 96 / 720 = 96 and 72 * 96 / 720 = 9.6, rounded to 10. If
    // the viewport origin were added, the first would be 151.
    dc.LPtoDP(&s);
    EXPECT_EQ(s.cx, 96);
    EXPECT_EQ(s.cy, 10);
    CSize px(2, 2);
    dc.DPtoLP(&px);
    EXPECT_EQ(px.cx, 15);
}

TEST(GdiMapping, ClippingInLogicalUnits) {
    MemoryDC m;
    SetMapMode(m.dc, MM_ANISOTROPIC);
    SetWindowExtEx(m.dc, 2, 2, nullptr);
    SetViewportExtEx(m.dc, 1, 1, nullptr);
    RECT box{};
    EXPECT_EQ(GetClipBox(m.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 128);  // the 64-pixel bitmap in half-pixel units
    // Even coordinates fall on whole pixels (20 to 60 becomes 10 to 30), so the clip box reads
    // back without rounding.
    EXPECT_EQ(IntersectClipRect(m.dc, 20, 20, 60, 40), SIMPLEREGION);
    EXPECT_EQ(GetClipBox(m.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 60);
    EXPECT_EQ(box.bottom, 40);
    EXPECT_TRUE(PtVisible(m.dc, 30, 30));
    EXPECT_FALSE(PtVisible(m.dc, 10, 30));
    // The cut takes the left half of the clip and leaves 40 to 60 by 20 to 40. That is still one
    // rectangle, hence SIMPLEREGION.
    EXPECT_EQ(ExcludeClipRect(m.dc, 20, 20, 40, 40), SIMPLEREGION);
    EXPECT_FALSE(PtVisible(m.dc, 30, 30));
    // A null region removes the clip, so a point outside the earlier rectangle is visible again.
    EXPECT_EQ(SelectClipRgn(m.dc, nullptr), SIMPLEREGION);
    EXPECT_TRUE(PtVisible(m.dc, 10, 30));
}

}  // namespace
