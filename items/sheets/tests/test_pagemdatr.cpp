// The embedded media item page opened by the item's own PropertyDlg: each
// refusal with its message, focus and unit, values left as shown kept
// exact, and the two display switches that change only their own bits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "itemfixture.h"
#include "medrect.h"
#include "pagemdatr.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "sheetitemfld.h"

namespace {

using namespace itemtest;

// Drives the media item's dialog through a script that plays the user, then checks the item
// itself. Fill gives an item known starting values and Open runs PropertyDlg with the script,
// returning 1 when the item was changed by OK and 0 otherwise. What the script reads from controls
// is carried out in captured locals, since the dialog is gone once Open returns. The tests build
// and fill their items anew, so a value found unchanged is the one Fill or the test put there.
class PageMdAtr : public ItemPageTest {
protected:
    // Position and frame are deliberately not round in inches. At 720 dots to the inch 721 is
    // 1.0014, which a box with two decimals shows as 1.00; reading that text back would give 720.
    // A page that rewrites untouched fields is caught by this.
    static void Fill(CMedItemMedia& item) {
        item.SetItemName("MD1");
        item.SetLength(12);
        CPoint pos(721, 1443);
        item.CItemBase::SetItmPos(pos);
        CSize frame(1447, 725);
        item.SetItmFrame(frame);
    }
    // The script is registered before PropertyDlg, which does not return until the dialog is over.
    // The list and the property set are locals, handed over by pointer for that call alone. The
    // list holds "OTHER" so that a test can type a name already taken, and unit 1 is the value the
    // refusals are expected to pass on.
    static int Open(CMedItemMedia& item, const std::function<void(seam::ModalDialog&)>& user) {
        seam::SetDialogScript(IDD_PAGE_MDATR, user);
        CStringList names;
        names.AddTail("OTHER");
        CPropertyData data;
        data.SetMode(PROPMODE_ONE);
        data.SetUnit(1);
        data.SetNameList(&names);
        data.SetEditRect(CRect(0, 0, 32400, 32400));
        return item.PropertyDlg(&data);
    }
};

TEST_F(PageMdAtr, EachFieldIsRefusedWithItsMessage) {
    struct Case {
        int field;
        const char* text;
        UINT message;  // 0 accepted
    };
    // The limits are tried from both sides where it matters: length 240 passes and 241 and 0 do
    // not, width 22.50 passes and 22.51 does not.
    const Case cases[] = {
        {IDC_MD_NAME, "OTHER", 2507}, {IDC_MD_LENGTH, "241", 2703},  {IDC_MD_LENGTH, "0", 2703},
        {IDC_MD_LENGTH, "240", 0},    {IDC_MD_VERT, "45.01", 2519},  {IDC_MD_HORZ, "x", 2519},
        {IDC_MD_HEIGHT, "0", 2518},   {IDC_MD_WIDTH, "22.51", 2518}, {IDC_MD_WIDTH, "22.50", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.text << "'");
        seam::Clear();
        CMedItemMedia item;
        Fill(item);
        int focus = 0;
        const int result = Open(item, [&](seam::ModalDialog& d) {
            d.SetText(c.field, c.text);
            d.PressButton(IDOK);
            // The focus must be read inside the script, while the refused page still stands. No
            // Cancel follows: a script that ends with the dialog open is expected to make Open
            // return 0.
            CWnd* focused = CWnd::GetFocus();
            focus = focused ? focused->GetDlgCtrlID() : 0;
        });
        const std::vector<seam::RecordedMessage> shown = seam::Recorded();
        if (c.message == 0) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(shown.empty());
            continue;
        }
        EXPECT_EQ(result, 0);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].number, c.message);
        // The last message argument is the unit set in Open, except for the name, whose refusal
        // carries 0.
        EXPECT_EQ(shown[0].args.back(), c.field == IDC_MD_NAME ? "0" : "1");
        EXPECT_EQ(focus, c.field);
        EXPECT_EQ(item.GetLength(), 12);
    }
}

