// Drawing of overlay objects compared with small golden pictures: styled
// lines, rectangles with rounded corners and shading, ellipses, images and
// overlay texts in every orientation and arrangement.
//
// The pictures are drawn at 72 pixels per inch (10 internal units a pixel).
// QIV_UPDATE_GOLDEN=1 writes the pictures anew instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>

#include "goldenimage.h"
#include "ovdellipse.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"

using qivtest::ExpectGolden;
using qivtest::Picture;

namespace {

// A COLORREF holds blue, green and red from high to low byte, so index 1 is red, 2 green and 3
// blue. Sixteen entries are given, and the other sixteen are zero, which is black. Items receive a
// pointer to this array, so it has to outlive them, which static storage ensures.
COLORREF g_colors[32] = {
    0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00A000, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x000080, 0x008000, 0x800000, 0x404040, 0xFFFFFF, 0x0080FF,
};

// Sets the two defining points from opposite corners and attaches the colours. A rectangle with
// equal top and bottom gives a horizontal line. Points that a test sets itself must come after
// this call, or they are overwritten.
template <class T>
void Place(T& item, CRect r) {
    CPoint s = r.TopLeft(), e = r.BottomRight();
    item.SetItmStrPos(s);
    item.SetItmEndPos(e);
    item.SetColortbl(g_colors);
}

TEST(OvdDraw, StyledLines) {
    struct Style {
        unsigned char kind;
        int width;
        int color;
        unsigned char cap;
    };
    // Seven lines, 200 units apart, run from y = 100 to y = 1300. At 10 units a pixel the
    // 160-pixel height covers 1600 units, which leaves room for them all.
    const Style styles[] = {{1, 2, 0, 1},   {2, 10, 1, 2}, {3, 10, 3, 0}, {4, 10, 2, 2},
                            {11, 30, 0, 1}, {12, 2, 1, 1}, {6, 20, 3, 2}};
    QImage image = Picture(240, 160, [&](CDC* dc) {
        int y = 100;
        for (const Style& s : styles) {
            COvdItemLine line;
            Place(line, CRect(100, y, 2200, y));
            line.SetLineKind(s.kind);
            line.SetLineWidth(s.width);
            line.SetLineColor(s.color);
            line.SetEndCap(s.cap);
            line.SetWaveWidth(30);
            unsigned short pattern[4] = {80, 20, 20, 20};
            // Only the line of kind 6 is given the pattern; the others are drawn from their kind,
            // width and cap.
            if (s.kind == 6) line.SetLineStyle(pattern, 4);
            line.Draw(dc, 0, 0, CPoint(0, 0));
            y += 200;
        }
        COvdItemLine slanted;
        // Placed flat first, then its end point is moved to the top right. It is drawn last, over
        // the horizontal lines that it crosses, and with the selection flag, so the marks of a
        // selected line are part of the picture as well.
        Place(slanted, CRect(100, 1500, 2300, 1500));
        CPoint top(2300, 100);
        slanted.SetItmEndPos(top);
        slanted.SetLineWidth(4);
        slanted.Draw(dc, OVD_DRAW_SELECT, 0, CPoint(0, 0));
    });
    ExpectGolden("ovd_lines", image);
}

TEST(OvdDraw, RectanglesWithRoundedCornersAndShading) {
    QImage image = Picture(240, 160, [&](CDC* dc) {
        COvdItemRect a;
        Place(a, CRect(100, 100, 1100, 700));
        a.SetRound(150, 0, 0, 300);
        a.SetLineWidth(10);
        a.SetHatchshade(-13);  // a middle shade
        a.SetHatchColor(1);
        a.Draw(dc, 0, 0, CPoint(0, 0));
        COvdItemRect b;
        Place(b, CRect(1300, 100, 2300, 700));
        // For this sub kind the hit tests pass over the top side but still find the left one. The
        // picture covers it together with a patterned line and rounded corners.
        b.SetSubKind(0x10);
        b.SetLineWidth(10);
        b.SetLineKind(2);
        b.SetLineColor(3);
        b.SetRound(0, 200, 0, 200);
        b.Draw(dc, 0, 0, CPoint(0, 0));
        COvdItemRect c;
        Place(c, CRect(100, 900, 1100, 1500));
        c.SetOvdType(2);
        // As a signed char 0xE4 is 228 - 256 = -28, so this is a negative shade value like -13 and
        // -20 in the other rectangles. The cast keeps the constant from being a narrowing surprise
        // at the call.
        c.SetHatchshade(static_cast<char>(0xE4));
        c.SetHatchColor(3);
        c.Draw(dc, 0, 0, CPoint(0, 0));
        COvdItemRect d;
        Place(d, CRect(1300, 900, 2300, 1500));
        d.SetHatchshade(-20);
        d.SetHatchColor(2);
        // With the line switched off, what remains is the shading and whatever the selection flag
        // adds.
        d.SetLineDsp(0);
        d.Draw(dc, OVD_DRAW_SELECT, 0, CPoint(0, 0));
    });
    ExpectGolden("ovd_rects", image);
}

TEST(OvdDraw, Ellipses) {
    QImage image = Picture(240, 120, [&](CDC* dc) {
        COvdItemEllipse e;
        Place(e, CRect(100, 100, 1300, 1000));
        e.SetLineWidth(10);
        e.SetLineColor(1);
        e.SetHatchshade(-11);
        e.SetHatchColor(3);
        e.Draw(dc, 0, 0, CPoint(0, 0));
        COvdItemEllipse c;
        // Both sides are 800 long, so this one is a circle, beside the wider ellipse of 1200 by
        // 900.
        Place(c, CRect(1400, 200, 2200, 1000));
        c.SetLineWidth(20);
        c.SetLineKind(2);
        c.Draw(dc, OVD_DRAW_SELECT, 0, CPoint(0, 0));
    });
    ExpectGolden("ovd_ellipses", image);
}

TEST(OvdDraw, Images) {
    // An 8 x 8 eight-bit bitmap of four colour bands, and a one-bit checker
    // board that a printer overlay draws in its fore colour.
    auto dib = [](int bpp) {
        BITMAPINFOHEADER h{};
        h.biSize = 40;
        h.biWidth = 8;
        h.biHeight = 8;
        h.biPlanes = 1;
        h.biBitCount = static_cast<WORD>(bpp);
        // A packed bitmap is the header, the colour table and the rows, one after the other. Eight
        // bits give 256 table entries and one bit gives 2.
        const int colors = 1 << bpp;
        // Rows are padded to whole groups of 32 bits. Eight pixels of 8 bits make 64 bits, so 8
        // bytes; eight pixels of 1 bit still take 4. The whole block is 40 + 1024 + 64 = 1128
        // bytes in the first case and 40 + 8 + 32 = 80 in the second.
        const int stride = ((8 * bpp + 31) / 32) * 4;
        std::vector<BYTE> out(40 + 4 * colors + stride * 8, 0);
        std::memcpy(out.data(), &h, 40);
        auto* table = reinterpret_cast<RGBQUAD*>(out.data() + 40);
        BYTE* bits = out.data() + 40 + 4 * colors;
        if (bpp == 8) {
            // An RGBQUAD starts with blue, the reverse of the order in which colours are usually
            // named: this entry is red, followed by green, blue and black. The unused entries
            // remain black from the zeroed vector.
            table[0] = RGBQUAD{0, 0, 255, 0};
            table[1] = RGBQUAD{0, 255, 0, 0};
            table[2] = RGBQUAD{255, 0, 0, 0};
            table[3] = RGBQUAD{0, 0, 0, 0};
            // x / 2 gives the indices 0, 0, 1, 1, 2, 2, 3, 3, so each band is two pixels wide. The
            // rows are all alike, so the picture of the bands does not show whether rows run up or
            // down.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) bits[y * stride + x] = static_cast<BYTE>(x / 2);
        } else {
            table[0] = RGBQUAD{0, 0, 0, 0};
            table[1] = RGBQUAD{255, 255, 255, 0};
            // One byte covers the eight pixels of a row, and the three padding bytes stay zero.
            // 0x55 and 0xAA are each other's inverse, so neighbouring rows are shifted by one
            // pixel, which makes the checker board.
            for (int y = 0; y < 8; ++y) bits[y * stride] = (y % 2) ? 0xAA : 0x55;
        }
        return out;
    };
    QImage image = Picture(240, 120, [&](CDC* dc) {
        COvdItemImage a;
        Place(a, CRect(100, 100, 1100, 1100));
        a.SetImgType(OVD_IMG_DIB);
        const std::vector<BYTE> bands = dib(8);
        // A failed assertion returns from the lambda alone. The rest of the picture then stays
        // undrawn, and the golden comparison below still runs.
        ASSERT_TRUE(a.SetPackedBitmap(bands.data(), bands.size()));
        a.Draw(dc, OVD_DRAW_SELECT, 0, CPoint(0, 0));
        COvdItemImage b;
        Place(b, CRect(1300, 100, 2300, 1100));
        b.SetImgType(OVD_IMG_DIB);
        b.SetOvdType(1);
        // Colour index 3 is blue in the shared table, a colour that does not occur in the bitmap's
        // own black and white table.
        b.SetForColor(3);
        const std::vector<BYTE> checker = dib(1);
        ASSERT_TRUE(b.SetPackedBitmap(checker.data(), checker.size()));
        b.Draw(dc, 0, 0, CPoint(0, 0));
    });
    ExpectGolden("ovd_images", image);
}

TEST(OvdDraw, TextsInEveryOrientationAndArrangement) {
    // Texts are measured on the reference device and drawn on the picture's, so the layout does
    // not depend on the device that is drawn to.
    CDC* ref = CDC::FromHandle(plat::gdi::ReferenceDC());
    QImage image = Picture(320, 260, [&](CDC* dc) {
        // The start points leave room for the direction of each text: orientation 0 runs right
        // from the left edge, 1 runs left from the right edge, 2 runs up from near the bottom and
        // 3 runs down from near the top. The picture covers 3200 by 2600 units.
        const CPoint starts[4] = {CPoint(300, 200), CPoint(2900, 900), CPoint(300, 2200), CPoint(3000, 200)};
        for (unsigned char o = 0; o < 4; ++o) {
            COvdItemStr t;
            t.SetColortbl(g_colors);
            CPoint at = starts[o];
            t.SetItmStrPos(at);
            t.SetString(CString("Ab\x88\x9f\x88\xa0"));
            t.SetOrientation(o);
            t.SetFontColor(o);
            t.SetFontSize(140);
            t.SetStyle(o == 0 ? OVD_STYLE_UNDERLINE : 0);
            // The frame is measured first and the arrangement is worked out from it, both after
            // string, orientation and size are set. A later change to one of these would leave the
            // measured values out of date at drawing.
            t.SetTextFrame(ref);
            t.CalcArrage(ref, ref);
            t.Draw(dc, 0, 0, CPoint(0, 0));
        }
        // Arrangements in a 1200-unit width: left, centre, spread, fit, right.
        for (unsigned char code = 1; code <= 5; ++code) {
            COvdItemStr t;
            t.SetColortbl(g_colors);
            // The rows start at y = 520 and end at 1400, and x runs from 700 to 1900.
            CPoint at(700, 300 + 220 * code);
            t.SetItmStrPos(at);
            t.SetString(CString("ABC"));
            t.SetFontSize(120);
            t.SetAlignment(code);
            t.SetAlignRectWidth(1200);
            t.SetTextFrame(ref);
            t.CalcArrage(ref, ref);
            t.Draw(dc, code == 1 ? OVD_DRAW_SELECT : 0, 0, CPoint(0, 0));
        }
        // Text boxes, horizontal and vertical.
        for (int v = 0; v < 2; ++v) {
            COvdItemStr box;
            box.SetColortbl(g_colors);
            box.SetTextBox(1);
            box.SetVertical(v);
            // The horizontal box is 1600 by 650 and the vertical one 800 by 650. A text box has
            // its frame from these two points, so the loop works without a call of SetTextFrame.
            CPoint s(v ? 2300 : 500, 1700), e(v ? 3100 : 2100, 2350);
            box.SetItmStrPos(s);
            box.SetItmEndPos(e);
            box.SetMargin(OVD_MARGIN_LEFT, 20);
            box.SetMargin(OVD_MARGIN_TOP, 20);
            box.SetLineSpace(20);
            box.SetFontSize(110);
            box.SetString(CString("Line one\r\nand \x88\x9f\x88\xa0 two"));
            box.CalcArrage(ref, ref);
            box.Draw(dc, 0, 0, CPoint(0, 0));
        }
        // A printer overlay text by its cell rules.
        COvdItemStr q;
        q.SetColortbl(g_colors);
        q.SetOvdType(2);
        CPoint at(600, 2450);
        q.SetItmStrPos(at);
        q.SetFontSize(100);
        q.SetString(CString("\x88\x9f\x88\xa0\x88\xa1"));
        // This text is drawn without the two measuring calls that the texts above go through.
        q.Draw(dc, 0, 0, CPoint(0, 0));
    });
    ExpectGolden("ovd_texts", image);
}

// Vertical writing: a vertical text box of kanji, kana, a small kana,
// brackets, comma and full stop, the long vowel mark, digits, ASCII and
// half-width katakana, whose full-width characters stand upright; and a
// native text in each orientation with character direction 0 (upright when
// the text runs down) and with the direction of its orientation (turned).
TEST(OvdDraw, VerticalWritingInTextBoxesAndOrientations) {
    CDC* ref = CDC::FromHandle(plat::gdi::ReferenceDC());
    QImage image = Picture(320, 260, [&](CDC* dc) {
        COvdItemStr box;
        box.SetColortbl(g_colors);
        box.SetTextBox(1);
        box.SetVertical(1);
        CPoint s(2100, 100), e(3100, 2500);
        box.SetItmStrPos(s);
        box.SetItmEndPos(e);
        box.SetLineSpace(40);
        box.SetFontSize(140);
        box.SetString(SJ("「東京都」ちょっと、ケーキ。\r\nー１２34 Abｶﾀｶﾅ"));
        box.CalcArrage(ref, ref);
        box.Draw(dc, 0, 0, CPoint(0, 0));
        const CPoint starts[4] = {CPoint(100, 200), CPoint(1500, 1900), CPoint(200, 2500), CPoint(1500, 300)};
        // For orientation 0 both passes would use direction 0, so the first is skipped. That makes
        // 1 + 3 x 2 = 7 texts.
        for (unsigned char o = 0; o < 4; ++o)
            for (int k = o == 0 ? 1 : 0; k < 2; ++k) {
                const unsigned char direction = k == 0 ? 0 : o;
                COvdItemStr t;
                t.SetColortbl(g_colors);
                CPoint at = starts[o];
                // The upright text is moved across its running direction, so that it stands beside
                // the turned one: by 300 in y for the text that runs left, by 400 in x for those
                // that run up or down. Orientation 0 never gets here.
                if (k == 0) at += o == 1 ? CPoint(0, -300) : CPoint(o == 2 ? 400 : -400, 0);
                t.SetItmStrPos(at);
                t.SetString(SJ("縦書き「Ab」"));
                t.SetOrientation(o);
                t.SetMjhouko(direction);
                // Black marks direction 0 and red the turned texts, so a mix-up of the two shows
                // in the picture.
                t.SetFontColor(direction == 0 ? 0 : 1);
                t.SetFontSize(120);
                t.SetTextFrame(ref);
                t.CalcArrage(ref, ref);
                t.Draw(dc, 0, 0, CPoint(0, 0));
            }
    });
    ExpectGolden("ovd_vertical", image);
}

}  // namespace
