// The form view's window: the drawing origin under the rulers, the scroll
// ranges and steps, the Ctrl+wheel zoom and the auto-scroll timer, driven
// by input through the window system's queue.
#include <cstdlib>

#include "kladetreeview.h"
#include "mainfrm.h"
#include "toolbars.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

CPoint Origin(CKladeView* view) {
    std::unique_ptr<CClientDC> dc = view->CreateDrawDC();
    CPoint zero(0, 0);
    dc->LPtoDP(&zero);
    return zero;
}

int Hint7s(ViewForm& f) {
    int n = 0;
    for (LPARAM hint : f.Hints()) n += hint == HINT_ENDEDIT;
    return n;
}

}  // namespace

TEST(ViewWindow, OriginLiesUnderTheRulersAtTheScrollPosition) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    f.Resize(400, 300);
    struct Case {
        BOOL rulers;
        int x, y;
        CPoint origin;
    };
    const Case cases[] = {
        {TRUE, 0, 0, {55, 21}},
        {TRUE, 100, 40, {-45, -19}},
        {FALSE, 0, 0, {0, 0}},
        {FALSE, 100, 40, {-100, -40}},
    };
    for (const Case& c : cases) {
        f.view->m_rulers.Show(c.rulers);
        f.view->SetScrollPos(SB_HORZ, c.x);
        f.view->SetScrollPos(SB_VERT, c.y);
        EXPECT_EQ(Origin(f.view), c.origin) << c.rulers << " " << c.x;
    }
    // One inch is 96 pixels at 100 % and twice that at 200 %.
    f.view->SetScrollPos(SB_HORZ, 0);
    f.view->SetScrollPos(SB_VERT, 0);
    for (int zoom : {100, 200}) {
        f.view->SetZoom(zoom);
        std::unique_ptr<CClientDC> dc = f.view->CreateDrawDC();
        CPoint inch(720, 720);
        dc->LPtoDP(&inch);
        EXPECT_EQ(inch, CPoint(96 * zoom / 100, 96 * zoom / 100)) << zoom;
    }
}

TEST(ViewWindow, ScrollRangesFollowTheEditArea) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    const CSize edit = viewtest::EditPixels();
    struct Case {
        int width;  // of the view less its left ruler
        int max;
    };
    for (Case c : {Case{edit.cx - 1, 2}, Case{edit.cx + 10, 0}, Case{edit.cx, 1}}) {
        f.view->SetScrollPos(SB_HORZ, 1);
        f.Resize(c.width + 55, 300);
        int low = -1, high = -1;
        f.view->GetScrollRange(SB_HORZ, &low, &high);
        EXPECT_EQ(low, 0) << c.width;
        EXPECT_EQ(high, c.max) << c.width;
        EXPECT_LE(f.view->GetScrollPos(SB_HORZ), c.max) << c.width;
    }
}

TEST(ViewWindow, ScrollBarStepsClampToTheRange) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    f.Resize(455, 321);  // a view rectangle of 400 x 300
    int low = 0, maxY = 0;
    f.view->GetScrollRange(SB_VERT, &low, &maxY);
    ASSERT_GT(maxY, 1000);
    struct Case {
        UINT code;
        UINT pos;
        int from, to;
    };
    const Case cases[] = {
        {SB_LINEDOWN, 0, 0, 20},           {SB_LINEUP, 0, 20, 0},    {SB_LINEUP, 0, 0, 0},
        {SB_PAGEDOWN, 0, 0, 280},          {SB_PAGEUP, 0, 500, 220}, {SB_THUMBTRACK, 700, 0, 700},
        {SB_THUMBPOSITION, 9999, 0, maxY}, {SB_BOTTOM, 0, 0, maxY},  {SB_TOP, 0, 300, 0},
    };
    for (const Case& c : cases) {
        f.view->SetScrollPos(SB_VERT, c.from);
        f.view->SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(f.view->GetScrollPos(SB_VERT), c.to) << c.code << " from " << c.from;
    }
    // The horizontal bar knows no top or bottom.
    f.view->SetScrollPos(SB_HORZ, 100);
    f.view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
    EXPECT_EQ(f.view->GetScrollPos(SB_HORZ), 100);
    f.view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
    EXPECT_EQ(f.view->GetScrollPos(SB_HORZ), 480);
}

