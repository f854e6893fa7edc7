// Lines, rectangles and ellipses draw what their records say: compared with
// small golden images, and probed where a record decides a pixel.
//
// QIV_UPDATE_GOLDEN=1 writes the images anew (look at them before committing).
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>

#include "plat/dc.h"
#include "qivvector.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A white sheet at 96 dpi whose logical unit is 1/720 inch.
class Sheet {
public:
    Sheet(int widthPx, int heightPx) : m_image(widthPx, heightPx, QImage::Format_RGB32) {
        m_image.fill(Qt::white);
        plat::gdi::ImageDCOptions options;
        m_dc = plat::gdi::CreateImageDC(&m_image, options);
        SetMapMode(m_dc, MM_ANISOTROPIC);
        SetWindowExtEx(m_dc, 720, 720, nullptr);
        SetViewportExtEx(m_dc, 96, 96, nullptr);
    }
    ~Sheet() { DeleteDC(m_dc); }
    HDC dc() const { return m_dc; }
    // The colour at a logical point.
    COLORREF At(int x, int y) const {
        POINT p{x, y};
        LPtoDP(m_dc, &p, 1);
        QRgb c = m_image.pixel(p.x, p.y);
        return RGB(qRed(c), qGreen(c), qBlue(c));
    }
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    HDC m_dc = nullptr;
};

FOEXTLINE Line(LONG kind, LONG width, COLORREF color = kBlack, LONG cap = FOCAP_FLAT) {
    FOEXTLINE line{};
    line.width = width;
    line.kind = kind;
    line.cap = cap;
    line.color = color;
    line.unitsPerInch = 720;
    return line;
}

void ExpectGolden(const QImage& image, const char* name) {
    std::string path = std::string(QIV_GOLDEN_DIR) + "/" + name + ".png";
    if (std::getenv("QIV_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(image.save(QString::fromStdString(path)));
        return;
    }
    QImage golden(QString::fromStdString(path));
    ASSERT_FALSE(golden.isNull()) << "missing golden image " << path;
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), golden.convertToFormat(QImage::Format_RGB32))
        << "drawing differs from " << path;
}

TEST(Figures, LineKinds) {
    Sheet sheet(320, 300);
    // One row per library kind, 1 to 10, then a user pattern.
    for (LONG kind = FOLINE_SOLID; kind <= FOLINE_WAVE; ++kind) {
        FOEXTLINE line = Line(kind, 10);
        line.waveWidth = 40;
        int y = 100 + 180 * (kind - 1);
        ASSERT_EQ(foExtLine(sheet.dc(), 100, y, 2200, y, &line), 1);
    }
    FOEXTLINE user = Line(FOLINE_USER, 20, kBlue);
    user.dashCount = 4;
    user.dash[0] = 200, user.dash[1] = 40, user.dash[2] = 40, user.dash[3] = 40;
    foExtLine(sheet.dc(), 100, 1900, 2200, 1900, &user);
    // End caps: flat ends at the point, square and round reach beyond it.
    for (LONG cap = FOCAP_ROUND; cap <= FOCAP_FLAT; ++cap) {
        FOEXTLINE thick = Line(FOLINE_SOLID, 60, kRed, cap);
        foExtLine(sheet.dc(), 600, 2040 + 80 * cap, 1200, 2040 + 80 * cap, &thick);
    }
    ExpectGolden(sheet.image(), "lines");

    EXPECT_EQ(sheet.At(1000, 100), kBlack);  // solid
    EXPECT_EQ(sheet.At(1000, 1900 - 40), kWhite);
    // A dash line has gaps; a solid one has none along its middle.
    bool gap = false;
    for (int x = 200; x < 2100; x += 5) gap = gap || sheet.At(x, 280) == kWhite;
    EXPECT_TRUE(gap);
    EXPECT_EQ(sheet.At(1190, 2200), kRed);    // flat cap, inside
    EXPECT_EQ(sheet.At(1215, 2200), kWhite);  // flat cap, beyond the end
    EXPECT_EQ(sheet.At(1215, 2120), kRed);    // square cap reaches half the width
}

