// The overlay property sheet: its title and pages by mode, kind, floating
// flag and overlay type, the reset button of initial values and its reset,
// and its place behind the overlay objects' property dialogs.
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "ovdfixture.h"
#include "ovdline.h"
#include "pageimage.h"
#include "pageovdborder.h"
#include "pageovdfigure.h"
#include "pageovdfont.h"
#include "pageovdlay.h"
#include "pageovdround.h"
#include "pageovdtextbox.h"
#include "pageovdshade.h"
#include "pageovdstr.h"
#include "registrydata.h"

namespace {

using namespace ovdtest;

// Covers the overlay sheet from its construction to its effect on the edited data. The first test
// looks only at what SetPropertyData builds, while the others open the sheet and act on it from
// scripts registered by dialog id, which run inside DoModal. Property data carries the values in
// and out, and a registry store supplies the initial values that a reset brings back. Resource
// number 0 stands for an empty caption here.
std::string Text(UINT id) { return id ? MyLoadString(id) : ""; }

std::vector<std::string> PageClasses(const CSheetOvdFld& sheet) {
    std::vector<std::string> names;
    // The virtual runtime class names the concrete page, and walking by index keeps the tab order
    // that the table compares.
    for (int i = 0; i < sheet.GetPageCount(); ++i) names.push_back(sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName);
    return names;
}

class SheetOvdFld : public OvdPageTest {};

TEST_F(SheetOvdFld, TitleAndPagesFollowModeKindFloatAndType) {
    struct Case {
        int mode, kind, floating, type, textBox;
        UINT title;
        std::vector<std::string> pages;
        // Whether the sheet holds on to the store it was given; in the table this is so for modes
        // 4, 5 and 6.
        bool keepsStore;
    };
    const std::vector<std::string> graphs = {"CPageOvdBorder", "CPageOvdShade", "CPageOvdRound"};
    // The overlay type can remove a page: kind 3 loses the shading page with type 2, and kind 4
    // loses the arrangement page with type 3. In mode 4 type 1 is enough for that. A text box of
    // kind 4 gets its own set of pages. Kind 6 and mode 7 give no pages and no title, yet still
    // count as success.
    const Case cases[] = {
        {1, 1, 0, 0, 0, 348, {"CPageOvdBorder", "CPageOvdLine"}, false},
        {1, 1, 1, 0, 0, 374, {"CPageOvdBorder", "CPageOvdLine"}, false},
        {1, 2, 0, 0, 0, 349, {"CPageOvdBorder", "CPageOvdShade", "CPageOvdRound", "CPageOvdRect", "CPageOvdPtn"}, false},
        {1, 2, 1, 1, 0, 375, {"CPageOvdBorder", "CPageOvdShade", "CPageOvdRound", "CPageOvdRect", "CPageOvdPtn"}, false},
        {1, 3, 0, 0, 0, 351, {"CPageOvdBorder", "CPageOvdShade", "CPageOvdEll"}, false},
        {1, 3, 0, 2, 0, 351, {"CPageOvdBorder", "CPageOvdEll"}, false},
        {1, 4, 0, 0, 0, 352, {"CPageOvdStr", "CPageOvdFont", "CPageOvdLay"}, false},
        {1, 4, 0, 3, 0, 352, {"CPageOvdStr", "CPageOvdFont"}, false},
        {1, 4, 0, 0, 1, 350, {"CPageOvdLtrAtr", "CPageOvdRectAtr", "CPageOvdFont"}, false},
        {1, 5, 0, 1, 0, 356, {"CPageImage"}, false},
        {1, 6, 0, 0, 0, 0, {}, false},
        {2, 4, 0, 0, 0, 355, {"CPageOvdFont"}, false},
        {3, 2, 0, 0, 0, 353, graphs, false},
        {3, 1, 1, 0, 0, 363, graphs, false},
        {4, 4, 0, 0, 0, 368, {"CPageOvdStr", "CPageOvdFont", "CPageOvdLay"}, true},
        {4, 4, 0, 1, 0, 368, {"CPageOvdStr", "CPageOvdFont"}, true},
        {5, 2, 0, 0, 0, 367, graphs, true},
        {6, 1, 1, 0, 0, 366, graphs, true},
        {7, 1, 0, 0, 0, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " kind " << c.kind << " float " << c.floating
                                        << " type " << c.type << " box " << c.textBox);
        CPropertyDataOvd data;
        data.SetMode(c.mode);
        data.SetKind(c.kind);
        data.SetFloat(c.floating);
        data.SetOvdType(static_cast<unsigned char>(c.type));
        data.SetTextBox(c.textBox);
        // The store is passed in every row, so a null GetStore comes from the mode and not from
        // the argument. It is declared before the sheet and therefore outlives it.
        CRegistryData store;
        CSheetOvdFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, &store), 1);
        EXPECT_EQ(std::string(sheet.m_strCaption), Text(c.title));
        EXPECT_EQ(PageClasses(sheet), c.pages);
        EXPECT_EQ(sheet.GetStore() != nullptr, c.keepsStore);
        EXPECT_TRUE(sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
    }
}

