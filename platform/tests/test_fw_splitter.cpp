// The static splitter: column sizes from ideal and minimum sizes, dragging
// the bar between two panes, the split cursor a subclass may refuse, and
// the wheel going to the active pane.
#include <gtest/gtest.h>

#include <vector>

#include "goldenimage.h"
#include "plat/splitter.h"
#include "plat/winapp.h"

namespace {

// A pane that deletes itself with its window, as views do, and counts the
// wheel turns it gets.
class Pane : public CWnd {
    DECLARE_DYNCREATE(Pane)
public:
    static int wheels;
    void PostNcDestroy() override { delete this; }

protected:
    afx_msg BOOL OnMouseWheel(UINT, short, CPoint) {
        ++wheels;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
int Pane::wheels = 0;
IMPLEMENT_DYNCREATE(Pane, CWnd)
BEGIN_MESSAGE_MAP(Pane, CWnd)
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

// A splitter that notes the cursors it is asked for and can refuse them, as
// one whose left pane is hidden does.
class NotingSplitter : public CSplitterWnd {
public:
    std::vector<int> cursors;
    bool refuse = false;
    void SetSplitCursor(int ht) override {
        cursors.push_back(ht);
        if (!refuse) CSplitterWnd::SetSplitCursor(ht);
    }
};

struct Fixture {
    CWnd frame;
    NotingSplitter split;
    bool Make(int cx = 506, int cy = 300) {
        if (!frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_POPUP | WS_VISIBLE, 10, 10, cx, cy, nullptr,
                            nullptr))
            return false;
        return split.CreateStatic(&frame, 1, 2) &&
               split.CreateView(0, 1, RUNTIME_CLASS(Pane), CSize(0, 0), nullptr) &&
               split.CreateView(0, 0, RUNTIME_CLASS(Pane), CSize(245, 50), nullptr);
    }
    int Cur(int col) {
        int cur = 0, min = 0;
        split.GetColumnInfo(col, cur, min);
        return cur;
    }
    CRect PaneRect(int col) {
        CRect rc;
        split.GetPane(0, col)->GetWindowRect(&rc);
        split.ScreenToClient(&rc);
        return rc;
    }
};

TEST(FwSplitter, ColumnsBelowTheirMinimumGetNoSpace) {
    Fixture f;
    ASSERT_TRUE(f.Make());
    EXPECT_EQ(f.split.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(f.split.GetPane(0, 1)->GetDlgCtrlID(), f.split.IdFromRowCol(0, 1));
    EXPECT_EQ(f.split.GetPane(1, 0), nullptr);
    EXPECT_FALSE(f.split.CreateView(0, 0, RUNTIME_CLASS(Pane), CSize(10, 10), nullptr));  // taken

    // The client is 506 wide, the bar 6: what column 0 does not take is column 1's.
    struct Case {
        int ideal, min;
        int cur0, cur1;
    };
    const Case cases[] = {
        {245, 76, 245, 255},
        {76, 76, 76, 424},    // exactly the minimum
        {75, 76, 0, 500},     // one pixel short: nothing
        {0, 0, 0, 500},       // hidden on purpose
        {245, 0, 245, 255},
        {900, 76, 506, 0},    // more than there is: all of it
    };
    for (const Case& c : cases) {
        f.split.SetColumnInfo(0, c.ideal, c.min);
        f.split.RecalcLayout();
        EXPECT_EQ(f.Cur(0), c.cur0) << c.ideal << "/" << c.min;
        EXPECT_EQ(f.Cur(1), c.cur1) << c.ideal << "/" << c.min;
        EXPECT_EQ(f.split.GetPane(0, 0)->IsWindowVisible() != 0, c.cur0 > 0);
        if (c.cur1 > 0) {
            EXPECT_EQ(f.PaneRect(1).left, c.cur0 + 6);
        }
    }
}

TEST(FwSplitter, DraggingTheBarResizesTheColumns) {
    Fixture f;
    ASSERT_TRUE(f.Make());
    f.split.SetColumnInfo(0, 245, 76);
    f.split.RecalcLayout();
    struct Drag {
        int to;
        int cur0;
    };
    const Drag drags[] = {{150, 150}, {300, 300}, {40, 0}};  // below the minimum: the column goes
    int at = 245 + 3;
    for (const Drag& d : drags) {
        EXPECT_EQ(f.split.HitTest(CPoint(at, 100)), CSplitterWnd::vSplitterBar1);
        plat::wnd::InjectMouse(f.split.m_hWnd, WM_LBUTTONDOWN, CPoint(at, 100));
        plat::wnd::InjectMouse(f.split.m_hWnd, WM_MOUSEMOVE, CPoint(d.to, 100), MK_LBUTTON);
        plat::wnd::InjectMouse(f.split.m_hWnd, WM_LBUTTONUP, CPoint(d.to, 100));
        plat::wnd::PumpMessages();
        EXPECT_EQ(f.Cur(0), d.cur0) << d.to;
        EXPECT_EQ(f.Cur(1), 506 - 6 - d.cur0) << d.to;
        at = d.cur0 + 3;
    }
    // Resizing the splitter keeps column 0 and gives column 1 the rest.
    f.split.SetColumnInfo(0, 200, 76);
    f.split.SetWindowPos(nullptr, 0, 0, 406, 300, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(f.Cur(0), 200);
    EXPECT_EQ(f.Cur(1), 200);
}

TEST(FwSplitter, SplitCursorFollowsThePointerAndMayBeRefused) {
    Fixture f;
    ASSERT_TRUE(f.Make());
    f.split.SetColumnInfo(0, 245, 76);
    f.split.RecalcLayout();
    struct Case {
        CPoint at;
        int ht;
    };
    const Case cases[] = {
        {CPoint(245, 10), CSplitterWnd::vSplitterBar1},
        {CPoint(250, 290), CSplitterWnd::vSplitterBar1},
        {CPoint(251, 10), CSplitterWnd::noHit},
        {CPoint(244, 10), CSplitterWnd::noHit},
    };
    for (const Case& c : cases) {
        f.split.cursors.clear();
        EXPECT_EQ(f.split.HitTest(c.at), c.ht);
        f.split.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(c.at.x, c.at.y));
        EXPECT_EQ(f.split.cursors, std::vector<int>{c.ht});
    }
    f.split.refuse = true;
    f.split.cursors.clear();
    f.split.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(247, 10));
    EXPECT_EQ(f.split.cursors, std::vector<int>{CSplitterWnd::vSplitterBar1});
}

TEST(FwSplitter, WheelGoesToTheActivePane) {
    Fixture f;
    ASSERT_TRUE(f.Make());
    f.split.SetActivePane(0, 1);
    int row = -1, col = -1;
    EXPECT_EQ(f.split.GetActivePane(&row, &col), f.split.GetPane(0, 1));
    EXPECT_EQ(col, 1);
    Pane::wheels = 0;
    f.split.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(100, 100));
    EXPECT_EQ(Pane::wheels, 1);
}

TEST(FwSplitter, GoldenSplitFrame) {
    Fixture f;
    ASSERT_TRUE(f.Make(400, 200));
    f.split.SetColumnInfo(0, 150, 40);
    f.split.RecalcLayout();
    plat::wnd::PumpMessages();
    qivtest::ExpectGoldenIn(std::string(QIV_PLATFORM_TESTS) + "/golden", "fw_split_frame",
                            plat::wnd::GrabWindow(f.frame.m_hWnd));
}

}  // namespace
