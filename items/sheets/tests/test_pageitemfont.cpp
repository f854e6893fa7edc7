// The item font page: opened on an alphanumeric item by its own PropertyDlg
// (its second tab), on several items (the only page, every field empty) and
// on initial values; each refusal with its message and focus; OK writing
// through the setters; the enabling by font usage and alignment; and the
// sample drawn into small golden pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "fontmng.h"
#include "goldenimage.h"
#include "itemfixture.h"
#include "itemfontpreview.h"
#include "medtextkinds.h"
#include "pageankatr.h"
#include "pagedateatr.h"
#include "pagebutton.h"
#include "pageitemfont.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Checks the font page from the outside and its sample picture on its own. The page tests open a
// sheet under a script that types and presses buttons, then read the item or the CPropertyData
// behind it. Some go through an item's own dialog, others build a CSheetItemFld directly to choose
// mode, kind and type. The sample tests need no sheet: they draw an ItemFontPreviewWnd into an
// image and compare pixels. Sizes and pitches are held in tenths, so 105 in the data is 10.5 in a
// field.
class PageItemFont : public ItemPageTest {
protected:
    // Opens the item's sheet on its font tab and runs user there.
    static int OpenOnFontTab(CMedItemAnk& item, const std::function<void(seam::ModalDialog&)>& user) {
        // The script hangs on the attributes page, because the sheet opens there, and moves to the
        // font slot before user runs.
        return OpenOnSlot(item, IDD_PAGE_ANKATR, CSheetItemFld::SLOT_FONT, user);
    }
};

TEST_F(PageItemFont, EachRefusalNamesItsMessageAndField) {
    struct Case {
        int field;
        const char* text;
        UINT message;
    };
    // The size and scale rows try a value too small, one too large and an empty field, and a field
    // gives the same message for each. The style is typed as a word the page does not know.
    const Case cases[] = {
        {IDC_FONT_STYLE, "Heavy", 4005},     {IDC_FONT_SIZE, "2.9", 2706},
        {IDC_FONT_SIZE, "300.1", 2706},      {IDC_FONT_SIZE, "", 2706},
        {IDC_FONT_XSCALE, "0", 505},         {IDC_FONT_XSCALE, "201", 505},
        {IDC_FONT_XSCALE, "", 505},          {IDC_FONT_LATINPITCH, "0.0", 1010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemAnk item;
        FillAnk(item);
        // The flag behind the pitch check box, switched on for the row that types a Latin pitch.
        item.SetFontisspace(1);
        int focus = 0;
        bool ended = true;
        EXPECT_EQ(OpenOnFontTab(item,
                                [&](seam::ModalDialog& d) {
                                    d.SetText(c.field, c.text);
                                    d.PressButton(IDOK);
                                    ended = d.IsEnded();
                                    // Focus may sit on the edit window inside a combo, whose id is
                                    // not the one in the table. The loop climbs until an id
                                    // matches or the next parent is the page. If nothing matches,
                                    // the id of the page's direct child is reported, so a failure
                                    // names the field that had the focus.
                                    CWnd* focused = CWnd::GetFocus();
                                    // A combo's field is a child of the combo.
                                    while (focused && focused->GetDlgCtrlID() != c.field && focused->GetParent() &&
                                           !focused->GetParent()->IsKindOf(RUNTIME_CLASS(CPropertyPage)))
                                        focused = focused->GetParent();
                                    focus = focused ? focused->GetDlgCtrlID() : 0;
                                    // The refused OK left the sheet open, so it is closed here,
                                    // after ended and focus have been read. The dialog then
                                    // returns 0, where an accepted OK gives 1.
                                    d.PressButton(IDCANCEL);
                                }),
                  0);
        EXPECT_FALSE(ended);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, c.message);
        EXPECT_EQ(focus, c.field);
        // Holds for the rows that typed another size as well: a refusal writes nothing to the
        // item.
        EXPECT_EQ(item.GetFontSize(), 105);
    }
}

