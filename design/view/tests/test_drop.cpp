// Dropping a moved or copied selection: the items move with their
// partition-relative places, a copy leaves the sources and moves the copies,
// each success is one undo step with its hints, and a refused object puts
// everything back with its message and no undo step.
#include <tuple>

#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct DropForm : ViewForm {
    CMedItem* amount = nullptr;
    CMedItem* total = nullptr;
    std::unique_ptr<CClientDC> dc;
    DropForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        amount = mng->SearchItem("Amount", 0);
        total = mng->SearchItem("Total", 0);
        mng->AddMedItemSelect(amount);
        mng->AddMedItemSelect(total);
        dc = view->CreateDrawDC();
    }
    CRect Selection() {
        CRect part, a = amount->GetItmRect(), t = total->GetItmRect();
        mng->GetPartRect(body, part);
        CRect r;
        r.UnionRect(&a, &t);
        r.OffsetRect(part.TopLeft());
        return r;
    }
    // Drops the selection frame moved by (dx, dy).
    void Drop(int dx, int dy, BOOL copy) {
        CRect old = Selection();
        view->SetSelectionTracker(dc.get(), old);
        CRect moved = old;
        moved.OffsetRect(dx, dy);
        CRect device = moved;
        dc->LPtoDP(&device);
        Hints().clear();
        view->DropSelection(dc.get(), device, moved, old, 8, copy, TRUE);
    }
};

TEST(ViewDrop, MoveIsOneUndoStepAndARefusalPutsEverythingBack) {
    DropForm f;
    ASSERT_NE(f.view, nullptr);
    const CPoint amountAt = f.amount->GetItmPos(), totalAt = f.total->GetItmPos();
    const int steps = f.UndoSteps();
    f.Drop(720, 0, FALSE);
    EXPECT_EQ(f.amount->GetItmPos(), amountAt + CPoint(720, 0));
    EXPECT_EQ(f.total->GetItmPos(), totalAt + CPoint(720, 0));
    ASSERT_EQ(f.UndoSteps(), steps + 1);
    auto* rec = static_cast<CUndoRecord*>(f.doc->GetUndoMng()->m_UndoList.GetTail());
    EXPECT_EQ(rec->GetKind(), 5);
    EXPECT_EQ(rec->m_list0.GetCount(), 2);
    EXPECT_EQ(rec->m_list2.GetCount(), 2);
    EXPECT_EQ(f.Hints(), std::vector<LPARAM>{HINT_GRPTREE});
    EXPECT_TRUE(f.Messages().empty());
    // Down by 450 the lower item crosses the partition's bottom: 1601, and
    // the upper one, already moved, goes back too. Down by 1000 its corner
    // lies below every partition: 1602, for a copy too.
    for (const auto& [dy, copy, message] :
         {std::tuple{450, FALSE, 1601u}, std::tuple{1000, FALSE, 1602u}, std::tuple{1000, TRUE, 1602u}}) {
        plat::msgseam::Clear();
        f.mng->ClearSelect();
        f.mng->AddMedItemSelect(f.amount);
        f.mng->AddMedItemSelect(f.total);
        f.Drop(0, dy, copy);
        EXPECT_EQ(f.Messages(), std::vector<UINT>{message}) << dy << " copy " << copy;
    }
    // A resize whose scaled corner lies below every partition: 1602 too.
    plat::msgseam::Clear();
    {
        CRect old = f.Selection();
        f.view->SetSelectionTracker(f.dc.get(), old);
        CRect below(old.left, 5000, old.right, 5000 + old.Height());
        CRect device = below;
        f.dc->LPtoDP(&device);
        f.view->DropSelection(f.dc.get(), device, below, old, 0, FALSE, TRUE);
        EXPECT_EQ(f.Messages(), std::vector<UINT>{1602u});
        // The same by the keys is silent.
        plat::msgseam::Clear();
        f.view->SetSelectionTracker(f.dc.get(), old);
        CRect moved = old;
        moved.OffsetRect(0, 1000);
        device = moved;
        f.dc->LPtoDP(&device);
        f.view->DropSelection(f.dc.get(), device, moved, old, 8, FALSE, FALSE);
        EXPECT_TRUE(f.Messages().empty());
    }
    EXPECT_EQ(f.amount->GetItmPos(), amountAt + CPoint(720, 0));
    EXPECT_EQ(f.total->GetItmPos(), totalAt + CPoint(720, 0));
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.view->m_tracker.m_byKind, TRACKER_MULTI);
}

