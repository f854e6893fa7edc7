// The left button on the form view with real input: a press selects the
// item under it and a drag past the threshold moves it; a press on nothing
// draws a rubber band that selects what it frames.
#include <QThread>

#include "plat/msgseam.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct MouseForm : ViewForm {
    std::unique_ptr<CClientDC> dc;
    MouseForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        dc = view->CreateDrawDC();
    }
    CPoint Device(CMedItem* item) { return ItemCentre(dc.get(), item); }
    void Mouse(UINT msg, CPoint p, UINT keys = MK_LBUTTON) {
        plat::wnd::InjectMouse(view->m_hWnd, msg, p, msg == WM_LBUTTONUP ? 0 : keys);
    }
};

TEST(ViewMouse, PressSelectsAndADragMovesTheItem) {
    MouseForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    const CPoint at = amount->GetItmPos();
    const CPoint p = f.Device(amount);
    f.Mouse(WM_LBUTTONDOWN, p);
    f.Mouse(WM_MOUSEMOVE, p + CPoint(1, 0));  // within the threshold
    f.Mouse(WM_MOUSEMOVE, p + CPoint(5, 0));  // the drag starts
    f.Mouse(WM_MOUSEMOVE, p + CPoint(40, 0));
    f.Mouse(WM_LBUTTONUP, p + CPoint(40, 0));
    plat::wnd::PumpMessages();
    ASSERT_EQ(f.mng->GetSelectList().GetCount(), 1);
    EXPECT_EQ(f.mng->GetSelectList().GetHead(), amount);
    EXPECT_GT(amount->GetItmPos().x, at.x + 250);
    EXPECT_EQ(f.doc->GetMouseState(), 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ViewMouse, RubberBandSelectsWhatItFrames) {
    MouseForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    CMedItem* total = f.mng->SearchItem("Total", 0);
    CRect part;
    f.mng->GetPartRect(f.body, part);
    // From above-left of the first number to below-right of the second.
    CPoint from(part.left + 300, part.top + 150), to(part.left + 3500, part.top + 1100);
    f.dc->LPtoDP(&from);
    f.dc->LPtoDP(&to);
    f.Mouse(WM_LBUTTONDOWN, from);
    f.Mouse(WM_MOUSEMOVE, from + CPoint(10, 10));
    f.Mouse(WM_MOUSEMOVE, to);
    f.Mouse(WM_LBUTTONUP, to);
    plat::wnd::PumpMessages();
    EXPECT_NE(f.mng->GetSelectList().Find(amount), nullptr);
    EXPECT_NE(f.mng->GetSelectList().Find(total), nullptr);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MULTI);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ViewMouse, RightButtonSelectsWhatItPressesOrFrames) {
    MouseForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    CMedItem* total = f.mng->SearchItem("Total", 0);
    f.mng->AddMedItemSelect(amount);
    f.doc->SetTool(1);
    // A right click on another item takes it instead, and clears the tool.
    const CPoint p = f.Device(total);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONDOWN, p, MK_RBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONUP, p, 0);
    plat::wnd::PumpMessages();
    ASSERT_EQ(f.mng->GetSelectList().GetCount(), 1);
    EXPECT_EQ(f.mng->GetSelectList().GetHead(), total);
    EXPECT_EQ(f.doc->GetTool(), 0);
    // A right band over both selects both.
    CRect part;
    f.mng->GetPartRect(f.body, part);
    CPoint from(part.left + 300, part.top + 150), to(part.left + 3500, part.top + 1100);
    f.dc->LPtoDP(&from);
    f.dc->LPtoDP(&to);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONDOWN, from, MK_RBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, to, MK_RBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_RBUTTONUP, to, 0);
    plat::wnd::PumpMessages();
    EXPECT_EQ(f.mng->GetSelectList().GetCount(), 2);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MULTI);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST(ViewMouse, DoubleClickOpensTheSelectedItemsSheet) {
    MouseForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    const CPoint p = f.Device(amount);
    // On nothing selected nothing opens; on the selected item its sheet.
    plat::msgseam::Clear();
    f.Mouse(WM_LBUTTONDBLCLK, p);
    plat::wnd::PumpMessages();
    EXPECT_TRUE(plat::msgseam::RecordedDialogs().empty());
    f.mng->AddMedItemSelect(amount);
    f.Mouse(WM_LBUTTONDBLCLK, p);
    plat::wnd::PumpMessages();
    EXPECT_FALSE(plat::msgseam::RecordedDialogs().empty());
    EXPECT_EQ(f.doc->GetTool(), 0);
}

TEST(ViewMouse, ClickInAMultipleSelectionPicksTheObjectAfterTheDoubleClickTime) {
    MouseForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* amount = f.mng->SearchItem("Amount", 0);
    CMedItem* total = f.mng->SearchItem("Total", 0);
    f.mng->AddMedItemSelect(amount);
    f.mng->AddMedItemSelect(total);
    f.view->SetSelectFrame();
    ASSERT_EQ(f.view->m_tracker.m_byKind, TRACKER_MULTI);
    const CPoint p = f.Device(amount);
    f.Mouse(WM_LBUTTONDOWN, p);
    f.Mouse(WM_LBUTTONUP, p);
    plat::wnd::PumpMessages();
    // Timer 2 runs for the double-click time, then the click picks the item.
    for (int i = 0; i < 100 && f.mng->GetSelectList().GetCount() != 1; ++i) {
        QThread::msleep(20);
        plat::wnd::PumpMessages();
    }
    ASSERT_EQ(f.mng->GetSelectList().GetCount(), 1);
    EXPECT_EQ(f.mng->GetSelectList().GetHead(), amount);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MEDITEM);
}

}  // namespace
