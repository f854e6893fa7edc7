// Repeat copy: the grid positions of both directions, the names and groups
// of the copies, the undo step, the item limit and a failed copy that takes
// every copy away again.
#include "kladedoc.h"
#include "mnggroupitem.h"
#include "plat/msgseam.h"
#include "undomng.h"
#include "viewfixture.h"

using viewtest::ViewForm;
namespace seam = plat::msgseam;

namespace {

// Build makes the form, and the source item is then selected, because the copy under test works on
// the current selection. Without a view the constructor stops early and amount stays null, so each
// test asserts the view before touching anything else. The tests find the copies through the
// newest undo record rather than by searching the form.
struct RepeatForm : ViewForm {
    CMedItem* amount = nullptr;
    RepeatForm() {
        if (!view) return;
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        Build();
        amount = Find("Amount");
        mng->AddMedItemSelect(amount);
    }
    CMedItem* Find(const char* name) { return viewtest::FindItem(mng, name); }
    CUndoRecord* LastStep() {
        CPtrList& list = doc->GetUndoMng()->m_UndoList;
        return list.IsEmpty() ? nullptr : static_cast<CUndoRecord*>(list.GetTail());
    }
    // Offsets are relative to the source and keep the order of the step's list, so a comparison
    // checks the order of the copies as well as their places.
    std::vector<CPoint> CopyOffsets(CUndoRecord* step, CMedItem* source) {
        std::vector<CPoint> out;
        for (POSITION pos = step->m_list0.GetHeadPosition(); pos;)
            out.push_back(step->m_list0.GetNext(pos)->GetItmPos() - source->GetItmPos());
        return out;
    }
};

}  // namespace

TEST(RepeatCopy, PositionsFillLinesInEitherDirection) {
    struct Case {
        int direction, total, perLine;
        std::vector<CPoint> offsets;
    };
    // Direction 1 fills across before going down, direction 2 down before across. With three per
    // line, k = 3 starts a new line: (0, 500) in direction 1, but (1000, 0) in direction 2. Zero
    // per line is accepted and places the copies as one per line would.
    const Case cases[] = {
        {1, 6, 3, {{1000, 0}, {2000, 0}, {0, 500}, {1000, 500}, {2000, 500}}},
        {2, 6, 3, {{0, 500}, {0, 1000}, {1000, 0}, {1000, 500}, {1000, 1000}}},
        {1, 3, 1, {{0, 500}, {0, 1000}}},
        {2, 3, 0, {{1000, 0}, {2000, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<CPoint> got;
        // Position 0 is the source itself, so a total of 6 yields five offsets.
        for (int k = 1; k < c.total; ++k)
            got.push_back(CKladeView::GetRepeatOffset(c.direction, k, c.perLine, 1000, 500));
        EXPECT_EQ(got, c.offsets) << c.direction << " " << c.perLine;
    }
}

TEST(RepeatCopy, CopiesAreNamedPlacedSelectedAndOneUndoStep) {
    RepeatForm f;
    ASSERT_NE(f.view, nullptr);
    const int before = f.mng->GetItemList().GetCount();
    // Hints left over from building the form would satisfy the tree check below, so they are
    // dropped first.
    f.Hints().clear();
    // The total counts the source: 4 adds three items. At two per line, k = 1, 2, 3 land at (100,
    // 0), (0, 150) and (100, 150).
    ASSERT_EQ(f.view->CreateCopyRep(1, 4, 100, 150, 2, 1), 1);
    EXPECT_EQ(f.mng->GetItemList().GetCount(), before + 3);
    CUndoRecord* step = f.LastStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetKind(), 30);
    EXPECT_EQ(f.CopyOffsets(step, f.amount), (std::vector<CPoint>{{100, 0}, {0, 150}, {100, 150}}));
    std::vector<CString> names;
    for (POSITION pos = step->m_list0.GetHeadPosition(); pos;) {
        CMedItem* copy = step->m_list0.GetNext(pos);
        names.push_back(copy->GetItemName());
        EXPECT_EQ(f.mng->SearchGroup(copy), f.body);
    }
    EXPECT_EQ(names, (std::vector<CString>{"Amount0001", "Amount0002", "Amount0003"}));
    // The source and its copies are selected.
    EXPECT_EQ(f.mng->GetSelectList().GetCount(), 4);
    EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_TREE), f.Hints().end());

    // Total 1 copies nothing but is still one step.
    const INT_PTR steps = f.doc->GetUndoMng()->m_UndoList.GetCount();
    f.Hints().clear();
    ASSERT_EQ(f.view->CreateCopyRep(1, 1, 100, 150, 2, 1), 1);
    EXPECT_EQ(f.doc->GetUndoMng()->m_UndoList.GetCount(), steps + 1);
    EXPECT_EQ(f.LastStep()->GetKind(), 30);
    EXPECT_TRUE(f.LastStep()->m_list0.IsEmpty());
    EXPECT_NE(std::find(f.Hints().begin(), f.Hints().end(), HINT_TREE), f.Hints().end());
}

