// One overlay object moved, copied or stepped: the object at its new place
// with one undo step and no hints, a place off the page refused with its
// message, and the mouse track through the view.
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct OvdForm : ViewForm {
    COvdItem* box = nullptr;
    std::unique_ptr<CClientDC> dc;
    OvdForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        box = ovd->OvdItemList.GetHead();
        ovd->AddOvdItemSelect(box);
        dc = view->CreateDrawDC();
    }
    // Drops the box's tracker moved by (dx, dy).
    void Move(int dx, int dy, BOOL copy) {
        view->SetOvdTracker(dc.get(), box);
        CRect old = view->m_tracker.m_rectLP;
        CRect geometry = old;
        geometry.DeflateRect(view->m_tracker.m_nInsetLP, view->m_tracker.m_nInsetLP);
        geometry.OffsetRect(dx, dy);
        Hints().clear();
        view->OvdItemMove(dc.get(), box, geometry, old, 8, copy, TRUE);
    }
};

TEST(ViewOvdMove, MoveCopyRefusalAndStep) {
    OvdForm f;
    ASSERT_NE(f.view, nullptr);
    const CRect at = f.box->GetItmRect();
    const int steps = f.UndoSteps();
    f.Move(720, 0, FALSE);
    CRect moved = at;
    moved.OffsetRect(720, 0);
    EXPECT_EQ(f.box->GetItmRect(), moved);
    ASSERT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.LastUndo()->GetKind(), 5);
    EXPECT_EQ(f.LastUndo()->m_list18.GetHead(), f.box);
    EXPECT_EQ(f.LastUndo()->m_list19.GetCount(), 1);
    EXPECT_TRUE(f.Hints().empty());
    // Past the edit width: 1602, nothing changes.
    f.Move(40000, 0, FALSE);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1602});
    EXPECT_EQ(f.box->GetItmRect(), moved);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    // A copy lands at the new place and is the one selected object.
    const int objects = f.ovd->OvdItemList.GetCount();
    f.Move(0, 720, TRUE);
    EXPECT_EQ(f.box->GetItmRect(), moved);
    ASSERT_EQ(f.ovd->OvdItemList.GetCount(), objects + 1);
    COvdItem* copy = f.ovd->OvdItemList.GetTail();
    CRect below = moved;
    below.OffsetRect(0, 720);
    EXPECT_EQ(copy->GetItmRect(), below);
    ASSERT_EQ(f.ovd->SelectItemList.GetCount(), 1);
    EXPECT_EQ(f.ovd->SelectItemList.GetHead(), copy);
    EXPECT_EQ(f.LastUndo()->GetKind(), 7);
    // One arrow step to the right: 0.01 inch, silently.
    const CRect before = copy->GetItmRect();
    f.view->SetOvdTracker(f.dc.get(), copy);
    f.view->ObjectMove(VK_RIGHT);
    EXPECT_GT(copy->GetItmRect().left, before.left);
    EXPECT_LE(copy->GetItmRect().left, before.left + 8);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1602});
}

TEST(ViewOvdMove, MouseTrackMovesTheObject) {
    OvdForm f;
    ASSERT_NE(f.view, nullptr);
    const CRect at = f.box->GetItmRect();
    f.view->SetOvdTracker(f.dc.get(), f.box);
    CPoint press = f.view->m_tracker.m_rect.CenterPoint();
    CPoint pressLP = press;
    f.dc->DPtoLP(&pressLP);
    f.view->SetPressPoint(pressLP);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, press + CPoint(30, 0), MK_LBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_LBUTTONUP, press + CPoint(30, 0), 0);
    f.view->OvdItemTrack(f.box);
    EXPECT_GT(f.box->GetItmRect().left, at.left + 150);
    EXPECT_EQ(f.box->GetItmRect().Width(), at.Width());
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
