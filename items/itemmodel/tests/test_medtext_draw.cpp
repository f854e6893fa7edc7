// Drawing of text items compared with small golden pictures (72 pixels per
// inch, 10 internal units a pixel): one-line items with underline, strike-out
// and the reverse arrangement, an item repeated by its parent records, and a
// text box. QIV_UPDATE_GOLDEN=1 writes the pictures anew instead of comparing.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmnsettings.h"
#include "fontmng.h"
#include "goldenimage.h"
#include "medtextkinds.h"
#include "plat/dc.h"
#include "testenv.h"
#include "testshell.h"

using qivtest::ExpectGolden;
using qivtest::Picture;

namespace {

using qivtest::Shell;

DWORD g_colors[32] = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00A000, 0x808000, 0x800080, 0x008080};

// Pixels close to one colour inside a rectangle of pixels.
int CountColour(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) <
                96)
                ++n;
        }
    return n;
}

// Pixels clearly darker than white.
int CountInk(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (765 - qRed(p) - qGreen(p) - qBlue(p) > 96) ++n;
        }
    return n;
}

// Pixels of a strong primary: channel 0 red, 2 blue, at least 150 above the others.
int CountHue(const QImage& image, QRect area, int channel) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int c[3] = {qRed(p), qGreen(p), qBlue(p)};
            if (c[channel] - c[(channel + 1) % 3] > 150 && c[channel] - c[(channel + 2) % 3] > 150) ++n;
        }
    return n;
}

class MedTextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        SetFontMng(&m_fonts);
        SetBackColor(RGB(255, 255, 255));
        SetColorPrint(1);
        m_ref = CDC::FromHandle(plat::gdi::ReferenceDC());
    }
    void TearDown() override { SetFontMng(nullptr); }

    template <class Item>
    void Place(Item& item, int x, int y, int width, const char* text) {
        CPoint pos(x, y);
        item.CItemBase::SetItmPos(pos);
        CSize frame(width, item.IsTextBox() ? item.GetItmFrame().cy : item.GetFontSize());
        item.CItemBase::SetItmFrame(frame);
        item.SetColortbl(g_colors);
        item.SetDspString(text);
        item.CalcArrage(m_ref, nullptr);
    }

    CFontMng m_fonts;
    CDC* m_ref = nullptr;
};

}  // namespace

TEST_F(MedTextDraw, OneLineItems) {
    QImage image = Picture(240, 100, [&](CDC* dc) {
        CMedItemAnk plain;
        plain.SetFontUnderline(1);
        plain.SetItemColor(1);  // red in the table
        Place(plain, 100, 50, 2000, "Text 12");
        plain.Draw(dc, CPoint(0, 0), 0, 1, 2);

        CMedItemMix mixed;
        mixed.SetFontEraseline(1);
        mixed.SetFontisspace(1);
        mixed.SetFontisspace2(1);
        Place(mixed, 100, 250, 2000,
              "A\x82\xa0\x82\xa2"
              "B");
        mixed.Draw(dc, CPoint(0, 0), 1, 1, 2);  // with its selection mark

        CMedItemAnk reversed;
        reversed.SetAlignment(TEXTALIGN_REVERSE);
        Place(reversed, 100, 450, 2000, "right");
        reversed.Draw(dc, CPoint(0, 0), 0, 0, 2);

        CMedItemNum number;
        number.SetAlignment(TEXTALIGN_REVERSE);
        Place(number, 100, 650, 2000, "12,345");
        number.Draw(dc, CPoint(0, 0), 0, 0, 2);
    });
    ExpectGolden("medtext_items", image);
    // The red item is drawn in red; its underline runs under the text, the
    // strike-out through the middle of the mixed item's.
    EXPECT_GT(CountHue(image, QRect(10, 5, 200, 13), 0), 20);
    EXPECT_GE(qivtest::InkRows(image, QRect(17, 14, 34, 5)), 1) << "underline";
    EXPECT_EQ(qivtest::InkRows(image, QRect(17, 4, 34, 10)), 0) << "the text alone";
    EXPECT_GE(qivtest::InkRows(image, QRect(18, 27, 30, 7)), 1) << "strike-out";
    // Reverse: the text ends at the right edge, the number starts at the left.
    EXPECT_GT(CountInk(image, QRect(190, 45, 20, 12)), 5);
    EXPECT_EQ(CountInk(image, QRect(10, 45, 100, 12)), 0);
    EXPECT_GT(CountInk(image, QRect(10, 65, 30, 12)), 5);
    EXPECT_EQ(CountInk(image, QRect(120, 65, 100, 12)), 0);
}

