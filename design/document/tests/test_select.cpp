// Selection of the form document: clicks that cycle through stacked
// objects class by class, frames, toggles, the selection codes, the clipped
// rectangle, edit mode 3 and the stacking order of overlay objects.
#include "cmnsettings.h"
#include "formfixture.h"
#include "itemgroup.h"
#include "ovdgroup.h"
#include "undokinds.h"

using doctest::FormFixture;
using doctest::HintView;

namespace {

// The one selected root of any class, or null when the selection is not
// exactly one root.
CObject* Selected(CKladeDoc& doc) {
    // The three lists are counted together, so an item plus a line gives null, just as an empty
    // selection does. Use GetSelectKind to tell the two apart.
    CManageMedItm* mng = doc.GetMedMng();
    CManageOvdItm* ovd = doc.GetManageOvdItm();
    INT_PTR count = mng->GetSelectRootList().GetCount() + mng->GetSelectGraphRootList().GetCount() +
                    ovd->SelectRootList.GetCount();
    if (count != 1) return nullptr;
    if (!mng->GetSelectRootList().IsEmpty()) return mng->GetSelectRootList().GetHead();
    if (!mng->GetSelectGraphRootList().IsEmpty()) return mng->GetSelectGraphRootList().GetHead();
    return ovd->SelectRootList.GetHead();
}

}  // namespace

// The next click depends on what is selected now: each click on the same point moves on to the
// next object there, and after the last one the round starts again at A. Items come first, then
// the line, then the overlay, and a hidden class is left out, so with only the lines hidden C is
// followed by O2.
TEST(Select, ClicksCycleClassByClass) {
    FormFixture f;
    const CPoint stack(1500, 200);  // on A, B, C, the line and O2
    struct Case {
        BOOL lines, overlays;
        std::vector<CObject*> clicks;
    };
    const Case cases[] = {
        {TRUE, TRUE, {f.a, f.b, f.c, f.line, f.o[1], f.a}},
        {FALSE, FALSE, {f.a, f.b, f.c, f.a}},
        {FALSE, TRUE, {f.a, f.b, f.c, f.o[1], f.a}},
    };
    for (const Case& c : cases) {
        // The previous case ended with A selected, so without this the first click here would give
        // B.
        f.doc.ClearSelect(1);
        f.doc.SetPartitionLineShow(c.lines);
        f.doc.SetOverlayShow(c.overlays);
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            f.doc.SelectAtPoint(stack);
            EXPECT_EQ(Selected(f.doc), c.clicks[i]) << "click " << i << " lines " << c.lines;
        }
    }
    // With an item selected, a click elsewhere is a first click.
    f.doc.SetPartitionLineShow(TRUE);
    f.doc.SetOverlayShow(TRUE);
    f.doc.SelectAtPoint(stack);
    f.doc.SelectAtPoint(CPoint(3500, 150));
    EXPECT_EQ(Selected(f.doc), f.d);
    // Clicking on an object alone under the point keeps it and sends nothing.
    HintView view;
    // In MFC, removing the last view closes the document, and closing deletes it while
    // m_bAutoDelete is set. This document belongs to the fixture, so the RemoveView below must not
    // trigger that.
    f.doc.m_bAutoDelete = FALSE;
    f.doc.AddView(&view);
    f.doc.SelectAtPoint(CPoint(3500, 150));
    EXPECT_EQ(Selected(f.doc), f.d);
    EXPECT_TRUE(view.hints.empty());
    // Empty paper clears with hints 5 and 6.
    f.doc.SelectAtPoint(CPoint(5500, 1500));
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 0);
    EXPECT_EQ(view.hints, (std::vector<int>{5, 6}));
    f.doc.RemoveView(&view);
    // The line alone (x 2200: beyond the items) and then the overlay under it.
    f.doc.SelectAtPoint(CPoint(2200, 200));
    EXPECT_EQ(Selected(f.doc), f.line);
    f.doc.SelectAtPoint(CPoint(2200, 200));
    EXPECT_EQ(Selected(f.doc), f.line);  // nothing else there
}

