// The paper preview against golden pictures (portrait, landscape, a gutter
// on the left and on top, a custom size), the scale of A4 in a preview of
// 140 pixels, and a client too narrow to draw in.
#include <gtest/gtest.h>

#include <QImage>

#include "goldenimage.h"
#include "paperpreview.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "plat/msg.h"

namespace {

QImage Draw(const CPaperPreview& preview, int w = 140, int h = 180) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = plat::gdi::CreateImageDC(&image);
    preview.Draw(CDC::FromHandle(hdc), CRect(0, 0, w, h));
    DeleteDC(hdc);
    return image;
}

// A4 portrait in inches, print range 8.07 × 11.49 from the margins.
void A4(CPaperPreview& p) {
    p.m_nUnit = 1;
    p.m_nPaperIndex = 1;
    p.m_strPrintWidth = "8.07";
    p.m_strPrintHeight = "11.49";
    p.m_strOriginX = "0.10";
    p.m_strOriginY = "0.10";
    p.m_strGutter = "1.00";
}

QRgb Grey() { return qRgb(128, 128, 128); }

TEST(PaperPreview, A4InA140PixelPreviewIs44By62FromTheCorner) {
    plat::wnd::EnsureApplication();
    CPaperPreview p;
    A4(p);
    p.m_strOriginX = p.m_strOriginY = "2.00";  // the range clear of the frame
    const QImage image = Draw(p);
    // The paper's frame: columns 5 and 5 + 44 - 1, rows 5 and 5 + 62 - 1,
    // white inside (the shadow beyond is grey too).
    EXPECT_EQ(image.pixel(5, 30), Grey());
    EXPECT_EQ(image.pixel(47, 30), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(48, 30), Grey());
    EXPECT_EQ(image.pixel(20, 65), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(20, 66), Grey());
}

TEST(PaperPreview, GoldenPictures) {
    plat::wnd::EnsureApplication();
    struct Case {
        const char* golden;
        int landscape, binding, top, paper;
    };
    const Case cases[] = {
        {"paperpreview_portrait", 0, 0, 0, 1},    {"paperpreview_landscape", 1, 0, 0, 1},
        {"paperpreview_gutter_left", 0, 1, 0, 1}, {"paperpreview_gutter_top", 0, 1, 1, 1},
        {"paperpreview_custom", 0, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        CPaperPreview p;
        A4(p);
        p.m_nLandscape = c.landscape;
        p.m_nBinding = c.binding;
        p.m_nGutterTop = c.top;
        p.m_nPaperIndex = c.paper;
        p.m_strCustomWidth = "12.00";
        p.m_strCustomHeight = "6.00";
        qivtest::ExpectGolden(c.golden, Draw(p));
    }
}

TEST(PaperPreview, AWidePreviewInDotsAndANarrowOne) {
    plat::wnd::EnsureApplication();
    CPaperPreview p;
    A4(p);
    p.m_nUnit = 4;
    p.m_strPrintWidth = "5810";
    p.m_strPrintHeight = "8273";
    p.m_strOriginX = p.m_strOriginY = "1440";
    // 30000 pixels: the scaled sizes pass 32 bits on the way.
    const QImage wide = Draw(p, 30000, 40);
    EXPECT_EQ(wide.pixel(5, 20), Grey());
    // 2998000 × 5954 / 16200 / 100 = 11018 pixels wide.
    EXPECT_EQ(wide.pixel(5 + 11018 - 2, 20), qRgb(255, 255, 255));
    EXPECT_EQ(wide.pixel(5 + 11018 - 1, 20), Grey());
    // Narrower than 20 pixels: the face colour alone.
    p.m_nUnit = 1;
    const QImage narrow = Draw(p, 19, 40);
    EXPECT_NE(narrow.pixel(5, 20), Grey());
}

}  // namespace
