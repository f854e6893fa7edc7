// Undo and redo replays on a live form: the kind table, the dispatch, the
// exchange, take-out and put-back procedures and what the views are told.
#include <algorithm>

#include "cmnmessage.h"
#include "doctest.h"
#include "itementry.h"
#include "medrecord.h"
#include "ovdline.h"
#include "plat/view.h"
#include "undokindtab.h"

using doctest::TestHost;

namespace {

// Saw answers whether a hint came at all; tests that care about order read the front or back of
// hints themselves.
class RecordingView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hints.push_back(static_cast<int>(hint)); }
    bool Saw(int hint) const { return std::find(hints.begin(), hints.end(), hint) != hints.end(); }
    std::vector<int> hints;
};

// A document with one partition "P" and the items A, B, C in it.
struct Form {
    Form() {
        // The document is a member, not a heap object; with the MFC default it would delete itself
        // once its last view is removed.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        part = new CMedGroup;
        part->SetName("P");
        mng->InsertMedGroupAfter(part, nullptr, 1);
        // AddItem uses part, so the partition has to exist before this loop.
        for (const char* name : {"A", "B", "C"}) items.push_back(AddItem(name));
    }
    // The body of the destructor runs while doc and view are both still alive, which is the last
    // moment the view can be detached.
    ~Form() { doc.RemoveView(&view); }
    // An item belongs to two lists, its partition's and the form's, and both are filled here. The
    // form's list is appended to directly, without AddMedItem, which also lets a test fill the
    // form right up to its limit.
    CMedItem* AddItem(const char* name) {
        auto* item = new CMedItemText;
        item->SetItemName(name);
        item->SetType(0x41);
        part->AddItem(item, 0);
        mng->GetItemList().AddTail(item);
        return item;
    }
    // The names are run together without a separator, so "AB2C" stands for A, B2 and C.
    std::string Names() {
        std::string names;
        for (POSITION pos = mng->GetItemList().GetHeadPosition(); pos;)
            names += std::string(mng->GetItemList().GetNext(pos)->GetItemName());
        return names;
    }
    bool InPartition(CMedItem* item) { return part->GetItemList().Find(item) != nullptr; }

    TestHost host;
    CKladeDoc doc;
    RecordingView view;
    // Initialised from doc, so it has to stay declared after it.
    CManageMedItm* mng = doc.GetMedMng();
    CMedGroup* part = nullptr;
    // Keeps A, B and C at indexes 0 to 2 even while a replay has them out of the form, so tests
    // can still name them.
    std::vector<CMedItem*> items;
};

}  // namespace

TEST(UndoKinds, TableNamesEveryRecordedKind) {
    // Kinds without a table entry; 0 and 82 lie just outside the range and test its ends. The run
    // from 62 to 69 is ruled out by the loop's own condition.
    const std::vector<int> unrecorded = {0, 37, 38, 39, 49, 56, 57, 58, 59, 61, 65, 69, 82};
    int count = 0;
    const CUndoKindInfo* table = GetUndoKindTable(&count);
    // Of the kinds 1 to 81, eleven in the list above have no entry, and the run 62 to 69 adds six
    // more, as 65 and 69 are listed already: 81 - 17 = 64.
    EXPECT_EQ(count, 81 - 17);
    for (int kind = 0; kind <= 82; ++kind) {
        const CUndoKindInfo* info = GetUndoKindInfo(kind);
        bool recorded = std::find(unrecorded.begin(), unrecorded.end(), kind) == unrecorded.end() &&
                        !(kind > 61 && kind < 70);
        ASSERT_EQ(info != nullptr, recorded) << kind;
        if (info) {
            EXPECT_STRNE(MyLoadString(info->nameId), "") << kind;
        }
    }
    // Strictly rising kinds also mean that no kind is entered twice.
    for (int i = 1; i < count; ++i) EXPECT_LT(table[i - 1].kind, table[i].kind);
    // Renames share one name, and so do the deletions.
    EXPECT_EQ(GetUndoKindInfo(UNDO_RENAMEITEM)->nameId, GetUndoKindInfo(UNDO_RENAMEPART)->nameId);
    EXPECT_EQ(GetUndoKindInfo(UNDO_DELETE)->nameId, 5u);
    EXPECT_EQ(GetUndoKindInfo(UNDO_RECTREEDELETE)->nameId, 5u);
    EXPECT_EQ(GetUndoKindInfo(UNDO_GRPTREEDELETE)->nameId, 5u);

    TestHost host;
    CKladeDoc doc;
    CUndoRecord* r = doc.NewUndoRecord(UNDO_LAYOUTEDIT);
    CString text = "[";
    // GetUndoText appends to the text it is given, which is why the "[" stays in front.
    doc.GetUndoText(text, r);
    EXPECT_EQ(text, CString("[") + MyLoadString(582));
    r->SetKind(57, 0);
    doc.GetUndoText(text, r);  // no name: nothing appended
    EXPECT_EQ(text, CString("[") + MyLoadString(582));
    // The record was never pushed, so no list owns it and the test frees it.
    delete r;
}