TEST(Select, GroupIsSelectedAndKeptAsOne) {
    FormFixture f;
    CMngGroupItem* grouping = f.doc.GetMedMng()->GetMngGroupItem();
    CMedItemGrp* group = nullptr;
    grouping->CreateGroup(&group, nullptr);
    grouping->AddItem(group, f.d);
    grouping->AddItem(group, f.e);
    grouping->ResetGroupInfo(group);
    group->SetBaseItem(f.d);
    f.doc.SelectAtPoint(CPoint(3500, 150));
    EXPECT_EQ(Selected(f.doc), group);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 1);
    // With FALSE a group has the code of one item; with TRUE it gets a code of its own.
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 5);
    f.doc.SelectAtPoint(CPoint(3500, 150));
    EXPECT_EQ(Selected(f.doc), group);
}

TEST(Select, EditModeThreeReachesOverlaysOnly) {
    FormFixture f;
    f.doc.GetMedMng()->SetEditMode(3);
    // A first click already lands on O2, which takes five clicks in the test above: A, B, C and
    // the line are passed over.
    f.doc.SelectAtPoint(CPoint(1500, 200));
    EXPECT_EQ(Selected(f.doc), f.o[1]);
    // The same rectangle takes four items in the frame test below, so the zero counts come from
    // the mode and not from the frame.
    f.doc.SelectInRect(CRect(0, 0, 5900, 600));
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectRootList().GetCount(), 0);
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectGraphRootList().GetCount(), 0);
    EXPECT_EQ(f.doc.GetManageOvdItm()->SelectRootList.GetCount(), 5);
    f.doc.ClearSelect(1);
    EXPECT_TRUE(f.doc.ToggleSelectAt(1500, 200, TRUE));
    EXPECT_EQ(Selected(f.doc), f.o[1]);
    EXPECT_FALSE(f.doc.ToggleSelectAt(3500, 150, TRUE));  // only D is there
}

TEST(Select, FramesAndTheOverlayTolerance) {
    FormFixture f;
    f.doc.SelectInRect(CRect(1000, 100, 1800, 300));  // exactly A, B, C
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectRootList().GetCount(), 3);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 3);
    // Moving the left edge in by one unit loses all three. The 0 also shows that a new frame
    // replaces the earlier selection instead of adding to it.
    f.doc.SelectInRect(CRect(1001, 100, 1800, 300));  // touches only
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 0);
    CRect drawn = f.o[0]->GetDspRect(1, CPoint(0, 0));
    // An overlay may stick out of the frame a little: its drawn rectangle shrunk by 2 on each side
    // still selects it, by 3 it does not. The order matters, as the last pass must leave O1
    // selected for the code check after the loop.
    for (auto [shrink, selected] : {std::pair{3, 0}, {2, 1}}) {
        CRect frame = drawn;
        frame.DeflateRect(shrink, shrink);
        f.doc.SelectInRect(frame);
        EXPECT_EQ(f.doc.GetManageOvdItm()->SelectRootList.GetCount(), selected) << shrink;
    }
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 2);
    // Hidden overlays and lines are not framed.
    f.doc.SetOverlayShow(FALSE);
    f.doc.SetPartitionLineShow(FALSE);
    f.doc.SelectInRect(CRect(0, 0, 5900, 600));
    EXPECT_EQ(f.doc.GetManageOvdItm()->SelectRootList.GetCount(), 0);
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectGraphRootList().GetCount(), 0);
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectRootList().GetCount(), 4);
}

