// Measuring and arranging text items on the reference device: lengths that
// a frame width gives, the character widths (alike on the reference, a
// screen picture and a PDF printer), text-box line breaks, and the centre,
// equal, justify and compress arrangements.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QImage>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>

#include "fontmng.h"
#include "medtextkinds.h"
#include "plat/dc.h"

namespace {

class MedTextMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        SetFontMng(&m_fonts);
        m_ref = CDC::FromHandle(plat::gdi::ReferenceDC());
    }
    void TearDown() override { SetFontMng(nullptr); }

    CFontMng m_fonts;
    CDC* m_ref = nullptr;
};

template <class Item>
void Frame(Item& item, int width, int height = 0) {
    CSize frame(width, height != 0 ? height : item.GetFontSize());
    item.CItemBase::SetItmFrame(frame);
}

}  // namespace

TEST_F(MedTextMeasure, LengthFromWidth) {
    struct Case {
        int width;
        int length;
        int frame;  // frame width afterwards (0: unchanged)
    } cases[] = {
        {720, 10, 0},      // "X" narrower than its 72-unit cell: ten cells
        {10, 1, 72},       // not one character: the frame widens to the cell
        {100000, 999, 0},  // at most 999
    };
    for (const Case& c : cases) {
        CMedItemAnk ank;
        ank.SetFontisspace(1);
        Frame(ank, c.width);
        ank.InitLength(m_ref, c.width, CString());
        EXPECT_EQ(ank.GetLength(), c.length) << c.width;
        EXPECT_EQ(ank.GetItmFrame().cx, c.frame != 0 ? c.frame : c.width) << c.width;
    }
    CMedItemJpn jpn;
    jpn.InitLength(m_ref, 0, CString());
    EXPECT_EQ(jpn.GetLength(), 2);  // even, at least one character
    jpn.InitLength(m_ref, 100000, CString());
    EXPECT_EQ(jpn.GetLength(), 998);

    CMedItemLtr ltr;
    ltr.SetPltdata("ABCDEFGH");
    ltr.InitLength(m_ref, 100, ltr.GetPltdata());
    EXPECT_EQ(ltr.GetLength(), 8);  // a literal is as long as its text
}

TEST_F(MedTextMeasure, NumberLengthTakesOffTheEditCharacters) {
    struct Case {
        WORD attr;
        BYTE separator;
        int cells;  // digit cells of 72 units that fit
        int length;
        int frame;  // 0: unchanged
    } cases[] = {
        {0x0001, 0, 12, 9, 0},                           // groups of three: 12 - 12 / 4
        {0x4000, 0, 9, 7, 0},                            // two separators
        {0x4000, 0, 3, 3, 0},   {0x0000, 0, 30, 18, 0},  // never above 18 digits
        {0x0400, 0, 5, 6, 576},                          // a time needs eight places: widened to 8 cells
        {0x0400, 0, 10, 6, 0},
    };
    for (const Case& c : cases) {
        CMedItemNum num;
        num.SetFontisspace(1);
        num.CItemFormat::SetEdatr(c.attr);
        num.SetExtsepa(c.separator);
        const int width = c.cells * 72 + 10;
        Frame(num, width);
        num.InitLength(m_ref, width, CString());
        EXPECT_EQ(num.GetLength(), c.length) << std::hex << c.attr << std::dec << " " << c.cells;
        EXPECT_EQ(num.GetItmFrame().cx, c.frame != 0 ? c.frame : width);
    }
}

TEST_F(MedTextMeasure, WidthsAreAlikeOnEveryDevice) {
    CMedItemMix mix;
    Frame(mix, 3000);
    mix.SetDspString("Ab\x82\xa0\x82\xa2 xyz");  // Latin, two kana, Latin
    const int width = mix.GetTextlengthEM(m_ref, 1);
    const std::vector<WORD> widths = mix.GetCharWidths();
    ASSERT_EQ(widths.size(), 8u);
    EXPECT_GT(width, 0);
    // The entries never drift a whole unit from the total.
    const int sum = std::accumulate(widths.begin(), widths.end(), 0);
    EXPECT_LE(std::abs(sum - width), 1);
    EXPECT_EQ(widths[2], 120);  // a full-width kana is one em

    // A screen picture at 72 pixels per inch mapped to the internal unit.
    QImage image(200, 100, QImage::Format_RGB32);
    CDC screen(&image);
    screen.SetMapMode(MM_ANISOTROPIC);
    screen.SetWindowExt(720, 720);
    screen.SetViewportExt(72, 72);
    EXPECT_EQ(mix.GetTextlengthEM(&screen, 1), width);
    EXPECT_EQ(mix.GetCharWidths(), widths);

    // A printer: a PDF page mapped by the printing rules.
    char path[] = "/tmp/medtextXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string pdf = std::string(path) + ".pdf";
    {
        CDC printer;
        printer.Attach(plat::gdi::CreatePdfDC(pdf.c_str()));
        ASSERT_TRUE(printer.IsPrinting());
        EXPECT_EQ(mix.GetTextlengthEM(&printer, 1), width);
        EXPECT_EQ(mix.GetCharWidths(), widths);
    }
    std::remove(path);
    std::remove(pdf.c_str());
}

