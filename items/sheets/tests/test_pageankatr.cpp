// The alphanumeric item page in the item sheet, opened by the item's own
// PropertyDlg: each refusal with its message, focus and unit; OK writing
// name, length, area and position; Cancel and values left as shown
// changing nothing; a base-bottom item's position shown one font size lower.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "itemfixture.h"
#include "medtextkinds.h"
#include "pageankatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

class PageAnkAtr : public ItemPageTest {
protected:
    void SetUp() override {
        ItemPageTest::SetUp();
        m_names.AddTail("OTHER");
    }

    // An item of 5 characters over one inch at (1 in, 2 in); odd 1/720 values
    // that inches cannot show exactly.
    void Fill(CMedItemAnk& item) {
        item.SetFontSize(120);  // first: the size sets a text item's height
        item.SetItemName("ANK1");
        item.SetLength(5);
        CSize frame(721, 121);
        item.SetItmFrame(frame);
        CPoint pos(721, 1441);
        item.CItemBase::SetItmPos(pos);
    }
    int Open(CMedItemAnk& item, int unit, int baseBottom = 0) {
        CPropertyData data;
        OneItem(data, unit);
        data.SetNameList(&m_names);
        data.SetItemBaseBottom(baseBottom);
        return item.PropertyDlg(&data);
    }
    CStringList m_names;
};

TEST_F(PageAnkAtr, EachRefusalNamesItsMessageFieldAndUnit) {
    using Case = sheettest::Refusal;
    const Case cases[] = {
        {IDC_ATR_NAME, "OTHER", 2507, IDC_ATR_NAME},
        {IDC_ATR_NAME, "", 0, IDC_ATR_NAME},  // the name rule's own number
        {IDC_ATR_LENGTH, "0", 2506, IDC_ATR_LENGTH},
        {IDC_ATR_LENGTH, "1000", 2506, IDC_ATR_LENGTH},
        {IDC_ATR_AREA, "0.00in", 2517, IDC_ATR_AREA},
        {IDC_ATR_AREA, "22.51in", 2517, IDC_ATR_AREA},
        {IDC_ATR_VERT, "45.01in", 2519, IDC_ATR_VERT},
        {IDC_ATR_HORZ, "-1.00in", 2519, IDC_ATR_HORZ},
        {IDC_ATR_HORZ, "1.005in", 2519, IDC_ATR_HORZ},
        {IDC_ATR_HORZ, "19.50in", 1955, IDC_ATR_HORZ},  // past the area's right edge on OK
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemAnk item;
        Fill(item);
        int focus = 0;
        bool ended = true;
        seam::SetDialogScript(IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            CWnd* focused = CWnd::GetFocus();
            focus = focused ? focused->GetDlgCtrlID() : 0;
            d.PressButton(IDCANCEL);
        });
        EXPECT_EQ(Open(item, 1), 0);
        EXPECT_FALSE(ended);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        if (c.message) {
            EXPECT_EQ(shown[0].number, c.message);
        }
        if (c.message != 1955) {
            EXPECT_EQ(focus, c.focus);
        }
        ASSERT_FALSE(shown[0].args.empty());
        EXPECT_EQ(shown[0].args.back(), c.message == 2507 || c.message == 0 ? "0" : "1");
        // Nothing reached the item.
        EXPECT_EQ(item.GetItemName(), CString("ANK1"));
        EXPECT_EQ(item.GetLength(), 5);
    }
}

TEST_F(PageAnkAtr, OkWritesWhatWasTypedAndKeepsWhatWasLeftAsShown) {
    struct Case {
        int unit;
        int baseBottom;
        const char* vertShown;  // what the page shows for the stored 1441
    };
    const Case cases[] = {{1, 0, "2.00"}, {2, 0, "50.8"}, {4, 0, "1441"}, {1, 1, "2.17"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " base bottom " << c.baseBottom);
        CMedItemAnk item;
        Fill(item);
        std::string vert;
        seam::SetDialogScript(IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
            vert = d.GetText(IDC_ATR_VERT);
            d.PressButton(IDOK);
        });
        ASSERT_EQ(Open(item, c.unit, c.baseBottom), 1);
        EXPECT_EQ(vert.rfind(c.vertShown, 0), 0u) << vert;
        EXPECT_EQ(item.GetItmPos(), CPoint(721, 1441));
        EXPECT_EQ(item.GetItmFrame(), CSize(721, 121));
    }
    CMedItemAnk item;
    Fill(item);
    seam::SetDialogScript(IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
        d.SetText(IDC_ATR_NAME, "  NEW ");
        d.SetText(IDC_ATR_LENGTH, "12");
        d.SetText(IDC_ATR_AREA, "3.00in");
        d.SetText(IDC_ATR_HORZ, "0.50in");
        d.PressButton(IDOK);
    });
    ASSERT_EQ(Open(item, 1), 1);
    EXPECT_EQ(item.GetItemName(), CString("NEW"));
    EXPECT_EQ(item.GetLength(), 12);
    EXPECT_EQ(item.GetItmFrame(), CSize(2160, 121));
    EXPECT_EQ(item.GetItmPos(), CPoint(360, 1441));
}

TEST_F(PageAnkAtr, CancelLeavesTheItemAsItWas) {
    CMedItemAnk item;
    Fill(item);
    seam::SetDialogScript(IDD_PAGE_ANKATR, [&](seam::ModalDialog& d) {
        d.SetText(IDC_ATR_NAME, "NEW");
        d.SetText(IDC_ATR_AREA, "3.00in");
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(Open(item, 1), 0);
    EXPECT_EQ(item.GetItemName(), CString("ANK1"));
    EXPECT_EQ(item.GetItmFrame(), CSize(721, 121));
}

}  // namespace
