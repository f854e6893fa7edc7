// The edit format page run offscreen in the item sheet, opened by a
// numeric or alphanumeric item's own PropertyDlg, and in the sheet of
// initial values with its reset button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dlgctl.h"
#include "formatpanels.h"
#include "itemfixture.h"
#include "pageankatr.h"
#include "pagenumatr.h"
#include "medtextkinds.h"
#include "pageformat.h"
#include "pageinit.h"
#include "pageitemfont.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "registrydata.h"
#include "reset.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// The cast is made on a reference, so a page of another type in the format slot throws
// std::bad_cast instead of giving a null pointer. The slot must already hold a page, because its
// pointer is dereferenced first.
CPageFormat& FormatPage(seam::ModalDialog& d) {
    CSheetItemFld& sheet = SheetOf(d);
    return dynamic_cast<CPageFormat&>(*sheet.GetSlotPage(CSheetItemFld::SLOT_FORMAT));
}

// Brings the format page to the front, wherever the sheet put its tab.
bool ShowFormatTab(seam::ModalDialog& d) { return ShowSlot(d, CSheetItemFld::SLOT_FORMAT); }

// Chooses a row of the numeric panel's list as a click would.
void PickFormat(seam::ModalDialog& d, int row) {
    // The numeric panel is a window inside the format page, so its list is looked up from the
    // panel.
    NumericFormatPanel& panel = *FormatPage(d).GetNumericPanel();
    CWnd* list = panel.GetDlgItem(IDC_NUM_LIST);
    plat::FromHandleAs<CListBox>(list->m_hWnd)->SetCurSel(row);
    // Setting a list box's selection from code sends no LBN_SELCHANGE, so the panel would not
    // learn of the new row. The notification is therefore sent by hand, with the control id in the
    // low word, the code in the high word and the list's handle as LPARAM.
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NUM_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
}

void TypeDate(seam::ModalDialog& d, const char* text) {
    // Callers choose the date class (row 3) first and then write the text into that class's panel.
    FormatPage(d).GetDatePanel()->SetDlgItemText(IDC_PANEL_STRING, text);
}

class PageFormat : public ItemPageTest {};