TEST(ViewDrop, CopyMovesTheCopiesAndARefusedCopyDeletesThem) {
    DropForm f;
    ASSERT_NE(f.view, nullptr);
    const CPoint amountAt = f.amount->GetItmPos();
    const int items = f.mng->GetItemList().GetCount();
    f.Drop(720, 0, TRUE);
    EXPECT_EQ(f.amount->GetItmPos(), amountAt);  // the sources stay
    EXPECT_EQ(f.mng->GetItemList().GetCount(), items + 2);
    ASSERT_EQ(f.mng->GetSelectList().GetCount(), 2);
    CMedItem* copy = f.mng->GetSelectList().GetHead();
    EXPECT_NE(copy, f.amount);
    EXPECT_EQ(copy->GetItmPos(), amountAt + CPoint(720, 0));
    EXPECT_EQ(std::string(copy->GetItemName()), "Amount0001");
    auto* rec = static_cast<CUndoRecord*>(f.doc->GetUndoMng()->m_UndoList.GetTail());
    EXPECT_EQ(rec->GetKind(), 7);
    EXPECT_EQ(f.Hints(), (std::vector<LPARAM>{HINT_RECTREE, HINT_GRPTREE}));
    // A copy that would leave its partition is refused: 1901, the copies go,
    // the sources are selected again.
    const int steps = f.UndoSteps();
    f.mng->ClearSelect();
    f.mng->AddMedItemSelect(f.amount);
    f.mng->AddMedItemSelect(f.total);
    f.Drop(0, 450, TRUE);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1901});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), items + 2);
    EXPECT_EQ(f.UndoSteps(), steps);
    EXPECT_NE(f.mng->GetSelectList().Find(f.amount), nullptr);
    EXPECT_NE(f.mng->GetSelectList().Find(f.total), nullptr);
}

TEST(ViewDrop, SelectionTrackAndArrowStep) {
    DropForm f;
    ASSERT_NE(f.view, nullptr);
    const CPoint amountAt = f.amount->GetItmPos(), totalAt = f.total->GetItmPos();
    const int steps = f.UndoSteps();
    // The frame of both items dragged 40 pixels to the right with the mouse.
    CRect frame = f.Selection();
    f.view->SetSelectionTracker(f.dc.get(), frame);
    f.view->SetPressPoint(frame.CenterPoint());
    CPoint press = frame.CenterPoint();
    f.dc->LPtoDP(&press);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_MOUSEMOVE, press + CPoint(40, 0), MK_LBUTTON);
    plat::wnd::InjectMouse(f.view->m_hWnd, WM_LBUTTONUP, press + CPoint(40, 0), 0);
    f.view->SelectTrack();
    // The corner comes from the pixels: less than a pixel off vertically.
    const CPoint d = f.amount->GetItmPos() - amountAt;
    EXPECT_GT(d.x, 250);
    EXPECT_LT(std::abs(d.y), 8);
    EXPECT_EQ(f.total->GetItmPos(), totalAt + d);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.view->m_frameTracker.m_byKind, 0);
    // One arrow step moves both by one step of the display unit, silently.
    f.view->SetSelectionTracker(f.dc.get(), f.Selection());
    const CPoint now = f.amount->GetItmPos();
    f.view->ObjectMove(VK_DOWN);
    EXPECT_GT(f.amount->GetItmPos().y, now.y);
    EXPECT_LT(f.amount->GetItmPos().y, now.y + 40);
    EXPECT_EQ(f.UndoSteps(), steps + 2);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(ViewDrop, ResizeScalesAboutTheAnchorOrIsRefusedSilently) {
    DropForm f;
    ASSERT_NE(f.view, nullptr);
    const CRect amountRect = f.amount->GetItmRect(), totalRect = f.total->GetItmRect();
    const int steps = f.UndoSteps();
    auto resize = [&](int handle, CRect to) {
        CRect old = f.Selection();
        f.view->SetSelectionTracker(f.dc.get(), old);
        CRect device = to;
        f.dc->LPtoDP(&device);
        f.Hints().clear();
        f.view->DropSelection(f.dc.get(), device, to, old, handle, FALSE, TRUE);
    };
    // The right edge from 3000 to 4500 wide: x distances from the left edge
    // grow by half, y stays.
    CRect old = f.Selection();
    ASSERT_EQ(old.Width(), 3000);
    resize(5, CRect(old.left, old.top, old.left + 4500, old.bottom));
    EXPECT_EQ(f.amount->GetItmRect().left, amountRect.left);
    EXPECT_EQ(f.amount->GetItmRect().Width(), amountRect.Width() * 3 / 2);
    EXPECT_EQ(f.total->GetItmRect().left, amountRect.left + (totalRect.left - amountRect.left) * 3 / 2);
    EXPECT_EQ(f.amount->GetItmRect().top, amountRect.top);
    ASSERT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(static_cast<CUndoRecord*>(f.doc->GetUndoMng()->m_UndoList.GetTail())->GetKind(), 6);
    EXPECT_EQ(f.Hints(), std::vector<LPARAM>{HINT_GRPTREE});
    // Squeezed to 100 high the items would be lower than 30: refused, silently.
    const CRect before = f.amount->GetItmRect();
    old = f.Selection();
    resize(6, CRect(old.left, old.top, old.right, old.top + 100));
    EXPECT_EQ(f.amount->GetItmRect(), before);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_TRUE(f.Messages().empty());
}

}  // namespace
