// The automatic alignment page: the direction rule at the start and on
// each click, the position radios following their direction, and the
// hidden range check.
#include <gtest/gtest.h>

#include "autoalign.h"
#include "cmnmessage.h"
#include "plat/msg.h"
#include "plat/msgseam.h"

namespace {

namespace seam = plat::msgseam;

// Runs the automatic alignment sheet under a script and compares the page's flags after OK with a
// table of wanted results. Message boxes are recorded instead of shown, so no run waits for a
// user. Scripts are cleared before and after a test because they are registered outside the
// fixture and hold references to a test's locals, which are gone once it ends.
class AutoAlign : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }
};

TEST_F(AutoAlign, AtLeastOneDirectionAndBothOnlyWhereAllowed) {
    struct Case {
        const char* what;
        int vertical, horizontal, both, oneOnly;
        UINT click;  // 0: only the start
        int wantVertical, wantHorizontal;
    };
    // In the fourth row the page opens with vertical 1 and horizontal 0; the click turns
    // horizontal on, and as both is 0 the page ends with 0 and 1.
    const Case cases[] = {
        {"start with both: vertical stays", 1, 1, 0, 0, 0, 1, 0},
        {"start with horizontal alone", 0, 1, 0, 0, 0, 0, 1},
        {"start with neither: horizontal is turned on", 0, 0, 0, 0, 0, 0, 1},
        {"horizontal on turns vertical off", 1, 0, 0, 0, IDC_AA_HORIZONTAL, 0, 1},
        {"both allowed", 1, 0, 1, 0, IDC_AA_HORIZONTAL, 1, 1},
        {"one only wins over both allowed", 1, 0, 1, 1, IDC_AA_HORIZONTAL, 0, 1},
        {"the only direction off turns the other on", 1, 0, 0, 0, IDC_AA_VERTICAL, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPpsAutoAlign sheet(MyLoadString(347));
        EXPECT_TRUE(sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
        sheet.m_page.m_bVertical = c.vertical;
        sheet.m_page.m_bHorizontal = c.horizontal;
        sheet.m_page.m_bBothAllowed = c.both;
        sheet.m_page.m_bOneOnly = c.oneOnly;
        // The position has to come back as 2 even from the rows that end with vertical off and its
        // radios disabled.
        sheet.m_page.m_nVertPos = 2;
        // Each starting value is one that some check below rejects, so a script that never ran
        // fails the test.
        bool rangeShown = true, rangeEnabled = true, verticalRadios = false, horizontalRadios = false;
        seam::SetDialogScript(IDD_PPG_AUTOALIGN, [&](seam::ModalDialog& m) {
            if (c.click != 0) {
                const int now = m.GetCheck(c.click);
                m.SetCheck(c.click, now == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            }
            // The controls are read while the sheet is open, since their windows no longer exist
            // once DoModal returns.
            rangeShown = ::IsWindowVisible(::GetDlgItem(sheet.m_page.m_hWnd, IDC_AA_SELECTRANGE));
            rangeEnabled = m.IsEnabled(IDC_AA_SELECTRANGE);
            verticalRadios = m.IsEnabled(IDC_AA_BOTTOM);
            horizontalRadios = m.IsEnabled(IDC_AA_LEFT);
            m.PressButton(IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
        EXPECT_EQ(sheet.m_page.m_bVertical, c.wantVertical);
        EXPECT_EQ(sheet.m_page.m_bHorizontal, c.wantHorizontal);
        EXPECT_EQ(verticalRadios, c.wantVertical != 0);
        EXPECT_EQ(horizontalRadios, c.wantHorizontal != 0);
        EXPECT_EQ(sheet.m_page.m_nVertPos, 2);
        EXPECT_FALSE(rangeShown);
        EXPECT_FALSE(rangeEnabled);
        EXPECT_EQ(sheet.GetPageCount(), 1);
    }
    EXPECT_STREQ(RUNTIME_CLASS(CPpgAutoAlign)->m_lpszClassName, "CPpgAutoAlign");
}

}  // namespace