TEST(UndoRedo, EmptyListsChangeNothing) {
    // With no record on either list a replay must return without a hint and without marking the
    // document changed.
    Form f;
    f.doc.UndoRedo(FALSE);
    f.doc.UndoRedo(TRUE);
    EXPECT_TRUE(f.view.hints.empty());
    EXPECT_FALSE(f.doc.GetUndoMng()->IsChanged());
}

TEST(UndoRedo, InsertionTakenOutAndAppendedAgain) {
    Form f;
    auto* line = new COvdItemLine;
    f.doc.GetManageOvdItm()->AddOvdItem(line);
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_NEW);
    // One record carries a form item in list 0 and an overlay object in list 18; a single replay
    // has to handle both.
    r->AddToList0Part(f.items[0], f.part);
    r->AddToList18(line);
    f.doc.PushUndoRecord(r);
    // Hidden on purpose, so that the check below can see the undo turn the overlay on again.
    f.doc.SetOverlayShow(FALSE);

    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(f.Names(), "BC");
    EXPECT_FALSE(f.InPartition(f.items[0]));
    EXPECT_TRUE(f.doc.GetManageOvdItm()->OvdItemList.IsEmpty());
    EXPECT_TRUE(f.doc.IsOverlayShow());  // shown first to take the object out
    for (int hint : {HINT_ALL, HINT_RECT, HINT_OVDITEM, HINT_TREE, HINT_CURSOR, HINT_SELECTFRAME})
        EXPECT_TRUE(f.view.Saw(hint)) << hint;
    EXPECT_EQ(f.view.hints.back(), HINT_SELECTFRAME);
    // The replayed record is moved to the other list, not dropped, which is what makes the redo
    // possible.
    EXPECT_EQ(f.doc.GetUndoMng()->m_RedoList.GetCount(), 1);

    // An insertion's record holds no anchor, so the redo cannot know that A once stood first.
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(f.Names(), "BCA");  // appended at the end
    EXPECT_TRUE(f.InPartition(f.items[0]));
    EXPECT_EQ(f.doc.GetManageOvdItm()->OvdItemList.GetCount(), 1);
    EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), 1);
}

TEST(UndoRedo, DeletionPutBackBehindItsAnchors) {
    Form f;
    // Delete A (the first: no anchor) and C (behind B).
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_DELETE);
    for (CMedItem* item : {f.items[0], f.items[2]}) {
        // The anchors in list 4 run parallel to the items in list 0: null for A, B for C. They are
        // read before either item is deleted, while the neighbours are still in place.
        r->AddToList4(f.mng->GetPrevMedItem(item));
        r->AddToList0Part(item, f.part);
    }
    f.mng->DelMedItem(f.items[0]);
    f.mng->DelMedItem(f.items[2]);
    f.doc.PushUndoRecord(r);
    ASSERT_EQ(f.Names(), "B");

    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(f.Names(), "ABC");
    EXPECT_TRUE(f.InPartition(f.items[2]));
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(f.Names(), "B");
    EXPECT_FALSE(f.InPartition(f.items[0]));
    // The same anchors must serve again after a redo.
    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(f.Names(), "ABC");
}