// Each row acts on the format page as a user would and then compares the item's length and format
// kind, the decimals left in the data, and the messages shown.
TEST_F(PageFormat, ANumericItemTakesTheLengthsItsFormatImposes) {
    struct Case {
        const char* what;
        std::function<void(seam::ModalDialog&)> user;
        int button;
        int result;
        short length;
        BYTE under0;
        WORD fmtkind;
        std::vector<UINT> messages;
    };
    // The item starts with length 5 and 2 decimals. An accepted date or time format replaces both:
    // "YY.MM.DD" has 8 characters, so the length becomes 8 and the decimals 0. The two
    // numeric-list rows impose 6 and 8. Cancel and a refusal leave 5 and 2.
    const Case cases[] = {
        {"date chosen", [](seam::ModalDialog& d) { d.SetSelection(IDC_FORMAT_CLASS, 3); TypeDate(d, "YY.MM.DD"); },
         IDOK, 1, 8, 0, FMTKIND_DATE, {}},
        {"date, then back to plain numbers",
         [](seam::ModalDialog& d) {
             // Going to the date class and back must not leave the date's length behind: 5 and 2
             // are expected again.
             d.SetSelection(IDC_FORMAT_CLASS, 3);
             d.SetSelection(IDC_FORMAT_CLASS, 0);
         },
         IDOK, 1, 5, 2, FMTKIND_NUMERIC, {}},
        {"a time format", [](seam::ModalDialog& d) { d.SetSelection(IDC_FORMAT_CLASS, 2); PickFormat(d, 0); },
         IDOK, 1, 6, 0, FMTKIND_NUMERIC, {}},
        {"a digit-grouped date", [](seam::ModalDialog& d) { d.SetSelection(IDC_FORMAT_CLASS, 2); PickFormat(d, 16); },
         IDOK, 1, 8, 0, FMTKIND_NUMERIC, {}},
        {"date chosen, then cancelled",
         [](seam::ModalDialog& d) { d.SetSelection(IDC_FORMAT_CLASS, 3); TypeDate(d, "YY.MM.DD"); }, IDCANCEL, 0, 5,
         2, FMTKIND_NUMERIC, {}},
        {"an empty date refused", [](seam::ModalDialog& d) { d.SetSelection(IDC_FORMAT_CLASS, 3); TypeDate(d, ""); },
         IDOK, 0, 5, 2, FMTKIND_NUMERIC, {2701}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        CMedItemNum item;
        item.SetItemName("NUM1");
        CSize frame(720, 120);
        item.SetItmFrame(frame);
        item.SetLength(5);
        item.SetUnder0(2);
        item.SetFmtkind(FMTKIND_NUMERIC);
        item.SetEdatr(0x4000);
        // Starts at -1, which is no row of the class box, so the check for row 0 below fails if
        // the script never reads it.
        int shownEntry = -1;
        bool ended = true;
        seam::SetDialogScript(IDD_PAGE_NUMATR, [&](seam::ModalDialog& d) {
            // The attribute page is in front when the sheet opens, so the format tab is brought
            // forward before its class box is read or changed.
            ASSERT_TRUE(ShowFormatTab(d));
            shownEntry = d.GetSelection(IDC_FORMAT_CLASS);
            c.user(d);
            d.PressButton(c.button);
            ended = d.IsEnded();
        });
        CPropertyData data;
        OneItem(data);
        // PropertyDlg is called here and not through a helper, because the decimals are read from
        // the data after the sheet has closed.
        EXPECT_EQ(item.PropertyDlg(&data), c.result);
        EXPECT_EQ(shownEntry, 0);
        // Only the refused row expects a message, and only there is the sheet still open after the
        // button. Cancel ends the sheet without a message.
        EXPECT_EQ(ended, c.messages.empty());
        EXPECT_EQ(item.GetLength(), c.length);
        // The decimals travel with the numeric format; the page leaves them in the data.
        EXPECT_EQ(data.GetUnder0(), c.under0);
        EXPECT_EQ(item.GetFmtkind(), c.fmtkind);
        EXPECT_EQ(Messages(), c.messages);
        // The item's date text is compared only where the date was accepted.
        if (c.fmtkind == FMTKIND_DATE) {
            EXPECT_EQ(item.GetDatedata(), CString("YY.MM.DD"));
        }
    }
}

TEST_F(PageFormat, AnAlphanumericItemOffersNoneOrTheHyphenDisplay) {
    // The number serves both as the row chosen in the class box and as the switch between the two
    // expected results.
    for (int entry : {0, 1}) {
        SCOPED_TRACE(entry);
        CMedItemAnk item;
        item.SetItemName("ANK1");
        CSize frame(720, 120);
        item.SetItmFrame(frame);
        // The length of 3 has to grow to 7 when the hyphen display is chosen, and to stay at 3
        // when none is.
        item.SetLength(3);
        item.SetFmtkind(FMTKIND_NONE);
        int count = 0;
        seam::SetDialogScript(IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
            // The attribute page comes first.
            ASSERT_TRUE(ShowFormatTab(d));
            // The box is fetched from the page itself in order to count its rows, as an
            // alphanumeric item should offer exactly two.
            auto* combo = DlgCtl<CComboBox>(&FormatPage(d), IDC_FORMAT_CLASS);
            count = combo->GetCount();
            d.SetSelection(IDC_FORMAT_CLASS, entry);
            d.PressButton(IDOK);
        });
        CPropertyData data;
        OneItem(data, 2);
        seam::Clear();
        ASSERT_EQ(item.PropertyDlg(&data), 1);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(item.GetLength(), entry ? 7 : 3);
        EXPECT_EQ(item.GetFmtkind(), entry ? FMTKIND_HYPHEN : FMTKIND_NONE);
        if (entry) {
            // A code stored without the hyphen bit shows, and stays, blank.
            EXPECT_EQ(item.GetPostatr() & (POSTATR_HYPHEN | POSTATR_BLANK), POSTATR_BLANK);
        }
    }
}

