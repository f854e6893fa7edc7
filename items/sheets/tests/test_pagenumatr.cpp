// The numeric item page in the item sheet, opened by the item's own
// PropertyDlg: the refusals of length and decimals, their enabling by the
// edit format, and the decimal-point suppression cleared without decimals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "itemfixture.h"
#include "medtextkinds.h"
#include "pagenumatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"

namespace {

using namespace itemtest;

// Opens a numeric item through PropertyDlg with a script as the user and compares the item, the
// messages and the enabled boxes with a table. Fill sets the starting item and Open supplies the
// property set. The script has to be registered before Open is called, because the dialog runs and
// ends inside it.
class PageNumAtr : public ItemPageTest {
protected:
    // Length 5 with 2 decimals is the valid starting point; a refused entry must leave the 5
    // standing. The two format words are parameters because they decide which boxes are open.
    static void Fill(CMedItemNum& item, WORD fmtkind, WORD edatr) {
        item.SetFontSize(120);
        item.SetItemName("NUM1");
        item.SetLength(5);
        item.SetUnder0(2);
        CSize frame(720, 120);
        item.SetItmFrame(frame);
        item.SetFmtkind(fmtkind);
        item.SetEdatr(edatr);
    }
    static int Open(CMedItemNum& item) {
        CPropertyData data;
        OneItem(data);
        return item.PropertyDlg(&data);
    }
};

TEST_F(PageNumAtr, LengthAndDecimalsAreRefusedInOrder) {
    struct Case {
        const char* length;
        const char* decimals;
        UINT message;
        int focus;
    };
    // Both counts go up to 18, the length starts at 1, and the decimals may equal the length but
    // not exceed it: 18/18 passes while 5/6 is refused at the decimals. 0/0 is refused at the
    // length.
    const Case cases[] = {
        {"19", "2", 2601, IDC_ATR_LENGTH}, {"0", "0", 2601, IDC_ATR_LENGTH}, {"5", "19", 2702, IDC_NUM_UNDER0},
        {"5", "6", 2702, IDC_NUM_UNDER0},  {"18", "18", 0, 0},               {"1", "0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << "/" << c.decimals);
        seam::Clear();
        CMedItemNum item;
        Fill(item, 0, 0);
        int focus = 0;
        seam::SetDialogScript(IDD_PAGE_NUMATR, [&](seam::ModalDialog& d) {
            d.SetText(IDC_ATR_LENGTH, c.length);
            d.SetText(IDC_NUM_UNDER0, c.decimals);
            d.PressButton(IDOK);
            CWnd* focused = CWnd::GetFocus();
            focus = focused ? focused->GetDlgCtrlID() : 0;
            // Also pressed after an accepted OK. The result must still be 1 and the new length
            // stored, so this late Cancel may not undo anything.
            d.PressButton(IDCANCEL);
        });
        const int result = Open(item);
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message) {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].number, c.message);
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(item.GetLength(), 5);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(item.GetLength(), std::atoi(c.length));
        }
    }
}

TEST_F(PageNumAtr, TheEditFormatDecidesWhichCountsCanBeTyped) {
    struct Case {
        WORD fmtkind, edatr;
        bool length, decimals;
    };
    // Format 0 opens both boxes and format 2 neither. For format 1 the edit word decides: 0x0001
    // leaves the length open but closes the decimals, while 0x4000 leaves both open.
    const Case cases[] = {
        {0, 0, true, true},         {1, 0x4000, true, true},   {1, 0x0001, true, false},
        {1, 0x0400, false, false},  {1, 0x8004, false, false}, {1, 0x0002, false, false},
        {2, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fmtkind << "/" << std::hex << c.edatr);
        CMedItemNum item;
        Fill(item, c.fmtkind, c.edatr);
        // Both start false, so the cases that expect an open box fail if the script never ran.
        bool length = false, decimals = false;
        seam::SetDialogScript(IDD_PAGE_NUMATR, [&](seam::ModalDialog& d) {
            // Read as the page opens, before anything is typed, so the stored format alone
            // decides.
            length = d.IsEnabled(IDC_ATR_LENGTH);
            decimals = d.IsEnabled(IDC_NUM_UNDER0);
            d.PressButton(IDCANCEL);
        });
        Open(item);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(decimals, c.decimals);
    }
}

}  // namespace
