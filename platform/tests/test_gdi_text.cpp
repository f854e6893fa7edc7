// Text: the face substitution table, measurement on the reference device and
// its agreement across devices, alignment, width arrays and DrawText.
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "plat/dc.h"
#include "plat/vertical.h"
#include "testenv.h"

namespace {

// Takes the face name in Shift-JIS. A negative height sets the em itself, without internal
// leading, and a width of 0 keeps the natural proportions. The caller has to delete the font.
HFONT MakeFont(const char* sjisFace, int height, int width = 0, int escapement = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    // Copies one character less than the field holds; the structure was zeroed, so a long name is
    // cut but still terminated.
    std::strncpy(lf.lfFaceName, sjisFace, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

SIZE Extent(HDC dc, const CString& s) {
    // Starts at -1 so a call that fails without writing cannot pass for an empty extent.
    SIZE sz{-1, -1};
    EXPECT_TRUE(GetTextExtentPoint32(dc, s, s.GetLength(), &sz));
    return sz;
}

// A 96-dpi (or other) image context mapped at 720 logical units per inch.
struct MappedImage {
    // The context draws into this image by its address, so the image must outlive it. The
    // destructor deletes the context first, and the struct should not be copied or moved.
    QImage img;
    HDC dc;
    MappedImage(int dpi, int zoomPercent = 100, int w = 64, int h = 64) : img(w, h, QImage::Format_RGB32) {
        img.fill(Qt::white);
        plat::gdi::ImageDCOptions o;
        o.dpiX = o.dpiY = dpi;
        o.technology = dpi > 96 ? DT_RASPRINTER : DT_RASDISPLAY;
        dc = plat::gdi::CreateImageDC(&img, o);
        // The mapping mode comes first, because the fixed modes ignore the extents set after it.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 720, 720, nullptr);
        // The zoom changes just the device side: 96 dpi at 75 percent maps 720 units to 72 pixels.
        SetViewportExtEx(dc, dpi * zoomPercent / 100, dpi * zoomPercent / 100, nullptr);
    }
    ~MappedImage() { DeleteDC(dc); }
};

TEST(GdiText, SubstitutionTableMapsTheSystemFaces) {
    struct Case {
        const char* face;
        const char* family;
        bool substituted;
    } cases[] = {
        {"ＭＳ 明朝", "IPAMincho", true},
        {"ＭＳ ゴシック", "IPAGothic", true},
        {"MS Mincho", "IPAMincho", true},
        {"MS Gothic", "IPAGothic", true},
        {"ＭＳ Ｐゴシック", "IPAPGothic", true},
        {"MS Pゴシック", "IPAPGothic", true},
        {"OCR-B", "OCR B", true},
        {"OCRB", "OCR B", true},
        {"IPAexGothic", "IPAexGothic", false},
    };
    // The literals are UTF-8 while the functions take Shift-JIS, hence SJ. The installed check
    // means the machine running the test needs the IPA fonts and OCR B.
    for (const Case& c : cases) {
        plat::gdi::ResolvedFace r = plat::gdi::ResolveFace(SJ(c.face));
        EXPECT_EQ(r.family, c.family) << c.face;
        EXPECT_EQ(r.substituted, c.substituted) << c.face;
        EXPECT_TRUE(r.installed) << c.face;
    }
    EXPECT_TRUE(plat::gdi::ResolveFace(SJ("@ＭＳ 明朝")).vertical);
    EXPECT_EQ(plat::gdi::ResolveFace(SJ("@ＭＳ 明朝")).family, "IPAMincho");
    // An unknown face falls back by character set and is not "installed".
    plat::gdi::ResolvedFace unknown = plat::gdi::ResolveFace("NoSuchFace", SHIFTJIS_CHARSET, FF_ROMAN);
    // The family still comes back usable: a Japanese character set with a roman style leads to the
    // Mincho face.
    EXPECT_FALSE(unknown.installed);
    EXPECT_EQ(unknown.family, "IPAMincho");
}

TEST(GdiText, UserFileExtendsAndOverridesTheTable) {
    std::string path = qivtest::PrivateRoot() + "/fontsubst.conf";
    {
        // The inner block closes the file before it is loaded below.
        std::ofstream f(path);
        // The families after the equals sign are tried in order: the first is not installed, so
        // the second is taken. The last line has no equals sign and must not disturb the others.
        f << "# faces of this site\n"
          << "Tessa Sans = NoSuchFamily, IPAexGothic\n"
          << "ＭＳ 明朝 = IPAexMincho\n"
          << "broken line without equals\n";
    }
    setenv("QIV_FONT_SUBST", path.c_str(), 1);
    plat::gdi::ReloadFontSubstitutes();
    EXPECT_EQ(plat::gdi::ResolveFace("Tessa Sans").family, "IPAexGothic");
    EXPECT_EQ(plat::gdi::ResolveFace(SJ("ＭＳ 明朝")).family, "IPAexMincho");
    EXPECT_TRUE(plat::gdi::IsFaceAvailable("Tessa Sans"));
    // The table belongs to the whole process. Without this and the reload, later tests would still
    // get IPAexMincho for the Mincho face.
    unsetenv("QIV_FONT_SUBST");
    plat::gdi::ReloadFontSubstitutes();
    EXPECT_EQ(plat::gdi::ResolveFace(SJ("ＭＳ 明朝")).family, "IPAMincho");
}

TEST(GdiText, MetricsOnTheReferenceDevice) {
    // At 720 dots to the inch a point is ten units, so the expected widths below are exact whole
    // numbers.
    HDC ref = plat::gdi::ReferenceDC();
    ASSERT_EQ(GetDeviceCaps(ref, LOGPIXELSY), 720);
    HFONT font = MakeFont(SJ("ＭＳ 明朝"), -120);  // 12 points
    HGDIOBJ old = SelectObject(ref, font);
    // Three characters of one em: 3 * 120. The ASCII letters take half an em each, 3 * 60.
    EXPECT_EQ(Extent(ref, SJ("日本語")).cx, 360);  // full width = the em
    EXPECT_EQ(Extent(ref, "ABC").cx, 180);         // half width
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(ref, &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    // The height without its internal leading is the em that was asked for.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 120);
    EXPECT_EQ(tm.tmAveCharWidth, 60);
    EXPECT_EQ(Extent(ref, SJ("日本語")).cy, tm.tmHeight);
    int w[2] = {};
    ASSERT_TRUE(GetCharWidth(ref, 'A', 'B', w));
    EXPECT_EQ(w[0], 60);
    CString nichi = SJ("日");
    // A double-byte character is passed as lead byte times 256 plus trail byte. The casts matter
    // where char is signed, since both bytes can be above 0x7F and would otherwise extend their
    // sign.
    UINT code = (static_cast<BYTE>(nichi[0]) << 8) | static_cast<BYTE>(nichi[1]);
    ASSERT_TRUE(GetCharWidth(ref, code, code, w));
    EXPECT_EQ(w[0], 120);
    // Character extra and a narrower width.
    SetTextCharacterExtra(ref, 5);
    // The extra counts once per character, not per byte: 360 + 3 * 5.
    EXPECT_EQ(Extent(ref, SJ("日本語")).cx, 375);
    // The reference context is shared, so the extra must not stay behind for other measurements.
    SetTextCharacterExtra(ref, 0);
    // The width is that of an average, half-width character. 30 is half of the natural 60, so a
    // full-width character shrinks from 120 to 60 and two of them measure 120.
    HFONT narrow = MakeFont(SJ("ＭＳ 明朝"), -120, 30);
    SelectObject(ref, narrow);
    EXPECT_EQ(Extent(ref, SJ("日本")).cx, 120);
    // The old font goes back first, because a font must not be deleted while a context still has
    // it selected.
    SelectObject(ref, old);
    DeleteObject(font);
    DeleteObject(narrow);
}

TEST(GdiText, JapaneseTextMeasuresAlikeOnScreenAndPrinter) {
    const char* faces[] = {"ＭＳ Ｐゴシック", "ＭＳ 明朝", "Courier New", "Small Fonts", "OCR-B"};
    const char* texts[] = {"日本語の帳票を印刷します。", "請求書 No. 12345-ｱｲｳ", "Wide and narrow: iiiWWW"};
    HDC ref = plat::gdi::ReferenceDC();
    // 105 units are 14 pixels on the screen, 87.5 on the printer and 10.5 on the zoomed context,
    // so measuring in whole device pixels would give widths that differ.
    MappedImage screen(96), printer(600), zoomed(96, 75);
    for (const char* face : faces) {
        HFONT font = MakeFont(SJ(face), -105);  // 10.5 points at 720 units per inch
        // The reference comes first; the comparison starts at index 1 and so leaves it out.
        HDC dcs[] = {ref, screen.dc, printer.dc, zoomed.dc};
        HGDIOBJ olds[4];
        for (int i = 0; i < 4; ++i) olds[i] = SelectObject(dcs[i], font);
        for (const char* text : texts) {
            SIZE want = Extent(ref, SJ(text));
            EXPECT_GT(want.cx, 0);
            for (int i = 1; i < 4; ++i) {
                SIZE got = Extent(dcs[i], SJ(text));
                EXPECT_EQ(got.cx, want.cx) << face << " / " << text << " on context " << i;
                EXPECT_EQ(got.cy, want.cy) << face << " / " << text << " on context " << i;
            }
        }
        // Done before the font is deleted; the contexts stay in use for the next face.
        for (int i = 0; i < 4; ++i) SelectObject(dcs[i], olds[i]);
        DeleteObject(font);
    }
}

// The box of the pixels that are not white.
QRect Ink(const QImage& img) {
    // Starts as a null rectangle, which united() ignores, so an image without ink returns an empty
    // one.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) r = r.united(QRect(x, y, 1, 1));
    // The right and bottom edges of a QRect name the last pixel inside it, so the checks on them
    // compare pixels, not limits.
    return r;
}

TEST(GdiText, AlignmentPlacesTheTextAroundThePoint) {
    // No mapping is set in this test, so a unit is a pixel and the two characters are 80 pixels
    // wide.
    HFONT font = MakeFont(SJ("ＭＳ ゴシック"), -40);
    const CString text = SJ("日本");
    struct Case {
        UINT align;
    } cases[] = {{TA_LEFT | TA_TOP}, {TA_RIGHT | TA_TOP}, {TA_CENTER | TA_BASELINE}, {TA_LEFT | TA_BOTTOM}};
    for (const Case& c : cases) {
        QImage img(200, 120, QImage::Format_RGB32);
        img.fill(Qt::white);
        HDC dc = plat::gdi::CreateImageDC(&img);
        HGDIOBJ old = SelectObject(dc, font);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        SIZE ext = Extent(dc, text);
        EXPECT_EQ(ext.cx, 80);
        SetTextAlign(dc, c.align);
        TextOut(dc, 100, 60, text, text.GetLength());
        // The image is examined after the context is gone, and the font is taken out first so the
        // next round can use it again.
        SelectObject(dc, old);
        DeleteDC(dc);
        QRect ink = Ink(img);
        ASSERT_FALSE(ink.isEmpty()) << c.align;
        // The alignments are bit patterns, not separate flags: TA_CENTER is 6 and contains
        // TA_RIGHT, which is 2, so it serves as the mask. TA_BASELINE, 24, does the same for
        // TA_BOTTOM, 8, below.
        switch (c.align & TA_CENTER) {
        case TA_LEFT:
            EXPECT_GE(ink.left(), 100);
            EXPECT_LE(ink.right(), 100 + ext.cx);
            // The 8 pixels allow for the blank that a glyph keeps at the side of its square.
            EXPECT_LE(ink.left(), 100 + 8);
            break;
        case TA_RIGHT:
            EXPECT_LE(ink.right(), 100);
            EXPECT_GE(ink.right(), 100 - 8);
            break;
        default: EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 100, 4); break;
        }
        switch (c.align & TA_BASELINE) {
        case TA_TOP:
            EXPECT_GE(ink.top(), 60);
            EXPECT_LE(ink.bottom(), 60 + tm.tmHeight);
            break;
        case TA_BOTTOM:
            EXPECT_LE(ink.bottom(), 60);
            EXPECT_GE(ink.top(), 60 - tm.tmHeight);
            break;
        default:  // baseline: the glyphs stand on it
            EXPECT_LE(ink.bottom(), 60 + tm.tmDescent);
            EXPECT_LE(ink.top(), 60 - tm.tmAscent / 2);
            break;
        }
    }
    DeleteObject(font);
}

TEST(GdiText, WidthArraysCurrentPositionAndEscapement) {
    HFONT font = MakeFont(SJ("ＭＳ ゴシック"), -40);
    const CString text = SJ("日本");
    QImage img(240, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    HDC dc = plat::gdi::CreateImageDC(&img);
    HGDIOBJ old = SelectObject(dc, font);
    // One entry per byte: each double-byte character advances by its two.
    const INT dx[4] = {30, 20, 0, 0};
    // The first character advances by 30 + 20 = 50 instead of its natural 40, so the second starts
    // at x = 60. Its own entries are 0 as nothing follows it.
    ExtTextOut(dc, 10, 10, 0, nullptr, text, static_cast<UINT>(text.GetLength()), dx);
    // Columns 52 to 59: past the first glyph, which ends at 50, and before the second one.
    QImage strip = img.copy(10 + 42, 10, 8, 40);  // between the two glyphs
    EXPECT_TRUE(Ink(strip).isEmpty());
    EXPECT_FALSE(Ink(img.copy(10 + 50, 10, 40, 40)).isEmpty());
    // The current position moves by the extent.
    SetTextAlign(dc, TA_UPDATECP);
    MoveToEx(dc, 10, 80, nullptr);
    // With TA_UPDATECP the point passed here is ignored and the text starts at the current
    // position.
    TextOut(dc, 0, 0, text, text.GetLength());
    POINT cp{};
    GetCurrentPositionEx(dc, &cp);
    // From 10 by the extent of 80; the height of the line does not move it.
    EXPECT_EQ(cp.x, 90);
    EXPECT_EQ(cp.y, 80);
    // Replaces the whole alignment, so TA_UPDATECP is gone and the next TextOut uses its own point
    // again.
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    // Escapement of 90 degrees: the text runs upwards from its point.
    HFONT up = MakeFont(SJ("ＭＳ ゴシック"), -40, 0, 900);
    SelectObject(dc, up);
    // Clears the text drawn so far, which would otherwise count as ink of the turned text.
    img.fill(Qt::white);
    TextOut(dc, 180, 190, text, text.GetLength());
    QRect ink = Ink(img);
    EXPECT_LE(ink.bottom(), 190);
    // The line is 80 pixels long and now runs up from 190, to about 110; 2 pixels are left for
    // smoothing.
    EXPECT_GE(ink.top(), 190 - 80 - 2);
    EXPECT_LE(ink.right(), 180 + 8);
    // Turned this way the tops of the characters point left, so the em lies left of the baseline
    // at 180 and a descender may reach a few pixels to its right.
    EXPECT_GE(ink.left(), 180 - 40);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(up);
    DeleteDC(dc);
}

// Which characters of a vertical face stand upright, lie turned or take a
// vertical form.
TEST(GdiText, VerticalFacesStandTurnOrTakeVerticalForms) {
    using plat::gdi::VerticalGlyph;
    // Half-width characters lie turned, katakana and punctuation among them, while their
    // full-width forms stand upright or take a form. Brackets and dashes take a turned form;
    // commas, stops and small kana take a raised one.
    const struct {
        const char* utf8;
        VerticalGlyph glyph;
    } cases[] = {
        {"東", VerticalGlyph::Upright},    {"あ", VerticalGlyph::Upright},
        {"カ", VerticalGlyph::Upright},    {"Ａ", VerticalGlyph::Upright},
        {"１", VerticalGlyph::Upright},    {"〒", VerticalGlyph::Upright},
        {"A", VerticalGlyph::Turned},      {"7", VerticalGlyph::Turned},
        {" ", VerticalGlyph::Turned},      {"ｶ", VerticalGlyph::Turned},
        {"ｰ", VerticalGlyph::Turned},      {"｡", VerticalGlyph::Turned},
        {"「", VerticalGlyph::TurnedForm}, {"』", VerticalGlyph::TurnedForm},
        {"（", VerticalGlyph::TurnedForm}, {"【", VerticalGlyph::TurnedForm},
        {"ー", VerticalGlyph::TurnedForm}, {"…", VerticalGlyph::TurnedForm},
        {"〜", VerticalGlyph::TurnedForm}, {"－", VerticalGlyph::TurnedForm},
        {"、", VerticalGlyph::RaisedForm}, {"。", VerticalGlyph::RaisedForm},
        {"，", VerticalGlyph::RaisedForm}, {"．", VerticalGlyph::RaisedForm},
        {"っ", VerticalGlyph::RaisedForm}, {"ゃ", VerticalGlyph::RaisedForm},
        {"ァ", VerticalGlyph::RaisedForm}, {"ヶ", VerticalGlyph::RaisedForm},
        {"ㇷ", VerticalGlyph::RaisedForm},
    };
    for (const auto& c : cases) {
        const QString s = QString::fromUtf8(c.utf8);
        // The function takes a single UTF-16 unit, so a sample outside the basic plane cannot be
        // used here.
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(plat::gdi::VerticalGlyphOf(s[0].unicode()), c.glyph) << c.utf8;
    }
}

// Each character drawn alone in its square, the line running down from
// (100, 10): its ink shows how it stands.
TEST(GdiText, VerticalLinesRunDownwardsWithEachCharacterAsItStands) {
    // Not filled here, because inkOf paints the image white before each drawing.
    QImage img(160, 120, QImage::Format_RGB32);
    HDC dc = plat::gdi::CreateImageDC(&img);
    HFONT font = MakeFont(SJ("@ＭＳ ゴシック"), -40, 0, 2700);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // The line runs down from the point and its thickness lies to the left: columns 100 - tmHeight
    // to 99, and one em of 40 rows from 10.
    const QRect square(100 - tm.tmHeight, 10, tm.tmHeight, 40);
    auto inkOf = [&](const char* utf8) {
        img.fill(Qt::white);
        const CString s = SJ(utf8);
        TextOut(dc, 100, 10, s, s.GetLength());
        return Ink(img);
    };
    QRect ink = inkOf("一");  // upright: a stroke across the line
    EXPECT_GT(ink.width(), 3 * ink.height());
    EXPECT_TRUE(square.contains(ink)) << ink.x() << "," << ink.y();
    ink = inkOf("-");  // half-width, turned: a stroke along it
    EXPECT_GT(ink.height(), 2 * ink.width());
    ink = inkOf("ー");  // vertical form: along it
    EXPECT_GT(ink.height(), 3 * ink.width());
    for (const char* raised : {"、", "。", "っ"}) {  // to the upper right of the square
        ink = inkOf(raised);
        EXPECT_GT(ink.center().x(), square.center().x()) << raised;
        EXPECT_LT(ink.center().y(), square.center().y()) << raised;
    }
    // "「" in its vertical form opens downwards: its stroke along the line
    // lies on the right.
    ink = inkOf("「");
    // The last three rows of the ink show its open end. The copy starts at its own column 0, so
    // the centre is compared with half the width and not with a position in the image.
    const QRect foot = Ink(img.copy(ink.x(), ink.bottom() - 2, ink.width(), 3));
    EXPECT_GT(foot.center().x(), ink.width() / 2);
    // Two characters: the second below the first.
    ink = inkOf("一一");
    // A single flat stroke is far lower than the em of 40, so such a height needs two strokes in
    // separate squares.
    EXPECT_GT(ink.height(), 40);
    EXPECT_LE(ink.bottom(), 10 + 80);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

// A vertical face measures its line with the vertical advances: the em for
// upright characters (proportional kana too), the width for half-width ones.
TEST(GdiText, VerticalFacesMeasureWithVerticalAdvances) {
    HDC ref = plat::gdi::ReferenceDC();
    HFONT plain = MakeFont(SJ("ＭＳ Ｐゴシック"), -100);
    HFONT vertical = MakeFont(SJ("@ＭＳ Ｐゴシック"), -100, 0, 2700);
    HGDIOBJ old = SelectObject(ref, plain);
    const CString kana = SJ("ょう"), ascii = "AB", mixed = SJ("ょA");
    const SIZE plainKana = Extent(ref, kana), plainAscii = Extent(ref, ascii), plainA = Extent(ref, "A");
    SelectObject(ref, vertical);
    const SIZE verticalKana = Extent(ref, kana);
    // In the plain face these kana are narrower than the em; the vertical face gives each the full
    // 100.
    EXPECT_LT(plainKana.cx, 200);
    EXPECT_EQ(verticalKana.cx, 200);
    EXPECT_EQ(verticalKana.cy, plainKana.cy);
    EXPECT_EQ(Extent(ref, ascii).cx, plainAscii.cx);
    INT widths[2] = {};
    ASSERT_TRUE(GetCharWidth32(ref, 0x82E5, 0x82E6, widths));  // "ょ", "よ"
    EXPECT_EQ(widths[0], 100);
    EXPECT_EQ(widths[1], 100);
    // One entry for each byte: two for the kana and one for the letter.
    INT dx[3] = {};
    INT fit = 0;
    SIZE sz{};
    // Of the 120 units allowed the kana takes 100, and the letter no longer fits. The fit counts
    // bytes, hence 2, while the size covers the whole string.
    ASSERT_TRUE(GetTextExtentExPoint(ref, mixed, mixed.GetLength(), 120, &fit, dx, &sz));
    EXPECT_EQ(dx[0], 100);
    // The values are sums from the start of the text, and both bytes of a character hold the sum
    // after it.
    EXPECT_EQ(dx[1], 100);
    EXPECT_EQ(dx[2], 100 + plainA.cx);
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(sz.cx, dx[2]);
    SelectObject(ref, old);
    DeleteObject(plain);
    DeleteObject(vertical);
}

TEST(GdiText, DrawTextCalculatesAndBreaksLines) {
    HDC ref = plat::gdi::ReferenceDC();
    HFONT font = MakeFont(SJ("ＭＳ ゴシック"), -100);
    HGDIOBJ old = SelectObject(ref, font);
    TEXTMETRIC tm{};
    GetTextMetrics(ref, &tm);
    CString one = SJ("帳票&Aです");
    RECT r{0, 0, 10000, 10000};
    // DT_CALCRECT draws nothing; it returns the height and writes the size into the rectangle.
    EXPECT_EQ(DrawText(ref, one, one.GetLength(), &r, DT_SINGLELINE | DT_CALCRECT), tm.tmHeight);
    // Four double-byte characters of 100 and the letter of 50.
    EXPECT_EQ(r.right, 450);  // the prefix character is not measured
    EXPECT_EQ(r.bottom, tm.tmHeight);
    CString para = SJ("日本語の帳票です");
    RECT narrow{0, 0, 300, 10000};
    // 300 units hold three of the eight characters, so the lines have 3, 3 and 2.
    EXPECT_EQ(DrawText(ref, para, para.GetLength(), &narrow, DT_WORDBREAK | DT_CALCRECT), 3 * tm.tmHeight);
    CString lines = "one\r\ntwo\nthree";
    RECT three{0, 0, 10000, 10000};
    // A carriage return with its line feed counts as one break, as the lone line feed does; two
    // breaks make three lines.
    EXPECT_EQ(DrawText(ref, lines, lines.GetLength(), &three, DT_CALCRECT | DT_NOPREFIX), 3 * tm.tmHeight);
    SelectObject(ref, old);
    DeleteObject(font);
}

TEST(GdiText, WordBreakBreaksBetweenJapaneseCharactersButNotInsideWords) {
    // A face of fixed pitch: 100 units a double-byte character, 50 the others.
    HDC ref = plat::gdi::ReferenceDC();
    HFONT font = MakeFont(SJ("ＭＳ ゴシック"), -100);
    HGDIOBJ old = SelectObject(ref, font);
    TEXTMETRIC tm{};
    GetTextMetrics(ref, &tm);
    // The widths can be added up by hand. In the first case "ABC" and the blank take 200 and four
    // characters fill the line to 600; in the third, 150 + 200 = 350 fits into 400 and the last
    // character moves down.
    const struct {
        const char* utf8;
        int box;
        UINT flags;
        int lines, widest;
    } cases[] = {
        {"ABC 日本語の帳票です", 600, 0, 2, 600},  // fills the first line, not just "ABC"
        {"日本語 abcdefgh", 700, 0, 2, 400},       // the ASCII word moves down whole
        {"ABC日本語", 400, 0, 2, 350},             // not between an ASCII and a double-byte character
        {"日本語の帳票です", 300, 0, 3, 300},
        {"abcdefghij", 300, 0, 2, 300},  // a word too wide for any line is cut
        {"日本語の帳票です", 300, DT_NOFULLWIDTHCHARBREAK, 1, 800},
    };
    for (const auto& c : cases) {
        CString text = SJ(c.utf8);
        RECT r{0, 0, c.box, 10000};
        EXPECT_EQ(DrawText(ref, text, text.GetLength(), &r, DT_WORDBREAK | DT_CALCRECT | c.flags),
                  c.lines * tm.tmHeight)
            << c.utf8;
        // The right edge becomes the width of the widest line, even beyond the box: the unbroken
        // line of the last case gives 800 in a box of 300.
        EXPECT_EQ(r.right, c.widest) << c.utf8;
    }
    SelectObject(ref, old);
    DeleteObject(font);
}

TEST(GdiText, EnumerationOffersInstalledAndTableFaces) {
    struct Seen {
        bool ipa = false, mincho = false;
    } seen;
    // A lambda without captures can be passed as the C callback, so the results travel through the
    // LPARAM.
    auto proc = [](const LOGFONT* lf, const TEXTMETRIC*, DWORD type, LPARAM p) -> int {
        auto* s = reinterpret_cast<Seen*>(p);
        EXPECT_EQ(type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        if (std::strcmp(lf->lfFaceName, "IPAGothic") == 0) s->ipa = true;
        if (std::strcmp(lf->lfFaceName, SJ("ＭＳ 明朝")) == 0) s->mincho = true;
        // A non-zero answer goes on with the next face; 0 would end the enumeration early.
        return 1;
    };
    EnumFontFamilies(plat::gdi::ReferenceDC(), nullptr, proc, reinterpret_cast<LPARAM>(&seen));
    EXPECT_TRUE(seen.ipa);
    EXPECT_TRUE(seen.mincho);
    // Families that several foundries ship (the URW fonts come as OpenType
    // and as Type 1) are listed once, by the plain name a user knows, and
    // each listed name finds its fonts again.
    std::vector<std::string> names;
    auto collect = [](const LOGFONT* lf, const TEXTMETRIC*, DWORD, LPARAM p) -> int {
        reinterpret_cast<std::vector<std::string>*>(p)->push_back(lf->lfFaceName);
        return 1;
    };
    EnumFontFamilies(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&names));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Qt writes the foundry in brackets after a family that several of them ship; such a name
        // is not one to offer a user.
        EXPECT_EQ(name.find(" ["), std::string::npos);
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1);
        EXPECT_TRUE(plat::gdi::IsFaceAvailable(name.c_str()));
    }
    int styles = 0;
    auto count = [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM p) -> int {
        ++*reinterpret_cast<int*>(p);
        return 1;
    };
    // With a face name given, the callback runs for the styles of that one family, here a face
    // known through the substitution table.
    EnumFontFamilies(nullptr, SJ("ＭＳ ゴシック"), count, reinterpret_cast<LPARAM>(&styles));
    EXPECT_GE(styles, 1);
}

}  // namespace
