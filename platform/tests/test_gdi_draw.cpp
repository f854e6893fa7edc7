// Drawing on raster contexts: the pixel rules of lines and figures, raster
// operations, pattern and hatch brushes, block transfers, device-independent
// bitmaps, clipping and object lifetimes.
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plat/dc.h"

namespace {

// Each test draws on small memory bitmaps through the GDI calls and reads pixels or whole images
// back to compare them with exact colours. Most of them work on a Canvas, which pairs a memory
// context with a white 32-bit bitmap and gives both up when the test ends. Pens, brushes and
// palettes are made by the tests themselves, so the usual order is create, select, draw, select
// something else, delete. Text colour, background colour, raster operation and clip region stay in
// the context between calls, so later steps of a test depend on what earlier ones set.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory context on a white colour bitmap.
struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp;
    HGDIOBJ old;
    explicit Canvas(int w = 32, int h = 32) : bmp(CreateBitmap(w, h, 1, 32, nullptr)) {
        // The object that was selected before is kept because the destructor needs something to
        // put in the bitmap's place.
        old = SelectObject(dc, bmp);
        RECT all{0, 0, w, h};
        // The bitmap is created without initial bits, and the tests take white to mean "not drawn
        // on", so all of it is painted first.
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() {
        // The order matters: a bitmap still selected into a context cannot be deleted, so it is
        // swapped out before DeleteObject.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    // The deep copy makes this a snapshot. Without it, an image taken before drawing could change
    // along with the canvas.
    QImage Image() const { return plat::gdi::ImageOf(dc)->copy(); }
};

// Reading obeys the clip region too: a pixel outside it comes back as CLR_INVALID, whatever its
// colour.
COLORREF At(HDC dc, int x, int y) { return GetPixel(dc, x, y); }

TEST(GdiDraw, PixelRulesOfLinesAndFigures) {
    Canvas c;
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ oldBrush = SelectObject(c.dc, red);
    Rectangle(c.dc, 2, 2, 8, 6);
    EXPECT_EQ(At(c.dc, 2, 2), kBlack);  // outline on the left and top edges
    EXPECT_EQ(At(c.dc, 7, 5), kBlack);  // ... and one unit inside right and bottom
    EXPECT_EQ(At(c.dc, 8, 5), kWhite);
    EXPECT_EQ(At(c.dc, 7, 6), kWhite);
    EXPECT_EQ(At(c.dc, 4, 3), kRed);  // interior
    // Without a pen the figure is one unit smaller.
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    // With NULL_PEN the fill covers columns 10 to 14 and rows 2 to 4, so column 15, which a pen
    // would have outlined, stays white.
    Rectangle(c.dc, 10, 2, 16, 6);
    EXPECT_EQ(At(c.dc, 10, 2), kRed);
    EXPECT_EQ(At(c.dc, 14, 4), kRed);
    EXPECT_EQ(At(c.dc, 15, 4), kWhite);
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    // A line leaves out its last pixel; FillRect covers left..right-1.
    MoveToEx(c.dc, 2, 10, nullptr);
    LineTo(c.dc, 9, 10);
    EXPECT_EQ(At(c.dc, 2, 10), kBlack);
    EXPECT_EQ(At(c.dc, 8, 10), kBlack);
    EXPECT_EQ(At(c.dc, 9, 10), kWhite);
    POINT cp{};
    // The current position moves to the end point given, x = 9, even though that pixel was not
    // drawn. A following LineTo would start there and draw it.
    GetCurrentPositionEx(c.dc, &cp);
    EXPECT_EQ(cp.x, 9);
    RECT r{2, 12, 6, 14};
    FillRect(c.dc, &r, red);
    EXPECT_EQ(At(c.dc, 5, 13), kRed);
    EXPECT_EQ(At(c.dc, 6, 13), kWhite);
    EXPECT_EQ(At(c.dc, 5, 14), kWhite);
    SelectObject(c.dc, oldBrush);
    DeleteObject(red);
}

TEST(GdiDraw, XorDrawnTwiceLeavesTheImage) {
    Canvas c(48, 48);
    // Something to draw over.
    HBRUSH blue = CreateSolidBrush(kBlue);
    RECT part{5, 5, 30, 20};
    FillRect(c.dc, &part, blue);
    const QImage before = c.Image();
    // White has every colour bit set, so under R2_XORPEN it flips the whole pixel and shows on any
    // background. Width 0 means one pixel wide.
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(200, 40, 10));
    HGDIOBJ oldPen = SelectObject(c.dc, pen);
    HGDIOBJ oldBrush = SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    const POINT poly[] = {{3, 40}, {20, 25}, {40, 44}, {10, 46}};
    // The figures overlap on purpose. A pixel hit n times in one pass is hit 2n times in two, an
    // even number, so self-inverse operations still restore it. The pass ends with the thin pen
    // selected again, so that the second pass draws exactly what the first did.
    auto draw = [&] {
        Rectangle(c.dc, 2, 3, 40, 30);
        Ellipse(c.dc, 8, 8, 44, 36);
        MoveToEx(c.dc, 0, 0, nullptr);
        LineTo(c.dc, 47, 31);
        LineTo(c.dc, 5, 47);
        SelectObject(c.dc, wide);
        Polygon(c.dc, poly, 4);
        SelectObject(c.dc, pen);
    };
    // Each of these modes undoes itself: d ^ p ^ p is d, inverting twice gives d, and so does ~(d
    // ^ p) applied twice. The first comparison makes sure that a mode which draws nothing does not
    // pass.
    for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
        SetROP2(c.dc, rop);
        draw();
        EXPECT_NE(c.Image(), before) << "rop " << rop << " changed nothing";
        draw();
        EXPECT_EQ(c.Image(), before) << "rop " << rop;
    }
    SetROP2(c.dc, R2_COPYPEN);
    // The blits that invert.
    RECT area{4, 4, 36, 26};
    // The pairs from here on share the one comparison at the end, so a failure there does not tell
    // which of them left a trace.
    InvertRect(c.dc, &area);
    InvertRect(c.dc, &area);
    PatBlt(c.dc, 1, 1, 30, 30, DSTINVERT);
    PatBlt(c.dc, 1, 1, 30, 30, DSTINVERT);
    // PATINVERT combines with the selected brush, so the null brush used for the outlines has to
    // be replaced first.
    SelectObject(c.dc, blue);
    PatBlt(c.dc, 3, 7, 20, 20, PATINVERT);
    PatBlt(c.dc, 3, 7, 20, 20, PATINVERT);
    DrawFocusRect(c.dc, &area);
    DrawFocusRect(c.dc, &area);
    EXPECT_EQ(c.Image(), before);
    SelectObject(c.dc, oldPen);
    SelectObject(c.dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(wide);
    DeleteObject(blue);
}

// An 8 x 8 monochrome bitmap with one black pixel at (0, 0).
HBITMAP OneDotPattern() {
    BYTE rows[16];
    std::memset(rows, 0xFF, sizeof(rows));
    // The highest bit is the leftmost pixel: 0x7F is 0111 1111, so only pixel 0 is clear, that is
    // black. The second byte of each row is padding.
    rows[0] = 0x7F;  // rows are word aligned: two bytes each
    return CreateBitmap(8, 8, 1, 1, rows);
}

TEST(GdiDraw, PatternBrushTilesFromTheBrushOrigin) {
    Canvas c;
    HBITMAP pat = OneDotPattern();
    HBRUSH brush = CreatePatternBrush(pat);
    DeleteObject(pat);                 // the brush keeps its own copy
    SetTextColor(c.dc, kRed);          // 0 bits
    SetBkColor(c.dc, RGB(0, 255, 0));  // 1 bits
    // The origin shifts the 8 x 8 tile, so dots fall where x is 3, 11, 19 or 27 and y is 2, 10, 18
    // or 26.
    SetBrushOrgEx(c.dc, 3, 2, nullptr);
    RECT all{0, 0, 32, 32};
    FillRect(c.dc, &all, brush);
    EXPECT_EQ(At(c.dc, 3, 2), kRed);
    EXPECT_EQ(At(c.dc, 11, 10), kRed);
    EXPECT_EQ(At(c.dc, 27, 26), kRed);
    EXPECT_EQ(At(c.dc, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(At(c.dc, 4, 2), RGB(0, 255, 0));
    // Counting over the whole canvas also catches dots in wrong places: four columns by four rows
    // make 16.
    int dots = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) dots += At(c.dc, x, y) == kRed;
    EXPECT_EQ(dots, 16);
    DeleteObject(brush);
}

TEST(GdiDraw, HatchBrushesAndStyledPensHonourTheBackgroundMode) {
    Canvas c;
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlue);
    SetBkColor(c.dc, kRed);
    SetBkMode(c.dc, TRANSPARENT);
    RECT r{0, 0, 8, 8};
    FillRect(c.dc, &r, hatch);
    EXPECT_EQ(At(c.dc, 0, 4), kBlue);
    EXPECT_EQ(At(c.dc, 0, 3), kWhite);  // the gaps keep what was there
    SetBkMode(c.dc, OPAQUE);
    // Starting at x = 8, a whole tile to the right, keeps the hatch on the same rows, so rows 3
    // and 4 can be compared with the transparent fill.
    RECT r2{8, 0, 16, 8};
    FillRect(c.dc, &r2, hatch);
    EXPECT_EQ(At(c.dc, 8, 4), kBlue);
    EXPECT_EQ(At(c.dc, 8, 3), kRed);
    // A dotted pen fills its gaps with the background colour when opaque.
    HPEN dot = CreatePen(PS_DOT, 0, kBlack);
    HGDIOBJ old = SelectObject(c.dc, dot);
    // This first line is drawn while the mode is still OPAQUE and the background colour still red;
    // the one at y = 22 follows the switch to TRANSPARENT.
    MoveToEx(c.dc, 0, 20, nullptr);
    LineTo(c.dc, 30, 20);
    SetBkMode(c.dc, TRANSPARENT);
    MoveToEx(c.dc, 0, 22, nullptr);
    LineTo(c.dc, 30, 22);
    int gapsOpaque = 0, gapsTransparent = 0, dots = 0;
    for (int x = 0; x < 30; ++x) {
        gapsOpaque += At(c.dc, x, 20) == kRed;
        gapsTransparent += At(c.dc, x, 22) == kWhite;
        dots += At(c.dc, x, 22) == kBlack;
    }
    // The counts are only lower bounds out of 30 pixels, so the test does not fix the exact
    // lengths of dots and gaps.
    EXPECT_GT(gapsOpaque, 5);
    EXPECT_GT(gapsTransparent, 5);
    EXPECT_GT(dots, 5);
    SelectObject(c.dc, old);
    DeleteObject(dot);
    DeleteObject(hatch);
}

TEST(GdiDraw, BlitsBetweenMonochromeAndColour) {
    Canvas c;
    HDC mono = CreateCompatibleDC(c.dc);
    HBITMAP bits = CreateBitmap(4, 1, 1, 1, nullptr);  // black
    HGDIOBJ oldBits = SelectObject(mono, bits);
    // The source row is now black, white, black, black, which gives one pixel of each colour to
    // follow through both copies.
    SetPixel(mono, 1, 0, kWhite);
    // Monochrome onto colour: black takes the text colour, white the background.
    SetTextColor(c.dc, kRed);
    SetBkColor(c.dc, kBlue);
    BitBlt(c.dc, 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(At(c.dc, 0, 0), kRed);
    EXPECT_EQ(At(c.dc, 1, 0), kBlue);
    // Colour onto monochrome: the source's background colour becomes white.
    SetBkColor(c.dc, kBlue);
    // This copies the red and blue pixels just made back again. Blue equals the source context's
    // background colour and turns white, red turns black, so the row returns to its first pattern.
    BitBlt(mono, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(At(mono, 0, 0), kBlack);
    EXPECT_EQ(At(mono, 1, 0), kWhite);
    // Drawing on a monochrome bitmap gives black or white only.
    SetPixel(mono, 2, 0, RGB(250, 240, 200));
    EXPECT_EQ(At(mono, 2, 0), kWhite);
    SelectObject(mono, oldBits);
    DeleteObject(bits);
    DeleteDC(mono);
}

TEST(GdiDraw, RasterOperationsOfBlits) {
    Canvas dst(4, 1), src(4, 1);
    // The three values mix set and clear bits in each channel, so that operations give different
    // results. A COLORREF uses only its low 24 bits, hence the masks in the table: s is
    // 0x00F00F55, ~s is 0xFF0FF0AA, and the pixel expected is 0x0FF0AA.
    const COLORREF d = RGB(0x0F, 0xF0, 0x33), s = RGB(0x55, 0x0F, 0xF0), p = RGB(0xC3, 0x3C, 0xFF);
    // Most operations read the destination as well, so it has to be set again before each case or
    // the previous result would enter the next one.
    auto reset = [&] {
        SetPixel(dst.dc, 0, 0, d);
        SetPixel(src.dc, 0, 0, s);
    };
    HBRUSH pat = CreateSolidBrush(p);
    SelectObject(dst.dc, pat);
    struct Case {
        DWORD rop;
        COLORREF want;
    } cases[] = {
        {SRCCOPY, s},
        {SRCAND, s & d},
        {SRCPAINT, s | d},
        {SRCINVERT, s ^ d},
        {NOTSRCCOPY, ~s & 0xFFFFFF},
        {SRCERASE, s & ~d & 0xFFFFFF},
        {MERGECOPY, p & s},
        {MERGEPAINT, (~s | d) & 0xFFFFFF},
        {PATPAINT, (p | ~s | d) & 0xFFFFFF},
        {0x00CA0749u, ((s & p) | (d & ~p)) & 0xFFFFFF},  // the source where the pattern is set
    };
    // For the last case the red channel works out as (0x55 & 0xC3) | (0x0F & 0x3C) = 0x41 | 0x0C =
    // 0x4D.
    for (const Case& k : cases) {
        reset();
        EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, k.rop));
        EXPECT_EQ(At(dst.dc, 0, 0), k.want) << std::hex << k.rop;
    }
    // The brush selected before was not kept, so a stock brush takes the place of this one to
    // allow its deletion.
    SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pat);
}