TEST_F(PageItemFont, OkWritesWhatWasChangedAndCancelNothing) {
    CMedItemAnk item;
    FillAnk(item);
    std::string size, style, pitch;
    // First opening: OK with nothing touched. The values must survive the trip to text and back,
    // 105 to "10.5" and again to 105.
    ASSERT_EQ(OpenOnFontTab(item,
                            [&](seam::ModalDialog& d) {
                                size = d.GetText(IDC_FONT_SIZE);
                                style = d.GetText(IDC_FONT_STYLE);
                                pitch = d.GetText(IDC_FONT_LATINPITCH);
                                d.PressButton(IDOK);
                            }),
              1);
    EXPECT_EQ(size, "10.5");
    EXPECT_EQ(style, MyLoadString(140));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that allows more text after the number.
    EXPECT_EQ(pitch.rfind("10.0", 0), 0u) << "'" << pitch << "'";
    EXPECT_EQ(item.GetFontSize(), 105);
    EXPECT_EQ(item.GetCharSpace(), 100);

    // Second opening, on the same item: every field typed here has to arrive through its setter.
    ASSERT_EQ(OpenOnFontTab(item,
                            [&](seam::ModalDialog& d) {
                                d.SetText(IDC_FONT_SIZE, "12");
                                // One list entry sets two attributes: the fourth style, counted
                                // from 0, turns on bold and italic together.
                                d.SetSelection(IDC_FONT_STYLE, 3);
                                d.SetCheck(IDC_FONT_UNDERLINE, BST_CHECKED);
                                d.SetCheck(IDC_FONT_PITCH, BST_CHECKED);
                                d.SetText(IDC_FONT_LATINPITCH, "12.5");
                                d.SetText(IDC_FONT_XSCALE, "150");
                                d.PressButton(IDOK);
                            }),
              1);
    // Size and pitch are multiplied by ten, "12" to 120 and "12.5" to 125, while the scale stays a
    // plain 150.
    EXPECT_EQ(item.GetFontSize(), 120);
    EXPECT_EQ(item.GetFontBold(), 1);
    EXPECT_EQ(item.GetFontItalic(), 1);
    EXPECT_EQ(item.GetFontUnderline(), 1);
    EXPECT_EQ(item.GetFontisspace(), 1);
    EXPECT_EQ(item.GetCharSpace(), 125);
    EXPECT_EQ(item.GetXScal(), 150);

    // Third opening: the item still has 120 from the second, so a size of 200 here would mean that
    // Cancel had written.
    EXPECT_EQ(OpenOnFontTab(item,
                            [&](seam::ModalDialog& d) {
                                d.SetText(IDC_FONT_SIZE, "20");
                                d.PressButton(IDCANCEL);
                            }),
              0);
    EXPECT_EQ(item.GetFontSize(), 120);
}

// Several items: every field opens empty and only a filled one is written.
TEST_F(PageItemFont, SeveralItemsOpenEmptyAndWriteOnlyWhatIsFilled) {
    struct Case {
        const char* size;  // typed into the size field, or null
        bool sizeChanged;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"14", true}}) {
        SCOPED_TRACE(c.size ? c.size : "untouched");
        CPropertyData data;
        data.SetMode(PROPMODE_MULTI);
        data.SetUnit(1);
        // The data does have a size, so an empty field below comes from the mode and not from a
        // missing value.
        data.SetFontSize(105);
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        // Neither starting value is one the checks accept, so a script that was not run cannot
        // pass for an empty page.
        std::string shownSize = "?";
        int underline = -1;
        // With several items the font page is the only one, so the sheet goes by this page's
        // template and no tab has to be chosen.
        seam::SetDialogScript(IDD_PAGE_ITEMFONT, [&](seam::ModalDialog& d) {
            shownSize = d.GetText(IDC_FONT_SIZE);
            underline = d.GetCheck(IDC_FONT_UNDERLINE);
            if (c.size) d.SetText(IDC_FONT_SIZE, c.size);
            // An empty size is accepted here and leaves the data alone, while for a single item it
            // is refused with 2706.
            d.PressButton(IDOK);
        });
        EXPECT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(shownSize, "");
        // The third state of the check box is its way of being empty. Left like that, it must not
        // mark the underline as changed.
        EXPECT_EQ(underline, BST_INDETERMINATE);
        EXPECT_TRUE(seam::Recorded().empty());
        EXPECT_EQ(data.IsChanged(CPropertyData::CHG_FONTSIZE) != 0, c.sizeChanged);
        EXPECT_EQ(data.IsChanged(CPropertyData::CHG_UNDERLINE), 0);
        EXPECT_EQ(data.GetFontSize(), c.sizeChanged ? 140 : 105);
    }
}

