// The designer's status bar: the position texts of each unit, the two
// layouts, the preview's message pane and its picture.
#include <gtest/gtest.h>

#include "cmnmessage.h"
#include "goldenimage.h"
#include "mainfrm.h"
#include "shelltest.h"

using shelltest::Installation;
using shelltest::RunningApp;

namespace {

// The caption is converted through CString so that it has the same encoding as the pane texts it
// is compared with.
std::string Caption() { return CString::FromUtf8("位置:").str() + "   "; }

}  // namespace

// There are 720 units to the inch, so 720 reads 1.00 In. or 25 mm. Millimetres lose their fraction
// towards zero: -100 is -3.5 mm and shows as -3. Numbers are right-aligned in five places, and a
// longer one such as -10.00 pushes the rest along. Unit 3 prints the raw values.
TEST(ShellStatusBar, PositionTexts) {
    plat::wnd::EnsureApplication();
    struct Case {
        int unit;
        POINT pt;
        const char* numbers;  // after the caption; null: the single blank
    };
    const Case cases[] = {
        {0, {720, 1440}, " 1.00 In.   2.00 In."},
        {2, {720, 1440}, " 1.00 In.   2.00 In."},
        {0, {-7200, 72000}, "-10.00 In.  100.00 In."},
        {1, {720, -100}, "   25 mm.     -3 mm."},
        {1, {0, 7200}, "    0 mm.    254 mm."},
        {3, {123456, 7}, "123456 dot.      7 dot."},
        {5, {1, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        std::string want = c.numbers ? Caption() + c.numbers : " ";
        EXPECT_EQ(CMainStatusBar::PositionText(c.unit, c.pt), want);
    }
}

TEST(ShellStatusBar, LayoutsAndThePreviewMessage) {
    Installation inst;
    inst.AddForm("NEWONE", false);
    RunningApp run("NEWONE");
    ASSERT_TRUE(run.started);
    auto* frame = dynamic_cast<CMainFrame*>(run.app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CMainStatusBar* bar = frame->GetStatusBar();
    // Pane 0 is left out, so entry n describes pane n + 1: edit[1] is the unit pane and edit[2]
    // the position pane.
    auto widths = [&] {
        std::vector<int> w;
        for (int i = 1; i < 8; ++i) {
            UINT id, style;
            int cx;
            bar->GetPaneInfo(i, id, style, cx);
            w.push_back((style & SBPS_NOBORDERS) ? -cx : cx);  // negative: no borders
        }
        return w;
    };
    EXPECT_EQ(bar->GetDlgCtrlID(), 59393);
    std::vector<int> edit = widths();
    EXPECT_GT(edit[0], 10);
    // The unit and position panes are 30 and 160 pixels wide, or as wide as
    // their longest text needs in the bar's font.
    EXPECT_GE(edit[1], 30);
    EXPECT_GE(edit[2], 160);
    // Panes 6 and 7 have no width here; the preview layout gives them 200 and 160 and takes the
    // width from the others.
    EXPECT_EQ(std::vector<int>(edit.begin() + 3, edit.end()), (std::vector<int>{100, 65, 0, 0}));
    if (CDC* dc = bar->GetDC()) {
        // Without the bar's own font selected, the extents would be measured in another font and
        // say nothing about the panes.
        CFont* old = dc->SelectObject(bar->GetFont());
        for (UINT id : {207u, 208u, 209u}) EXPECT_LE(dc->GetTextExtent(MyLoadString(id)).cx, edit[1]) << id;
        // Large negative values give long texts: -32400 is -45.00 In., or six characters as dots.
        const POINT farthest{-32400, -32400};
        for (int unit = 0; unit <= 3; ++unit)
            EXPECT_LE(dc->GetTextExtent(CMainStatusBar::PositionText(unit, farthest).c_str()).cx, edit[2]) << unit;
        if (old) dc->SelectObject(old);
        bar->ReleaseDC(dc);
    }

    // The unit is set before the position, since SetPosition writes its text in the current unit:
    // 720 becomes 25 mm.
    bar->SetModePane(1);
    EXPECT_EQ(bar->GetPaneText(2).str(), CString::FromUtf8("ミリ").str());
    POINT pt{720, 720};
    EXPECT_TRUE(bar->SetPosition(&pt));
    EXPECT_EQ(bar->GetPaneText(3).str(), Caption() + "   25 mm.     25 mm.");

    bar->SetWindowText("Page 1");
    EXPECT_EQ(bar->GetPaneText(0).str(), "Page 1");
    ASSERT_TRUE(bar->SetPreviewPanes());
    EXPECT_TRUE(bar->IsBlank());
    EXPECT_EQ(widths(), (std::vector<int>{0, 0, 0, 0, 0, 200, 160}));
    EXPECT_EQ(bar->GetPaneText(3).str(), "");
    EXPECT_TRUE(bar->SetPosition(&pt));  // nothing is written while blank
    EXPECT_EQ(bar->GetPaneText(3).str(), "");
    // In the preview a page text, in any of these three spellings, must not reach pane 0
    // unchanged, while other texts such as "Printing" do.
    for (const char* page : {"Page 2", "ﾍﾟｰｼﾞ 2", "ページ 2"}) {
        bar->SetWindowText(CString::FromUtf8(page));
        EXPECT_NE(bar->GetPaneText(0).str(), CString::FromUtf8(page).str()) << page;
    }
    bar->SetWindowText("Printing");
    EXPECT_EQ(bar->GetPaneText(0).str(), "Printing");

    ASSERT_TRUE(bar->SetEditPanes());
    EXPECT_FALSE(bar->IsBlank());
    // Going back must also restore the widths that were fitted to the font.
    EXPECT_EQ(widths(), edit);
    bar->SetWindowText("Page 3");
    EXPECT_EQ(bar->GetPaneText(0).str(), "Page 3");

    // From here on the panes get fixed contents for the picture, with the unit back in inches.
    // Messages are pumped before the grab so that pending painting is done.
    bar->SetModePane(0);
    bar->SetPaneText(1, CString::FromUtf8("グリッド強制"));
    bar->SetPosition(&pt);
    bar->SetPaneText(4, "ITEM01");
    bar->SetPaneText(5, "12.50");
    plat::wnd::PumpMessages();
    qivtest::ExpectGolden("statusbar", plat::wnd::GrabWindow(bar->m_hWnd));
}