TEST(RepeatCopy, GroupsAreRebuiltAtEachPosition) {
    RepeatForm f;
    ASSERT_NE(f.view, nullptr);
    CMedItem* total = f.Find("Total");
    // The fixture has already selected the first item, so the group made below holds two.
    f.mng->AddMedItemSelect(total);
    CMedItemList grouped;
    CGraphItemList graphs;
    CMngGroupItem* groups = f.mng->GetMngGroupItem();
    groups->RecStart();
    f.mng->CreateGroupSelect(&grouped, &graphs);
    groups->RecStop();
    // If the source had no group, the later inequality checks would only compare against null and
    // prove nothing.
    ASSERT_NE(groups->GetRootGroup(f.amount), nullptr);
    ASSERT_EQ(f.view->CreateCopyRep(1, 4, 0, 300, 1, 1), 1);
    CUndoRecord* step = f.LastStep();
    // Three new positions times two grouped items. The even count also keeps i + 1 in range in the
    // pair loop, which relies on both copies of a position being neighbours in the list.
    ASSERT_EQ(step->m_list0.GetCount(), 6);
    EXPECT_TRUE(step->m_bMedGroupUndo);
    // Each position's two copies share a group of their own.
    std::vector<CMedItem*> copies;
    for (POSITION pos = step->m_list0.GetHeadPosition(); pos;) copies.push_back(step->m_list0.GetNext(pos));
    for (size_t i = 0; i < copies.size(); i += 2) {
        ASSERT_NE(groups->GetRootGroup(copies[i]), nullptr) << i;
        EXPECT_EQ(groups->GetRootGroup(copies[i]), groups->GetRootGroup(copies[i + 1])) << i;
        EXPECT_NE(groups->GetRootGroup(copies[i]), groups->GetRootGroup(f.amount)) << i;
    }
    EXPECT_NE(groups->GetRootGroup(copies[0]), groups->GetRootGroup(copies[2]));
}

TEST(RepeatCopy, TheItemLimitRefusesBeforeAnythingIsCopied) {
    RepeatForm f;
    ASSERT_NE(f.view, nullptr);
    const int before = f.mng->GetItemList().GetCount();
    const INT_PTR steps = f.doc->GetUndoMng()->m_UndoList.GetCount();
    // A refusal returns 0 and leaves no undo step, unlike a total of 1, which succeeds and records
    // an empty one.
    EXPECT_EQ(f.view->CreateCopyRep(1, 2000, 10, 10, 50, 1), 0);
    EXPECT_EQ(viewtest::MessageNumbers(), std::vector<UINT>{1903});
    EXPECT_EQ(f.mng->GetItemList().GetCount(), before);
    EXPECT_EQ(f.doc->GetUndoMng()->m_UndoList.GetCount(), steps);
}
