// The text pages of the overlay sheet: the string page, the font page, the
// arrangement page and the two text box pages, on the standard overlay and
// the QOV family.
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "ovdfixture.h"
#include "pageovdfont.h"
#include "pageovdlay.h"
#include "pageovdstr.h"
#include "pageovdtextbox.h"

namespace {

using namespace ovdtest;

// Runs the text tabs of the overlay sheet through scripted dialogs and checks what ends up in a
// CPropertyDataOvd. A test fills the data with Text, adjusts it, then hands RunOnTab a tab and a
// callback that types, reads controls and presses a button. Control states are copied into locals
// inside the callback, because the dialog is over once the run returns; stored values are checked
// afterwards. Messages gather in the seam's shared record, which TypeAndOk empties before it
// starts.
class OvdTextPages : public OvdPageTest {};

// Fills the data with one valid text. Sizes are in tenths of a point, so 105 is 10.5 points; a
// typed "12" is stored as 120 further down. The second font name depends on whether the type is 0.
void Text(CPropertyDataOvd& data, unsigned char type = 0, int mode = OVD_MODE_SINGLE) {
    Figure(data, OVD_KIND_TEXT, 0, type);
    data.SetMode(mode);
    data.SetString("ABC");
    data.SetFontName(MyLoadString(387));
    data.SetFontName2(type ? MyLoadString(555) : MyLoadString(388));
    data.CItemFontOvd::SetFontSize(105);
    data.CItemFontOvd::SetStrScal(100);
    // Must come last: the setters above may raise change flags, and the untouched-font test takes
    // every flag it finds as written by the page.
    data.FlgClear();
}

// A text box starts from another template than a plain text, so SetTextBox has to be called before
// this is asked.
UINT FirstTemplate(const CPropertyDataOvd& data) {
    return data.IsTextBox() ? IDD_PAGE_OVDLTRATR : IDD_PAGE_OVDSTR;
}

struct Edit {
    int id;
    const char* text;
};

// Types the edits on a tab and presses OK: the messages shown and the focus.
std::pair<std::vector<UINT>, int> TypeAndOk(CPropertyDataOvd& data, CSheetOvdFld::Slot slot,
                                            const std::vector<Edit>& edits) {
    // Without this, the messages of an earlier row would be counted with those of the current one.
    seam::Clear();
    int focus = 0;
    RunOnTab(data, FirstTemplate(data), slot, [&](seam::ModalDialog& d) {
        for (const Edit& e : edits) d.SetText(e.id, e.text);
        d.PressButton(IDOK);
        // A refused OK leaves the dialog open with the focus on the offending field. The focus is
        // read first, then Cancel ends the dialog. If OK was accepted, the focus returned stays 0.
        if (!d.IsEnded()) {
            focus = FocusOf(d);
            d.PressButton(IDCANCEL);
        }
    });
    return {Shown(), focus};
}

TEST_F(OvdTextPages, RefusalsOfEachPage) {
    struct Case {
        const char* what;
        unsigned char type;
        int mode;
        int textBox;
        CSheetOvdFld::Slot slot;
        std::vector<Edit> edits;
        UINT message;
        int focus;
    };
    using S = CSheetOvdFld;
    // Each row makes a single edit just outside a rule, and the refusal must put the focus back on
    // that same field. Limits depend on the overlay type: 2.9 points is refused for type 0 with
    // 2706, while type 3 is tried with 0.9 and answers 2705.
    const Case cases[] = {
        {"string: position beyond 45 inches", 0, 1, 0, S::SLOT_FIRST, {{IDC_OSTR_TOP, "45.01"}}, 1008, IDC_OSTR_TOP},
        {"string: blanks only", 0, 1, 0, S::SLOT_FIRST, {{IDC_OSTR_TEXT, "   "}}, 1013, IDC_OSTR_TEXT},
        {"string: a line break", 0, 1, 0, S::SLOT_FIRST, {{IDC_OSTR_TEXT, "AB\r\nC"}}, 2707, IDC_OSTR_TEXT},
        {"font: unknown style", 0, 1, 0, S::SLOT_FONT, {{IDC_OFONT_STYLE, "Heavy"}}, 4005, IDC_OFONT_STYLE},
        {"font: below 3 points", 0, 1, 0, S::SLOT_FONT, {{IDC_OFONT_SIZE, "2.9"}}, 2706, IDC_OFONT_SIZE},
        {"font: type 3 below 1 point", 3, 1, 0, S::SLOT_FONT, {{IDC_OFONT_SIZE, "0.9"}}, 2705, IDC_OFONT_SIZE},
        {"font: width beyond 200", 0, 1, 0, S::SLOT_FONT, {{IDC_OFONT_WIDTH, "201"}}, 505, IDC_OFONT_WIDTH},
        {"font: type 3 width beyond 999", 3, 1, 0, S::SLOT_FONT, {{IDC_OFONT_WIDTH, ""}}, 508, IDC_OFONT_WIDTH},
        {"font: spacing below the size allows", 0, 1, 0, S::SLOT_FONT, {{IDC_OFONT_SPACE, "-1.00"}}, 1014,
         IDC_OFONT_SPACE},
        {"arrangement: no range", 0, 1, 0, S::SLOT_LAY, {{IDC_LAY_RANGE, ""}}, 1010, IDC_LAY_RANGE},
        {"text box: no height", 0, 1, 1, S::SLOT_FIRST, {{IDC_OBOX_HEIGHT, "0.00"}}, 1011, IDC_OBOX_HEIGHT},
        {"text box: blanks only", 0, 1, 1, S::SLOT_FIRST, {{IDC_OBOX_TEXT, "  "}}, 1013, IDC_OBOX_TEXT},
        {"layout: line height", 0, 1, 1, S::SLOT_RECTATR, {{IDC_OLAYOUT_LINEHEIGHT, "2.9"}}, 1020,
         IDC_OLAYOUT_LINEHEIGHT},
        {"layout: margin", 0, 1, 1, S::SLOT_RECTATR, {{IDC_OLAYOUT_RIGHT, "46.00"}}, 1021, IDC_OLAYOUT_RIGHT},
    };
    // The data is built anew for each row, so nothing typed or stored in one row reaches the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Text(data, c.type, c.mode);
        data.SetTextBox(c.textBox);
        data.CItemFontOvd::SetAlignment(2);  // a range to check on the arrangement page
        // Lengths are stored in 1/720 inch, so this is 1.00 inch.
        data.SetAlignRectWidth(720);
        data.SetLineHeight(120);
        const auto [shown, focus] = TypeAndOk(data, c.slot, c.edits);
        // The whole list is compared, so a second message after the right one fails too.
        EXPECT_EQ(shown, std::vector<UINT>{c.message});
        EXPECT_EQ(focus, c.focus);
        // The font page names no unit; the others the sheet's.
        ASSERT_FALSE(seam::Recorded().empty());
        EXPECT_EQ(seam::Recorded()[0].args, std::vector<std::string>{c.slot == CSheetOvdFld::SLOT_FONT ? "0" : "1"});
        // The rows that type blanks or a line break would change this if a refused page had stored
        // its text before checking it.
        EXPECT_EQ(data.GetString(), CString("ABC"));
    }
}

