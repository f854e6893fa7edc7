// The date and time item pages opened by the item's own PropertyDlg: each
// refusal with its message and focus, the format string's byte count as the
// item's length, and Cancel changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatpanels.h"
#include "itemfixture.h"
#include "medtextkinds.h"
#include "pagedateatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// The literal codes of date and time items (their type bytes 0x4B, 0x4C).
constexpr BYTE kDateCode = 0x0B, kTimeCode = 0x0C;

// Fixture for items whose pages open through their own PropertyDlg. The two helpers are templates,
// so they accept an item of whatever class offers the setters and PropertyDlg they call.
class PageDateAtr : public ItemPageTest {
protected:
    template <class Item>
    static void Fill(Item& item, const char* name) {
        // Gives the item a name, font size, frame and position before its page opens, so that a
        // test can break one field and leave the others as they were set here. The width of 1440
        // is what the Cancel test compares with afterwards.
        item.SetFontSize(105);
        item.SetItemName(name);
        CSize frame(1440, 105);
        item.SetItmFrame(frame);
        CPoint pos(720, 720);
        // Naming the class calls the CItemBase version of SetItmPos directly, whatever the item's
        // own class declares under that name.
        item.CItemBase::SetItmPos(pos);
    }
    template <class Item>
    static int Open(Item& item) {
        // The dialog script must be registered before this call, because PropertyDlg runs the
        // sheet to its end before it returns. The tests expect 1 after an accepted OK and 0 after
        // Cancel. The property data is gone on return, so results are read from the item.
        CPropertyData data;
        OneItem(data);
        return item.PropertyDlg(&data);
    }
};

// Each row types one bad value, presses OK and expects the sheet to stay open with one message and
// the focus in the bad field.
TEST_F(PageDateAtr, EachRefusalNamesItsMessageAndField) {
    struct Case {
        bool time;
        int field;
        const char* text;
        UINT message;
    };
    // The message number depends on the field, not on the kind of item: 2517 for the length and
    // 2519 for either position. Text that is no number at all ("x") draws the same message as a
    // value out of range.
    const Case cases[] = {
        {false, IDC_STAMP_LENGTH, "0.00in", 2517}, {false, IDC_ATR_VERT, "45.01in", 2519},
        {false, IDC_ATR_HORZ, "-1.00in", 2519},    {true, IDC_STAMP_LENGTH, "22.51in", 2517},
        {true, IDC_ATR_VERT, "x", 2519},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.time ? "time " : "date ") << c.field << " '" << c.text << "'");
        seam::Clear();
        int focus = 0;
        // Starts at the value the test does not want, so a script that never runs fails the check
        // below.
        bool ended = true;
        const auto user = [&](seam::ModalDialog& d) {
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            ended = d.IsEnded();
            // The focus is read before Cancel, while the sheet is still open. With no focused
            // window, 0 is recorded.
            CWnd* focused = CWnd::GetFocus();
            focus = focused ? focused->GetDlgCtrlID() : 0;
            d.PressButton(IDCANCEL);
        };
        // The type code given to SetDefault decides which page opens, so the script is registered
        // under the matching dialog id.
        if (c.time) {
            CMedItemLtr item;
            item.SetDefault(kTimeCode, nullptr);
            Fill(item, "T1");
            item.SetTimedata("HH:MM");
            seam::SetDialogScript(IDD_PAGE_TIMEATR, user);
            EXPECT_EQ(Open(item), 0);
        } else {
            CMedItemLtr item;
            item.SetDefault(kDateCode, nullptr);
            Fill(item, "D1");
            item.SetDatedata("YY/MM/DD");
            seam::SetDialogScript(IDD_PAGE_DATEATR, user);
            EXPECT_EQ(Open(item), 0);
        }
        EXPECT_FALSE(ended);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        // Stops here unless there is exactly one message, since shown[0] is read next.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, c.message);
        EXPECT_EQ(focus, c.field);
    }
}

// The item's length is the byte count of the format string it keeps.
TEST_F(PageDateAtr, TheFormatStringGivesTheLength) {
    // In Shift-JIS each of the three kanji takes two bytes, so this string has 11 single-byte
    // characters plus 6 bytes, 17 in all, although it has only 14 characters. A length counted in
    // characters would fail this row.
    const std::string era = plat::sjis::FromUtf8Lossy("GGGG ZZ年MM月DD日");
    struct Case {
        std::string typed;
        UINT message;
        short length;
    };
    // The length in the refused row is not used: that branch expects the opening length of 10
    // instead.
    const Case cases[] = {{"YY/MM/DD", 0, 8}, {era, 0, static_cast<short>(era.size())}, {"", 2701, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(plat::sjis::ToUtf8Lossy(c.typed));
        seam::Clear();
        CMedItemLtr item;
        item.SetDefault(kDateCode, nullptr);
        Fill(item, "D1");
        // The item opens with a 10-byte format and a matching length, so an accepted "YY/MM/DD"
        // has to bring the length down to 8, and a refused entry has to leave 10.
        item.SetDatedata("YYYY/MM/DD");
        item.SetLength(10);
        seam::SetDialogScript(IDD_PAGE_DATEATR, [&](seam::ModalDialog& d) {
            CSheetItemFld& sheet = SheetOf(d);
            auto* page = dynamic_cast<CPageDateAtr*>(sheet.GetSlotPage(CSheetItemFld::SLOT_FIRST));
            ASSERT_NE(page, nullptr);
            ASSERT_NE(page->Panel(), nullptr);
            // The format string's edit box belongs to a panel inside the page, so it is filled
            // through the panel and not through the dialog's own SetText.
            page->Panel()->SetDlgItemText(IDC_PANEL_STRING, c.typed.c_str());
            d.PressButton(IDOK);
            // A refused OK leaves the sheet open, and Cancel then ends it with result 0. After an
            // accepted OK there is nothing left to press.
            if (!d.IsEnded()) d.PressButton(IDCANCEL);
        });
        const int result = Open(item);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message) {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].number, c.message);
            EXPECT_EQ(item.GetLength(), 10);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(item.GetLength(), c.length);
            EXPECT_EQ(std::string(item.GetDatedata()), c.typed);
        }
    }
}

// Changes the name and the length box before Cancel, then checks that neither reached the item.
TEST_F(PageDateAtr, CancelLeavesTheItemAsItWas) {
    CMedItemLtr item;
    item.SetDefault(kTimeCode, nullptr);
    Fill(item, "T1");
    item.SetTimedata("HH:MM");
    seam::SetDialogScript(IDD_PAGE_TIMEATR, [&](seam::ModalDialog& d) {
        d.SetText(IDC_ATR_NAME, "T2");
        d.SetText(IDC_STAMP_LENGTH, "3.00in");
        d.PressButton(IDCANCEL);
    });
    EXPECT_EQ(Open(item), 0);
    EXPECT_EQ(item.GetItemName(), CString("T1"));
    EXPECT_EQ(item.GetItmFrame().cx, 1440);
}

}  // namespace
