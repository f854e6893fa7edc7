// The postal code item page: the directions each medium opens, the field
// length by direction, the bits and codes stored, and the make box that
// stores nothing when cleared.
#include <gtest/gtest.h>

#include <string>

#include "itemfixture.h"
#include "pagepost.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Opens the postal code page inside the item sheet and checks which direction controls are open
// and what OK stores. Fill prepares the item, SetPropertyData hands it to the sheet, and the
// dialog script has to be registered before DoModal, which runs it. The script copies control
// states into locals that are checked once the sheet has closed.
class PagePost : public ItemPageTest {
protected:
    static void Fill(CPropertyData& data, int action) {
        data.SetMode(PROPMODE_ONE);
        data.SetKind(12);
        data.SetType(0x26);
        data.SetUnit(1);
        data.SetSpAction(action);
        data.SetItemName("ZIP1");
        data.SetGrpName("ZG");
        // This bit must survive OK beside the direction bits: with 0x40 added the result is 0x41.
        data.SetZipinf(0x01);
        data.SetUsage(0);
        data.SetLength(7);
        // A square of 20 inches, far larger than the widest frame expected, 19 * 72 = 1368 or 1.9
        // inches.
        data.SetEditRect(CRect(0, 0, 14400, 14400));
    }
};

TEST_F(PagePost, EachMediumOpensItsDirectionsAndStoresItsCode) {
    struct Case {
        int medium;
        bool vertical, right;
        BYTE code, direction;  // stored: the medium code and the direction bits
        int width;             // 1/720 inch
    };
    // The list index is not the stored code: entry 1 stores 4, entry 3 stores 1 and entry 4 stores
    // 3.
    const Case cases[] = {
        {0, true, true, 0, 0x00, 19 * 72}, {1, true, true, 4, 0x00, 19 * 72}, {2, false, true, 2, 0x40, 4 * 72},
        {3, false, true, 1, 0x40, 4 * 72}, {4, false, false, 3, 0x40, 4 * 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        CPropertyData data;
        Fill(data, 2);
        bool vertical = false, right = false;
        CSheetItemFld sheet("", nullptr, 0);
        ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
        seam::SetDialogScript(IDD_PAGE_POST, [&](seam::ModalDialog& d) {
            // The medium is picked first, since it decides which direction controls are open.
            d.SetSelection(IDC_POST_MEDIUM, c.medium);
            vertical = d.IsEnabled(IDC_POST_VERTICAL);
            right = d.IsEnabled(IDC_POST_RIGHT);
            d.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(vertical, c.vertical);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(data.GetUsage(), c.code);
        EXPECT_EQ(data.GetZipinf(), static_cast<BYTE>(0x01 | c.direction));
        EXPECT_EQ(data.GetItmFrame().cx, c.width);
        EXPECT_EQ(data.GetLength(), 7);
    }
}

TEST_F(PagePost, AClearedMakeBoxStoresOnlyThatNoItemIsWanted) {
    CPropertyData data;
    // With action 1 the name field comes up closed, and OK turns the action into 0.
    Fill(data, 1);
    data.SetItemName("");  // broken, but not checked
    bool nameOpen = true;
    CSheetItemFld sheet("", nullptr, 0);
    ASSERT_EQ(sheet.SetPropertyData(&data, nullptr), 1);
    seam::SetDialogScript(IDD_PAGE_POST, [&](seam::ModalDialog& d) {
        nameOpen = d.IsEnabled(IDC_POST_NAME);
        d.PressButton(IDOK);
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(nameOpen);
    EXPECT_TRUE(seam::Recorded().empty());
    EXPECT_EQ(data.GetSpAction(), 0);
    EXPECT_EQ(data.GetUsage(), 0);
}

}  // namespace