TEST(Select, TogglesAddAndRemove) {
    FormFixture f;
    EXPECT_TRUE(f.doc.ToggleSelectAt(3500, 150, FALSE));
    EXPECT_TRUE(f.doc.ToggleSelectAt(1500, 200, FALSE));
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectRootList().GetCount(), 2);
    EXPECT_TRUE(f.doc.ToggleSelectAt(3500, 150, FALSE));  // no removal: kept
    EXPECT_EQ(f.doc.GetMedMng()->GetSelectRootList().GetCount(), 2);
    // With TRUE the same call works both ways, adding what is not selected and removing what is,
    // and returns TRUE for either. FALSE means that nothing selectable was hit.
    EXPECT_TRUE(f.doc.ToggleSelectAt(3500, 150, TRUE));
    EXPECT_EQ(Selected(f.doc), f.a);
    EXPECT_TRUE(f.doc.ToggleSelectAt(2200, 200, TRUE));  // the line
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 3);
    EXPECT_TRUE(f.doc.ToggleSelectAt(500, 450, TRUE));  // O1
    EXPECT_EQ(f.doc.GetManageOvdItm()->SelectRootList.GetCount(), 1);
    EXPECT_TRUE(f.doc.ToggleSelectAt(500, 450, TRUE));
    EXPECT_EQ(f.doc.GetManageOvdItm()->SelectRootList.GetCount(), 0);
    EXPECT_FALSE(f.doc.ToggleSelectAt(5500, 1500, TRUE));
}

TEST(Select, Codes) {
    FormFixture f;
    CManageMedItm* mng = f.doc.GetMedMng();
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 0);
    mng->AddGraphItemSelect(f.line);
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 4);
    mng->AddMedItemSelect(f.d);  // an item and an unrelated line
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 3);
    f.doc.ClearSelect(1);
    ovd->AddOvdItemSelect(f.o[0]);
    ovd->AddOvdItemSelect(f.o[1]);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 3);
    // Groups: an overlay group, and a mixed group of an item and the line.
    f.doc.ClearSelect(1);
    COvdItemGrp* og = nullptr;
    ovd->GroupMng.CreateGroup(nullptr, &og);
    ovd->GroupMng.AddItem(og, f.o[2]);
    ovd->GroupMng.AddItem(og, f.o[3]);
    og->SetBaseItem(f.o[2]);
    // O4 is not the base item, yet selecting it stands for the whole group, so the code is 2 and
    // not the 3 of several objects.
    ovd->AddOvdItemSelect(f.o[3]);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 2);
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 6);
    f.doc.ClearSelect(4);
    CMngGroupItem* grouping = mng->GetMngGroupItem();
    CMedItemGrp* mg = nullptr;
    COvdItemGrp* lg = nullptr;
    grouping->CreateGroup(&mg, &lg);
    grouping->AddItem(mg, f.d);
    grouping->AddItem(lg, static_cast<COvdItem*>(f.line));
    mg->SetBaseItem(f.d);
    lg->SetBaseItem(f.line);
    // Selecting D brings in the line's half of the group too, as the next count shows. The code
    // stays 1, unlike the 3 for D with an unrelated line, because the two halves count as one
    // object.
    mng->AddMedItemSelect(f.d);
    EXPECT_EQ(mng->GetSelectGraphRootList().GetCount(), 1);
    EXPECT_EQ(f.doc.GetSelectKind(FALSE), 1);
    EXPECT_EQ(f.doc.GetSelectKind(TRUE), 8);
}