TEST_F(SheetOvdFld, OnlyInitialValuesGetTheResetButton) {
    // Mode 3 shows the same pages as modes 5 and 6, without the button.
    for (int mode : {OVD_MODE_GRAPHS, OVD_MODE_INIT_TEXT, OVD_MODE_INIT_GRAPH, OVD_MODE_INIT_RULED}) {
        SCOPED_TRACE(mode);
        CRegistryData store;
        CPropertyDataOvd data;
        data.SetMode(mode);
        // The initial text values are edited on the pages of kind 4; the other modes here open on
        // the ruled-line page.
        data.SetKind(mode == OVD_MODE_INIT_TEXT ? 4 : 2);
        data.SetUnit(1);
        data.SetColortbl(Colors());
        data.SetMaxColor(16);
        CSheetOvdFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, &store), 1);
        bool hasReset = false;
        CRect okRect, resetRect;
        const auto script = [&](seam::ModalDialog& d) {
            hasReset = d.HasControl(IDC_SHEET_RESET);
            if (hasReset) {
                // Both buttons belong to the sheet and not to the page, so they are looked up
                // there. Their places must be read now, while the sheet's window still exists.
                sheet.GetDlgItem(IDOK)->GetWindowRect(&okRect);
                sheet.GetDlgItem(IDC_SHEET_RESET)->GetWindowRect(&resetRect);
            }
            d.PressButton(IDCANCEL);
        };
        // The sheet opens on the ruled-line page or, for initial text values, on the string page.
        // One script is registered for both ids, so it runs in either case.
        seam::SetDialogScript(IDD_PAGE_OVDBORDER, script);
        seam::SetDialogScript(IDD_PAGE_OVDSTR, script);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(hasReset, mode != OVD_MODE_GRAPHS);
        if (hasReset) {
            // The reset button stands in the same row as OK, has the same width and ends before OK
            // begins.
            EXPECT_EQ(resetRect.top, okRect.top);
            EXPECT_EQ(resetRect.Width(), okRect.Width());
            EXPECT_LT(resetRect.right, okRect.left);
        }
    }
}

