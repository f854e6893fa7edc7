// Lining up to the grid: an item off the grid lands on it under one step of
// kind 9, an item already on it still records a step, an overlay object
// snaps within the page, and a locked selection records nothing.
#include "grid.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct GridForm : ViewForm {
    CMedItem* amount = nullptr;
    GridForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        amount = mng->SearchItem("Amount", 0);
    }
    // Whether the layout point lies on the grid.
    bool OnGrid(CPoint p) {
        CPoint snapped = p;
        doc->GetGrid()->Compulsion(snapped, CRect(-100000, -100000, 100000, 100000));
        return snapped == p;
    }
    CPoint Layout(CMedItem* item) {
        CRect part;
        mng->GetPartRect(body, part);
        return item->GetItmPos() + part.TopLeft();
    }
};

}  // namespace

TEST(LineupToGrid, AnItemLandsOnTheGridUnderOneStep) {
    GridForm f;
    ASSERT_TRUE(f.view && f.amount);
    CPoint off(413, 217);
    f.amount->SetItmPos(off);
    ASSERT_FALSE(f.OnGrid(f.Layout(f.amount)));
    f.mng->AddMedItemSelect(f.amount);
    const int steps = f.UndoSteps();
    f.view->LineupToGrid();
    EXPECT_TRUE(f.OnGrid(f.Layout(f.amount)));
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.NewestKind(), UNDO_GRIDALIGN);
    const CPoint landed = f.amount->GetItmPos();
    f.view->LineupToGrid();  // already on the grid: not moved, still a step
    EXPECT_EQ(f.amount->GetItmPos(), landed);
    EXPECT_EQ(f.UndoSteps(), steps + 2);
}

TEST(LineupToGrid, OverlayObjectsSnapAndLockedOnesStay) {
    GridForm f;
    ASSERT_TRUE(f.view && f.amount);
    auto* box = static_cast<COvdItemGraph*>(f.ovd->CreateItem(OVD_KIND_RECT, 0, 0));
    f.Figure(box, CRect(3013, 3007, 3513, 3207));
    f.ovd->AddOvdItemSelect(box);
    const int steps = f.UndoSteps();
    f.view->LineupToGrid();
    EXPECT_TRUE(f.OnGrid(box->GetItmRect().TopLeft()));
    EXPECT_EQ(box->GetItmRect().Width(), 500);
    EXPECT_EQ(f.UndoSteps(), steps + 1);

    f.ovd->ClearSelect();
    CPoint off(413, 217);
    f.amount->SetItmPos(off);
    f.amount->Lock(1);
    f.mng->AddMedItemSelect(f.amount);
    f.view->LineupToGrid();
    EXPECT_EQ(f.amount->GetItmPos(), off);
    EXPECT_EQ(f.UndoSteps(), steps + 1);
}
