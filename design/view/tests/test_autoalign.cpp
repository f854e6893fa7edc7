// Automatic alignment: items line up with the reference under one undo
// step, locked objects leave the selection unmoved, overlay objects centre
// with the halving rounded toward zero, and a refused item puts every item
// back with its message and no undo step.
#include "plat/msgseam.h"
#include "undokinds.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;

namespace {

struct AlignForm : ViewForm {
    CMedItem* amount = nullptr;
    CMedItem* total = nullptr;
    AlignForm() {
        if (!view) return;
        Build();
        Resize(800, 600);
        plat::msgseam::SetMode(plat::msgseam::Mode::Record);
        plat::msgseam::Clear();
        amount = mng->SearchItem("Amount", 0);
        total = mng->SearchItem("Total", 0);
    }
    CRect BodyRect() {
        CRect part;
        mng->GetPartRect(body, part);
        return part;
    }
};

}  // namespace

TEST(AutoAlignment, ItemsLineUpLeftUnderOneUndoStep) {
    AlignForm f;
    ASSERT_TRUE(f.view && f.amount && f.total);
    f.mng->AddMedItemSelect(f.amount);
    f.mng->AddMedItemSelect(f.total);
    const int steps = f.UndoSteps();
    const CRect part = f.BodyRect();
    f.view->m_wAlignFlags = 0x1001;  // left edges, at once
    const CRect reference(part.left + 1000, part.top + 100, part.left + 3000, part.top + 400);
    EXPECT_EQ(f.view->AutoAlignment(reference), AUTOALIGN_DONE);
    EXPECT_EQ(f.amount->GetItmRect().left, 1000);
    EXPECT_EQ(f.total->GetItmRect().left, 1000);
    EXPECT_EQ(f.amount->GetItmRect().top, 200);  // no vertical move
    EXPECT_EQ(f.UndoSteps(), steps + 1);
    EXPECT_EQ(f.NewestKind(), UNDO_AUTOALIGN);
    EXPECT_TRUE(f.Messages().empty());
}

TEST(AutoAlignment, LockedItemsStayAndLeaveTheSelection) {
    AlignForm f;
    ASSERT_TRUE(f.view && f.amount);
    f.amount->Lock(1);
    f.mng->AddMedItemSelect(f.amount);
    const int steps = f.UndoSteps();
    const CRect before = f.amount->GetItmRect();
    f.view->m_wAlignFlags = 0x1011;
    EXPECT_EQ(f.view->AutoAlignment(CRect(0, 0, 100, 100)), AUTOALIGN_DONE);
    EXPECT_EQ(f.amount->GetItmRect(), before);
    EXPECT_EQ(f.UndoSteps(), steps);
    EXPECT_TRUE(f.mng->GetSelectList().IsEmpty());
}

TEST(AutoAlignment, CentringRoundsTheHalvingTowardZero) {
    AlignForm f;
    ASSERT_TRUE(f.view);
    auto* box = static_cast<COvdItemGraph*>(f.ovd->CreateItem(OVD_KIND_RECT, 0, 0));
    f.Figure(box, CRect(3000, 3000, 3011, 3050));
    f.ovd->AddOvdItemSelect(box);
    f.view->m_wAlignFlags = 0x1004;
    EXPECT_EQ(f.view->AutoAlignment(CRect(5000, 100, 5020, 200)), AUTOALIGN_DONE);
    EXPECT_EQ(box->GetItmRect().left, 5004);
    EXPECT_EQ(f.NewestKind(), UNDO_AUTOALIGN);
}

TEST(AutoAlignment, ARefusedItemPutsEveryItemBack) {
    AlignForm f;
    ASSERT_TRUE(f.view && f.amount && f.total);
    f.mng->AddMedItemSelect(f.amount);
    f.mng->AddMedItemSelect(f.total);
    const CRect a = f.amount->GetItmRect(), t = f.total->GetItmRect();
    const int steps = f.UndoSteps();
    // Tops aligned far below the body: the model refuses an item that would
    // leave its partition.
    f.view->m_wAlignFlags = 0x2010;
    const CRect part = f.BodyRect();
    const CRect reference(part.left, part.top + 1400, part.left + 4000, part.top + 1430);
    EXPECT_EQ(f.view->AutoAlignment(reference), AUTOALIGN_REFUSED);
    EXPECT_EQ(f.amount->GetItmRect(), a);
    EXPECT_EQ(f.total->GetItmRect(), t);
    EXPECT_EQ(f.mng->SearchGroup(f.amount), f.body);
    EXPECT_EQ(f.UndoSteps(), steps);
    EXPECT_EQ(f.Messages(), std::vector<UINT>{1601});
}