TEST(Select, RectangleIsClippedToTheEditArea) {
    FormFixture f;
    CRect r;
    const CSize edit = GetEditSize();
    // With no selection the result is the whole edit area and not an empty rectangle, so emptiness
    // cannot serve as the sign for "nothing selected".
    EXPECT_EQ(*f.doc.GetSelectRect(&r, FALSE), CRect(0, 0, edit.cx, edit.cy));  // nothing selected
    f.doc.GetMedMng()->AddMedItemSelect(f.e);                                   // in Body
    f.doc.GetMedMng()->AddMedItemSelect(f.d);
    EXPECT_EQ(*f.doc.GetSelectRect(&r, FALSE), CRect(1000, 100, 3800, 900));
    f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[4]);
    f.doc.GetSelectRect(&r, FALSE);
    EXPECT_EQ(r.right, 4900);
    f.doc.GetSelectRect(&r, TRUE);
    EXPECT_GT(r.right, 4900);  // the drawn extent: the line width counts
    f.doc.SetOverlayShow(FALSE);
    EXPECT_EQ(*f.doc.GetSelectRect(&r, FALSE), CRect(1000, 100, 3800, 900));
    // An item beyond the edit area's corner.
    CPoint outside(-200, -50);
    // Across, D now runs from -200 to -200 + edit.cx + 500 = edit.cx + 300, and down from -50 to
    // edit.cy + 450. It overshoots all four sides, so each of them has to be cut back.
    f.d->SetItmPos(outside);
    CSize huge(edit.cx + 500, edit.cy + 500);
    f.d->SetItmFrame(huge);
    EXPECT_EQ(*f.doc.GetSelectRect(&r, FALSE), CRect(0, 0, edit.cx, edit.cy));
}

TEST(Select, StackingOrderWithUndoRecord) {
    FormFixture f;
    f.doc.ChangeOvdOrder(TRUE);  // nothing selected: nothing recorded
    EXPECT_TRUE(f.doc.GetUndoMng()->m_UndoList.IsEmpty());
    for (BOOL front : {TRUE, FALSE}) {
        FormFixture g;
        g.doc.GetManageOvdItm()->AddOvdItemSelect(g.o[0]);
        g.doc.GetManageOvdItm()->AddOvdItemSelect(g.o[2]);
        // Set after selecting, to see that reordering releases the tool. SetTool itself leaves the
        // selection alone.
        g.doc.SetTool(31);
        g.doc.ChangeOvdOrder(front);
        // The end of the list is the front. O1 and O3 keep their order between themselves
        // whichever way they go.
        EXPECT_EQ(g.OvdOrder(),
                  front ? (std::vector<int>{2, 4, 5, 1, 3}) : (std::vector<int>{1, 3, 2, 4, 5}));
        EXPECT_EQ(g.doc.GetTool(), 0);
        EXPECT_EQ(g.doc.GetSelectKind(FALSE), 0);
        ASSERT_EQ(g.doc.GetUndoMng()->m_UndoList.GetCount(), 1);
        auto* record = static_cast<CUndoRecord*>(g.doc.GetUndoMng()->m_UndoList.GetTail());
        EXPECT_EQ(record->GetKind(), front ? UNDO_TOFRONT : UNDO_TOBACK);
        // The moved objects with the neighbours they stood behind.
        ASSERT_EQ(record->m_list18.GetCount(), 2);
        if (front) {
            // Moving to the front starts with O1, which was first and so has no neighbour. That
            // leaves 2, 3, 4, 5, 1, where O3 still follows O2.
            EXPECT_EQ(record->m_list18.GetHead(), g.o[0]);
            EXPECT_EQ(record->m_list20.GetHead(), nullptr);
            EXPECT_EQ(record->m_list18.GetTail(), g.o[2]);
            EXPECT_EQ(record->m_list20.GetTail(), g.o[1]);
        } else {
            // Moving to the back starts with O3, and each neighbour is noted at the time of its
            // move. O3 leaves its place behind O2, giving 3, 1, 2, 4, 5; O1 now stands behind O3,
            // which is why its neighbour is O3 and not null.
            EXPECT_EQ(record->m_list18.GetHead(), g.o[2]);
            EXPECT_EQ(record->m_list20.GetHead(), g.o[1]);
            EXPECT_EQ(record->m_list18.GetTail(), g.o[0]);
            EXPECT_EQ(record->m_list20.GetTail(), g.o[2]);
        }
    }
}