TEST_F(OvdTextPages, StringDirectionAndVerticalWriting) {
    struct Case {
        const char* what;
        unsigned char type;
        int direction;  // picked, -1 none
        bool vertical;
        unsigned char orientation, mjhouko;
    };
    // Picking entry 2 stores 2 in both codes. Vertical writing picks no direction: it stores
    // orientation 3 with Mjhouko 0 and closes the direction list.
    const Case cases[] = {
        {"upwards", 0, 2, false, 2, 2},
        {"vertical writing on QOV", 1, -1, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Text(data, c.type);
        // Far below the limit, but stored and not typed. OK on the string page accepts it and
        // corrects it, whereas a spacing typed too small on the font page is refused with 1014.
        data.CItemFontOvd::SetSpace(-500);
        bool directionEnabled = true;
        std::string picked;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDSTR, CSheetOvdFld::SLOT_FIRST,
                           [&](seam::ModalDialog& d) {
                               // The two trailing blanks must be gone from the stored string.
                               d.SetText(IDC_OSTR_TEXT, "ABC  ");
                               if (c.direction >= 0) d.SetSelection(IDC_OSTR_DIRECTION, c.direction);
                               if (c.vertical) d.PressButton(IDC_OSTR_VERTICAL);
                               // Read after the vertical button, which closes the list, and before
                               // OK ends the dialog.
                               directionEnabled = d.IsEnabled(IDC_OSTR_DIRECTION);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(data.GetString(), CString("ABC"));
        EXPECT_EQ(data.GetOrientation(), c.orientation);
        EXPECT_EQ(data.GetMjhouko(), c.mjhouko);
        EXPECT_EQ(directionEnabled, !c.vertical);
        // The spacing is raised to the smallest the size allows: 105 * 100 / 200.
        EXPECT_EQ(data.GetSpace(), -52);
    }
}

TEST_F(OvdTextPages, InitialTextsHaveNoPositionAndMayBreakLines) {
    CPropertyDataOvd data;
    Text(data, 0, OVD_MODE_INIT_TEXT);
    // Starts as the opposite of what is expected, so a callback that never ran fails the test.
    bool topEnabled = true;
    std::string top;
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDSTR, CSheetOvdFld::SLOT_FIRST,
                       [&](seam::ModalDialog& d) {
                           topEnabled = d.IsEnabled(IDC_OSTR_TOP);
                           top = d.GetText(IDC_OSTR_TOP);
                           // A break like this is refused with 2707 in a single text; here OK must
                           // go through without a message.
                           d.SetText(IDC_OSTR_TEXT, "AB\r\nCD");
                           d.PressButton(IDOK);
                       }),
              IDOK);
    EXPECT_FALSE(topEnabled);
    EXPECT_EQ(top, "");
    EXPECT_TRUE(seam::Recorded().empty());
}