TEST_F(MedTextDraw, RepeatedByItsParentRecords) {
    CMedItem outer, inner;
    outer.SetRepcnt(2);
    outer.SetRepflag(1);
    outer.SetRepdir(0);
    outer.SetReph(300);
    inner.SetRepcnt(3);
    inner.SetRepflag(1);
    inner.SetRepdir(1);
    inner.SetRepw(700);
    inner.SetParent(&outer);
    QImage image = Picture(240, 80, [&](CDC* dc) {
        CMedItemAnk item;
        item.SetItemColor(3);  // blue
        item.SetParent(&inner);
        Place(item, 100, 50, 600, "REP");
        item.Draw(dc, CPoint(0, 0), 0, 0, 0);
    });
    ExpectGolden("medtext_repeat", image);
    // Six places: the first in the item's full blue, the other five pale.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row) {
            const QRect cell(10 + 70 * col, 5 + 30 * row, 60, 13);
            EXPECT_GT(CountInk(image, cell), 5) << col << "," << row;
            if (col == 0 && row == 0)
                EXPECT_GT(CountHue(image, cell, 2), 0);
            else
                EXPECT_EQ(CountHue(image, cell, 2), 0) << col << "," << row;
        }
}

TEST_F(MedTextDraw, TextBoxLineByLine) {
    QImage image = Picture(160, 100, [&](CDC* dc) {
        CMedItemMix box;
        box.SetTextBox(1);
        CSize frame(1200, 700);
        box.CItemBase::SetItmFrame(frame);
        box.SetLineSpace(30);
        box.SetMargin(TEXTMARGIN_TOP, 20);
        box.SetMargin(TEXTMARGIN_LEFT, 20);
        box.SetMargin(TEXTMARGIN_RIGHT, 20);
        box.SetFontUnderline(1);
        Place(box, 100, 100, 1200, "First line\nA long second line that wraps at the frame");
        box.Draw(dc, CPoint(0, 0), 1, 1, 2);
    });
    ExpectGolden("medtext_box", image);
    // Four lines fit the inner height (680 / 150); the fourth row holds ink.
    EXPECT_GT(CountInk(image, QRect(12, 62, 120, 14)), 10);

    // An inner height below one line pitch draws nothing.
    QImage empty = Picture(160, 100, [&](CDC* dc) {
        CMedItemMix box;
        box.SetTextBox(1);
        CSize frame(1200, 140);
        box.CItemBase::SetItmFrame(frame);
        box.SetMargin(TEXTMARGIN_TOP, 30);
        Place(box, 100, 100, 1200, "nothing");
        box.Draw(dc, CPoint(0, 0), 0, 1, 2);
    });
    EXPECT_EQ(CountColour(empty, QRect(0, 0, 160, 100), qRgb(255, 255, 255)), 160 * 100);
}

TEST_F(MedTextDraw, DrawingRestoresTheContext) {
    QImage image(100, 100, QImage::Format_RGB32);
    CDC dc(&image);
    CFont font;
    font.CreatePointFont(100, "IPAMincho");
    CFont* before = dc.SelectObject(&font);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetTextAlign(TA_TOP | TA_LEFT);
    dc.SetBkMode(OPAQUE);
    CMedItemAnk item;
    item.SetFontUnderline(1);
    item.SetFontEraseline(1);
    Place(item, 0, 0, 700, "abc");
    item.Draw(&dc, CPoint(0, 0), 1, 1, 0);
    EXPECT_EQ(plat::SafeHandle(dc.GetCurrentFont()), font.GetSafeHandle());
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_TOP | TA_LEFT));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    dc.SelectObject(before);
}