// Which fields are open follows the fonts the item uses and its alignment.
// The type byte decides the fonts (a date item stands in for every type);
// a radio button opens on this page while its first page is elsewhere.
TEST_F(PageItemFont, EnablingFollowsFontUsageAlignmentAndKind) {
    struct Case {
        int kind;
        BYTE type, alignment;
        bool latinFont, jpnFont, pitchCheck, latinPitch, jpnPitch;
    };
    // The type decides the fonts: 0x21 and 0x22 open the Latin one, 0x23 the Japanese one, 0x24
    // and 0x4B both. A pitch field is open where its font is, but alignments 0x20 and 0x30 and
    // kind 21 close the check box and both pitches while the fonts stay open.
    const Case cases[] = {
        {6, 0x21, 0, true, false, true, true, false},      {6, 0x22, 0, true, false, true, true, false},
        {6, 0x23, 0, false, true, true, false, true},      {6, 0x24, 0, true, true, true, true, true},
        {6, 0x4B, 0, true, true, true, true, true},        {6, 0x22, 0x30, true, false, false, false, false},
        {6, 0x24, 0x20, true, true, false, false, false},  {21, 0x24, 0, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " alignment " << int(c.alignment));
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(c.kind);
        data.SetType(c.type);
        data.SetUnit(1);
        data.SetFontSize(105);
        // The qualified names call the setters of CItemFont itself. Both pitch flags are on, so a
        // closed pitch field in the table is due to type, alignment or kind and not to an
        // unchecked box.
        data.CItemFont::SetAlignment(c.alignment);
        data.CItemFont::SetFontisspace(1);
        data.CItemFont::SetFontisspace2(1);
        // What the date page needs to let the font tab open.
        data.SetItemName("D1");
        CSize frame(1440, 105);
        data.CItemBase::SetItmFrame(frame);
        data.SetDatedata("YY/MM/DD");
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        // All the expectations sit inside the script, so without this flag a sheet that did not
        // reach the font page would pass unnoticed.
        bool seen = false;
        // Shared by every way into the font page. It ends with Cancel, so the sheet closes without
        // a check of its fields.
        const auto check = [&](seam::ModalDialog& d) {
            seen = true;
            EXPECT_EQ(d.IsEnabled(IDC_FONT_LATIN), c.latinFont);
            EXPECT_EQ(d.IsEnabled(IDC_FONT_JPN), c.jpnFont);
            EXPECT_EQ(d.IsEnabled(IDC_FONT_PITCH), c.pitchCheck);
            EXPECT_EQ(d.IsEnabled(IDC_FONT_LATINPITCH), c.latinPitch);
            EXPECT_EQ(d.IsEnabled(IDC_FONT_JPNPITCH), c.jpnPitch);
            d.PressButton(IDCANCEL);
        };
        seam::SetDialogScript(IDD_PAGE_ITEMFONT, check);
        // For sheets that start elsewhere: goes to the second tab, then runs the same checks. If
        // the tab does not open, the ASSERT leaves the lambda and seen stays false.
        const auto viaFirstPage = [&](seam::ModalDialog& d) {
            ASSERT_TRUE(dynamic_cast<plat::wnd::ScriptedSheet&>(d).ClickTab(1));
            check(d);
        };
        // Kind 6 starts on the date page and kind 21 on the radio button page. Scripts are
        // registered for both, and the one whose page opens first is run.
        seam::SetDialogScript(IDD_PAGE_DATEATR, viaFirstPage);
        // A radio button's font tab follows its attributes page.
        seam::SetDialogScript(IDD_PAGE_RADIOATR, viaFirstPage);
        sheet.DoModal();
        EXPECT_TRUE(seen);
    }
}

