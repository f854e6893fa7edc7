// Measuring and arranging text items on the reference device: lengths that
// a frame width gives, the character widths (alike on the reference, a
// screen picture and a PDF printer), text-box line breaks, and the centre,
// equal, justify and compress arrangements.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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

namespace {

// A text item of a kind, as the form's manager makes them.
std::unique_ptr<CMedItemText> NewTextKind(int kind) {
    switch (kind) {
    case MEDKIND_NUM: return std::make_unique<CMedItemNum>();
    case MEDKIND_JPN: return std::make_unique<CMedItemJpn>();
    case MEDKIND_MIX: return std::make_unique<CMedItemMix>();
    case MEDKIND_LTR:
    case MEDKIND_DATE: {
        auto ltr = std::make_unique<CMedItemLtr>();
        ltr->SetType(kind == MEDKIND_LTR ? 0x44 : 0x4B);
        return ltr;
    }
    default: return std::make_unique<CMedItemAnk>();
    }
}

// One arrangement of a text item: what measuring leaves for drawing.
std::string Arranged(CMedItemText& item, CDC* dc) {
    const int result = item.CalcArrage(dc, nullptr);
    const std::vector<WORD>& widths = item.GetCharWidths();
    uint32_t hash = 2166136261u;  // FNV-1a over the character widths
    for (WORD w : widths) hash = (hash ^ w) * 16777619u;
    char out[96];
    std::snprintf(out, sizeof out, "%d %d %d %d %d %zu %08x", result, item.GetTextlength(), item.GetStartOffset(),
                  static_cast<int>(item.GetCharGap() * 100), item.GetCompress(), widths.size(), hash);
    return out;
}

}  // namespace

// Texts are measured once, a run of characters in one pass: the widths,
// lengths and arrangements are those that measuring every prefix of the
// text gave, over every text kind, a proportional and a fixed face, the
// pitches and the alignments (kept from that measure as a table).
TEST_F(MedTextMeasure, TextsMeasuredOnceGiveTheWidthsOfEveryPrefix) {
    const struct {
        int kind;
        const char* utf8;
    } texts[] = {
        {MEDKIND_ANK, "Invoice No. 000123 (AVoW)"}, {MEDKIND_NUM, "-1,234,567"},
        {MEDKIND_JPN, "東京都千代田区丸の内"},      {MEDKIND_MIX, "株式会社 見本商事 A-1 ｶﾅ"},
        {MEDKIND_LTR, "合計金額 ¥123,456"},        {MEDKIND_DATE, "2024年4月1日"},
    };
    const char* const faces[] = {"IPAPGothic", "IPAMincho"};
    const struct {
        int latin, japanese;  // pitches in 1/10 characters per inch, 0 none
    } pitches[] = {{0, 0}, {120, 0}, {0, 50}, {100, 60}};
    const BYTE alignments[] = {TEXTALIGN_NONE,    TEXTALIGN_CENTER,   TEXTALIGN_EQUAL,
                               TEXTALIGN_JUSTIFY, TEXTALIGN_COMPRESS, TEXTALIGN_REVERSE};
    std::vector<std::string> got;
    for (const auto& t : texts)
        for (const char* face : faces)
            for (const auto& pitch : pitches)
                for (BYTE align : alignments)
                    for (int frame : {3000, 700}) {
                        std::unique_ptr<CMedItemText> item = NewTextKind(t.kind);
                        item->CItemFont::SetFontName(face);
                        item->CItemFont::SetFontName2(face);
                        item->SetFontisspace(pitch.latin != 0);
                        item->SetCharSpace(static_cast<unsigned short>(pitch.latin));
                        item->SetFontisspace2(pitch.japanese != 0);
                        item->SetCharSpace2(static_cast<unsigned short>(pitch.japanese));
                        item->SetAlignment(align);
                        Frame(*item, frame);
                        item->SetDspString(SJ(t.utf8));
                        got.push_back(Arranged(*item, m_ref));
                    }
    {  // a text box: lines broken at the frame and at line feeds
        CMedItemMix box;
        box.SetTextBox(1);
        box.CItemFont::SetFontName("IPAPGothic");
        Frame(box, 900, 600);
        box.SetDspString(SJ("株式会社 見本商事 Invoice\nNo. 000123 東京都千代田区丸の内1-1-1"));
        got.push_back(Arranged(box, m_ref));
    }
    if (std::getenv("QIV_RECORD_WIDTHS")) {
        for (const std::string& g : got) std::printf("\"%s\",\n", g.c_str());
        return;
    }
    static const char* const expected[] = {
#include "medtext_widths.inc"
    };
    ASSERT_EQ(got.size(), std::size(expected));
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "case " << i;
}