TEST(Figures, NoLineAndBadRecords) {
    Sheet sheet(100, 100);
    FOEXTLINE none = Line(FOLINE_NONE, 30);
    EXPECT_EQ(foExtLine(sheet.dc(), 0, 300, 700, 300, &none), 1);
    EXPECT_EQ(sheet.At(350, 300), kWhite);
    EXPECT_EQ(foExtLine(sheet.dc(), 0, 0, 10, 10, nullptr), 0);
    EXPECT_EQ(foExtLine(nullptr, 0, 0, 10, 10, &none), 0);
    FOEXTLINE odd = Line(FOLINE_USER, 10);
    odd.dashCount = 99;  // counts beyond six lengths are cut, never read past the record
    for (LONG& d : odd.dash) d = 30;
    EXPECT_EQ(foExtLine(sheet.dc(), 0, 100, 700, 100, &odd), 1);
}

TEST(Figures, RectanglesFormsAndFills) {
    Sheet sheet(450, 200);
    HDC dc = sheet.dc();
    SetTextColor(dc, kRed);
    SetBkColor(dc, kWhite);
    FOEXTLINE frame = Line(FOLINE_SOLID, 20);

    FOEXTFORM closed{};
    foExtRectangle(dc, 100, 100, 700, 600, FOFILL_NONE, 0, &frame, &closed);
    FOEXTFORM openTop{};
    openTop.form = FOFORM_OPEN_TOP;
    foExtRectangle(dc, 900, 100, 1500, 600, FOFILL_SOLID, 0, &frame, &openTop);
    FOEXTFORM rounded{};
    rounded.roundLeftTop = 150, rounded.roundRightBottom = 250;
    foExtRectangle(dc, 1700, 100, 2300, 600, 9, 0, &frame, &rounded);  // a 50 % shade
    FOEXTFORM openTwo{};
    openTwo.form = FOFORM_OPEN_RIGHT | FOFORM_OPEN_BOTTOM;
    FOEXTLINE dashed = Line(FOLINE_DASH, 10, kBlue);
    foExtRectangle(dc, 2500, 100, 3100, 600, FOFILL_NONE, 0, &dashed, &openTwo);
    FOEXTLINE doubled = Line(FOLINE_DOUBLE, 30);
    foExtRectangle(dc, 100, 800, 700, 1300, FOFILL_NONE, 0, &doubled, &closed);
    FOEXTLINE wave = Line(FOLINE_WAVE, 8, kBlue);
    wave.waveWidth = 30;
    foExtRectangle(dc, 900, 800, 1500, 1300, FOFILL_NONE, 0, &wave, nullptr);
    ExpectGolden(sheet.image(), "rectangles");

    EXPECT_EQ(sheet.At(100, 350), kBlack);  // left side of the closed frame
    EXPECT_EQ(sheet.At(400, 350), kWhite);  // not filled
    EXPECT_EQ(sheet.At(1200, 100), kRed);   // the open top shows the fill, no frame
    EXPECT_EQ(sheet.At(1200, 350), kRed);
    EXPECT_EQ(sheet.At(900, 350), kBlack);
    EXPECT_EQ(sheet.At(3100, 350), kWhite);  // open right side
    EXPECT_EQ(sheet.At(2800, 600), kWhite);  // open bottom side
    EXPECT_EQ(sheet.At(1700, 100), kWhite);  // the rounded corner is cut off
    EXPECT_EQ(sheet.At(2300, 100), kBlack);  // the square corner is not
    int red = 0, white = 0;
    for (int y = 300; y < 400; y += 8)
        for (int x = 1900; x < 2100; x += 8) (sheet.At(x, y) == kRed ? red : white) += 1;
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0);
}

TEST(Figures, Ellipses) {
    Sheet sheet(300, 120);
    HDC dc = sheet.dc();
    SetTextColor(dc, kBlue);
    SetBkColor(dc, kWhite);
    FOEXTLINE frame = Line(FOLINE_SOLID, 20);
    ASSERT_EQ(foExtEllipse(dc, 400, 400, 300, 200, FOFILL_SOLID, 0, &frame), 1);
    FOEXTLINE dotted = Line(FOLINE_DOT, 10, kRed);
    foExtEllipse(dc, 1200, 400, 250, 250, FOFILL_NONE, 0, &dotted);
    FOEXTLINE none = Line(FOLINE_NONE, 0);
    foExtEllipse(dc, 1900, 400, 200, 300, 5, 0, &none);
    ExpectGolden(sheet.image(), "ellipses");

    EXPECT_EQ(sheet.At(400, 400), kBlue);    // filled centre
    EXPECT_EQ(sheet.At(100, 400), kBlack);   // the frame at the end of the long axis
    EXPECT_EQ(sheet.At(120, 220), kWhite);   // outside the ellipse, inside its box
    EXPECT_EQ(sheet.At(1200, 400), kWhite);  // not filled
}

}  // namespace
