// Undo and redo of recorded edits on a saved form: undo gives back the
// saved bytes from before the edit, redo those from after it, and both send
// their hints.
#include <functional>

#include "docfiles.h"
#include "plat/view.h"
#include "posmng.h"
#include "undokinds.h"

using docfiles::Files;
using docfiles::Read;
namespace fs = std::filesystem;

namespace {

// Keeps the hints in the order they arrive, because the test both searches them for an edit's own
// hint and looks at the last one.
class HintView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(static_cast<int>(hint)); }
    std::vector<int> hints;
};

// The form as its files say: definition and side file written to a spare
// path.
// Where two snapshots first differ, for a short failure report.
std::string Differ(const std::string& a, const std::string& b) {
    // Equal snapshots give the empty string, so one call serves to ask for sameness and for a
    // difference.
    if (a == b) return "";
    // Where one snapshot is a prefix of the other, i stops at the shorter length: "abc" against
    // "abcd" gives sizes 3/4 and a first difference at 3.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", first difference at " +
           std::to_string(i);
}

// Each call writes over the same two files, so their bytes are read into the result before a later
// snapshot replaces them.
std::string Snapshot(CKladeDoc& doc, const fs::path& folder) {
    const std::string path = (folder / "SNAP.pmd").string();
    CString noName;
    CGrid grid;
    // ASSERT_EQ would not compile in a function that returns a string, so a failed save is
    // reported here and the function still returns.
    EXPECT_EQ(doc.GetMedMng()->SaveFile(path.c_str(), grid, 0, noName, 1), 1);
    return Read(path) + "|" + Read(folder / "SNAP.psf");
}

// The edits below work on the heads of the two lists, so a new form has to hold at least one item
// and one partition.
CMedItem* First(CKladeDoc& doc) { return doc.GetMedMng()->GetItemList().GetHead(); }
CMedGroup* FirstPart(CKladeDoc& doc) { return doc.GetMedMng()->GetGroupList().GetHead(); }

// An edit made as its command makes it, recorded as its kind is filled.
struct Edit {
    const char* name;
    int hint;  // a hint the replay must send
    // Must leave one record for its change, since the test takes the whole edit back with a single
    // undo.
    std::function<void(CKladeDoc&)> make;
};

// Attribute edits: a copy before the change, the live item changed.
std::function<void(CKladeDoc&)> Change(int kind, std::function<void(CMedItem*)> change) {
    // Both arguments are captured by value: the lambda is kept in kEdits and runs long after
    // Change has returned.
    return [kind, change](CKladeDoc& doc) {
        CManageMedItm* mng = doc.GetMedMng();
        CMedItem* item = First(doc);
        CUndoRecord* r = doc.NewUndoRecord(kind);
        r->AddToList0Part(item, FirstPart(doc));
        // The copy is taken before change runs; taken later it would hold the new values and an
        // undo would have nothing old to give back.
        r->AddToList2Part(mng->CreateCopyItem(item, 0), FirstPart(doc));
        change(item);
        doc.PushUndoRecord(r);
    };
}