TEST_F(SheetOvdFld, ResetPutsTheStoredFigureValuesBack) {
    struct Case {
        const char* what;
        int answer;
        bool openTab;
        int width;  // the line width after OK
        int shade;  // the shade code after OK
    };
    // The user sets a width on the ruled-line page and a shade on the shading
    // page, then resets while the shading page is in front.
    const Case cases[] = {
        {"all tabs", IDOK, false, 35, -12},
        {"open tab only", IDOK, true, 10, -12},
        {"cancelled", IDCANCEL, false, 10, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRegistryData store;
        {
            // This object ends with its block, so the later values can come only from the store.
            CPropertyDataOvd stored;
            stored.CItemBorder::SetLineWidth(35);
            stored.CItemBorder::SetLineKind(1);
            stored.SetHatchshade(-12);
            // With 0 as the third argument the values go into the store; the call below with 1
            // brings them from the store into the edited data.
            store.CopyPpDataOvdGraph(&stored, 0, 0, 1);
        }
        CPropertyDataOvd data;
        data.SetMode(OVD_MODE_INIT_GRAPH);
        data.SetUnit(1);
        data.SetColortbl(Colors());
        data.SetMaxColor(16);
        store.CopyPpDataOvdGraph(&data, 0, 1, 1);
        // Registered before the sheet opens, because this dialog comes up inside the sheet's
        // script when the reset button is pressed.
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            if (c.openTab) d.SetCheck(IDC_RESET_ALLTABS, BST_UNCHECKED), d.SetCheck(IDC_RESET_OPENTAB, BST_CHECKED);
            d.PressButton(c.answer);
        });
        const int result = RunOnTab(
            data, IDD_PAGE_OVDBORDER, CSheetOvdFld::SLOT_BORDER,
            [&](seam::ModalDialog& d) {
                // Line widths are kept in tenths of a point, so "1.0pt" is stored as 10.
                d.SetText(IDC_BORDER_WIDTH, "1.0pt");
                { auto* pg = dynamic_cast<CPageOvdBorder*>(SheetOf(d).GetSlotPage(CSheetOvdFld::SLOT_BORDER)); for (int id : {IDC_BORDER_SOLID1, IDC_BORDER_BLANK1, IDC_BORDER_SOLID2}) { int lo, hi; pg->NumSpin(id)->GetRange(lo, hi); std::printf("%d: %d [%d %d] %s\n", id, pg->NumSpin(id)->NumCheck(), lo, hi, d.GetText(id).c_str()); } }
                // The shading page must really come to the front, since the reset of the open tab
                // acts on the page shown at that moment.
                ASSERT_TRUE(ShowSlot(d, CSheetOvdFld::SLOT_SHADE)) << testing::PrintToString(Shown()) << d.GetText(IDC_BORDER_SOLID1) << "/" << d.GetText(IDC_BORDER_WIDTH);
                // The list is selected by position, so the shade code is first turned into its
                // index.
                d.SetSelection(IDC_SHADE_KIND, CPageOvdShade::IndexOf(0, -15));
                // The choice dialog has been answered by the time this call returns, so the OK
                // below stores the values as the reset left them.
                d.PressButton(IDC_SHEET_RESET);
                d.PressButton(IDOK);
            },
            &store);
        ASSERT_EQ(result, IDOK);
        EXPECT_EQ(data.GetLineWidth(), c.width);
        EXPECT_EQ(data.GetHatchshade(), c.shade);
    }
}

TEST_F(SheetOvdFld, RunsBehindTheObjectsPropertyDialog) {
    // A line accepted on its ruled-line page takes what the page wrote.
    COvdItemLine line;
    CPoint start(720, 720), end(2880, 720);
    line.SetItmStrPos(start);
    line.SetItmEndPos(end);
    line.SetColortbl(Colors());
    seam::SetDialogScript(IDD_PAGE_OVDBORDER, [](seam::ModalDialog& d) {
        d.SetText(IDC_BORDER_WIDTH, "2.5pt");
        d.PressButton(IDOK);
    });
    CPropertyDataOvd data;
    data.SetUnit(1);
    EXPECT_TRUE(line.PropertyDlg(&data));
    // "2.5pt" typed on the page arrives in the line itself as 25 tenths of a point.
    EXPECT_EQ(line.GetLineWidth(), 25);

    // An object without pages opens nothing and counts as cancelled.
    CPropertyDataOvd group;
    group.SetMode(OVD_MODE_SINGLE);
    group.SetKind(OVD_KIND_GROUP);
    // Forgets the dialog opened for the line, so that the list checked below holds only what the
    // next call opens.
    seam::Clear();
    // The answer is IDCANCEL and not 0, which the runner gives when a page cannot be made.
    EXPECT_EQ(qivitems::RunOvdSheet(&group, nullptr), IDCANCEL);
    EXPECT_TRUE(seam::RecordedDialogs().empty());
}

