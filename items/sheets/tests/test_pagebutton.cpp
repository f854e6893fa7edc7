// The radio button and check box pages opened by the item's own
// PropertyDlg: attribute refusals, the base-bottom position written only on
// OK, the label kept apart from the area length, and the values that decide
// the item's length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cmnunit.h"
#include "itemfixture.h"
#include "medchoice.h"
#include "pagebutton.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

class PageButton : public ItemPageTest {
protected:
    // The item is passed twice, as its two base classes, because the common attributes and the
    // caption with its two values are set through different bases. Callers with a concrete radio
    // button or check box write Fill(item, item).
    static void Fill(CMedItemMix& item, CItemRC& rc) {
        item.SetItemName("BTN1");
        item.SetFontSize(120);
        item.SetXScal(100);
        CPoint pos(721, 1000);
        item.CItemBase::SetItmPos(pos);
        CSize frame(1447, 120);
        item.SetItmFrame(frame);
        rc.SetCaption("Yes");
        rc.SetSelectInfo("1");
        rc.SetNoSelectInfo("0");
        // Agrees with the values above: the length is three times the bytes of the longer value,
        // and "1" and "0" have one byte each. The caption does not count towards it.
        item.SetLength(3);
    }
    // The first page is a parameter because radio buttons and check boxes open on different
    // templates, and the script is registered by that template. The name list always holds OTHER,
    // which gives the duplicate name case something to meet. Returns 1 for an accepted OK, and 0
    // after a cancel or when the script stops at a refusal.
    static int Open(CMedItem& item, UINT firstPage, const std::function<void(seam::ModalDialog&)>& user,
                    int baseBottom = 0) {
        seam::SetDialogScript(firstPage, user);
        CStringList names;
        names.AddTail("OTHER");
        CPropertyData data;
        OneItem(data);
        data.SetNameList(&names);
        data.SetItemBaseBottom(baseBottom);
        return item.PropertyDlg(&data);
    }
};

TEST_F(PageButton, AttributeRefusalsNameTheirMessageAndField) {
    struct Case {
        int field;
        const char* text;
        UINT message;
    };
    const Case cases[] = {
        {IDC_BTN_NAME, "OTHER", 2507}, {IDC_BTN_AREA, "0", 2517},     {IDC_BTN_AREA, "22.51", 2517},
        {IDC_BTN_VERT, "45.01", 2519}, {IDC_BTN_HORZ, "-0.01", 2519},
    };
    // Both attribute pages use the same control ids and messages, so one table of cases serves the
    // two item types.
    for (UINT page : {UINT(IDD_PAGE_RADIOATR), UINT(IDD_PAGE_CHECKBOXATR)})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << page << " " << c.field << " '" << c.text << "'");
            seam::Clear();
            CMedItemRadio radio;
            CMedItemCheck check;
            // The cast on one branch gives both a common type; the two item classes are otherwise
            // unrelated to the conditional operator. The result is a reference to the object
            // itself, so the dialog's changes are seen in it and not in a copy.
            CMedItemMix& item = page == IDD_PAGE_RADIOATR ? static_cast<CMedItemMix&>(radio) : check;
            Fill(item, page == IDD_PAGE_RADIOATR ? static_cast<CItemRC&>(radio) : check);
            int focus = 0;
            EXPECT_EQ(Open(item, page,
                           [&](seam::ModalDialog& d) {
                               d.SetText(c.field, c.text);
                               d.PressButton(IDOK);
                               focus = FocusId();
                           }),
                      0);
            // Stops the test before element 0 is read from an empty list, and also fails when one
            // mistake brings more than one message.
            ASSERT_EQ(seam::Recorded().size(), 1u);
            EXPECT_EQ(seam::Recorded()[0].number, c.message);
            // The last argument is the unit: "0" for the name, which has none, and "1" for the
            // measurements.
            EXPECT_EQ(seam::Recorded()[0].args.back(), c.field == IDC_BTN_NAME ? "0" : "1");
            EXPECT_EQ(focus, c.field);
        }
}

// A base-bottom item shows its vertical position one font size lower; left
// unchanged it is stored unchanged, and only OK writes the position.
TEST_F(PageButton, TheBaseBottomPositionIsShownLowerAndKept) {
    for (int baseBottom : {0, 1}) {
        SCOPED_TRACE(baseBottom);
        CMedItemRadio item;
        Fill(item, item);
        std::string vert;
        ASSERT_EQ(Open(
                      item, IDD_PAGE_RADIOATR,
                      [&](seam::ModalDialog& d) {
                          vert = d.GetText(IDC_BTN_VERT);
                          d.PressButton(IDOK);
                      },
                      baseBottom),
                  1);
        // With the base-bottom setting the page shows 1000 + 120 = 1120, the 120 being the font
        // size from Fill; without it, plain 1000. The stored position must be 1000 in both runs,
        // so the shift may not leak into the item.
        EXPECT_EQ(vert, std::string(UNITftostr(1, LPtoUNIT(1, baseBottom ? 1120 : 1000))));
        EXPECT_EQ(item.GetItmPos(), CPoint(721, 1000));
        EXPECT_EQ(item.GetItmFrame().cx, 1447);
    }
}