const Edit kEdits[] = {
    {"new item", HINT_TREE,
     [](CKladeDoc& doc) {
         CManageMedItm* mng = doc.GetMedMng();
         CMedItem* item = mng->CreateItem(MEDKIND_NUM, 0, 0);
         item->SetItemName("AMOUNT");
         CPoint at(2880, 120);
         CSize frame(720, 120);
         item->SetItmPos(at);
         item->SetItmFrame(frame);
         item->SetLength(6);
         // At the end, where a redo appends it again.
         mng->AddMedItem(item, FirstPart(doc), mng->GetItemList().GetTail());
         CUndoRecord* r = doc.NewUndoRecord(UNDO_NEW);
         r->AddToList0Part(item, FirstPart(doc));
         doc.PushUndoRecord(r);
     }},
    {"delete", HINT_TREE,
     [](CKladeDoc& doc) {
         CManageMedItm* mng = doc.GetMedMng();
         CMedItem* item = First(doc);
         CUndoRecord* r = doc.NewUndoRecord(UNDO_DELETE);
         // The item in front is looked up while this one still stands in the list, because the
         // undo needs it as the place to put the item back.
         r->AddToList4(mng->GetPrevMedItem(item));
         r->AddToList0Part(item, FirstPart(doc));
         mng->DelMedItemSelect(item);
         mng->DelMedItem(item);
         doc.PushUndoRecord(r);
     }},
    {"move", HINT_MEDITEM,
     Change(UNDO_MOVE,
            [](CMedItem* item) {
                CPoint to(1440, 240);
                item->SetItmPos(to);
            })},
    {"rename", HINT_TREE, Change(UNDO_RENAMEITEM, [](CMedItem* item) { item->SetItemName("RENAMED"); })},
    {"properties", HINT_TREE, Change(UNDO_PROPERTY, [](CMedItem* item) { item->SetLength(20); })},
    {"partition height", HINT_ALL,
     [](CKladeDoc& doc) {
         CMedGroup* part = FirstPart(doc);
         CUndoRecord* r = doc.NewUndoRecord(UNDO_PARTHEIGHT);
         r->m_list13.AddTail(part);
         r->m_list14.AddTail(doc.GetMedMng()->CreateCopyGroup(part));
         part->SetHeight(part->GetHeight() + 720);
         doc.PushUndoRecord(r);
     }},
    {"rename partition", HINT_ALL,
     [](CKladeDoc& doc) {
         CMedGroup* part = FirstPart(doc);
         CUndoRecord* r = doc.NewUndoRecord(UNDO_RENAMEPART);
         r->m_list13.AddTail(part);
         r->m_list14.AddTail(doc.GetMedMng()->CreateCopyGroup(part));
         // The old name is read from the partition itself, so this call has to come before
         // SetName.
         doc.GetMedMng()->GetPosMng()->ChgGroupName(part->GetName(), "BODY");
         part->SetName("BODY");
         doc.PushUndoRecord(r);
     }},
    {"definition settings", HINT_ALL,
     [](CKladeDoc& doc) {
         CManageMedItm* mng = doc.GetMedMng();
         CUndoRecord* r = doc.NewUndoRecord(UNDO_MEDPROPERTY);
         // The setting takes its copies before the height and the printer name change, and is then
         // handed to the record, not deleted here.
         auto* setting = new CUndoSetting;
         setting->SetConst(mng->GetMedConst());
         setting->CopyScript(mng->GetMngScript());
         setting->CopyMngSub(mng->GetMngSub());
         r->SetSetting(setting);
         tagmedConst* c = mng->GetMedConst();
         c->SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(c->Word(MEDCONST_MEDHEIGHT) + 720));
         mng->GetMngScript()->SetScriptPrtname("PRINTER2");
         doc.PushUndoRecord(r);
     }},
    {"insert partition", HINT_ALL,
     [](CKladeDoc& doc) {
         CMedGroup* part = doc.GetMedMng()->CreateGroup();
         part->SetName("FOOT");
         part->SetHeight(720);
         // No record is pushed here: the undo relies on the one AddPartition leaves. A failed
         // assertion ends only this lambda, not the test.
         ASSERT_EQ(doc.AddPartition(part, FALSE), 1);
     }},
    {"delete partition", HINT_ALL, [](CKladeDoc& doc) { ASSERT_EQ(doc.DeletePartition(FirstPart(doc)), 1); }},
    {"lock", HINT_MEDITEM,
     [](CKladeDoc& doc) {
         // No copy is recorded: the kind alone tells the replay to lock or unlock the item.
         CUndoRecord* r = doc.NewUndoRecord(UNDO_LOCK);
         r->AddToList0Part(First(doc), FirstPart(doc));
         First(doc)->Lock(MEDLOCK_USER);
         doc.PushUndoRecord(r);
     }},
};

}  // namespace

TEST(UndoBytes, UndoGivesBeforeRedoGivesAfter) {
    for (const Edit& e : kEdits) {
        SCOPED_TRACE(e.name);
        Files f;
        auto doc = f.NewForm();
        ASSERT_TRUE(doc);
        HintView view;
        doc->AddView(&view);
        const std::string before = Snapshot(*doc, f.host.folder);
        e.make(*doc);
        const std::string after = Snapshot(*doc, f.host.folder);
        // An edit that left the saved bytes alone would let the comparisons below pass without
        // proving anything.
        ASSERT_NE(Differ(before, after), "");
        doc->UndoRedo(FALSE);
        EXPECT_EQ(Differ(Snapshot(*doc, f.host.folder), before), "");
        EXPECT_NE(std::find(view.hints.begin(), view.hints.end(), e.hint), view.hints.end());
        EXPECT_EQ(view.hints.back(), HINT_SELECTFRAME);
        // Cleared so that a hint left over from the undo cannot satisfy the check on the redo.
        view.hints.clear();
        doc->UndoRedo(TRUE);
        EXPECT_EQ(Differ(Snapshot(*doc, f.host.folder), after), "");
        EXPECT_NE(std::find(view.hints.begin(), view.hints.end(), e.hint), view.hints.end());
        // A second undo shows that the redo left the record fit to be replayed again.
        doc->UndoRedo(FALSE);
        EXPECT_EQ(Differ(Snapshot(*doc, f.host.folder), before), "");
        // The view goes out of scope before the document does, so it is detached first.
        doc->RemoveView(&view);
    }
}
