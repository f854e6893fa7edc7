// Every edit of the selection, the partitions and the properties undone and
// redone: the form after the undo is the form before the edit, and after
// the redo the form after it.
#include <functional>
#include <sstream>

#include "dlginsertpart.h"
#include "dlgres.h"
#include "formfixture.h"
#include "itemsheet.h"
#include "medgroup.h"
#include "ovditem.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "sheetfixture.h"
#include "undokinds.h"

using doctest::FormFixture;
using doctest::OvdEdit;
using doctest::SheetEdit;
using doctest::SheetScope;
namespace seam = plat::msgseam;

namespace {

// The form as the tests compare it: partitions, the item list with what
// the edits change, the overlay's drawing order, the special partitions.
std::string Snapshot(CKladeDoc& doc) {
    std::ostringstream out;
    CManageMedItm* mng = doc.GetMedMng();
    CMedGroupList& parts = mng->GetGroupList();
    // Each partition gives its name, height and two counts, then the width of each of its lines,
    // so an edit that only changes a line's width still alters the text.
    for (POSITION pos = parts.GetHeadPosition(); pos;) {
        CMedGroup* part = parts.GetNext(pos);
        out << "P " << part->GetName() << ' ' << part->GetHeight() << ' ' << part->GetItemList().GetCount()
            << ' ' << part->GetGraphItemList().GetCount() << '\n';
        for (POSITION l = part->GetGraphItemList().GetHeadPosition(); l;)
            out << "  L " << part->GetGraphItemList().GetNext(l)->GetLineWidth() << '\n';
    }
    CMedItemList& items = mng->GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        // An item that belongs to no partition is printed with "-", which keeps the null result
        // from being dereferenced.
        CMedGroup* part = mng->SearchGroup(item);
        out << "I " << item->GetItemName() << ' ' << item->GetLength() << ' ' << item->GetItemColor() << ' '
            << item->GetShareItem() << item->GetShareOrg() << ' ' << item->IsBreak() << ' '
            << item->GetCHName() << ' ' << (part ? part->GetName() : CString("-")) << '\n';
    }
    CManageOvdItm::OvdList& ovds = doc.GetManageOvdItm()->OvdItemList;
    for (POSITION pos = ovds.GetHeadPosition(); pos;) {
        COvdItem* ovd = ovds.GetNext(pos);
        // The x position stands for the object, so a changed drawing order shows as the same lines
        // in another sequence. The cast is unchecked: an object that is not a COvdItemGraph must
        // not be in the list when this runs.
        out << "O " << ovd->GetItmStrPos().x << ' ' << static_cast<COvdItemGraph*>(ovd)->GetLineWidth()
            << '\n';
    }
    out << "ID " << (mng->GetIdGrp() ? mng->GetIdGrp()->GetName() : CString("-")) << '\n';
    return out.str();
}

// Runs the edit, then undo and redo, comparing the snapshots.
void ExpectUndoRedo(CKladeDoc& doc, const std::function<void()>& edit, const char* what) {
    SCOPED_TRACE(what);
    const std::string before = Snapshot(doc);
    const INT_PTR records = doc.GetUndoMng()->m_UndoList.GetCount();
    edit();
    const std::string after = Snapshot(doc);
    // The edit has to add exactly one record, because the single undo below must take back all of
    // it. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(doc.GetUndoMng()->m_UndoList.GetCount(), records + 1);
    // Without this an edit that changed nothing would pass both comparisons below.
    ASSERT_NE(before, after);
    doc.UndoRedo(FALSE);
    EXPECT_EQ(Snapshot(doc), before);
    // The redo comes last, so the document stays in its edited state and the caller's next edit
    // builds on it.
    doc.UndoRedo(TRUE);
    EXPECT_EQ(Snapshot(doc), after);
}

}  // namespace

