// The ID item page: the create box that opens or closes every field, the
// area in bytes and the length range that follow the kind, each refusal
// with its message and focus, and what leaving stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemfixture.h"
#include "pageid.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Fixture for the ID page. It works on property data and a sheet built directly, without an item,
// so results are read from the data after the sheet closes.
class PageId : public ItemPageTest {
protected:
    void SetUp() override {
        ItemPageTest::SetUp();
        // The group name that is already in the list. Typing it on the page draws message 2511,
        // while the item's own GRP1 is not in the list.
        m_groups.AddTail("GRP2");
    }

    // An ID numeric item of 11 digits in group GRP1 (action 2: it exists).
    void Fill(CPropertyData& data, int action) {
        data.SetMode(PROPMODE_ONE);
        data.SetKind(13);
        data.SetType(0x28);
        data.SetUnit(1);
        // Action 2 opens the page with its fields ready for input. With action 1 the create box is
        // clear and the fields are closed.
        data.SetSpAction(action);
        data.SetItemName("ID1");
        data.SetGrpName("GRP1");
        data.SetLength(11);
        // The data is given the address of the fixture's list, which outlives the data objects
        // local to each test.
        data.SetGrpNameList(&m_groups);
        data.SetEditRect(CRect(0, 0, 14400, 14400));
    }
    int Run(CPropertyData& data, const std::function<void(seam::ModalDialog&)>& user) {
        CSheetItemFld sheet("", nullptr, 0);
        // A sheet that does not accept the data gives -1, which is neither IDOK nor IDCANCEL, so
        // it cannot pass for a closed dialog.
        if (sheet.SetPropertyData(&data, nullptr) != 1) return -1;
        seam::SetDialogScript(IDD_PAGE_ID, user);
        return static_cast<int>(sheet.DoModal());
    }
    CStringList m_groups;
};

// Opens with the box clear, sets it, clears it again and leaves an empty group name behind. OK
// must succeed without a message and store action 0.
TEST_F(PageId, TheCreateBoxOpensTheFieldsAndClearedStoresNoItem) {
    CPropertyData data;
    Fill(data, 1);
    bool openBefore = true, openAfter = false;
    std::string length;
    EXPECT_EQ(Run(data,
                  [&](seam::ModalDialog& d) {
                      openBefore = d.IsEnabled(IDC_ID_NAME);
                      // With action 1 the page shows a length of "1", not the 11 that Fill put
                      // into the data.
                      length = d.GetText(IDC_ID_LENGTH);
                      // Pressing the button acts as a click, so the page reacts and opens its
                      // fields.
                      d.PressButton(IDC_ID_CREATE);  // a click sets the box
                      openAfter = d.IsEnabled(IDC_ID_NAME);
                      d.SetCheck(IDC_ID_CREATE, BST_UNCHECKED);
                      d.SetText(IDC_ID_GROUP, "");  // left broken: not checked
                      d.PressButton(IDOK);
                  }),
              IDOK);
    EXPECT_FALSE(openBefore);
    EXPECT_TRUE(openAfter);
    EXPECT_EQ(length, "1");
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(data.GetSpAction(), 0);
}

// Reads the area before and after switching the kind from numeric to alphanumeric, then checks
// what OK stores.
TEST_F(PageId, AreaAndRangeFollowTheKind) {
    CPropertyData data;
    Fill(data, 2);
    std::string areaNumeric, areaAlpha, lengthAlpha;
    ASSERT_EQ(Run(data,
                  [&](seam::ModalDialog& d) {
                      areaNumeric = d.GetText(IDC_ID_AREA);
                      d.PressButton(IDC_ID_ALPHA);
                      areaAlpha = d.GetText(IDC_ID_AREA);
                      lengthAlpha = d.GetText(IDC_ID_LENGTH);
                      d.PressButton(IDOK);
                  }),
              IDOK);
    // Eleven digits take 6 bytes, so a numeric ID needs less than one byte per digit. An
    // alphanumeric ID takes one byte per character: the switch lowers the length from 11 to 10,
    // and the area becomes 10.
    EXPECT_EQ(areaNumeric, "6");
    EXPECT_EQ(lengthAlpha, "10");
    EXPECT_EQ(areaAlpha, "10");
    EXPECT_EQ(data.GetType(), 0x29);
    EXPECT_EQ(data.GetRectype(), 0);
    EXPECT_EQ(data.GetLength(), 10);
    // Fill sets no frame, so this width was worked out for the 10 characters when the sheet stored
    // its values.
    EXPECT_EQ(data.GetItmFrame().cx, 720);
}

TEST_F(PageId, EachRefusalNamesItsMessageAndField) {
    struct Case {
        int field;
        const char* text;
        UINT message;  // 0: the rule's own number
        int focus;
    };
    // The lengths 0 and 13 lie outside the numeric range on either side and share message 2801.
    // For an empty group or name only the single message and the focus are checked.
    const Case cases[] = {
        {IDC_ID_GROUP, "GRP2", 2511, IDC_ID_GROUP},
        {IDC_ID_GROUP, "", 0, IDC_ID_GROUP},
        {IDC_ID_NAME, "", 0, IDC_ID_NAME},
        {IDC_ID_LENGTH, "13", 2801, IDC_ID_LENGTH},
        {IDC_ID_LENGTH, "0", 2801, IDC_ID_LENGTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CPropertyData data;
        Fill(data, 2);
        int focus = 0;
        bool ended = true;
        EXPECT_EQ(Run(data,
                      [&](seam::ModalDialog& d) {
                          d.SetText(c.field, c.text);
                          d.PressButton(IDOK);
                          ended = d.IsEnded();
                          CWnd* focused = CWnd::GetFocus();
                          focus = focused ? focused->GetDlgCtrlID() : 0;
                          // Cancel comes after the focus is read. It ends the sheet that the
                          // refusal kept open and gives Run its IDCANCEL.
                          d.PressButton(IDCANCEL);
                      }),
                  IDCANCEL);
        EXPECT_FALSE(ended);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        ASSERT_EQ(shown.size(), 1u);
        if (c.message) {
            EXPECT_EQ(shown[0].number, c.message);
        }
        EXPECT_EQ(focus, c.focus);
        // A typed length of 13 or 0 must not reach the data after the refusal and Cancel.
        EXPECT_EQ(data.GetLength(), 11);
    }
}

}  // namespace
