// The text box layout page opened by the item's own PropertyDlg: each
// refusal with its message and focus, the line height in points whatever the
// unit, margins kept exact when left as shown, the alignment and the word
// wrap that only alphanumeric and mixed text boxes offer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "itemfixture.h"
#include "medtextkinds.h"
#include "pageankatr.h"
#include "pagerectatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

class PageRectAtr : public ItemPageTest {
protected:
    // A text box of 2 by 1 inches with margins of odd dot counts.
    static void Fill(CMedItemText& item) {
        item.SetTextBox(1);
        item.SetItemName("BOX1");
        item.SetFontSize(100);
        item.SetLineSpace(25);
        item.SetLength(20);
        CPoint pos(720, 720);
        item.CItemBase::SetItmPos(pos);
        CSize frame(1440, 720);
        item.SetItmFrame(frame);
        item.SetMargin(TEXTMARGIN_TOP, 37);
        item.SetMargin(TEXTMARGIN_BOTTOM, 11);
        item.SetMargin(TEXTMARGIN_LEFT, 73);
        item.SetMargin(TEXTMARGIN_RIGHT, 5);
        item.SetRevBaseline(1);
        item.SetWordWrap(1);
    }
    // Opens the sheet on the layout tab and runs user there.
    static int Open(CMedItemText& item, int unit, const std::function<void(seam::ModalDialog&)>& user) {
        seam::SetDialogScript(item.GetKind() == 3 ? IDD_PAGE_JPNATR : IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
            ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_RECTATR));
            user(d);
        });
        CStringList names;
        CPropertyData data;
        OneItem(data, unit);
        data.SetNameList(&names);
        return item.PropertyDlg(&data);
    }
};

TEST_F(PageRectAtr, EachRefusalNamesItsMessageAndField) {
    struct Case {
        int field;
        const char* text;
        UINT message;
    };
    const Case cases[] = {
        {IDC_RECT_LINE, "2.9", 2841},     {IDC_RECT_LINE, "1620.1", 2841}, {IDC_RECT_LINE, "", 2841},
        {IDC_RECT_TOP, "22.51", 2842},    {IDC_RECT_BOTTOM, "-1", 2842},   {IDC_RECT_LEFT, "30", 2842},
        {IDC_RECT_RIGHT, "x", 2842},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemAnk item;
        Fill(item);
        bool ended = true;
        int focus = 0;
        ASSERT_EQ(Open(item, 1,
                       [&](seam::ModalDialog& d) {
                           d.SetText(c.field, c.text);
                           d.PressButton(IDOK);
                           ended = d.IsEnded();
                           CWnd* focused = CWnd::GetFocus();
                           focus = focused ? focused->GetDlgCtrlID() : 0;
                       }),
                  0);
        EXPECT_FALSE(ended);
        ASSERT_EQ(seam::Recorded().size(), 1u);
        EXPECT_EQ(seam::Recorded()[0].number, c.message);
        ASSERT_FALSE(seam::Recorded()[0].args.empty());
        EXPECT_EQ(seam::Recorded()[0].args.back(), "1");
        EXPECT_EQ(focus, c.field);
        EXPECT_EQ(item.GetMargin(TEXTMARGIN_LEFT), 73u);
    }
}