TEST_F(PageMdAtr, SwitchesChangeOnlyTheirOwnBits) {
    struct Case {
        BYTE stored;
        int clip, centre;
        BYTE written;
    };
    // The bits 0x05 and 0x20 belong to neither switch and must come through. In the last case clip
    // is taken off, centre stays on and 0x20 is kept.
    const Case cases[] = {
        {0x00, 1, 1, MDVS_CLIP | MDVS_CENTRE},
        {0x05, 1, 0, 0x05 | MDVS_CLIP},
        {MDVS_CLIP | MDVS_CENTRE | 0x20, 0, 1, MDVS_CENTRE | 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stored));
        CMedItemMedia item;
        Fill(item);
        item.SetVsctrl(c.stored);
        bool bothOpen = false;
        ASSERT_EQ(Open(item,
                       [&](seam::ModalDialog& d) {
                           EXPECT_EQ(d.GetCheck(IDC_MD_CLIP), (c.stored & MDVS_CLIP) ? 1 : 0);
                           EXPECT_EQ(d.GetCheck(IDC_MD_CENTRE), (c.stored & MDVS_CENTRE) ? 1 : 0);
                           d.SetCheck(IDC_MD_CLIP, c.clip);
                           d.SetCheck(IDC_MD_CENTRE, c.centre);
                           // Asked after both switches were set, so it also shows that neither
                           // setting locks the other.
                           bothOpen = d.IsEnabled(IDC_MD_CLIP) && d.IsEnabled(IDC_MD_CENTRE);
                           d.PressButton(IDOK);
                       }),
                  1);
        EXPECT_TRUE(bothOpen);
        // Compared as int because a BYTE is a character type and would not print as a plain number
        // on failure.
        EXPECT_EQ(int(item.GetVsctrl()), int(c.written));
        // Left as shown in inches, odd dot counts stay.
        EXPECT_EQ(item.GetItmPos(), CPoint(721, 1443));
        EXPECT_EQ(item.GetItmFrame(), CSize(1447, 725));
    }
}

TEST_F(PageMdAtr, CancelLeavesTheItemAsItWas) {
    CMedItemMedia item;
    Fill(item);
    item.SetVsctrl(MDVS_CLIP);
    EXPECT_EQ(Open(item,
                   [&](seam::ModalDialog& d) {
                       d.SetCheck(IDC_MD_CLIP, BST_UNCHECKED);
                       // 200 is a length OK would accept, so Cancel alone keeps the 12.
                       d.SetText(IDC_MD_LENGTH, "200");
                       d.PressButton(IDCANCEL);
                   }),
              0);
    EXPECT_EQ(item.GetVsctrl(), MDVS_CLIP);
    EXPECT_EQ(item.GetLength(), 12);
}

// The position diagram lies over bitmap 826, 7 pixels in from its left and
// 6 from its top, so the frame's rulers show.
TEST_F(PageMdAtr, TheDiagramLiesOverTheRuledFrame) {
    CMedItemMedia item;
    Fill(item);
    bool framed = false;
    // Starts as an empty rectangle at 0,0. If the diagram is not found it stays so, and the
    // comparison with 7,6 fails.
    CRect diagram;
    Open(item, [&](seam::ModalDialog& d) {
        // The casts are to references, so a dialog of another type throws instead of yielding a
        // null pointer.
        CWnd* page = dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object();
        CSheetItemFld& sheet = dynamic_cast<CSheetItemFld&>(*page);
        CWnd* holder = sheet.GetSlotPage(CSheetItemFld::SLOT_FIRST)->GetDlgItem(IDC_MD_PREVIEW);
        // ASSERT leaves only the lambda, not the test; framed then stays false and fails the check
        // below.
        ASSERT_NE(holder, nullptr);
        // STM_GETIMAGE returns the handle of the bitmap the control shows, or 0 if it has none.
        framed = holder->SendMessage(STM_GETIMAGE, IMAGE_BITMAP) != 0;
        if (CWnd* child = holder->GetDlgItem(IDC_ITEM_DIAGRAM)) {
            child->GetWindowRect(&diagram);
            // GetWindowRect gives screen coordinates; they are turned into the holder's own so
            // that the offset does not depend on where the window stands.
            holder->ScreenToClient(&diagram);
        }
        d.PressButton(IDCANCEL);
    });
    EXPECT_TRUE(framed);
    EXPECT_EQ(diagram.TopLeft(), CPoint(7, 6));
}

}  // namespace