TEST(ViewWindow, CtrlWheelZoomsOneStepAMessage) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    f.Resize(400, 300);
    struct Case {
        int zoom, delta, result;
        bool set;  // SetZoom ran (it leaves the editing state: hint 7)
    };
    const Case cases[] = {
        {44, -120, 30, true},  {45, -120, 30, true},   {30, -120, 30, false},  {100, -360, 85, true},
        {490, 120, 500, true}, {500, 120, 500, false}, {100, 1200, 115, true},
    };
    const HWND hwnd = f.view->m_hWnd;
    for (const Case& c : cases) {
        f.doc->SetZoom(c.zoom);
        f.Hints().clear();
        plat::wnd::InjectWheel(hwnd, c.delta, CPoint(200, 150), MK_CONTROL);
        plat::wnd::PumpMessages();
        EXPECT_EQ(f.doc->GetZoom(), c.result) << c.zoom << " " << c.delta;
        EXPECT_EQ(Hint7s(f), c.set ? 1 : 0) << c.zoom << " " << c.delta;
    }
    // Without Ctrl the wheel scrolls a line; with a button held it does nothing.
    f.doc->SetZoom(100);
    f.view->SetScrollPos(SB_VERT, 100);
    plat::wnd::InjectWheel(hwnd, -120, CPoint(200, 150));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), 120);
    plat::wnd::InjectWheel(hwnd, 120, CPoint(200, 150));
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), 100);
    plat::wnd::InjectMouse(hwnd, WM_LBUTTONDOWN, CPoint(200, 150));
    plat::wnd::InjectWheel(hwnd, -120, CPoint(200, 150), MK_CONTROL | MK_LBUTTON);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.doc->GetZoom(), 100);
    EXPECT_EQ(f.view->GetScrollPos(SB_VERT), 100);
    plat::wnd::InjectMouse(hwnd, WM_LBUTTONUP, CPoint(200, 150));
    plat::wnd::PumpMessages();
}

TEST(ViewWindow, AutoScrollRunsOneTimerAndStepsFortyPixels) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    f.Resize(400, 300);
    CKladeView* v = f.view;
    v->SetScrollPos(SB_HORZ, 200);
    v->SetScrollPos(SB_VERT, 200);
    v->SetAutoScroll(AUTOSCROLL_DOWN | AUTOSCROLL_LEFT, FALSE);
    EXPECT_EQ(v->m_nTimer, 1u);
    v->SetAutoScroll(AUTOSCROLL_UP, FALSE);  // the timer runs on
    EXPECT_EQ(v->m_nTimer, 1u);
    EXPECT_EQ(v->m_byAutoScroll, AUTOSCROLL_UP);
    // The handler steps by the view's own timer, whatever the message says.
    v->SendMessage(WM_TIMER, 7);
    EXPECT_EQ(v->GetScrollPos(SB_VERT), 160);
    EXPECT_EQ(v->GetScrollPos(SB_HORZ), 200);
    v->SetAutoScroll(AUTOSCROLL_RIGHT | AUTOSCROLL_DOWN, FALSE);
    v->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(v->GetScrollPos(SB_VERT), 200);
    EXPECT_EQ(v->GetScrollPos(SB_HORZ), 240);
    v->SetAutoScroll(0, FALSE);
    EXPECT_EQ(v->m_nTimer, 0u);
    v->SendMessage(WM_TIMER, 1);
    EXPECT_EQ(v->GetScrollPos(SB_HORZ), 240);
    // Stop ends a running timer at once.
    v->SetAutoScroll(AUTOSCROLL_UP, FALSE);
    v->SetAutoScroll(AUTOSCROLL_UP, TRUE);
    EXPECT_EQ(v->m_nTimer, 0u);
}

