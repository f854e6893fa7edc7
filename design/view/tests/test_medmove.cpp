// One form item moved, resized, copied or stepped: the partition under its
// new corner, the straddle rule at a partition's edge, the refusals with
// their messages, one undo step with hints 18 and 19, and the mouse track.
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct MedForm : ViewForm {
    CMedItem* title = nullptr;
    CMedItem* amount = nullptr;
    std::unique_ptr<CClientDC> dc;
    MedForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        title = mng->SearchItem("Title", 0);
        amount = mng->SearchItem("Amount", 0);
        dc = view->CreateDrawDC();
    }
    CRect Layout(CMedItem* item) {
        CRect part;
        mng->GetPartRect(mng->SearchGroup(item), part);
        CRect r = item->GetItmRect();
        r.OffsetRect(part.TopLeft());
        return r;
    }
    // Drops the item's tracker at a layout rectangle.
    void Drop(CMedItem* item, CRect to, int handle = 8, BOOL copy = FALSE) {
        mng->ClearSelect();
        mng->AddMedItemSelect(item);
        view->SetMedTracker(dc.get(), item);
        Hints().clear();
        plat::msgseam::Clear();
        view->MedItemMove(dc.get(), item, to, view->m_tracker.m_rectLP, handle, copy, TRUE);
    }
    CRect Moved(CMedItem* item, int dx, int dy) {
        CRect r = Layout(item);
        r.OffsetRect(dx, dy);
        return r;
    }
};

TEST(ViewMedMove, MoveAcrossPartitionsAndTheStraddleRule) {
    MedForm f;
    ASSERT_NE(f.view, nullptr);
    const int steps = f.UndoSteps();
    const CPoint at = f.amount->GetItmPos();
    f.Drop(f.amount, f.Moved(f.amount, 720, 0));
    EXPECT_EQ(f.amount->GetItmPos(), at + CPoint(720, 0));
    ASSERT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.LastUndo()->GetKind(), 5);
    EXPECT_EQ(f.Hints(), std::vector<LPARAM>{HINT_GRPTREE});
    // The title's band ends at 720: mostly above the edge it goes up onto
    // it, mostly below it goes to the top of the partition below.
    CRect t = f.Layout(f.title);
    f.Drop(f.title, CRect(t.left, 640, t.right, 760));
    EXPECT_EQ(f.mng->SearchGroup(f.title), f.head);
    EXPECT_EQ(f.title->GetItmRect().bottom, 720);
    f.Drop(f.title, CRect(t.left, 680, t.right, 800));
    EXPECT_EQ(f.mng->SearchGroup(f.title), f.body);
    EXPECT_EQ(f.title->GetItmPos().y, 0);
    EXPECT_TRUE(f.Messages().empty());
    // A corner outside every partition, below the last one or past the
    // right edge: 1602 for a move, 1902 for a copy; nothing changes.
    const int now = f.UndoSteps();
    const int items = f.mng->GetItemList().GetCount();
    const CPoint kept = f.amount->GetItmPos();
    const int width = ::GetEditSize().cx;
    const struct {
        CSize by;
        BOOL copy;
        UINT message;
    } outside[] = {{{0, 9000}, FALSE, 1602},
                   {{width, 0}, FALSE, 1602},
                   {{0, 9000}, TRUE, 1902},
                   {{width, 0}, TRUE, 1902}};
    for (const auto& c : outside) {
        f.Drop(f.amount, f.Moved(f.amount, c.by.cx, c.by.cy), 8, c.copy);
        EXPECT_EQ(f.Messages(), std::vector<UINT>{c.message}) << c.by.cx << " copy " << c.copy;
        EXPECT_EQ(f.amount->GetItmPos(), kept);
        EXPECT_EQ(f.UndoSteps(), now);
        EXPECT_EQ(f.mng->GetItemList().GetCount(), items);
    }
}

TEST(ViewMedMove, ResizeCopyLimitsAndKeys) {
    MedForm f;
    ASSERT_NE(f.view, nullptr);
    // The bottom-right handle: the frame follows.
    CRect r = f.Layout(f.amount);
    f.Drop(f.amount, CRect(r.left, r.top, r.left + 2000, r.bottom), 2);
    EXPECT_EQ(f.amount->GetItmFrame().cx, 2000);
    EXPECT_EQ(f.LastUndo()->GetKind(), 6);
    // A copy with Ctrl: a new name at the new place, the only selected item.
    const int items = f.mng->GetItemList().GetCount();
    const CPoint at = f.amount->GetItmPos();
    f.Drop(f.amount, f.Moved(f.amount, 0, 600), 8, TRUE);
    ASSERT_EQ(f.mng->GetItemList().GetCount(), items + 1);
    CMedItem* copy = f.mng->GetSelectList().GetHead();
    EXPECT_NE(copy, f.amount);
    EXPECT_EQ(std::string(copy->GetItemName()), "Amount0001");
    EXPECT_EQ(copy->GetItmPos(), at + CPoint(0, 600));
    EXPECT_EQ(f.amount->GetItmPos(), at);
    EXPECT_EQ(f.LastUndo()->GetKind(), 7);
    EXPECT_EQ(f.Hints(), (std::vector<LPARAM>{HINT_RECTREE, HINT_GRPTREE}));
    // With 2000 items a copy is refused with 1903 and adds nothing.
    while (f.mng->GetItemCount(1) < MEDITEM_MAX)
        f.mng->InsertMedItemListAfter(f.mng->CreateItem(MEDKIND_REC, 0, 0), nullptr, 1);
    const int full = f.mng->GetItemList().GetCount();
    f.Drop(f.amount, f.Moved(f.amount, 0, 300), 8, TRUE);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1903});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), full);
    // The right arrow steps the selected item by 0.01 inch, silently.
    f.mng->ClearSelect();
    f.mng->AddMedItemSelect(f.amount);
    f.view->SetMedTracker(f.dc.get(), f.amount);
    plat::msgseam::Clear();
    f.view->ObjectMove(VK_RIGHT);
    EXPECT_EQ(f.amount->GetItmPos(), at + CPoint(7, 0));
    EXPECT_TRUE(f.Messages().empty());
}

TEST(ViewMedMove, MouseTrackMovesTheItem) {
    MedForm f;
    ASSERT_NE(f.view, nullptr);
    const CPoint at = f.amount->GetItmPos();
    f.mng->AddMedItemSelect(f.amount);
    f.view->SetMedTracker(f.dc.get(), f.amount);
    CPoint press = f.view->m_tracker.m_rect.CenterPoint();
    CPoint pressLP = press;
    f.dc->DPtoLP(&pressLP);
    f.view->SetPressPoint(pressLP);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, press + CPoint(40, 0), MK_LBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_LBUTTONUP, press + CPoint(40, 0), 0);
    f.view->MedItemTrack(f.amount);
    EXPECT_GT(f.amount->GetItmPos().x, at.x + 250);
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