TEST(UndoRedo, ChangeExchangesAndMovesBetweenPartitions) {
    Form f;
    auto* other = new CMedGroup;
    other->SetName("Q");
    f.mng->InsertMedGroupAfter(other, nullptr, 1);
    CMedItem* b = f.items[1];
    // Taken before the rename, so the copy still says "B".
    CMedItem* copy = f.mng->CreateCopyItem(b, 0);
    b->SetItemName("B2");  // renamed and moved to Q
    f.part->DelItem(b);
    other->AddItem(b, 0);
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_MOVE);
    // The partitions are crossed: the live item is paired with P, where it stood before, and the
    // copy with Q, where the item stands now. The undo follows the first and the redo the second.
    r->AddToList0Part(b, f.part);
    r->AddToList2Part(copy, other);
    f.doc.PushUndoRecord(r);

    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(f.Names(), "ABC");
    // The contents were exchanged, not the objects: the pointer b is still the item in the form,
    // now with its old name and partition.
    EXPECT_TRUE(f.InPartition(b));
    EXPECT_EQ(other->GetItemList().Find(b), nullptr);
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(f.Names(), "AB2C");
    EXPECT_NE(other->GetItemList().Find(b), nullptr);
}

// Share placements of A as the form view records them: the first makes A
// the share origin and follows it, the second follows the first. Undone and
// redone, each goes back to where it stood.
TEST(UndoRedo, SharePlacementsComeBackInTheirOrder) {
    Form f;
    CMedItem* a = f.items[0];
    auto share = [&](CMedItem* after) {
        CUndoRecord* r = f.doc.NewUndoRecord(UNDO_SHAREITEM);
        // Copied before the share flags are set, so that an undo can clear them on A again.
        r->AddToList2(f.mng->CreateCopyItem(a, 0));
        a->SetShareItem(1);
        a->SetShareOrg(1);
        // Copied after the flags are set, so the placed item is shared as well; only its origin
        // flag is taken off, leaving A as the single origin.
        CMedItem* placed = f.mng->CreateCopyItem(a, 0);
        placed->SetShareOrg(0);
        f.part->AddItem(placed, 0);
        f.mng->InsertMedItemListAfter(placed, after, 0);
        r->AddToList1Part(placed, f.part);
        r->AddToList0(a);
        f.doc.PushUndoRecord(r);
        return placed;
    };
    // Compares pointers, since the placed items are copies of A and their names would not tell
    // them apart.
    auto order = [&] {
        std::vector<CMedItem*> items;
        for (POSITION pos = f.mng->GetItemList().GetHeadPosition(); pos;)
            items.push_back(f.mng->GetItemList().GetNext(pos));
        return items;
    };
    CMedItem* first = share(a);
    CMedItem* second = share(first);
    const std::vector<CMedItem*> made = order();
    ASSERT_EQ(made, (std::vector<CMedItem*>{a, first, second, f.items[1], f.items[2]}));

    // One step back and forth moves only the second placement, so its neighbour, the first, is in
    // the form throughout.
    f.doc.UndoRedo(FALSE);
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(order(), made);
    f.doc.UndoRedo(FALSE);
    f.doc.UndoRedo(FALSE);
    EXPECT_EQ(order(), (std::vector<CMedItem*>{a, f.items[1], f.items[2]}));
    EXPECT_FALSE(a->GetShareItem());
    // The second placement stands behind the first, so the first has to be back before the second
    // can find its place.
    f.doc.UndoRedo(TRUE);
    f.doc.UndoRedo(TRUE);
    EXPECT_EQ(order(), made);
    EXPECT_TRUE(a->GetShareItem() && a->GetShareOrg());
    EXPECT_TRUE(f.InPartition(first) && f.InPartition(second));
}