TEST(EditUndo, StackingOrder) {
    SheetScope seams;
    OvdEdit() = [](CPropertyDataOvd& d) {
        d.SetLineWidth(55);
        return IDOK;
    };
    // A new fixture for each direction lets both runs start from the order 1 to 5.
    for (BOOL front : {TRUE, FALSE}) {
        FormFixture f;
        ExpectUndoRedo(
            f.doc,
            [&] {
                f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
                f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[2]);
                f.doc.ChangeOvdOrder(front);
            },
            front ? "front" : "back");
        // ExpectUndoRedo ended with a redo, so one more undo is needed to get back to the starting
        // order. That order is then checked by object number, which the snapshot does not print.
        f.doc.UndoRedo(FALSE);
        EXPECT_EQ(f.OvdOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST(EditUndo, Partitions) {
    SheetScope seams;
    OvdEdit() = [](CPropertyDataOvd& d) {
        d.SetLineWidth(55);
        return IDOK;
    };
    FormFixture f;
    ExpectUndoRedo(
        f.doc, [&] { f.doc.OnCmdMsg(32803, CN_COMMAND, nullptr, nullptr); }, "insert");
    // The runner takes the place of the property sheet: it fills in the data and answers IDOK. The
    // new name reaches the snapshot in the partition's own line and in the last column of its
    // items.
    CMedGroup::SetSheetRunner([](CMedGroupSheetData& d) {
        d.name = "Lines";
        return IDOK;
    });
    ExpectUndoRedo(
        f.doc, [&] { f.doc.EditPartProperty(f.body); }, "properties");
    // A break naming the header on one item, a share partner on another.
    f.e->SetBreak(1);
    // The break and the share flags are set outside the edit, so they belong to the "before"
    // snapshot and the undo has to bring them back.
    f.e->SetCHName("Head");
    f.head->SetPartKind(3);
    CMedItem* partner = f.AddItem(f.body, "D", 4000, 100, 500, 100);
    f.d->SetShareItem(1);
    f.d->SetShareOrg(1);
    partner->SetShareItem(1);
    ExpectUndoRedo(
        f.doc, [&] { f.doc.DeletePartition(f.head); }, "delete");
}

// One item both loses its control-break name and has its sharing repaired
// when the partition goes: redo repeats both changes in their order.
TEST(EditUndo, PartitionDeleteWithBreakAndShareOnOneItem) {
    SheetScope seams;
    FormFixture f;
    f.head->SetPartKind(3);
    // It is placed in f.body and not in f.head, so it is still there after the deletion to receive
    // both changes.
    CMedItem* partner = f.AddItem(f.body, "D", 4000, 100, 500, 100);
    f.d->SetShareItem(1);
    f.d->SetShareOrg(1);
    partner->SetShareItem(1);
    partner->SetBreak(1);
    partner->SetCHName("Head");
    ExpectUndoRedo(
        f.doc, [&] { f.doc.DeletePartition(f.head); }, "delete");
}

TEST(EditUndo, Properties) {
    SheetScope seams;
    OvdEdit() = [](CPropertyDataOvd& d) {
        d.SetLineWidth(55);
        return IDOK;
    };
    FormFixture f;
    // Two items of one name form the share, with s0 as its origin. The sheet is opened for s0
    // alone, but the snapshot lists both items, so whatever the rename does to s1 must be undone
    // and redone too.
    CMedItem* s0 = f.AddItem(f.body, "S", 3000, 100, 500, 100);
    CMedItem* s1 = f.AddItem(f.body, "S", 3000, 300, 500, 100);
    s0->SetShareItem(1);
    s0->SetShareOrg(1);
    s1->SetShareItem(1);
    SheetEdit() = [](CPropertyData& d) {
        d.SetItemName("T");
        d.SetItemColor(3);
        return IDOK;
    };
    ExpectUndoRedo(
        f.doc, [&] { f.doc.EditItemProperty(s0, FALSE); }, "item");
    ExpectUndoRedo(
        f.doc, [&] { f.doc.EditOvdProperty(f.o[0]); }, "overlay");
    f.line->SetFloat(1);
    // EditOvdProperty also takes a partition line, and the same runner sets its width to 55. The
    // change shows in the "L" lines of the snapshot, not in the "O" lines.
    ExpectUndoRedo(
        f.doc, [&] { f.doc.EditOvdProperty(f.line); }, "partition line");
    SheetEdit() = [](CPropertyData& d) {
        d.SetGrpName("IDP");
        return IDOK;
    };
    ExpectUndoRedo(
        f.doc, [&] { f.doc.CreateCompositeItem(nullptr, UNDO_IDITEM); }, "ID inserted");
    SheetEdit() = [](CPropertyData& d) {
        d.SetSpAction(0);
        return IDOK;
    };
    // Fetched only now, since the ID partition comes from the step before, which ExpectUndoRedo
    // left redone.
    CMedGroup* special = f.doc.GetMedMng()->GetIdGrp();
    ExpectUndoRedo(
        f.doc, [&] { f.doc.CreateCompositeItem(special, UNDO_IDITEM); }, "ID deleted");
}