// Left as shown, every margin keeps its dot count in every unit; the line
// height shows points whatever the unit.
TEST_F(PageRectAtr, ValuesLeftAsShownAreKeptInEveryUnit) {
    for (int unit : {1, 2, 4}) {
        SCOPED_TRACE(unit);
        CMedItemAnk item;
        Fill(item);
        std::string line, top;
        ASSERT_EQ(Open(item, unit,
                       [&](seam::ModalDialog& d) {
                           line = d.GetText(IDC_RECT_LINE);
                           top = d.GetText(IDC_RECT_TOP);
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_EQ(line, "12.5");  // points, not the page unit
        EXPECT_EQ(top, unit == 1 ? "0.05" : unit == 2 ? "1.3" : "37");
        EXPECT_EQ(item.GetMargin(TEXTMARGIN_TOP), 37u);
        EXPECT_EQ(item.GetMargin(TEXTMARGIN_BOTTOM), 11u);
        EXPECT_EQ(item.GetMargin(TEXTMARGIN_LEFT), 73u);
        EXPECT_EQ(item.GetMargin(TEXTMARGIN_RIGHT), 5u);
        EXPECT_EQ(item.GetLineSpace(), 25u);
        EXPECT_EQ(item.IsRevBaseline(), 1);
        EXPECT_EQ(item.IsWordWrap(), 1);
    }
}

TEST_F(PageRectAtr, TypedValuesAlignmentAndWrapAreStored) {
    CMedItemAnk item;
    Fill(item);
    int topChecked = 0;
    ASSERT_EQ(Open(item, 4,
                   [&](seam::ModalDialog& d) {
                       topChecked = d.GetCheck(IDC_RECT_ALIGNTOP);
                       d.SetText(IDC_RECT_LINE, "15");
                       d.SetText(IDC_RECT_LEFT, "100");
                       d.SetCheck(IDC_RECT_ALIGNTOP, BST_UNCHECKED);
                       d.SetCheck(IDC_RECT_ALIGNBOTTOM, BST_CHECKED);
                       d.SetCheck(IDC_RECT_WORDWRAP, BST_UNCHECKED);
                       d.PressButton(IDOK);
                   }),
              1);
    EXPECT_EQ(topChecked, BST_CHECKED);
    EXPECT_EQ(item.GetLineSpace(), 50u);
    EXPECT_EQ(item.GetMargin(TEXTMARGIN_LEFT), 100u);
    EXPECT_EQ(item.IsRevBaseline(), 0);
    EXPECT_EQ(item.IsWordWrap(), 0);
}

// Japanese and fixed literal text boxes do not wrap at words: the box is not
// shown and opening the page clears the flag in the edited data, even when
// the sheet is then cancelled.
TEST_F(PageRectAtr, OnlyAlphanumericAndMixedBoxesOfferWordWrap) {
    for (int kind : {1, 3, 4, 5}) {
        SCOPED_TRACE(kind);
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetKind(kind);
        data.SetTextBox(1);
        data.SetUnit(1);
        data.SetWordWrap(1);
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        CPropertyPage* page = sheet.GetSlotPage(CSheetItemFld::SLOT_RECTATR);
        ASSERT_NE(page, nullptr);
        sheet.m_psh.nStartPage = static_cast<UINT>(sheet.GetPageIndex(page));
        bool shown = false, enabled = false;
        seam::SetDialogScript(IDD_PAGE_RECTATR, [&](seam::ModalDialog& d) {
            CWnd* wrap = page->GetDlgItem(IDC_RECT_WORDWRAP);
            shown = wrap && wrap->IsWindowVisible();
            enabled = d.IsEnabled(IDC_RECT_WORDWRAP);
            d.PressButton(IDCANCEL);
        });
        sheet.DoModal();
        const bool wraps = kind == 1 || kind == 4;
        EXPECT_EQ(shown, wraps);
        EXPECT_EQ(enabled, wraps);
        EXPECT_EQ(data.IsWordWrap(), wraps ? 1 : 0);
    }
}

TEST_F(PageRectAtr, CancelLeavesTheItemAsItWas) {
    CMedItemAnk item;
    Fill(item);
    EXPECT_EQ(Open(item, 1,
                   [&](seam::ModalDialog& d) {
                       d.SetText(IDC_RECT_LEFT, "1.00");
                       d.SetCheck(IDC_RECT_WORDWRAP, BST_UNCHECKED);
                       d.PressButton(IDCANCEL);
                   }),
              0);
    EXPECT_EQ(item.GetMargin(TEXTMARGIN_LEFT), 73u);
    EXPECT_EQ(item.IsWordWrap(), 1);
}

}  // namespace