// The user changes the format away from the stored one and then presses reset. If the choice
// dialog is accepted, the stored 0x5040 comes back. If it is cancelled, the user's currency choice
// stays, which is 0xE000 here.
TEST_F(PageFormat, InitialValuesResetFromTheStoreThroughTheChoice) {
    struct Case {
        const char* what;
        int answer;   // of the choice dialog
        int openTab;  // 1: only the open tab
        WORD edatr;   // after OK
    };
    const Case cases[] = {
        {"all tabs", IDOK, 0, 0x5040},
        {"only the open tab", IDOK, 1, 0x5040},
        {"cancelled", IDCANCEL, 0, 0xE000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRegistryData store;
        {
            // The stored values live in their own block, so after it only the registry data holds
            // them and the reset has to take them from there.
            CPropertyData stored;
            stored.SetEdatr(0x5040);
            stored.SetLength(7);
            // The names page comes first and is left for the format page.
            for (int i = 0; i < CPropertyData::NAME_COUNT; ++i)
                stored.SetDefaultName(static_cast<CPropertyData::DefaultName>(i), "P");
            store.CopyPpData(&stored, 0, 1);
        }
        CPropertyData data;
        // The second argument gives the direction: 0 above put the values into the store, and 1
        // here takes them out. The sheet thus opens with the same values that a reset restores.
        store.CopyPpData(&data, 1, 1);
        // Mode and unit are set after the copy, so nothing the copy brings can replace them.
        data.SetMode(PROPMODE_INIT);
        data.SetUnit(1);
        // Declared after the data and the store whose addresses it is given, so it is destroyed
        // before them.
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, &store), 1);
        bool openTabOffered = false;
        // This second script is for the dialog that the reset button opens while the sheet's own
        // script is still running. Both have to be registered before DoModal.
        seam::SetDialogScript(IDD_RESET_CHOICE, [&](seam::ModalDialog& d) {
            openTabOffered = d.IsEnabled(IDC_RESET_OPENTAB);
            // The comma keeps both calls under the one condition. Checking one button from code
            // does not clear the other, so both are set.
            if (c.openTab) d.SetCheck(IDC_RESET_ALLTABS, BST_UNCHECKED), d.SetCheck(IDC_RESET_OPENTAB, BST_CHECKED);
            d.PressButton(c.answer);
        });
        CRect okRect, resetRect;
        // The names page is the first of the initial values.
        seam::SetDialogScript(IDD_PAGE_INITNAME, [&](seam::ModalDialog& d) {
            ASSERT_TRUE(d.HasControl(IDC_SHEET_RESET));
            ASSERT_TRUE(ShowFormatTab(d));
            // Both rectangles are in screen coordinates and can be compared directly. The two
            // buttons belong to the sheet, not to a page.
            sheet.GetDlgItem(IDOK)->GetWindowRect(&okRect);
            sheet.GetDlgItem(IDC_SHEET_RESET)->GetWindowRect(&resetRect);
            // The user picks the currency class, then resets.
            d.SetSelection(IDC_FORMAT_CLASS, 1);
            d.PressButton(IDC_SHEET_RESET);
            // Resetting does not close the sheet, so OK follows it and writes the result into the
            // data that is checked below.
            d.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(data.GetEdatr(), c.edatr);
        EXPECT_EQ(data.GetFmtkind(), FMTKIND_NUMERIC);
        // The reset button shares the OK button's row, height and width and lies wholly to its
        // left.
        EXPECT_EQ(resetRect.top, okRect.top);
        EXPECT_EQ(resetRect.bottom, okRect.bottom);
        EXPECT_EQ(resetRect.Width(), okRect.Width());
        EXPECT_LT(resetRect.right, okRect.left);
        // The sheet has more than one page: the open tab can be chosen alone.
        EXPECT_TRUE(openTabOffered);
    }
}

TEST_F(PageFormat, OnlyTheInitialValueSheetHasAResetButton) {
    for (int mode : {PROPMODE_ONE, PROPMODE_INIT}) {
        CRegistryData store;
        CPropertyData data;
        data.SetMode(mode);
        data.SetKind(2);
        data.SetUnit(1);
        CSheetItemFld sheet("", nullptr, 0);
        // The store is passed only in the mode for initial values, the mode in which the reset
        // button is expected.
        ASSERT_EQ(sheet.SetPropertyData(&data, mode == PROPMODE_INIT ? &store : nullptr), 1);
        bool hasReset = false;
        const auto script = [&](seam::ModalDialog& d) {
            hasReset = d.HasControl(IDC_SHEET_RESET);
            d.PressButton(IDCANCEL);
        };
        // The first page differs by mode.
        seam::SetDialogScript(IDD_PAGE_NUMATR, script);
        seam::SetDialogScript(IDD_PAGE_ITEMFONT, script);
        seam::SetDialogScript(IDD_PAGE_INITNAME, script);
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(hasReset, mode == PROPMODE_INIT) << mode;
    }
}

}  // namespace
