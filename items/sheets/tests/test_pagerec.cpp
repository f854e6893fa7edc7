// The record information pages opened by an item's own PropertyDlg: the
// grid arithmetic (a turn count of 0 included), counts kept consistent while
// typed, each refusal, what is stored, the rows a fixed literal, a shared
// item and a button item leave out, and the record item's form and decimals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "itemfixture.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "pageankatr.h"
#include "pagefilatr.h"
#include "pagerec.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

CWnd* RecordControl(seam::ModalDialog& d, int id) { return Control(d, CSheetItemFld::SLOT_REC, id); }

TEST(RepeatGrid, CountsOfATotalByTurnCountAndDirection) {
    struct Case {
        int total, turn, direction, horizontal, vertical;
    };
    const Case cases[] = {
        {7, 3, 0, 3, 3}, {7, 3, 1, 3, 3}, {6, 3, 0, 2, 3}, {6, 3, 1, 3, 2}, {1, 1, 0, 1, 1},
        // No turn count: one line holds the whole total.
        {5, 0, 0, 1, 5}, {5, 0, 1, 5, 1}, {0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        int h = -1, v = -1;
        RepeatGrid(c.total, c.turn, c.direction, h, v);
        EXPECT_EQ(h, c.horizontal) << c.total << "/" << c.turn << "/" << c.direction;
        EXPECT_EQ(v, c.vertical) << c.total << "/" << c.turn << "/" << c.direction;
    }
}

class PageRec : public ItemPageTest {
protected:
    // An item repeated four times, two to a line.
    static void FillRepeatedAnk(CMedItemAnk& item) {
        FillAnk(item);
        item.SetRepflag(1);
        item.SetRepcnt(4);
        item.SetReplim(2);
        item.SetReph(200);
        item.SetRepw(800);
    }
    // Opens the item's sheet on its record tab and runs user there.
    static int Open(CMedItem& item, UINT firstPage, const std::function<void(seam::ModalDialog&)>& user) {
        return OpenOnSlot(item, firstPage, CSheetItemFld::SLOT_REC, user);
    }
};

// A stored repeat without a turn count shows one line holding the total and
// stores that line when left.
TEST_F(PageRec, AStoredTurnCountOfZeroIsOneLine) {
    for (BYTE direction : {BYTE(0), BYTE(1)}) {
        SCOPED_TRACE(int(direction));
        CMedItemAnk item;
        FillAnk(item);
        item.SetRepflag(1);
        item.SetRepcnt(6);
        item.SetReplim(0);
        item.SetRepdir(direction);
        item.SetAllItemCnt(6);  // the form holds the item's six copies
        item.SetReph(200);
        item.SetRepw(800);
        std::string h, v;
        ASSERT_EQ(Open(item, IDD_PAGE_ANKATR,
                       [&](seam::ModalDialog& d) {
                           h = d.GetText(IDC_REC_HCOUNT);
                           v = d.GetText(IDC_REC_VCOUNT);
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_EQ(h, direction ? "6" : "1");
        EXPECT_EQ(v, direction ? "1" : "6");
        EXPECT_EQ(item.GetReplim(), 6);
        EXPECT_EQ(item.GetRepcnt(), 6);
    }
}

TEST_F(PageRec, CountsStayConsistentWhileTyped) {
    struct Case {
        int direction;  // radio index: 0 across first, 1 down first
        const char *h, *v;
        int typed;  // the field typed last
        const char* typedText;
        const char *total, *hShown, *vShown;
    };
    const Case cases[] = {
        {1, "1", "30", IDC_REC_HCOUNT, "40", "999", "34", "30"},
        {1, "30", "1", IDC_REC_VCOUNT, "40", "999", "30", "34"},
        {1, "2", "3", IDC_REC_HCOUNT, "4", "12", "4", "3"},
        {1, "1", "4", IDC_REC_TOTAL, "10", "10", "3", "4"},
        {0, "4", "1", IDC_REC_TOTAL, "10", "10", "4", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " '" << c.typedText << "'");
        CMedItemAnk item;
        FillAnk(item);
        item.SetRepflag(1);
        item.SetRepcnt(4);
        item.SetReplim(2);
        std::string total, h, v;
        Open(item, IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
            d.SetCheck(c.direction == 0 ? IDC_REC_ACROSS : IDC_REC_DOWN, BST_CHECKED);
            d.SetText(IDC_REC_HCOUNT, c.h);
            d.SetText(IDC_REC_VCOUNT, c.v);
            d.SetText(c.typed, c.typedText);
            total = d.GetText(IDC_REC_TOTAL);
            h = d.GetText(IDC_REC_HCOUNT);
            v = d.GetText(IDC_REC_VCOUNT);
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(h, c.hShown);
        EXPECT_EQ(v, c.vShown);
    }
}

TEST_F(PageRec, RepeatOnStartsFromTwoDownAndIsStored) {
    CMedItemAnk item;
    FillAnk(item);
    std::string total, h, v, vPitch;
    bool closed = false;
    ASSERT_EQ(Open(item, IDD_PAGE_ANKATR,
                   [&](seam::ModalDialog& d) {
                       closed = !d.IsEnabled(IDC_REC_TOTAL);
                       vPitch = d.GetText(IDC_REC_VPITCH);
                       ASSERT_TRUE(d.SetCheck(IDC_REC_REPEAT, BST_CHECKED));
                       total = d.GetText(IDC_REC_TOTAL);
                       h = d.GetText(IDC_REC_HCOUNT);
                       v = d.GetText(IDC_REC_VCOUNT);
                       d.PressButton(IDOK);
                   }),
              1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(vPitch, "0.15");  // the item's height: it never repeated
    EXPECT_EQ(total, "2");
    EXPECT_EQ(h, "1");
    EXPECT_EQ(v, "2");
    EXPECT_EQ(item.GetRepflag(), 1);
    EXPECT_EQ(item.GetRepcnt(), 2);
    EXPECT_EQ(item.GetReplim(), 2);
    EXPECT_EQ(item.GetRepdir(), 0);
    // The item's size as shown: no stored pitch to keep.
    EXPECT_EQ(item.GetReph(), 108);
    EXPECT_EQ(item.GetRepw(), 720);
}

TEST_F(PageRec, EachRefusalNamesItsMessageAndField) {
    struct Case {
        int field;
        const char* text;
        UINT message;
    };
    const Case cases[] = {
        {IDC_REC_TOTAL, "0", 1956},     {IDC_REC_TOTAL, "1000", 1956}, {IDC_REC_HCOUNT, "1000", 1957},
        {IDC_REC_VCOUNT, "", 1957},     {IDC_REC_HPITCH, "45.01", 1958}, {IDC_REC_VPITCH, "0", 1958},
        {IDC_REC_TOTAL, "7", 1959},  // the form's 2000 items and one more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemAnk item;
        FillRepeatedAnk(item);
        item.SetAllItemCnt(1998);  // 1994 other items and the four copies
        int focus = 0;
        EXPECT_EQ(Open(item, IDD_PAGE_ANKATR,
                       [&](seam::ModalDialog& d) {
                           d.SetText(c.field, c.text);
                           d.PressButton(IDOK);
                           focus = FocusId();
                       }),
                  0);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, c.message);
        EXPECT_EQ(seam::Recorded()[0].args.back(), "1");
        EXPECT_EQ(focus, c.field);
        EXPECT_EQ(item.GetRepcnt(), 4);
    }
}

// An item whose form never set its all-item count repeats as often as the
// page allows: the count of the other items does not wrap round.
TEST_F(PageRec, AnUnsetItemCountRefusesNoTotal) {
    seam::Clear();
    CMedItemAnk item;
    FillRepeatedAnk(item);
    ASSERT_EQ(item.GetAllItemCnt(), 1);
    EXPECT_EQ(Open(item, IDD_PAGE_ANKATR,
                   [&](seam::ModalDialog& d) {
                       d.SetText(IDC_REC_TOTAL, "6");
                       d.PressButton(IDOK);
                   }),
              1);
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(item.GetRepcnt(), 6);
}

// What the page shows of the record by item: a fixed literal has no form or
// level row, a shared item says so and cannot repeat, a button item never
// repeats.
TEST_F(PageRec, RowsAndRepeatFollowTheItem) {
    struct Case {
        int kind;
        int shared;
        bool formShown, sharedShown, repeatOpen;
        UINT help;
    };
    const Case cases[] = {
        {1, 0, true, false, true, IDD_PAGE_REC}, {5, 0, false, false, true, IDH_REC_LITERAL},
        {1, 1, true, true, false, IDD_PAGE_REC}, {21, 0, true, false, false, IDH_REC_BUTTON},
        {22, 0, true, false, false, IDH_REC_BUTTON},
    };
    int formTop = -1;  // where the form row of an alphanumeric item lies
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " shared " << c.shared);
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(c.kind);
        data.SetUnit(1);
        data.SetShareItem(c.shared);
        data.SetRepflag(1);
        data.SetRepcnt(3);
        data.SetReplim(3);
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        CPropertyPage* page = sheet.GetSlotPage(CSheetItemFld::SLOT_REC);
        ASSERT_NE(page, nullptr);
        sheet.m_psh.nStartPage = static_cast<UINT>(sheet.GetPageIndex(page));
        bool formShown = false, sharedShown = false, repeatOpen = false;
        int repeat = -1;
        CRect repeatRect, formRect;
        std::string tab;
        seam::SetDialogScript(IDD_PAGE_REC, [&](seam::ModalDialog& d) {
            formShown = page->GetDlgItem(IDC_REC_FORM)->IsWindowVisible();
            sharedShown = page->GetDlgItem(IDC_REC_SHARED)->IsWindowVisible();
            repeatOpen = d.IsEnabled(IDC_REC_REPEAT);
            repeat = d.GetCheck(IDC_REC_REPEAT);
            page->GetDlgItem(IDC_REC_REPEAT)->GetWindowRect(&repeatRect);
            page->GetDlgItem(IDC_REC_FORMLABEL)->GetWindowRect(&formRect);
            page->ScreenToClient(&repeatRect);
            page->ScreenToClient(&formRect);
            d.PressButton(IDCANCEL);
        });
        sheet.DoModal();
        EXPECT_EQ(formShown, c.formShown);
        EXPECT_EQ(sharedShown, c.sharedShown);
        EXPECT_EQ(repeatOpen, c.repeatOpen);
        EXPECT_EQ(repeat, c.repeatOpen ? 1 : 0);
        EXPECT_EQ(page->m_nIDHelp, c.help);
        if (c.kind == 1) formTop = formRect.top;
        // A literal's repeat check takes the form row's place.
        if (c.kind == 5) {
            EXPECT_EQ(repeatRect.top, formTop);
            EXPECT_STREQ(page->m_psp.pszTitle, MyLoadString(380));
        }
        // Found unable to repeat, the data loses its repeat at once.
        EXPECT_EQ(data.GetRepflag(), c.shared ? 0 : 1);
    }
}

class PageFilRec : public PageRec {
protected:
    static void FillRec(CMedItemRec& item, BYTE form) {
        item.SetItemName("REC1");
        item.SetRectype(form);
        item.SetLength(6);
        item.SetDecimal(form == 1 ? 2 : 0);
    }
};

TEST_F(PageFilRec, TheFormTakesTextOrNumericAndTheDecimalsFollow) {
    struct Case {
        BYTE stored;
        std::vector<int> picks;  // combo indexes chosen in turn
        int shownIndex;
        BYTE form, decimal;
    };
    const Case cases[] = {
        {1, {}, 1, 1, 2},
        {1, {0}, 1, 0, 0},
        {1, {0, 1}, 1, 1, 2},  // back to numeric in the same visit keeps the decimals
        {0, {1}, 0, 1, 0},
        {2, {}, 0, 2, 0},      // a form the list lacks shows text and is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << int(c.stored) << " picks " << c.picks.size());
        CMedItemRec item;
        FillRec(item, c.stored);
        int shown = -1, entries = 0;
        ASSERT_EQ(Open(item, IDD_PAGE_FILATR,
                       [&](seam::ModalDialog& d) {
                           shown = d.GetSelection(IDC_REC_FORMCOMBO);
                           entries = static_cast<int>(RecordControl(d, IDC_REC_FORMCOMBO)->SendMessage(CB_GETCOUNT));
                           for (int pick : c.picks) d.SetSelection(IDC_REC_FORMCOMBO, pick);
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_EQ(entries, 2);
        EXPECT_EQ(shown, c.shownIndex);
        EXPECT_EQ(item.GetRectype(), c.form);
        EXPECT_EQ(item.GetDecimal(), c.decimal);
    }
}

TEST_F(PageFilRec, CountsAreCheckedAndNoPitchIsShown) {
    struct Case {
        int field;
        const char* text;
        UINT message;
    };
    const Case cases[] = {{IDC_REC_TOTAL, "0", 1956}, {IDC_REC_HCOUNT, "1000", 1957}, {IDC_REC_VCOUNT, "0", 1957}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        seam::Clear();
        CMedItemRec item;
        FillRec(item, 0);
        item.SetRepflag(1);
        item.SetRepcnt(4);
        item.SetReplim(0);
        bool pitchOpen = true;
        std::string pitch = "x", vCount;
        int focus = 0;
        Open(item, IDD_PAGE_FILATR, [&](seam::ModalDialog& d) {
            pitchOpen = d.IsEnabled(IDC_REC_VPITCH);
            pitch = d.GetText(IDC_REC_VPITCH);
            vCount = d.GetText(IDC_REC_VCOUNT);
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            focus = FocusId();
        });
        EXPECT_FALSE(pitchOpen);
        EXPECT_EQ(pitch, "");
        EXPECT_EQ(vCount, "4");  // no turn count: one line of four
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, c.message);
        EXPECT_EQ(focus, c.field);
    }
}

TEST_F(PageRec, CancelLeavesTheItemAsItWas) {
    CMedItemAnk item;
    FillAnk(item);
    EXPECT_EQ(Open(item, IDD_PAGE_ANKATR,
                   [&](seam::ModalDialog& d) {
                       ASSERT_TRUE(d.SetCheck(IDC_REC_REPEAT, BST_CHECKED));
                       d.SetText(IDC_REC_TOTAL, "8");
                       d.PressButton(IDCANCEL);
                   }),
              0);
    EXPECT_EQ(item.GetRepflag(), 0);
    EXPECT_EQ(item.GetRepcnt(), 0);
}

}  // namespace