TEST(UndoRedo, OtherEditModeIsAnnouncedFirst) {
    Form f;
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_LAYOUTEDIT);
    // One more than the form's own mode, so the two differ whatever the current mode is.
    r->SetKind(UNDO_LAYOUTEDIT, f.mng->GetEditMode() + 1);
    f.doc.PushUndoRecord(r);
    f.doc.UndoRedo(FALSE);
    ASSERT_FALSE(f.view.hints.empty());
    // The mode hint has to be the very first, before the views are told of any change.
    EXPECT_EQ(f.view.hints.front(), HINT_UNDOMODE);
}

// A form at its item limit refuses the item a replay puts back: message
// 1500, the item stays the record's and is freed with it, once.
TEST(UndoRedo, RefusedItemStaysWithTheRecord) {
    Form f;
    CMedItem* a = f.items[0];
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_DELETE);
    r->AddToList4(nullptr);
    r->AddToList0Part(a, f.part);
    f.mng->DelMedItem(a);
    f.doc.PushUndoRecord(r);
    // A is out of the form already; these items take up the room it left, so putting it back goes
    // over the limit.
    for (int i = 0; i < MEDITEM_MAX; ++i) f.AddItem("x");
    plat::msgseam::Clear();

    f.doc.UndoRedo(FALSE);
    // Exactly one message: the refusal is reported once and nothing else is.
    ASSERT_EQ(plat::msgseam::Recorded().size(), 1u);
    EXPECT_EQ(plat::msgseam::Recorded()[0].number, 1500u);
    EXPECT_EQ(f.mng->GetItemList().Find(a), nullptr);
    EXPECT_FALSE(f.InPartition(a));
    f.doc.UndoRedo(TRUE);  // taken out again: nothing to take
    f.doc.UndoRedo(FALSE);
    f.doc.GetUndoMng()->Trim(0);  // frees the record and, once, the item
}

TEST(UndoRedo, LockAndUnlock) {
    struct Case {
        int kind;
        BOOL redo;
        bool locked;
    } cases[] = {{UNDO_LOCK, FALSE, false},
                 {UNDO_LOCK, TRUE, true},
                 {UNDO_UNLOCK, FALSE, true},
                 {UNDO_UNLOCK, TRUE, false}};
    for (const Case& c : cases) {
        // The last digit tells the direction: 1 for a redo, 0 for an undo.
        SCOPED_TRACE(c.kind * 10 + c.redo);
        Form f;
        CMedItem* a = f.items[0];
        if (c.kind == UNDO_UNLOCK) a->Lock(MEDLOCK_USER);
        CUndoRecord* r = f.doc.NewUndoRecord(c.kind);
        r->AddToList0Part(a, f.part);
        // A record placed straight on the redo list can be redone without an undo before it.
        if (c.redo)
            f.doc.GetUndoMng()->AddRedo(r);
        else
            f.doc.PushUndoRecord(r);
        f.doc.UndoRedo(c.redo);
        EXPECT_EQ(a->GetLockMode() != 0, c.locked);
    }
}

TEST(UndoRedo, CatalogueListsChangePlaces) {
    Form f;
    CManageEntryItm::CategoryList& catalogue = f.doc.GetEntryMng()->GetCategoryList();
    // Emptied first, so that the counts below depend only on what the replays move.
    CUndoRecord::FreeCategoryList(&catalogue);
    auto* before = new CCategory;
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_ENTRYITEM);
    r->m_list17.AddTail(before);
    f.doc.PushUndoRecord(r);
    f.doc.UndoRedo(FALSE);
    ASSERT_EQ(catalogue.GetCount(), 1);
    // The very object from the record now sits in the catalogue, and the record holds the former,
    // empty list. Each category is thus in one list at a time, which decides who frees it.
    EXPECT_EQ(catalogue.GetHead(), before);
    EXPECT_TRUE(r->m_list17.IsEmpty());
    f.doc.UndoRedo(TRUE);
    EXPECT_TRUE(catalogue.IsEmpty());
    EXPECT_EQ(r->m_list17.GetHead(), before);
}