TEST_F(OvdTextPages, FontOfSeveralTextsLeftUntouchedWritesNothing) {
    for (unsigned char type : {0, 1}) {
        SCOPED_TRACE(int(type));
        CPropertyDataOvd data;
        Text(data, type, OVD_MODE_FONTS);
        int underline = -1, color = 0;
        std::string size;
        // In this mode the run is given the font page's template, not the string page's.
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDFONT, CSheetOvdFld::SLOT_FONT,
                           [&](seam::ModalDialog& d) {
                               underline = d.GetCheck(IDC_OFONT_UNDERLINE);
                               color = d.GetSelection(IDC_OFONT_COLOR);
                               size = d.GetText(IDC_OFONT_SIZE);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        EXPECT_EQ(underline, type == 0 ? BST_INDETERMINATE : BST_UNCHECKED);
        EXPECT_EQ(color, -1);
        EXPECT_EQ(size, "");
        // An empty size and an unselected colour stand for no change. Storing them on OK would
        // raise the flags listed here.
        for (OvdChangeFlag f : {OVDCHG_FONTSIZE, OVDCHG_FONTCOLOR, OVDCHG_FONTNAME, OVDCHG_FONTNAME2, OVDCHG_STRSCAL,
                                OVDCHG_BOLDITALIC, OVDCHG_SPACE})
            EXPECT_FALSE(data.IsChanged(f)) << f;
        // A QOV text has no underline: the page writes it off.
        EXPECT_EQ(data.IsChanged(OVDCHG_UNDERLINE), type != 0);
    }
}

// The script never touches the width, so a difference between stored and written width comes from
// the page alone. Types 1 and 2 offer two kinds: 30 shows as entry 1 and is written as 50, 150
// shows as entry 0 and is written as 100. Types 0 and 3 keep their number.
TEST_F(OvdTextPages, FontWritesThroughTheSettersByOverlayType) {
    struct Case {
        const char* what;
        unsigned char type;
        short storedWidth;
        int widthKindShown;
        short writtenWidth;
    };
    const Case cases[] = {
        {"standard overlay", 0, 150, -1, 150},
        {"type 1: a narrow width is half", 1, 30, 1, 50},
        {"type 2: another width is standard", 2, 150, 0, 100},
        {"type 3: any percentage", 3, 500, -1, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Text(data, c.type);
        data.CItemFontOvd::SetStrScal(c.storedWidth);
        int widthKind = -2;
        ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDSTR, CSheetOvdFld::SLOT_FONT,
                           [&](seam::ModalDialog& d) {
                               // Only types 1 and 2 are asked for the width kind; for the others
                               // -1 in the table skips the check.
                               if (c.type == 1 || c.type == 2) widthKind = d.GetSelection(IDC_OFONT_WIDTHKIND);
                               d.SetText(IDC_OFONT_SIZE, "12");
                               d.SetSelection(IDC_OFONT_COLOR, 2);
                               d.PressButton(IDOK);
                           }),
                  IDOK);
        if (c.widthKindShown >= 0) {
            EXPECT_EQ(widthKind, c.widthKindShown);
        }
        EXPECT_EQ(data.GetFontSize(), 120);
        EXPECT_EQ(data.GetFontColor(), 2);
        EXPECT_EQ(data.GetStrScal(), c.writtenWidth);
        // A QOV text has one face: the Latin name follows the Japanese one.
        if (c.type != 0) {
            EXPECT_EQ(data.GetFontName(), data.GetFontName2());
        }
    }
}

