// The undo manager: bounds of the lists, the changed flag, and which objects
// a record frees on either side.
#include <algorithm>

#include "doctest.h"
#include "undokinds.h"
#include "undomng.h"

using doctest::CountedItem;
using doctest::CountedOvd;
using doctest::CountedPart;
using doctest::Freed;

namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Pushes n records of kind 5, each with one copy "cN" in list 2.
void PushEdits(CUndoMng& mng, int n) {
    for (int i = 0; i < n; ++i) {
        CUndoRecord* r = mng.NewRecord();
        r->SetKind(UNDO_MOVE, 1);
        r->AddToList2(new CountedItem("c" + std::to_string(i)));
        // The manager takes the record over and may free it at once, as with a count of 0, so r is
        // not used after this.
        mng.AddUndo(r, TRUE);
    }
}

// What Undo does with the lists: the newest undo record to the redo list.
void UndoOnce(CUndoMng& mng) { mng.AddRedo(static_cast<CUndoRecord*>(mng.m_UndoList.RemoveTail())); }

}  // namespace

TEST(UndoMng, UndoCountBoundsBothLists) {
    // Cut down to a byte, 256 would be 0 and keep nothing, so the 4 shows that the count is not
    // simply truncated. Four edits cannot tell which limit -1, 256 and 300 lead to, just that it
    // is at least 4.
    struct Case {
        int stored;
        int kept;  // undo records kept after four edits
    } cases[] = {{3, 3}, {300, 4}, {-1, 4}, {0, 0}, {256, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Freed() is one log shared by its callers, so each count has to start from an empty one.
        Freed().clear();
        CUndoMng mng;
        mng.SetUndoCount(c.stored);
        PushEdits(mng, 4);
        EXPECT_EQ(mng.m_UndoList.GetCount(), c.kept);
        EXPECT_EQ(static_cast<int>(Freed().size()), 4 - c.kept);
        EXPECT_TRUE(mng.IsChanged());  // even with nothing kept
        if (c.kept == 3) {
            EXPECT_EQ(Freed(), std::vector<std::string>{"c0"});  // the oldest goes
        }
    }
}

TEST(UndoMng, ThreeUndosOfFourEditsWithCountThree) {
    CUndoMng mng;
    mng.SetUndoCount(3);
    PushEdits(mng, 4);
    // The fourth edit has already freed c0. The undos move c3, c2 and c1, in that order, to the
    // redo list.
    for (int i = 0; i < 3; ++i) UndoOnce(mng);
    EXPECT_EQ(mng.m_UndoList.GetCount(), 0);
    EXPECT_EQ(mng.m_RedoList.GetCount(), 3);
    // A fourth undo would find nothing; a new edit frees all three redo records.
    Freed().clear();
    // PushEdits numbers from 0 in each call, so the new record holds another c0. It now sits in
    // the undo list and must not appear among the freed names.
    PushEdits(mng, 1);
    EXPECT_EQ(Sorted(Freed()), (std::vector<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(mng.m_RedoList.GetCount(), 0);
}

TEST(UndoMng, UndoAtTheRedoLimitFreesTheOldestRedo) {
    CUndoMng mng;
    mng.SetUndoCount(2);
    PushEdits(mng, 2);
    UndoOnce(mng);
    UndoOnce(mng);
    CUndoRecord* extra = mng.NewRecord();
    extra->SetKind(UNDO_MOVE, 1);
    extra->AddToList2(new CountedItem("extra"));
    Freed().clear();
    mng.AddRedo(extra);
    // c1 was undone first and so is the oldest on the redo side, although it is the newer edit of
    // the two.
    EXPECT_EQ(Freed(), std::vector<std::string>{"c1"});
    EXPECT_EQ(mng.m_RedoList.GetCount(), 2);
}

TEST(UndoMng, TrimKeepsTheNewest) {
    CUndoMng mng;
    PushEdits(mng, 8);
    UndoOnce(mng);
    UndoOnce(mng);
    Freed().clear();
    // Six undo records and two redo records stand here. The bound applies to each list by itself,
    // so one undo record goes and the redo list stays whole; a shared bound of 5 would drop three.
    mng.Trim(5);
    EXPECT_EQ(mng.m_UndoList.GetCount(), 5);
    EXPECT_EQ(mng.m_RedoList.GetCount(), 2);
    EXPECT_EQ(Freed(), std::vector<std::string>{"c0"});
    mng.Trim(0);
    EXPECT_TRUE(mng.m_UndoList.IsEmpty());
    EXPECT_TRUE(mng.m_RedoList.IsEmpty());
}

// One record per kind, filled with named objects in the lists the kind
// uses; each object must be freed at most once on either side, and exactly
// the named ones.
struct FreeCase {
    int kind;
    bool fromRedo;
    std::vector<std::string> freed;
};

class UndoFree : public ::testing::TestWithParam<FreeCase> {};

namespace {

CUndoRecord* FilledRecord(int kind) {
    // The same ten lists are filled whatever the kind, so a list freed by mistake shows up by its
    // name.
    CUndoRecord* r = new CUndoRecord;
    r->SetKind(kind, 1);
    r->AddToList0(new CountedItem("l0"));
    r->AddToList1(new CountedItem("l1"));
    r->AddToList2(new CountedItem("l2"));
    r->AddToList3(new CountedItem("l3"));
    r->AddToList12(new CountedItem("l12"));
    r->AddToList18(new CountedOvd("l18"));
    r->AddToList19(new CountedOvd("l19"));
    r->m_list21.AddTail(new CountedOvd("l21"));
    r->m_list22.AddTail(new CountedOvd("l22"));
    r->m_list14.AddTail(new CountedPart("p14"));
    return r;
}

// The objects a case does not free are the test's to free.
void FreeRest(CUndoRecord* kept, const std::vector<std::string>& freed) {
    auto was = [&freed](const std::string& n) {
        return std::find(freed.begin(), freed.end(), n) != freed.end();
    };
    auto drop = [&was](auto& list, const char* name) {
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            auto* object = list.GetNext(pos);
            // Each list holds one object and each name is used once, so the name alone tells
            // whether FreeRecord has already deleted it. Deleting it again would be a double
            // delete.
            if (!was(name)) delete object;
        }
    };
    drop(kept->m_list0, "l0");
    drop(kept->m_list1, "l1");
    drop(kept->m_list2, "l2");
    drop(kept->m_list3, "l3");
    drop(kept->m_list12, "l12");
    drop(kept->m_list18, "l18");
    drop(kept->m_list19, "l19");
    drop(kept->m_list21, "l21");
    drop(kept->m_list22, "l22");
    drop(kept->m_list14, "p14");
}

}  // namespace

TEST_P(UndoFree, FreesWhatTheRecordOwns) {
    const FreeCase& c = GetParam();
    CUndoMng mng;
    CUndoRecord* r = FilledRecord(c.kind);
    // A shadow of the lists to free the rest after the record is gone.
    CUndoRecord shadow;
    // AddTail with a list copies its pointers, not the objects. This has to come before
    // FreeRecord, which deletes r and its lists. These five lists share one type and so fit one
    // loop; the others follow one by one.
    for (auto [from, to] : {std::pair{&r->m_list0, &shadow.m_list0},
                            {&r->m_list1, &shadow.m_list1},
                            {&r->m_list2, &shadow.m_list2},
                            {&r->m_list3, &shadow.m_list3},
                            {&r->m_list12, &shadow.m_list12}})
        to->AddTail(from);
    shadow.m_list18.AddTail(&r->m_list18);
    shadow.m_list19.AddTail(&r->m_list19);
    shadow.m_list21.AddTail(&r->m_list21);
    shadow.m_list22.AddTail(&r->m_list22);
    shadow.m_list14.AddTail(&r->m_list14);
    Freed().clear();
    mng.FreeRecord(r, c.fromRedo);
    // A copy, because FreeRest deletes counted objects too, and those add their names to the same
    // log.
    std::vector<std::string> freed = Freed();
    EXPECT_EQ(Sorted(freed), Sorted(c.freed));
    FreeRest(&shadow, freed);
}

// Ownership depends on the side. With UNDO_NEW the objects belong to the form while the edit
// stands, so the undo side frees nothing; once undone they are the record's, and the redo side
// frees l0, l18 and l21. UNDO_DELETE is the reverse for these three and frees l3 on both sides.
// UNDO_MOVE frees its copies in l2, l19 and l22 on either side.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoFree,
    ::testing::Values(FreeCase{UNDO_NEW, false, {}}, FreeCase{UNDO_NEW, true, {"l0", "l18", "l21"}},
                      FreeCase{UNDO_DELETE, false, {"l0", "l18", "l21", "l3"}},
                      FreeCase{UNDO_DELETE, true, {"l3"}}, FreeCase{UNDO_MOVE, false, {"l2", "l19", "l22"}},
                      FreeCase{UNDO_MOVE, true, {"l2", "l19", "l22"}},
                      FreeCase{UNDO_SHAREITEM, true, {"l1", "l2"}}, FreeCase{UNDO_PARTHEIGHT, false, {"p14"}},
                      FreeCase{UNDO_MEDPROPERTY, true, {"p14", "l2"}},
                      FreeCase{UNDO_OUTPUTITEM, false, {"l2"}}, FreeCase{UNDO_OUTPUTITEM, true, {"l0"}},
                      FreeCase{UNDO_CTRLBREAK, false, {"l12"}}, FreeCase{UNDO_ADDOVDFILE, true, {"l18"}},
                      FreeCase{UNDO_LOCK, true, {}}, FreeCase{UNDO_NEWGROUPITEM, true, {"l1", "l2"}}));

// The add-on rule: lists 8 and 9 walked together from the tail.
TEST(UndoMng, AddOnRule) {
    struct Case {
        const char* name;
        bool in;   // an add-on put in (list 8)
        bool out;  // an add-on taken out (list 9)
        bool fromRedo;
        std::vector<std::string> freed;
    } cases[] = {
        {"both, undo side", true, true, false, {"out"}},
        {"both, redo side", true, true, true, {"out"}},
        {"put in, undo side", true, false, false, {}},
        {"put in, redo side", true, false, true, {"in"}},
        // A deletion's add-ons with list 8 empty: the record's while the
        // edit is in effect, the form's again once undone.
        {"taken out, undo side", false, true, false, {"out"}},
        {"taken out, redo side", false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int kind : {UNDO_PROPERTY, UNDO_DELETE, UNDO_GRPTREEDELETE}) {
            CUndoMng mng;
            CUndoRecord* r = mng.NewRecord();
            r->SetKind(kind, 1);
            CountedItem* in = c.in ? new CountedItem("in") : nullptr;
            CountedItem* out = c.out ? new CountedItem("out") : nullptr;
            if (in) r->AddToList8(in);
            if (out) r->AddToList9(out);
            // A null entry in list 10 goes through FreeRecord as well and must be tolerated.
            r->AddToList10(nullptr);
            Freed().clear();
            mng.FreeRecord(r, c.fromRedo);
            EXPECT_EQ(Freed(), c.freed);
            if (in && Freed() != std::vector<std::string>{"in"}) delete in;
            // Asks the expected names and not the log, to which the delete above may just have
            // added "in".
            if (out && std::find(c.freed.begin(), c.freed.end(), "out") == c.freed.end()) delete out;
        }
    }
}

TEST(UndoMng, FreeingDropsTheGroupAndPlacementSteps) {
    CManageMedItm med;
    CManageOvdItm ovd;
    CUndoMng mng;
    // The undo manager is given pointers to these managers, so med and ovd are declared first and
    // outlive it.
    mng.SetMedGroupMng(med.GetMngGroupItem());
    mng.SetOvdGroupMng(&ovd.GroupMng);
    mng.SetPosMng(med.GetPosMng());
    // Two grouping steps on the form's manager; a record marks one of them.
    for (int i = 0; i < 2; ++i) {
        med.GetMngGroupItem()->RecStart();
        med.GetMngGroupItem()->RecStop();
    }
    // Read back instead of taken to be 2, since it is up to the manager whether a step without
    // changes is kept. If none was, the count has to stay at 0.
    int before = med.GetMngGroupItem()->GetUndoCount();
    CUndoRecord* r = mng.NewRecord();
    r->SetKind(UNDO_GROUP, 1);
    r->SetMedGroupUndo(TRUE);
    mng.FreeRecord(r, FALSE);
    EXPECT_EQ(med.GetMngGroupItem()->GetUndoCount(), before > 0 ? before - 1 : 0);
    // Without managers the steps are skipped.
    CUndoMng bare;
    CUndoRecord* lone = bare.NewRecord();
    lone->SetKind(UNDO_GROUP, 1);
    lone->SetMedGroupUndo(TRUE);
    lone->SetPosView(4);
    bare.FreeRecord(lone, TRUE);
}

TEST(UndoRecord, SnapshotsSwapAndCategoriesCopy) {
    CManageOvdItm ovd;
    ovd.SetWidthSize(100);
    ovd.SetHightSize(200);
    ovd.SetPrtMode(1);
    CUndoOvdAttr attr;
    attr.Take(&ovd);
    ovd.SetWidthSize(300);
    ovd.SetPrtMode(0);
    // Swap exchanges the two states, so one snapshot can serve undo and then redo: the width
    // returns to 100 and the snapshot now holds 300.
    attr.Swap(&ovd);
    EXPECT_EQ(ovd.GetWidthSize(), 100);
    EXPECT_EQ(ovd.GetPrtMode(), 1);
    EXPECT_EQ(attr.m_nWidth, 300);
    EXPECT_EQ(attr.m_byPrtMode, 0);

    tagmedConst block{};
    block.SetByte(5, 7);
    CUndoSetting setting;
    // The block is copied here: the change to 9 below does not reach the snapshot, and the swap
    // brings the 7 back.
    setting.SetConst(&block);
    block.SetByte(5, 9);
    setting.SwapConst(&block);
    EXPECT_EQ(block.Byte(5), 7);
    EXPECT_EQ(setting.m_medConst.Byte(5), 9);

    CManageEntryItm::CategoryList source;
    EXPECT_TRUE(CUndoRecord().CopyCategoryList(nullptr));
    CCategory* category = new CCategory;
    category->SetName("Customer");
    source.AddTail(category);
    // The cast picks the overload for a single element, as a bare nullptr would also fit the one
    // that takes a list. The copy leaves null entries out, so two entries become one.
    source.AddTail(static_cast<CCategory*>(nullptr));
    CUndoRecord r;
    ASSERT_TRUE(r.CopyCategoryList(&source));
    ASSERT_EQ(r.m_list17.GetCount(), 1);
    EXPECT_NE(r.m_list17.GetHead(), category);
    EXPECT_EQ(r.m_list17.GetHead()->GetName(), "Customer");
    CUndoRecord::FreeCategoryList(&r.m_list17);
    CUndoRecord::FreeCategoryList(&source);
}

TEST(UndoRecord, ObjectsGoBesideTheirPartitions) {
    CUndoMng mng;
    CUndoRecord r;
    // Made-up addresses that serve as tags. They must not be followed or deleted, so this record
    // is not passed to FreeRecord.
    auto* item = reinterpret_cast<CMedItem*>(0x10);
    auto* line = reinterpret_cast<COvdItemGraph*>(0x20);
    auto* part = reinterpret_cast<CMedGroup*>(0x30);
    mng.AddMedItemPart(item, part, &r, FALSE);
    // A null partition still takes its place in list 7. Objects and partitions are matched by
    // position, so leaving it out would give the object added to list 3 later the wrong neighbour.
    mng.AddMedItemPart(item, nullptr, &r, TRUE);
    mng.AddGraphItemPart(line, part, &r, FALSE);
    mng.AddGraphItemPart(line, part, &r, TRUE);
    r.AddToList1Part(item, part);
    r.AddToList3Part(item, part);
    EXPECT_EQ(r.m_list0.GetCount(), 1);
    EXPECT_EQ(r.m_list1.GetCount(), 1);
    EXPECT_EQ(r.m_list6.GetCount(), 2);  // beside lists 0 and 1
    EXPECT_EQ(r.m_list2.GetCount(), 1);
    EXPECT_EQ(r.m_list3.GetCount(), 1);
    EXPECT_EQ(r.m_list7.GetCount(), 2);  // beside lists 2 and 3
    EXPECT_EQ(r.m_list7.GetHead(), nullptr);
    EXPECT_EQ(r.m_list21.GetCount(), 1);
    EXPECT_EQ(r.m_list24.GetCount(), 1);
    EXPECT_EQ(r.m_list22.GetCount(), 1);
    EXPECT_EQ(r.m_list25.GetCount(), 1);
}