TEST_F(MedTextDraw, UnderlineFollowsTheFontSize) {
    // 12 point: 120 x 6 / 105 = 6 units thick with the check, 3 without.
    for (int check : {1, 0}) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            CDC dc(&image);  // one unit a pixel
            CMedItemAnk item;
            item.SetFontUnderline(1);
            item.SetItemColor(1);
            Place(item, 10, 10, 380, "....");
            item.Draw(&dc, CPoint(0, 0), 0, check, 2);
        }
        int rows = 0;
        for (int y = 0; y < 200; ++y)
            if (CountColour(image, QRect(20, y, 180, 1), qRgb(255, 0, 0)) == 180) ++rows;
        EXPECT_EQ(rows, check == 1 ? 6 : 3) << check;
    }
}

namespace {


// The height of the first word of a page by pdftotext's box, in points.
double WordHeight(const std::string& pdf, int page) {
    const std::string html = Shell("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                   " '" + pdf + "' -");
    const size_t word = html.find("<word"), top = html.find("yMin=\"", word), bottom = html.find("yMax=\"", word);
    if (word == std::string::npos || top == std::string::npos || bottom == std::string::npos) return 0;
    return std::stod(html.substr(bottom + 6)) - std::stod(html.substr(top + 6));
}

}  // namespace

// An item keeps its fonts from page to page, and a face, size or style that
// changes between pages makes them again: each page prints in its own font.
TEST_F(MedTextDraw, AnItemChangingFontBetweenPagesPrintsInTheNewOne) {
    const std::string pdf = qivtest::PrivateRoot() + "/fonts.pdf";
    CDC dc;
    dc.Attach(plat::gdi::CreatePdfDC(pdf.c_str()));
    dc.StartDoc("fonts");
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(720, 720);
    dc.SetViewportExt(600, 600);
    CMedItemMix item;
    item.CItemFont::SetFontName("IPAMincho");
    item.CItemFont::SetFontName2("IPAMincho");
    const struct {
        const char* face;
        unsigned short size;  // 1/10 point
        bool bold;
    } pages[] = {{"IPAMincho", 120, false}, {"IPAMincho", 120, false}, {"IPAGothic", 120, false},
                 {"IPAGothic", 200, false}, {"IPAGothic", 200, true}};
    std::vector<std::vector<WORD>> widths;
    for (const auto& p : pages) {
        dc.StartPage();
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(720, 720);
        dc.SetViewportExt(600, 600);
        item.CItemFont::SetFontName(p.face);
        item.CItemFont::SetFontName2(p.face);
        item.CItemFont::SetFontSize(p.size);
        item.SetFontBold(p.bold);
        CPoint pos(700, 700);
        item.CItemBase::SetItmPos(pos);
        CSize frame(4000, p.size);
        item.CItemBase::SetItmFrame(frame);
        item.SetColortbl(g_colors);
        item.SetDspString(SJ("見本 Wide"));
        item.CalcArrage(m_ref, &dc);
        widths.push_back(item.GetCharWidths());
        item.Draw(&dc, CPoint(0, 0), 0, 0, 2);
        dc.EndPage();
    }
    dc.EndDoc();
    ::DeleteDC(dc.Detach());
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[0][0], 120);  // 見 at 12 pt
    EXPECT_EQ(widths[3][0], 200);  // at 20 pt
    const std::string fonts = Shell("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
    EXPECT_NEAR(WordHeight(pdf, 2), 12, 0.5);
    EXPECT_NEAR(WordHeight(pdf, 4), 20, 0.5);
    const std::string text = Shell("pdftotext -enc UTF-8 '" + pdf + "' -");
    EXPECT_NE(text.find("見本 Wide"), std::string::npos) << text;
}