// --- the sample ------------------------------------------------------------------------------

class FontSample : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        // The global manager is only a pointer to this member, so TearDown has to take it back
        // before the fixture and m_fonts are destroyed.
        SetFontMng(&m_fonts);
    }
    void TearDown() override { SetFontMng(nullptr); }
    QImage Draw(ItemFontPreviewWnd& preview) {
        // Picture and sample rectangle have the same size, 160 by 40. The tests below rely on
        // these numbers for their margins and their band.
        return qivtest::Picture(160, 40, [&](CDC* dc) { preview.DrawSample(dc, CRect(0, 0, 160, 40)); });
    }
    CFontMng m_fonts;
};

TEST_F(FontSample, GoldenPictures) {
    struct Case {
        const char* name;
        std::function<void(ItemFontPreviewWnd&)> set;
    };
    // Each row changes a fresh preview and leaves the rest at its defaults, so a picture differs
    // by its own settings. The name also selects the golden picture to compare with.
    const Case cases[] = {
        {"itemfont_numeric_right", [](ItemFontPreviewWnd& p) {
             p.SetItemType(0x21);
             p.SetFontUsage(1);
             p.m_font.SetFontisspace(0);
         }},
        {"itemfont_pitch_cells", [](ItemFontPreviewWnd& p) { p.SetFontUsage(1); }},
        {"itemfont_underline", [](ItemFontPreviewWnd& p) {
             p.SetChkULine(1);
             p.m_font.SetFontUnderline(1);
         }},
        {"itemfont_strikeout", [](ItemFontPreviewWnd& p) { p.m_font.SetFontEraseline(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemFontPreviewWnd preview;
        c.set(preview);
        qivtest::ExpectGolden(c.name, Draw(preview));
    }
}

// A numeric sample ends at the right; any other begins at the left.
TEST_F(FontSample, NumericSampleIsRightAligned) {
    auto inkColumns = [](const QImage& image) {
        // For an image without ink these values remain, here 160 and -1. Both fail the margin
        // checks below, so an empty sample cannot pass as aligned.
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::make_pair(first, last);
    };
    ItemFontPreviewWnd left, right;
    left.SetFontUsage(1);
    right.SetFontUsage(1);
    // The single difference between the two previews, so the shift to the right can come only from
    // the type.
    right.SetItemType(0x21);
    const auto l = inkColumns(Draw(left));
    const auto r = inkColumns(Draw(right));
    EXPECT_LT(l.first, 20);
    EXPECT_GT(r.second, 160 - 20);
    // Rules out a sample wide enough to touch both margins, which would satisfy the two checks
    // above with no alignment at all.
    EXPECT_GT(r.first, l.first);
}

// Underline and strike-out are full rows of ink across the sample.
TEST_F(FontSample, UnderlineAndStrikeOutAreRules) {
    ItemFontPreviewWnd plain, lined, struck;
    lined.m_font.SetFontUnderline(1);
    struck.m_font.SetFontEraseline(1);
    // Columns 20 to 79 over the full height. A row counts when ink fills it across the band, which
    // the letters alone do not do, as the plain sample shows with 0.
    const QRect band(20, 0, 60, 40);
    EXPECT_EQ(qivtest::InkRows(Draw(plain), band), 0);
    EXPECT_GT(qivtest::InkRows(Draw(lined), band), 0);
    EXPECT_GT(qivtest::InkRows(Draw(struck), band), 0);
}

}  // namespace