TEST(GdiDraw, StretchAndMirror) {
    Canvas c(8, 8), src(2, 1);
    SetPixel(src.dc, 0, 0, kRed);
    SetPixel(src.dc, 1, 0, kBlue);
    // Each source pixel becomes four columns: red fills 0 to 3 and blue 4 to 7, and the checks sit
    // on either side of that border.
    StretchBlt(c.dc, 0, 0, 8, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(At(c.dc, 3, 1), kRed);
    EXPECT_EQ(At(c.dc, 4, 0), kBlue);
    // A negative width mirrors.
    StretchBlt(c.dc, 7, 4, -8, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(At(c.dc, 0, 4), kBlue);
    EXPECT_EQ(At(c.dc, 7, 4), kRed);
}

// A packed 1-bit DIB of w x 1 with the given colour-table words.
std::vector<BYTE> OneBitDib(int w, BYTE bits, const void* table, size_t tableBytes) {
    // The four bytes after the table are one row, as DIB rows are padded to four bytes. That is
    // room for at most 32 pixels.
    std::vector<BYTE> out(sizeof(BITMAPINFOHEADER) + tableBytes + 4, 0);
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(out.data());
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = w;
    h->biHeight = 1;
    h->biPlanes = 1;
    h->biBitCount = 1;
    h->biClrUsed = 2;
    std::memcpy(out.data() + sizeof(BITMAPINFOHEADER), table, tableBytes);
    out[sizeof(BITMAPINFOHEADER) + tableBytes] = bits;
    return out;
}

TEST(GdiDraw, DeviceIndependentBitmapsWithRgbAndPaletteColours) {
    Canvas c;
    // RGB colour table: index 0 red, 1 white.
    const BYTE rgb[8] = {0, 0, 255, 0, 255, 255, 255, 0};
    std::vector<BYTE> dib = OneBitDib(2, 0x40, rgb, sizeof(rgb));  // pixels 0, 1
    auto* info = reinterpret_cast<BITMAPINFO*>(dib.data());
    const BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + sizeof(rgb);
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 2, 1, 0, 0, 2, 1, bits, info, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(At(c.dc, 0, 0), kRed);
    EXPECT_EQ(At(c.dc, 1, 0), kWhite);
    // Palette colours: the table holds indexes into the selected palette.
    std::vector<BYTE> lp(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY));
    auto* pal = reinterpret_cast<LOGPALETTE*>(lp.data());
    pal->palVersion = 0x300;
    pal->palNumEntries = 2;
    pal->palPalEntry[0] = PALETTEENTRY{0, 0, 255, 0};
    pal->palPalEntry[1] = PALETTEENTRY{10, 20, 30, 0};
    HPALETTE hpal = CreatePalette(pal);
    HPALETTE oldPal = SelectPalette(c.dc, hpal, FALSE);
    RealizePalette(c.dc);
    // The indexes are swapped so that a table read straight through would show: pixel value 0
    // leads to palette entry 1 (10, 20, 30), and value 1 to entry 0, blue. Stretched to four
    // columns, the colours change between columns 1 and 2.
    const WORD idx[2] = {1, 0};
    std::vector<BYTE> pdib = OneBitDib(2, 0x40, idx, sizeof(idx));
    const BYTE* pbits = pdib.data() + sizeof(BITMAPINFOHEADER) + sizeof(idx);
    EXPECT_EQ(StretchDIBits(c.dc, 0, 1, 4, 1, 0, 0, 2, 1, pbits, reinterpret_cast<BITMAPINFO*>(pdib.data()),
                            DIB_PAL_COLORS, SRCCOPY),
              1);
    EXPECT_EQ(At(c.dc, 1, 1), RGB(10, 20, 30));
    EXPECT_EQ(At(c.dc, 2, 1), kBlue);
    SelectPalette(c.dc, oldPal, FALSE);
    DeleteObject(hpal);
}

TEST(GdiDraw, DamagedBitmapHeadersAreRefused) {
    Canvas c;
    BYTE bits[64] = {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 4;
    info.bmiHeader.biPlanes = 1;
    struct Damage {
        WORD bpp;
        DWORD compression;
        LONG width;
    } cases[] = {{3, BI_RGB, 4},   {8, 9, 4},        {24, BI_RGB, 0},
                 {24, BI_RGB, -4}, {24, BI_RLE8, 4}, {24, BI_RGB, 1 << 20}};
    // Height and planes stay valid, so the refusal has to come from the depth, the compression,
    // the width or, as with RLE8 at 24 bits, two fields that do not go together.
    for (const Damage& d : cases) {
        info.bmiHeader.biBitCount = d.bpp;
        info.bmiHeader.biCompression = d.compression;
        info.bmiHeader.biWidth = d.width;
        EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 4, 4, 0, 0, 4, 4, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    }
    // RLE data that ends early decodes what is there and stops.
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biCompression = BI_RLE8;
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biSizeImage = 3;
    // BITMAPINFO has room for one colour only. Zero here would mean a full table of 256 entries
    // for 8 bits, reaching past the end of info.
    info.bmiHeader.biClrUsed = 1;
    const BYTE rle[3] = {0, 4, 7};  // an absolute run of 4 with only one byte
    EXPECT_EQ(StretchDIBits(c.dc, 0, 0, 4, 4, 0, 0, 4, 4, rle, &info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(GdiDraw, ClipRegionsLimitEveryKindOfOutput) {
    Canvas c;
    HRGN rgn = CreateRectRgn(4, 4, 12, 12);
    SelectClipRgn(c.dc, rgn);
    DeleteObject(rgn);  // the context keeps a copy
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 32, 32};
    FillRect(c.dc, &all, red);
    EXPECT_EQ(At(c.dc, 4, 4), kRed);
    EXPECT_EQ(At(c.dc, 11, 11), kRed);
    EXPECT_EQ(At(c.dc, 12, 11), CLR_INVALID);  // outside the clip: not visible
    EXPECT_FALSE(SetPixelV(c.dc, 20, 20, kBlue));
    // Removing the clip makes the outer pixels readable again, which shows that neither the fill
    // nor SetPixelV had touched them.
    SelectClipRgn(c.dc, nullptr);
    EXPECT_EQ(At(c.dc, 12, 11), kWhite);
    EXPECT_EQ(At(c.dc, 20, 20), kWhite);
    DeleteObject(red);
}

TEST(GdiDraw, FloodFills) {
    Canvas c;
    // With no brush the rectangle is an outline only, and its inside stays white for the fills to
    // work on.
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    Rectangle(c.dc, 2, 2, 12, 12);
    HBRUSH blue = CreateSolidBrush(kBlue);
    SelectObject(c.dc, blue);
    EXPECT_TRUE(ExtFloodFill(c.dc, 5, 5, kBlack, FLOODFILLBORDER));
    EXPECT_EQ(At(c.dc, 3, 3), kBlue);
    EXPECT_EQ(At(c.dc, 2, 2), kBlack);
    EXPECT_EQ(At(c.dc, 20, 20), kWhite);
    // This mode spreads over connected white pixels, so the black outline stops it from outside,
    // just as it held the first fill inside.
    EXPECT_TRUE(ExtFloodFill(c.dc, 20, 20, kWhite, FLOODFILLSURFACE));
    EXPECT_EQ(At(c.dc, 30, 0), kBlue);
    EXPECT_EQ(At(c.dc, 2, 2), kBlack);
    EXPECT_FALSE(ExtFloodFill(c.dc, 2, 2, kWhite, FLOODFILLSURFACE));  // seed not of that colour
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(blue);
}

TEST(GdiDraw, ObjectLifetimes) {
    Canvas c;
    HPEN pen = CreatePen(PS_SOLID, 0, kRed);
    HGDIOBJ old = SelectObject(c.dc, pen);
    EXPECT_TRUE(DeleteObject(pen));  // selected: lives on in the context
    MoveToEx(c.dc, 0, 1, nullptr);
    LineTo(c.dc, 5, 1);
    EXPECT_EQ(At(c.dc, 2, 1), kRed);
    LOGPEN lp{};
    EXPECT_EQ(GetObject(pen, sizeof(lp), &lp), 0);  // but its handle is gone
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SelectObject(c.dc, old);
    // Stock objects survive deletion; a bitmap held by a context cannot be deleted.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), static_cast<DWORD>(OBJ_PEN));
    // The canvas still has this bitmap selected. The refused deletion must leave it intact, since
    // it is queried below and freed by the canvas at the end.
    EXPECT_FALSE(DeleteObject(c.bmp));
    // A bitmap can be selected into one memory context at a time.
    HDC other = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(other, c.bmp), nullptr);
    DeleteDC(other);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(0x1234)), 0u);
    BITMAP bm{};
    EXPECT_EQ(GetObject(c.bmp, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    EXPECT_EQ(bm.bmWidth, 32);
    EXPECT_EQ(bm.bmBitsPixel, 32);
}

TEST(GdiDraw, MonochromeRowsAreWordAlignedAndWhiteIsSet) {
    // 10 pixels a row: two bytes, set bits are white.
    const BYTE rows[4] = {0xF0, 0x40, 0x0F, 0x80};
    HBITMAP bmp = CreateBitmap(10, 2, 1, 1, rows);
    BITMAP bm{};
    GetObject(bmp, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    BYTE back[4] = {};
    ASSERT_EQ(GetBitmapBits(bmp, sizeof(back), back), 4);
    EXPECT_EQ(back[0], 0xF0);
    EXPECT_EQ(back[1], 0x40);  // bits past the width stay clear
    EXPECT_EQ(back[3], 0x80);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 4, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 9, 1), RGB(0, 0, 0));
    // GetDIBits expects a bitmap that is not selected into a context, so it is taken out before
    // the call.
    SelectObject(dc, old);
    // The same rows as a bottom-up 1-bit DIB: four-byte rows, last row first.
    std::vector<BYTE> info(sizeof(BITMAPINFOHEADER) + 2 * sizeof(RGBQUAD));
    auto* bi = reinterpret_cast<BITMAPINFO*>(info.data());
    bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi->bmiHeader.biWidth = 10;
    bi->bmiHeader.biHeight = 2;
    bi->bmiHeader.biPlanes = 1;
    bi->bmiHeader.biBitCount = 1;
    BYTE dib[8] = {};
    ASSERT_EQ(GetDIBits(dc, bmp, 0, 2, dib, bi, DIB_RGB_COLORS), 2);
    EXPECT_EQ(dib[0], 0x0F);  // the second row
    EXPECT_EQ(dib[4], 0xF0);
    DeleteDC(dc);
    DeleteObject(bmp);
}

TEST(GdiDraw, ClassLibraryObjectsOwnTheirHandles) {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CDC dc(&img);
        CPen pen(PS_SOLID, 0, kBlue);
        CBrush brush(kRed);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        ASSERT_NE(oldPen, nullptr);
        EXPECT_EQ(oldPen->m_hObject, GetStockObject(BLACK_PEN));
        dc.Rectangle(1, 1, 9, 9);
        EXPECT_EQ(CPen::FromHandle(pen), &pen);  // the attached object, not a copy
        // The old objects go back before the scope ends, because pen and brush are destroyed ahead
        // of the context they were selected into.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
        const CDC* none = nullptr;
        EXPECT_EQ(plat::SafeHdc(none), nullptr);
        EXPECT_EQ(plat::SafeHdc(&dc), dc.GetSafeHdc());
        EXPECT_EQ(plat::SafeHandle(nullptr), nullptr);
        EXPECT_EQ(plat::SafeHandle(&pen), pen.GetSafeHandle());
    }
    // The image is read after the context is gone and holds the drawing itself. The expected
    // values use qRgb because QImage orders the channels differently from COLORREF.
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(4, 4), qRgb(255, 0, 0));
}

}  // namespace