TEST_F(OvdTextPages, ArrangementAndItsMeasuredRange) {
    // A stored code without a button leaves every button off; the range
    // is still written.
    CPropertyDataOvd data;
    Text(data);
    // Code 1 is the one without a button. It must survive OK, as no button was pressed to replace
    // it.
    data.CItemFontOvd::SetAlignment(1);
    data.SetAlignRectWidth(1440);
    bool anyChecked = true, rangeOn = false, rangeOffAfterNone = true;
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDSTR, CSheetOvdFld::SLOT_LAY,
                       [&](seam::ModalDialog& d) {
                           anyChecked = false;
                           for (int id : {IDC_LAY_NONE, IDC_LAY_JUSTIFY, IDC_LAY_CENTER, IDC_LAY_RIGHT, IDC_LAY_AUTOWIDTH})
                               anyChecked = anyChecked || d.GetCheck(id) == BST_CHECKED;
                           rangeOn = d.IsEnabled(IDC_LAY_RANGE);
                           // 3.00 inches times 720 is the 2160 checked below.
                           d.SetText(IDC_LAY_RANGE, "3.00");
                           d.PressButton(IDOK);
                       }),
              IDOK);
    EXPECT_FALSE(anyChecked);
    EXPECT_TRUE(rangeOn);
    EXPECT_EQ(data.GetAlignment(), 1);
    EXPECT_EQ(data.GetAlignRectWidth(), 2160);

    // None: the range closes, and shows the text's own width when shown again.
    std::string measured;
    // Runs on the same data, so the range starts at 2160 and the alignment at 1.
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDSTR, CSheetOvdFld::SLOT_LAY,
                       [&](seam::ModalDialog& d) {
                           d.PressButton(IDC_LAY_NONE);
                           rangeOffAfterNone = !d.IsEnabled(IDC_LAY_RANGE);
                           // The tab is left and entered again because the measured width appears
                           // only when the page is shown anew.
                           ASSERT_TRUE(ShowSlot(d, CSheetOvdFld::SLOT_FONT));
                           ASSERT_TRUE(ShowSlot(d, CSheetOvdFld::SLOT_LAY));
                           measured = d.GetText(IDC_LAY_RANGE);
                           d.PressButton(IDOK);
                       }),
              IDOK);
    EXPECT_TRUE(rangeOffAfterNone);
    EXPECT_EQ(data.GetAlignment(), 0);
    EXPECT_GT(data.GetAlignRectWidth(), 0);
    // The measured width depends on the font, so it is only bounded: above zero and below the old
    // range.
    EXPECT_LT(data.GetAlignRectWidth(), 2160);
    // rfind with position 0 returns 0 only if the text begins with "3.00", so this says the old
    // range is no longer shown.
    EXPECT_NE(measured.rfind("3.00", 0), 0u);
}

TEST_F(OvdTextPages, TextBoxPagesKeepWhatWasLeftAsShown) {
    CPropertyDataOvd data;
    Text(data);
    data.SetTextBox(1);
    CPoint start(721, 1441), end(2161, 2161);  // odd values that inches round
    data.CItemBaseOvd::SetItmStrPos(start);
    data.CItemBaseOvd::SetItmEndPos(end);
    data.CItemFontOvd::SetOrientation(2);
    data.CItemFontOvd::SetAlignment(3);
    // Code 3 matches none of the three arrangement buttons, so all stay off and the code must be
    // kept on OK.
    data.SetLineArrangement(3);
    data.SetOutoptionFlag(0x0006);
    data.SetLineHeight(120);
    ASSERT_EQ(RunOnTab(data, IDD_PAGE_OVDLTRATR, CSheetOvdFld::SLOT_FIRST,
                       [&](seam::ModalDialog& d) {
                           d.PressButton(IDC_OBOX_VERTICAL);
                           ASSERT_TRUE(ShowSlot(d, CSheetOvdFld::SLOT_RECTATR));
                           for (int id : {IDC_OLAYOUT_TOP, IDC_OLAYOUT_BOTTOM, IDC_OLAYOUT_CENTER})
                               EXPECT_NE(d.GetCheck(id), BST_CHECKED) << id;
                           // Sets bit 0x0001 and leaves the other bits alone: 0x0006 becomes
                           // 0x0007.
                           d.SetCheck(IDC_OLAYOUT_FIXEDWIDTH, BST_CHECKED);
                           d.PressButton(IDOK);
                       }),
              IDOK);
    // 721 / 720 shows as 1.00, which read back would give 720. The stored 721 survives only if an
    // unedited field is not converted back.
    EXPECT_EQ(data.GetItmStrPos(), start);
    // Width and height are exact inches, 1440 and 720, so the end is again 2161 in both
    // directions.
    EXPECT_EQ(data.GetItmEndPos(), CPoint(721 + 1440, 1441 + 720));
    EXPECT_EQ(data.IsVertical(), 1);
    // Pressing the vertical button has replaced the stored orientation 2, and the alignment 3 is
    // back to 0 as well.
    EXPECT_EQ(data.GetOrientation(), 0);
    EXPECT_EQ(data.GetAlignment(), 0);
    EXPECT_EQ(data.GetLineArrangement(), 3);
    EXPECT_EQ(data.GetOutoptionFlag(), 0x0007);
}

}  // namespace