// A property change of the body record group rewrites the body-record data
// from its repeats; a limit of 0 lays the cells in one row.
TEST(UndoRedo, BodyRecordFollowsItsRepeats) {
    // With direction 0 the cells run down, so the limit is the number of rows: 6 cells by 3 make
    // two columns of 3 rows. With direction 1 they run across: 7 cells by 3 fill rows of 3, 3 and
    // 1, again 3 rows.
    struct Case {
        BYTE dir;
        WORD count, limit;
        unsigned short rows;
    } cases[] = {{0, 6, 3, 3}, {1, 7, 3, 3}, {0, 6, 0, 1}, {1, 6, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir * 100 + c.limit);
        Form f;
        auto* body = new CMedItemRec(RECTYPE_GROUP);
        body->SetBody(1);
        body->SetItemName("BODY");
        f.mng->GetItemList().AddTail(body);
        // Taken before the repeats are set, so the undo gives back a body without any.
        CMedItem* copy = f.mng->CreateCopyItem(body, 0);
        body->SetRepflag(1);
        body->SetRepdir(c.dir);
        body->SetRepcnt(c.count);
        body->SetReplim(c.limit);
        body->SetReph(240);
        CUndoRecord* r = f.doc.NewUndoRecord(UNDO_PROPERTY);
        r->AddToList0Part(body, nullptr);
        r->AddToList2Part(copy, nullptr);
        // The start of the body is kept in the record itself, as the item copies do not supply it.
        r->m_nBodyStartBefore = 100;
        r->m_nBodyStartAfter = 200;
        f.doc.PushUndoRecord(r);
        f.doc.UndoRedo(FALSE);  // the copy's repeats (none) and the start before
        ASSERT_NE(f.mng->GetDenData(), nullptr);
        EXPECT_EQ(f.mng->GetDenData()->m_strpos, 100);
        EXPECT_EQ(f.mng->GetDenData()->m_len, body->GetReph());  // limit 0: one row
        f.doc.UndoRedo(TRUE);
        EXPECT_EQ(f.mng->GetDenData()->m_strpos, 200);
        // Rows times the height of 240: 720 for the cases with a limit of 3, and 240 for those
        // without a limit.
        EXPECT_EQ(f.mng->GetDenData()->m_len, 240 * c.rows);
        EXPECT_TRUE(f.view.Saw(HINT_ALL));
    }
}

// A form at its partition limit refuses a deleted partition put back:
// message 601, the partition and its items stay the record's.
TEST(UndoRedo, RefusedPartitionStaysWithTheRecord) {
    Form f;
    auto* part = new CMedGroup;
    part->SetName("GONE");
    auto* item = new CMedItemText;
    item->SetType(0x41);
    part->AddItem(item, 0);
    // The record is filled as if the deletion had already happened; the partition was never in the
    // form. It needs one partition anchor and, for its one item, one item anchor, both null.
    CUndoRecord* r = f.doc.NewUndoRecord(UNDO_DELETEPART);
    r->m_list13.AddTail(part);
    r->AddToList15(nullptr);
    r->AddToList4(nullptr);
    f.doc.PushUndoRecord(r);
    while (f.mng->GetGroupCount() < MEDGROUP_MAX) f.mng->InsertMedGroupAfter(new CMedGroup, nullptr, 1);
    plat::msgseam::Clear();
    f.doc.UndoRedo(FALSE);
    ASSERT_EQ(plat::msgseam::Recorded().size(), 1u);
    EXPECT_EQ(plat::msgseam::Recorded()[0].number, 601u);
    // A refusal must leave nothing behind, neither the partition nor its item.
    EXPECT_EQ(f.mng->GetGroupList().Find(part), nullptr);
    EXPECT_EQ(f.mng->GetItemList().Find(item), nullptr);
    // The partition is not in the form, so this redo has nothing to take out and must not disturb
    // the record's hold on it.
    f.doc.UndoRedo(TRUE);
    f.doc.GetUndoMng()->Trim(0);  // frees the partition and its item once
}