// Cancel on any page leaves the object's values as they were, whatever the
// user typed there.
TEST_F(SheetOvdFld, CancelOnAnyPageChangesNothing) {
    struct Case {
        const char* what;
        int kind;
        int textBox;
        unsigned char type;
        // The dialog that shows first and whose script runs; the slot below is the tab the user
        // then goes to.
        UINT first;
        CSheetOvdFld::Slot slot;
        // The field to type in, or 0 for the two rows that work through a list or a button and
        // have no text.
        int edit;
        const char* text;
    };
    using S = CSheetOvdFld;
    // SLOT_FIRST is the kind's own page and not always the first tab: rectangle, line and ellipse
    // open on the ruled-line page and reach it from there, while string, text box and image open
    // on it directly.
    const Case cases[] = {
        {"ruled line", 2, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_BORDER, IDC_BORDER_WIDTH, "3.0pt"},
        {"shading", 2, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_SHADE, 0, nullptr},
        {"rounding", 2, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_ROUND, IDC_ROUND_LUP, "0.50"},
        {"rectangle", 2, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_FIRST, IDC_RECT_WIDTH, "4.00"},
        {"shape", 2, 0, 1, IDD_PAGE_OVDBORDER, S::SLOT_PTN, 0, nullptr},
        {"line", 1, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_FIRST, IDC_LINE_ENDX, "4.00"},
        {"ellipse", 3, 0, 0, IDD_PAGE_OVDBORDER, S::SLOT_FIRST, IDC_ELL_CX, "4.00"},
        {"string", 4, 0, 0, IDD_PAGE_OVDSTR, S::SLOT_FIRST, IDC_OSTR_TEXT, "XYZ"},
        {"font", 4, 0, 0, IDD_PAGE_OVDSTR, S::SLOT_FONT, IDC_OFONT_SIZE, "20"},
        {"arrangement", 4, 0, 0, IDD_PAGE_OVDSTR, S::SLOT_LAY, IDC_LAY_RANGE, "4.00"},
        {"text box", 4, 1, 0, IDD_PAGE_OVDLTRATR, S::SLOT_FIRST, IDC_OBOX_TEXT, "XYZ"},
        {"text box layout", 4, 1, 0, IDD_PAGE_OVDLTRATR, S::SLOT_RECTATR, IDC_OLAYOUT_UP, "1.00"},
        {"image", 5, 0, 1, IDD_PAGE_IMAGE, S::SLOT_FIRST, IDC_IMG_TOP, "3.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropertyDataOvd data;
        Figure(data, c.kind, c.kind == 2 ? 16 : c.kind == 3 ? 80 : 0, c.type);
        data.SetTextBox(c.textBox);
        data.SetString("ABC");
        data.CItemFontOvd::SetFontSize(105);
        data.CItemFontOvd::SetStrScal(100);
        data.CItemFontOvd::SetAlignment(2);
        data.SetAlignRectWidth(720);
        data.SetLineHeight(120);
        data.SetHatchshade(-12);
        // The copy is taken after all the setup and before the sheet runs, so any difference found
        // below was made by the sheet.
        const CPropertyDataOvd before = data;
        ASSERT_EQ(RunOnTab(data, c.first, c.slot,
                           [&](seam::ModalDialog& d) {
                               // The edit id is tested first, so the null text of the other two
                               // rows is not passed on. Of those, the shading row changes the list
                               // and the shape row presses a button.
                               if (c.edit) d.SetText(c.edit, c.text);
                               else if (c.slot == S::SLOT_SHADE) d.SetSelection(IDC_SHADE_KIND, 3);
                               else d.PressButton(4189);  // a shape
                               d.PressButton(IDCANCEL);
                           }),
                  IDCANCEL);
        // Every row compares all of these values and not just the one it edited, so a page that
        // writes to a value belonging to another page is noticed too.
        EXPECT_EQ(data.GetItmStrPos(), before.GetItmStrPos());
        EXPECT_EQ(data.GetItmEndPos(), before.GetItmEndPos());
        EXPECT_EQ(data.GetLineWidth(), before.GetLineWidth());
        EXPECT_EQ(data.GetHatchshade(), before.GetHatchshade());
        EXPECT_EQ(data.GetSubKind(), before.GetSubKind());
        EXPECT_EQ(data.GetLupRound(), before.GetLupRound());
        EXPECT_EQ(data.GetString(), before.GetString());
        EXPECT_EQ(data.GetFontSize(), before.GetFontSize());
        EXPECT_EQ(data.GetAlignRectWidth(), before.GetAlignRectWidth());
        EXPECT_EQ(data.GetUpMargin(), before.GetUpMargin());
    }
}

}  // namespace
