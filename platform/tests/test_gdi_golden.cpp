// Drawings compared with small golden images: lines and pens, figures,
// hatches and patterns, and text. A pixel counts as equal when no colour
// channel differs by more than a tolerance; a few different pixels are
// allowed where anti-aliased text may move by a fraction. One-pixel rules
// (underline, strike-out) are too small a share of a picture for that
// comparison and are checked one by one.
//
// QIV_UPDATE_GOLDEN=1 writes the images instead (look at them before they
// are committed); a missing image fails.
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "plat/dc.h"
#include "testenv.h"
#include "testshell.h"

namespace {

std::string GoldenDir() { return std::string(QIV_PLATFORM_TESTS) + "/golden"; }

struct Golden {
    const char* name;
    int width, height;
    double allowedShare;  // of pixels that may differ beyond the tolerance
    std::function<void(HDC)> draw;
};

QImage Drawn(const Golden& g) {
    QImage img(g.width, g.height, QImage::Format_RGB32);
    img.fill(Qt::white);
    HDC dc = plat::gdi::CreateImageDC(&img);
    g.draw(dc);
    DeleteDC(dc);
    return img;
}

// Rows of band in which at least 90 % of the pixels are ink: a rule drawn
// across a text shows as one, its glyphs alone never do.
int RuleRows(const QImage& img, const QRect& band) {
    int rows = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        int ink = 0;
        for (int x = band.left(); x <= band.right(); ++x) ink += qGray(img.pixel(x, y)) < 160;
        rows += ink * 10 >= band.width() * 9;
    }
    return rows;
}

void CompareImage(const char* name, const QImage& img, double allowedShare) {
    const std::string path = GoldenDir() + "/" + name + ".png";
    if (const char* update = std::getenv("QIV_UPDATE_GOLDEN"); update != nullptr && *update == '1') {
        QDir().mkpath(QString::fromStdString(GoldenDir()));
        ASSERT_TRUE(img.save(QString::fromStdString(path), "PNG"));
        return;
    }
    QImage want(QString::fromStdString(path));
    ASSERT_FALSE(want.isNull()) << "missing golden image " << path;
    want = want.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(want.size(), img.size());
    constexpr int kTolerance = 64;
    int differing = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb a = img.pixel(x, y), b = want.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > kTolerance || std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
                std::abs(qBlue(a) - qBlue(b)) > kTolerance)
                ++differing;
        }
    const int allowed = static_cast<int>(allowedShare * img.width() * img.height());
    EXPECT_LE(differing, allowed) << name << ": " << differing << " pixels differ";
}

void Compare(const Golden& g) { CompareImage(g.name, Drawn(g), g.allowedShare); }

void WithPen(HDC dc, HPEN pen, const std::function<void()>& f) {
    HGDIOBJ old = SelectObject(dc, pen);
    f();
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Lines(HDC dc) {
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 5; ++i)
        WithPen(dc, CreatePen(styles[i], 0, RGB(0, 0, 0)), [&] {
            MoveToEx(dc, 8, 8 + 8 * i, nullptr);
            LineTo(dc, 112, 8 + 8 * i);
        });
    for (int w = 1; w <= 5; ++w)
        WithPen(dc, CreatePen(PS_SOLID, w, RGB(0, 0, 160)), [&] {
            MoveToEx(dc, 8, 52 + 9 * w, nullptr);
            LineTo(dc, 112, 48 + 9 * w);
        });
    // Geometric pens: the three end caps.
    const DWORD caps[] = {PS_ENDCAP_FLAT, PS_ENDCAP_SQUARE, PS_ENDCAP_ROUND};
    LOGBRUSH lb{BS_SOLID, RGB(200, 0, 0), 0};
    for (int i = 0; i < 3; ++i)
        WithPen(dc, ExtCreatePen(PS_GEOMETRIC | PS_SOLID | caps[i], 8, &lb, 0, nullptr), [&] {
            MoveToEx(dc, 136, 12 + 22 * i, nullptr);
            LineTo(dc, 180, 12 + 22 * i);
        });
    const DWORD dashes[] = {6, 3};
    WithPen(dc, ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 3, &lb, 2, dashes), [&] {
        MoveToEx(dc, 124, 80, nullptr);
        LineTo(dc, 196, 80);
    });
    const POINT zig[] = {{124, 92}, {136, 112}, {148, 92}, {160, 112}, {172, 92}};
    Polyline(dc, zig, 5);
    const POINT curve[] = {{176, 112}, {180, 84}, {196, 120}, {196, 88}};
    PolyBezier(dc, curve, 4);
    // Styled lines with the gaps filled (opaque background).
    SetBkColor(dc, RGB(255, 220, 0));
    WithPen(dc, CreatePen(PS_DASH, 0, RGB(0, 100, 0)), [&] {
        MoveToEx(dc, 8, 112, nullptr);
        LineTo(dc, 112, 112);
    });
}