TEST_F(PageButton, TheLabelIsStoredWithoutChangingTheArea) {
    CMedItemCheck item;
    Fill(item, item);
    bool recalcShown = true;
    ASSERT_EQ(Open(item, IDD_PAGE_CHECKBOXATR,
                   [&](seam::ModalDialog& d) {
                       // Looked up on the first page while it is the one in front, as
                       // IsWindowVisible also depends on the parent. A missing button counts as
                       // not shown.
                       CWnd* recalc = SheetOf(d).GetSlotPage(CSheetItemFld::SLOT_FIRST)->GetDlgItem(IDC_BTN_RECALC);
                       recalcShown = recalc && recalc->IsWindowVisible();
                       // The two blanks at the end are there to be trimmed: the stored caption
                       // ends at the last letter, while the area width stays at 1447.
                       d.SetText(IDC_BTN_CAPTION, "A much longer label  ");
                       d.PressButton(IDOK);
                   }),
              1);
    EXPECT_FALSE(recalcShown);
    EXPECT_EQ(std::string(item.GetCaption()), "A much longer label");
    EXPECT_EQ(item.GetItmFrame().cx, 1447);
}

TEST_F(PageButton, ValuesDecideTheLengthAndMustDiffer) {
    // One character but two bytes in Shift-JIS, which tells a length counted in bytes from one
    // counted in characters.
    const std::string kanji = plat::sjis::FromUtf8Lossy("有");
    struct Case {
        std::string selected, notSelected;
        UINT message;
        short length;
        std::string storedSelected;
    };
    // Values are trimmed first, then the longer one in bytes is multiplied by 3: "A" and "B" give
    // 3, the two-byte character gives 6, and "ON" with "OFF" gives 9. An empty second value is
    // accepted, but a first value that is empty or all blanks brings 6368. "X " and " X" are equal
    // once trimmed and bring 6369. After a refusal the item keeps "1" and length 3 from Fill.
    const Case cases[] = {
        {"A", "B", 0, 3, "A"},
        {kanji, "", 0, 6, kanji},
        {" ON ", "OFF", 0, 9, "ON"},
        {"   ", "0", 6368, 3, "1"},
        {"", "0", 6368, 3, "1"},
        {"X ", " X", 6369, 3, "1"},
    };
    for (UINT page : {UINT(IDD_PAGE_RADIO), UINT(IDD_PAGE_CHECKBOX)})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << page << " '" << c.selected << "' '" << c.notSelected << "'");
            seam::Clear();
            CMedItemRadio radio;
            CMedItemCheck check;
            const bool isRadio = page == IDD_PAGE_RADIO;
            CMedItemMix& item = isRadio ? static_cast<CMedItemMix&>(radio) : check;
            CItemRC& rc = isRadio ? static_cast<CItemRC&>(radio) : check;
            Fill(item, rc);
            const int selectedId = isRadio ? IDC_RADIO_SELECTED : IDC_CHECK_SELECTED;
            const int notSelectedId = isRadio ? IDC_RADIO_NOTSELECTED : IDC_CHECK_NOTSELECTED;
            int focus = 0;
            std::string shown, lengthShown;
            const int result = Open(item, isRadio ? IDD_PAGE_RADIOATR : IDD_PAGE_CHECKBOXATR, [&](seam::ModalDialog& d) {
                ASSERT_TRUE(ShowSlot(d, isRadio ? CSheetItemFld::SLOT_RADIO : CSheetItemFld::SLOT_CHECKBOX));
                shown = d.GetText(selectedId);
                d.SetText(selectedId, c.selected);
                d.SetText(notSelectedId, c.notSelected);
                // Only the accepted cases change pages, which is when the new length reaches the
                // attributes page. The refused ones stay here, so OK is the single occasion for
                // their message.
                if (c.message == 0) {
                    // The attributes page shows the new length, read-only.
                    ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_FIRST));
                    lengthShown = d.GetText(IDC_BTN_LENGTH);
                }
                d.PressButton(IDOK);
                focus = FocusId();
            });
            EXPECT_EQ(shown, "1");
            EXPECT_EQ(result, c.message ? 0 : 1);
            if (c.message) {
                ASSERT_EQ(seam::Recorded().size(), 1u);
                EXPECT_EQ(seam::Recorded()[0].number, c.message);
                EXPECT_EQ(seam::Recorded()[0].args.back(), "0");
                // Both refusals put the focus on the selected value, even when the fault is that
                // the two values are equal.
                EXPECT_EQ(focus, selectedId);
            } else {
                EXPECT_EQ(lengthShown, std::to_string(c.length));
            }
            EXPECT_EQ(item.GetLength(), c.length);
            EXPECT_EQ(std::string(rc.GetSelectInfo()), c.storedSelected);
        }
}

TEST_F(PageButton, CancelLeavesTheItemAsItWas) {
    CMedItemRadio item;
    Fill(item, item);
    EXPECT_EQ(Open(item, IDD_PAGE_RADIOATR,
                   [&](seam::ModalDialog& d) {
                       d.SetText(IDC_BTN_CAPTION, "No");
                       // Turning the page lets the attributes page hand over the new caption, so
                       // the cancel below has something to discard.
                       ASSERT_TRUE(ShowSlot(d, CSheetItemFld::SLOT_RADIO));
                       // Six bytes would make the length 18 if accepted, so the 3 checked below
                       // also shows that no new length was stored.
                       d.SetText(IDC_RADIO_SELECTED, "LONGER");
                       d.PressButton(IDCANCEL);
                   }),
              0);
    EXPECT_EQ(std::string(item.GetCaption()), "Yes");
    EXPECT_EQ(std::string(item.GetSelectInfo()), "1");
    EXPECT_EQ(item.GetLength(), 3);
}

}  // namespace