TEST(ViewWindow, InitialUpdateSetsUpRulersDisplayAndFormConstants) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    // A list form of class IF whose packed flag is not set yet.
    f.mng->SetFormatType(0);
    tagmedConst& constants = f.mng->GetMedConstMng()->GetMedConst();
    constants.SetByte(MEDCONST_FLAG36, constants.Byte(MEDCONST_FLAG36) | MEDC36_CLASSIF);
    constants.SetByte(MEDCONST_FLAG28, constants.Byte(MEDCONST_FLAG28) & ~MEDC28_PACKED);
    f.doc->SetPartitionLineShow(FALSE);
    f.doc->SetLayoutLineShow(FALSE);
    // A second window on the form gets its initial update.
    CDocTemplate* tmpl = f.doc->GetDocTemplate();
    CFrameWnd* frame = tmpl->CreateNewFrame(f.doc, nullptr);
    ASSERT_NE(frame, nullptr);
    tmpl->InitialUpdateFrame(frame, f.doc, TRUE);
    plat::wnd::PumpMessages();
    CKladeView* second = nullptr;
    for (POSITION at = f.doc->GetFirstViewPosition(); at;)
        if (auto* v = dynamic_cast<CKladeView*>(f.doc->GetNextView(at)); v && v != f.view) second = v;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(constants.Byte(MEDCONST_FLAG28) & MEDC28_PACKED, MEDC28_PACKED);
    EXPECT_TRUE(f.doc->IsPartitionLineShow());
    EXPECT_TRUE(f.doc->IsLayoutLineShow());
    EXPECT_EQ(second->m_tracker.m_pGrid, f.doc->GetGrid());
    EXPECT_NE(second->m_rulers.Top().m_hWnd, nullptr);
    EXPECT_EQ(second->m_rulers.IsShow(), f.run->app->GetRulerShow());
    frame->DestroyWindow();
    plat::wnd::PumpMessages();
}

// A form whose partitions cannot be shown one by one (format types other
// than 0 and 5) shows its first partition once a window opens on it.
TEST(ViewWindow, InitialUpdateShowsTheFirstPartitionOfAFixedForm) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    for (int type : {0, 2, 5, 3}) {
        f.mng->SetFormatType(type);
        CMedGroup* first = f.mng->GetGroupList().GetHead();
        ASSERT_NE(first, nullptr);
        first->SetDspFlag(0);
        CDocTemplate* tmpl = f.doc->GetDocTemplate();
        CFrameWnd* frame = tmpl->CreateNewFrame(f.doc, nullptr);
        ASSERT_NE(frame, nullptr);
        tmpl->InitialUpdateFrame(frame, f.doc, TRUE);
        plat::wnd::PumpMessages();
        EXPECT_EQ(first->GetDspFlag(), f.mng->EnableDspPart() ? 0 : 1) << "format type " << type;
        frame->DestroyWindow();
        plat::wnd::PumpMessages();
    }
}

// The wheel turned over the view zooms it by the view's rule also while the
// keyboard focus is in the standard bar's zoom box (after typing a zoom)
// or in the tree pane; the box's list is left alone.
TEST(ViewWindow, CtrlWheelOverTheViewZoomsWhereverTheFocusIs) {
    ViewForm f;
    ASSERT_NE(f.view, nullptr);
    f.Resize(400, 300);
    auto* frame = dynamic_cast<CMainFrame*>(f.run->app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    CZoomCombo* box = frame->GetToolBarSet()->m_pStandardBar->GetZoomCombo();
    ASSERT_NE(box, nullptr);
    CKladeTreeView* tree = f.view->GetTreeView();
    struct Case {
        const char* focus;
        HWND window;
        int zoom, delta, result;
    };
    const Case cases[] = {
        {"view", f.view->m_hWnd, 130, -120, 115},
        {"zoom box", box->m_hWnd, 130, -120, 115},
        {"zoom box", box->m_hWnd, 130, 120, 145},
        {"zoom box", box->m_hWnd, 100, -120, 85},
        {"tree pane", tree ? tree->m_hWnd : nullptr, 500, 120, 500},
        {"tree pane", tree ? tree->m_hWnd : nullptr, 44, -120, 30},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.window, nullptr) << c.focus;
        f.view->SetZoom(c.zoom);
        ::SetFocus(c.window);
        plat::wnd::PumpMessages();
        const int row = box->GetCurSel();
        plat::wnd::InjectWheel(f.view->m_hWnd, c.delta, CPoint(200, 150), MK_CONTROL);
        plat::wnd::PumpMessages();
        EXPECT_EQ(f.doc->GetZoom(), c.result) << c.focus << " " << c.zoom << " " << c.delta;
        EXPECT_EQ(box->GetCurSel(), row) << c.focus;
        CString shown;
        box->GetWindowText(shown);
        EXPECT_EQ(std::atoi(shown), c.result) << c.focus;
    }
}