void Shapes(HDC dc) {
    HBRUSH fill = CreateSolidBrush(RGB(120, 200, 255));
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    WithPen(dc, CreatePen(PS_SOLID, 0, RGB(0, 0, 0)), [&] {
        Rectangle(dc, 6, 6, 56, 40);
        RoundRect(dc, 64, 6, 124, 40, 20, 16);
        Ellipse(dc, 132, 6, 194, 40);
        Pie(dc, 6, 46, 56, 96, 56, 71, 31, 46);
        Chord(dc, 64, 46, 124, 96, 124, 60, 64, 60);
    });
    WithPen(dc, CreatePen(PS_INSIDEFRAME, 6, RGB(160, 0, 80)), [&] { Rectangle(dc, 132, 46, 194, 96); });
    const POINT star[] = {{30, 100}, {42, 136}, {10, 114}, {50, 114}, {18, 136}};
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star, 5);
    const POINT star2[] = {{90, 100}, {102, 136}, {70, 114}, {110, 114}, {78, 136}};
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star2, 5);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    Arc(dc, 132, 100, 194, 140, 194, 120, 132, 120);
    SelectObject(dc, oldBrush);
    DeleteObject(fill);
}

void Hatches(HDC dc) {
    RECT back{0, 0, 200, 140};
    HBRUSH cream = CreateSolidBrush(RGB(255, 245, 200));
    FillRect(dc, &back, cream);
    DeleteObject(cream);
    SetBkColor(dc, RGB(200, 230, 255));
    for (int mode = 0; mode < 2; ++mode) {
        SetBkMode(dc, mode == 0 ? OPAQUE : TRANSPARENT);
        for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; ++h) {
            HBRUSH b = CreateHatchBrush(h, RGB(0, 0, 160));
            RECT r{6 + 32 * h, 6 + 36 * mode, 34 + 32 * h, 38 + 36 * mode};
            FillRect(dc, &r, b);
            DeleteObject(b);
        }
    }
    // Monochrome pattern from a brush origin, in the text and background colours.
    BYTE rows[16] = {0x81, 0, 0x42, 0, 0x24, 0, 0x18, 0, 0x18, 0, 0x24, 0, 0x42, 0, 0x81, 0};
    for (BYTE& r : rows) r = static_cast<BYTE>(~r);
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    SetTextColor(dc, RGB(180, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    for (int i = 0; i < 3; ++i) {
        SetBrushOrgEx(dc, i * 3, i * 2, nullptr);
        RECT r{6 + 64 * i, 82, 62 + 64 * i, 134};
        FillRect(dc, &r, pattern);
    }
    DeleteObject(pattern);
    DeleteObject(bits);
}

HFONT Font(const char* face, int height, int weight = FW_NORMAL, BYTE underline = 0, BYTE strike = 0,
           int esc = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfEscapement = esc;
    lf.lfWeight = weight;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strike;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// Draws a text in a font, which it deletes.
void Out(HDC dc, HFONT f, int x, int y, const char* utf8) {
    HGDIOBJ old = SelectObject(dc, f);
    CString s = SJ(utf8);
    TextOut(dc, x, y, s, s.GetLength());
    SelectObject(dc, old);
    DeleteObject(f);
}

void Text(HDC dc) {
    auto out = [&](HFONT f, int x, int y, const char* utf8) { Out(dc, f, x, y, utf8); };
    SetBkMode(dc, TRANSPARENT);
    out(Font(SJ("ＭＳ 明朝"), -16), 6, 4, "明朝体の帳票 Mincho");
    out(Font(SJ("ＭＳ ゴシック"), -16, FW_BOLD), 6, 24, "ゴシック太字 Bold");
    out(Font(SJ("ＭＳ Ｐゴシック"), -14, FW_NORMAL, 1), 6, 44, "ﾌﾟﾛﾎﾟｰｼｮﾅﾙ 下線付き");
    out(Font("OCR-B", -16, FW_NORMAL, 0, 1), 6, 62, "OCR-B 0123456789");
    SetTextColor(dc, RGB(0, 0, 180));
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    out(Font(SJ("ＭＳ 明朝"), -12), 194, 100, "右寄せ ¥1,234");
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    out(Font(SJ("ＭＳ ゴシック"), -12, FW_NORMAL, 0, 0, 900), 186, 136, "縦方向");
    // An opaque, clipped field.
    SetBkColor(dc, RGB(255, 230, 160));
    SetTextColor(dc, RGB(0, 0, 0));
    HFONT f = Font(SJ("ＭＳ ゴシック"), -14);
    HGDIOBJ old = SelectObject(dc, f);
    RECT field{6, 108, 96, 128};
    CString s = SJ("切り取られる長い文字列");
    ExtTextOut(dc, 8, 110, ETO_OPAQUE | ETO_CLIPPED, &field, s, static_cast<UINT>(s.GetLength()), nullptr);
    SelectObject(dc, old);
    DeleteObject(f);
}

// Vertical writing with "@" faces at an escapement of 2700: columns from
// right to left, each from its top point down. The first holds kanji,
// kana, a small kana, brackets, the comma and full stop, the long vowel
// mark, full-width and ASCII digits, ASCII and half-width katakana; the
// last one is underlined and struck out.
void Vertical(HDC dc) {
    auto column = [&](const char* face, int height, int x, int y, const char* utf8) {
        Out(dc, Font(face, height, FW_NORMAL, 0, 0, 2700), x, y, utf8);
    };
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    column(SJ("@ＭＳ 明朝"), -18, 194, 4, "「東京都」ちょっと、ケーキ。１２34 Abｶﾀｶﾅ…");
    column(SJ("@ＭＳ ゴシック"), -18, 170, 4, "『縦書き』ァィゥッ，（ＡＢ）ー〜Ｆ");
    // The same face without "@": the whole line turned, every character lying.
    column(SJ("ＭＳ ゴシック"), -18, 146, 4, "横書き「回転」");
    SetTextColor(dc, RGB(0, 0, 160));
    column(SJ("@ＭＳ Ｐゴシック"), -14, 122, 4, "プロポーショナル、縦。");
    // Underline and strike-out along the line.
    SetTextColor(dc, RGB(160, 0, 0));
    Out(dc, Font(SJ("@ＭＳ ゴシック"), -16, FW_NORMAL, 1, 1, 2700), 96, 4, "下線と取消線 AB");
}

// Draws on a PDF page at 96 logical units per inch and reads the page back
// as a picture of width x height pixels from its top left corner.
QImage PdfPage(const std::string& name, int width, int height, const std::function<void(HDC)>& draw) {
    const std::string pdf = qivtest::PrivateRoot() + "/" + name + ".pdf";
    HDC dc = plat::gdi::CreatePdfDC(pdf.c_str());
    EXPECT_NE(dc, nullptr);
    if (dc == nullptr) return {};
    DOCINFO doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = name.c_str();
    StartDoc(dc, &doc);
    StartPage(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 96, 96, nullptr);
    SetViewportExtEx(dc, GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY), nullptr);
    draw(dc);
    EndPage(dc);
    EndDoc(dc);
    DeleteDC(dc);
    const std::string png = qivtest::PrivateRoot() + "/" + name;
    qivtest::Shell("pdftoppm -png -r 96 -x 0 -y 0 -W " + std::to_string(width) + " -H " +
                   std::to_string(height) + " -singlefile '" + pdf + "' '" + png + "'");
    return QImage(QString::fromStdString(png + ".png")).convertToFormat(QImage::Format_RGB32);
}

TEST(GdiGolden, VerticalWriting) {
    const Golden g{"vertical", 200, 420, 0.004, Vertical};
    Compare(g);
    // Drawn into a PDF, the page shows the same columns.
    const QImage page = PdfPage("vertical", g.width, g.height, Vertical);
    ASSERT_FALSE(page.isNull());
    CompareImage("vertical_pdf", page, g.allowedShare);
    // The text stays text: in the order of the page's content (pdftotext's
    // own layout reads rows across the columns), the columns as written.
    const std::string pdf = qivtest::PrivateRoot() + "/vertical.pdf";
    std::string text = qivtest::Shell("pdftotext -raw -enc UTF-8 '" + pdf + "' -");
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text,
              "「東京都」ちょっと、ケーキ。１２34Abｶﾀｶﾅ…"
              "『縦書き』ァィゥッ，（ＡＢ）ー〜Ｆ"
              "横書き「回転」"
              "プロポーショナル、縦。"
              "下線と取消線AB\f");
    // Every face embedded.
    const std::string fonts = qivtest::Shell("pdffonts '" + pdf + "'");
    for (const char* face : {"IPAMincho", "IPAGothic", "IPAPGothic"}) {
        const size_t at = fonts.find(face);
        ASSERT_NE(at, std::string::npos) << fonts;
        const std::string line = fonts.substr(at, fonts.find('\n', at) - at);
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;
    }
}

TEST(GdiGolden, LinesAndPens) { Compare({"lines", 200, 124, 0.002, Lines}); }
TEST(GdiGolden, Figures) { Compare({"shapes", 200, 144, 0.002, Shapes}); }
TEST(GdiGolden, HatchesAndPatterns) { Compare({"hatches", 200, 140, 0.0, Hatches}); }
TEST(GdiGolden, Text) {
    const Golden g{"text", 200, 140, 0.002, Text};
    Compare(g);
    const QImage img = Drawn(g);
    EXPECT_EQ(RuleRows(img, QRect(10, 44, 120, 12)), 0) << "the underlined text's glyphs";
    EXPECT_GE(RuleRows(img, QRect(10, 56, 120, 5)), 1) << "underline";
    EXPECT_GE(RuleRows(img, QRect(10, 66, 180, 11)), 1) << "strike-out";
    EXPECT_EQ(RuleRows(img, QRect(10, 4, 150, 36)), 0) << "text without rules";
}

}  // namespace