// A process that installs no font manager measures with the item's faces
// all the same, not with the context's own font.
TEST_F(MedTextMeasure, WithoutAnInstalledManagerTheFacesStillMeasure) {
    CMedItemMix mix;
    Frame(mix, 3000);
    mix.SetDspString("Ab\x82\xa0\x82\xa2 xyz");
    const int width = mix.GetTextlengthEM(m_ref, 1);
    const std::vector<WORD> widths = mix.GetCharWidths();
    SetFontMng(nullptr);
    EXPECT_EQ(mix.GetTextlengthEM(m_ref, 1), width);
    EXPECT_EQ(mix.GetCharWidths(), widths);
    ASSERT_EQ(widths.size(), 8u);
    EXPECT_EQ(widths[2], 120);
}

TEST_F(MedTextMeasure, TextBoxBreaksLines) {
    CMedItemMix box;
    box.SetTextBox(1);
    Frame(box, 360 + 20, 600);
    box.SetMargin(TEXTMARGIN_LEFT, 10);
    box.SetMargin(TEXTMARGIN_RIGHT, 10);
    // A line feed gets no width and restarts the line.
    box.SetDspString("\x82\xa0\x82\xa0\n\x82\xa0\x82\xa0\x82\xa0\x82\xa0");
    box.GetTextlengthEM(m_ref, 1);
    EXPECT_EQ(box.GetCharWidths().size(), 6u);
    for (WORD w : box.GetCharWidths()) EXPECT_EQ(w, 120);

    // Margins wider than the frame leave no line to measure.
    box.SetMargin(TEXTMARGIN_LEFT, 400);
    EXPECT_EQ(box.GetTextlengthEM(m_ref, 1), 0);
    EXPECT_TRUE(box.GetCharWidths().empty());
}

TEST_F(MedTextMeasure, Arrangements) {
    {  // centre of a text wider than the frame: arrangement off, no offset
        CMedItemAnk ank;
        Frame(ank, 100);
        ank.SetDspString("WWWWWWWWWW");
        ank.SetAlignment(TEXTALIGN_CENTER);
        ank.CalcArrage(m_ref, nullptr);
        EXPECT_EQ(ank.GetAlignFlag(), 0);
        EXPECT_EQ(ank.GetStartOffset(), 0);
    }
    {  // centre that fits
        CMedItemAnk ank;
        Frame(ank, 1440);
        ank.SetDspString("AB");
        ank.SetAlignment(TEXTALIGN_CENTER);
        ank.CalcArrage(m_ref, nullptr);
        EXPECT_EQ(ank.GetAlignFlag(), 1);
        EXPECT_EQ(ank.GetStartOffset(), (1440 - ank.GetTextlength()) / 2);
    }
    {  // justify of one character: no gap
        CMedItemAnk ank;
        Frame(ank, 1440);
        ank.SetDspString("A");
        ank.SetAlignment(TEXTALIGN_JUSTIFY);
        EXPECT_EQ(ank.CalcArrage(m_ref, nullptr), 1);
        EXPECT_EQ(ank.GetCharGap(), 0.0f);
        EXPECT_EQ(ank.GetTextlength(), 1440);
    }
    {  // justify of three: (1440 - 3 * 60) / 2
        CMedItemAnk ank;
        Frame(ank, 1440);
        ank.SetDspString("ABC");
        ank.SetAlignment(TEXTALIGN_JUSTIFY);
        ank.CalcArrage(m_ref, nullptr);
        EXPECT_FLOAT_EQ(ank.GetCharGap(), 630.0f);
    }
    {  // equal cells of 1440 / 4 units
        CMedItemAnk ank;
        Frame(ank, 1440);
        ank.SetDspString("ABCD");
        ank.SetAlignment(TEXTALIGN_EQUAL);
        ank.CalcArrage(m_ref, nullptr);
        EXPECT_FLOAT_EQ(ank.GetEqualPitch(), 20.0f);
    }
    {  // compress a pitched text into less than 1 % of its fixed width
        CMedItemAnk ank;
        ank.SetFontisspace(1);
        Frame(ank, 3);
        ank.SetDspString("ABCDEFGHIJ");
        ank.SetAlignment(TEXTALIGN_COMPRESS);
        EXPECT_EQ(ank.CalcArrage(m_ref, nullptr), 0);
        EXPECT_EQ(ank.GetCompress(), 1);
        EXPECT_EQ(ank.GetStartOffset(), 0);
        EXPECT_EQ(ank.GetCharGap(), 0.0f);
    }
    {  // compress of a proportional text to half its width
        CMedItemAnk ank;
        ank.SetDspString("ABCDEFGHIJ");
        ank.SetAlignment(TEXTALIGN_NONE);
        Frame(ank, 10000);
        ank.CalcArrage(m_ref, nullptr);
        const int natural = ank.GetTextlength();
        Frame(ank, natural / 2);
        ank.SetAlignment(TEXTALIGN_COMPRESS);
        ank.CalcArrage(m_ref, nullptr);
        EXPECT_EQ(ank.GetAlignFlag(), 1);
        EXPECT_NEAR(ank.GetCompress(), 50, 2);
    }
}

TEST(MedTextStrDec, PreviousCharacter) {
    BYTE text[] =
        "A\x82\xa0"
        "B";
    EXPECT_EQ(strDec(text, text + 4, 10), text + 3);
    EXPECT_EQ(strDec(text, text + 3, 10), text + 1);
    EXPECT_EQ(strDec(text, text + 1, 10), text);
    EXPECT_EQ(strDec(text, text, 10), nullptr);
    EXPECT_EQ(strDec(nullptr, text, 10), nullptr);
    EXPECT_EQ(strDec(text, text + 4, 2), nullptr);
}
