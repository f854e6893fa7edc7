// Form item manager, operations on the selection: aligning an item against a
// reference rectangle with its refusals, grouping and dissolving the
// selection, and the user lock with its closure over groups and shared names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itemgroup.h"
#include "medfixture.h"
#include "ovdgroup.h"

using medtest::MedFixture;

namespace {

// Appends the objects in the order given. Callers spell out both template arguments because a
// braced list such as {g1, f.radio1} mixes pointer types, from which T cannot be deduced; with T
// named, each pointer converts to the list's element type.
template <class List, class T>
void Fill(List& list, std::initializer_list<T> objects) {
    for (T object : objects) list.AddTail(object);
}

// Head lies at 0..600 and Body at 600..1800 of the page; the bounding
// rectangle of most cases is the whole page width.
const CRect kPage(0, 0, 5000, 1800);

// One alignment request and its outcome. The two rectangles are in page coordinates, while the
// expected position counts from the top of the item's partition, so Mark at 100 in Body lies at
// 700 on the page.
struct AlignCase {
    const char* what;
    const char* item;  // "Title" (Head, 200,100 2000x120) or "Mark" (Body, 3400,100 300x120, 3 across by 400)
    CRect reference;
    // Limits the result: a reference edge beyond it is pulled back to it, and an item that would
    // still stick out is refused.
    CRect bounding;
    // Bits that combine one horizontal and one vertical choice: 0x01 left, 0x02 right, 0x04
    // centre, 0x10 top, 0x20 bottom, 0x40 middle. 0x88 holds none of them and must move nothing.
    int mode;
    // Among the cases below, 1601 goes with a misfit down the page and 1602 with one across it.
    int error;      // 0: aligned
    CPoint expect;  // the item's position afterwards (in its partition)
};

// Expected values follow from the item's size, 2000x120 for Title. Right at 4000 gives 4000 - 2000
// = 2000; with the bound at 4500 a reference of 4800 counts as 4500, giving 2500. Centre of
// 1000..2000 is 1500, less half the width is 500. Bottom at 500 gives 380, and the middle of
// 0..600 gives 300 - 60 = 240. For the refusals, top at 300 would end at 420, past the bound of
// 400, and left at 4000 would end at 6000, past 5000.
const AlignCase kAlignCases[] = {
    {"left", "Title", CRect(500, 0, 3000, 500), kPage, 0x01, 0, CPoint(500, 100)},
    {"left of the bound", "Title", CRect(50, 0, 3000, 500), CRect(100, 0, 5000, 1800), 0x01, 0,
     CPoint(100, 100)},
    {"right", "Title", CRect(0, 0, 4000, 500), kPage, 0x02, 0, CPoint(2000, 100)},
    {"right past the bound", "Title", CRect(0, 0, 4800, 500), CRect(0, 0, 4500, 1800), 0x02, 0,
     CPoint(2500, 100)},
    {"centre", "Title", CRect(1000, 0, 2000, 500), kPage, 0x04, 0, CPoint(500, 100)},
    {"top", "Title", CRect(0, 300, 100, 500), kPage, 0x10, 0, CPoint(200, 300)},
    {"bottom", "Title", CRect(0, 0, 100, 500), kPage, 0x20, 0, CPoint(200, 380)},
    {"middle", "Title", CRect(0, 0, 100, 600), kPage, 0x40, 0, CPoint(200, 240)},
    {"left and top", "Title", CRect(500, 300, 3000, 500), kPage, 0x11, 0, CPoint(500, 300)},
    {"neither", "Title", CRect(500, 300, 3000, 500), kPage, 0x88, 0, CPoint(200, 100)},
    // The repeats reach 1100 across: right alignment keeps them inside.
    {"repeats right", "Mark", CRect(0, 600, 5000, 900), kPage, 0x02, 0, CPoint(3900, 100)},
    // Refusals leave the item where it was.
    {"bottom into the next partition", "Title", CRect(0, 0, 100, 900), kPage, 0x20, 1601, CPoint(200, 100)},
    {"bottom below the last partition", "Mark", CRect(0, 0, 100, 1900), CRect(0, 0, 5000, 2000), 0x20, 1601,
     CPoint(3400, 100)},
    {"below the bound", "Title", CRect(0, 300, 100, 500), CRect(0, 0, 5000, 400), 0x10, 1601,
     CPoint(200, 100)},
    {"right of the bound", "Title", CRect(4000, 0, 4500, 500), kPage, 0x01, 1602, CPoint(200, 100)},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AlignCase; without it a failing case would be printed as raw bytes.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.what; }

// Holds no state: the test body builds its own MedFixture, so a case cannot see an item moved by
// another.
class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, AgainstReference) {
    const AlignCase& c = GetParam();
    MedFixture f;
    CMedItem* item = f.mng.SearchItem(c.item, 0);
    ASSERT_NE(item, nullptr);
    // Looked up before the call, because a successful alignment has to return this same partition.
    CMedGroup* part = f.mng.SearchGroup(item);
    // Starts at a value no case expects, so an error of 0 proves that the call wrote it.
    int error = -1;
    CMedGroup* result = f.mng.SetAutoAlignment(item, nullptr, c.reference, c.bounding, c.mode, 0, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(result, c.error == 0 ? part : nullptr);
    EXPECT_EQ(item->GetItmPos(), c.expect);
    // An aligned item moves to the end of its partition's list.
    // Aligned or not, the item is its partition's once.
    int held = 0;
    // GetNext hands back the current item and advances pos, and each match adds one. A count of 0
    // would mean the move lost the item, and 2 that it was inserted without being taken out first.
    for (POSITION pos = part->GetItemList().GetHeadPosition(); pos;)
        held += part->GetItemList().GetNext(pos) == item;
    EXPECT_EQ(held, 1);
}

// Test names may hold only letters, digits and underscores, so "left of the bound" becomes
// left_of_the_bound. The case texts must stay distinct after this replacement, since duplicate
// names are rejected.
INSTANTIATE_TEST_SUITE_P(Modes, Alignment, testing::ValuesIn(kAlignCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A plain TEST can share the name Alignment because the parameterized suite is registered with its
// prefix, as Modes/Alignment. The record group passed here belongs to no partition, which gives
// the same 1602 as a horizontal misfit.
TEST(Alignment, ItemOutsideAnyPartition) {
    MedFixture f;
    int error = -1;
    EXPECT_EQ(f.mng.SetAutoAlignment(f.detail, nullptr, kPage, kPage, 0x01, 0, error), nullptr);
    EXPECT_EQ(error, 1602);
}

// --- grouping ---------------------------------------------------------------------------------------

struct Selection {
    // Item names, looked up in the form when the selection is made, so the case tables need no
    // fixture.
    std::vector<const char*> items;
    bool frame = false;
    bool rule = false;
};

// Replaces the whole selection. Items and graphics are selected in separate lists, so both are
// cleared first; otherwise objects of an earlier selection would join the next grouping.
void Select(MedFixture& f, const Selection& s) {
    f.mng.ClearSelect();
    f.mng.ClearGraphSelect();
    for (const char* name : s.items) f.mng.AddMedItemSelect(f.mng.SearchItem(name, 0));
    if (s.frame) f.mng.AddGraphItemSelect(f.frame);
    if (s.rule) f.mng.AddGraphItemSelect(f.rule);
}

// A selection and the number of objects that end up in groups; 0 and 0 stands for a refused
// grouping.
struct GroupCase {
    const char* what;
    Selection selection;
    int groupedItems;  // roots put into new groups
    int groupedGraphs;
};

// Objects are counted per partition, items and graphics together, and a partition needs at least
// two to form a group. Title and Caption lie in Head, Mark and the frame in Body, so selecting all
// four makes two groups holding 3 items and 1 graphic. Title with Mark leaves one object in each
// partition and groups nothing.
const GroupCase kGroupCases[] = {
    {"two items of one partition", {{"Title", "Caption"}}, 2, 0},
    {"a single item", {{"Title"}}, 0, 0},
    {"one item in each partition", {{"Title", "Mark"}}, 0, 0},
    {"items and graphics of one partition", {{"Mark", "Code"}, true, true}, 2, 2},
    {"each partition its own group", {{"Title", "Caption", "Mark"}, true}, 3, 1},
    {"two graphics", {{}, true, true}, 0, 2},
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.what; }

class Grouping : public testing::TestWithParam<GroupCase> {};

TEST_P(Grouping, SelectionByPartition) {
    const GroupCase& c = GetParam();
    MedFixture f;
    Select(f, c.selection);
    CMedItemList items;
    CGraphItemList graphs;
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    groups->RecStart();
    // Fills both lists with the objects that were put into groups, not with the groups themselves.
    f.mng.CreateGroupSelect(&items, &graphs);
    groups->RecStop();
    EXPECT_EQ(items.GetCount(), c.groupedItems);
    EXPECT_EQ(graphs.GetCount(), c.groupedGraphs);
    // Every grouped object now has a group root; a refused grouping leaves
    // the selection's objects as they were.
    for (POSITION pos = items.GetHeadPosition(); pos;)
        EXPECT_NE(groups->GetRootGroup(items.GetNext(pos)), nullptr);
    // The cast picks the overlay side of GetRootGroup, which is also called with form items above.
    for (POSITION pos = graphs.GetHeadPosition(); pos;)
        EXPECT_NE(groups->GetRootGroup(static_cast<COvdItem*>(graphs.GetNext(pos))), nullptr);
    for (const char* name : c.selection.items) {
        CMedItem* item = f.mng.SearchItem(name, 0);
        // Membership must agree with the returned list in both directions: a listed item is a
        // group element, an unlisted one is not.
        EXPECT_EQ(groups->IsGroupElement(item), items.Find(item) != nullptr ? 1 : 0) << name;
    }
    // The selection stands on the new roots.
    const int roots = static_cast<int>(f.mng.GetSelectRootList().GetCount());
    // Title and Caption count as two selected roots before the grouping and as one after it. Cases
    // without grouped items are skipped, since nothing shrinks there.
    if (c.groupedItems > 0) {
        EXPECT_LT(roots, static_cast<int>(c.selection.items.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Selections, Grouping, testing::ValuesIn(kGroupCases), [](const auto& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Two refusals on one form. The first grouping takes objects of Body and the second tries objects
// of Head, so they do not disturb each other.
TEST(Grouping, RefusesWhatIsAlreadyOneGroupOrLocked) {
    MedFixture f;
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    CMedItemList items;
    Fill<CMedItemList, CMedItem*>(items, {f.mark, f.code});
    CGraphItemList graphs;
    Fill<CGraphItemList, COvdItemGraph*>(graphs, {f.frame});
    groups->RecStart();
    CMedItemGrp* group = f.mng.CreateGroupItem(&items, &graphs, nullptr, nullptr);
    ASSERT_NE(group, nullptr);
    // The group and its linked overlay group are one group already.
    CMedItemList one;
    Fill<CMedItemList, CMedItem*>(one, {f.mark});
    CGraphItemList oneGraph;
    Fill<CGraphItemList, COvdItemGraph*>(oneGraph, {f.frame});
    EXPECT_EQ(f.mng.CreateGroupItem(&one, &oneGraph, nullptr, nullptr), nullptr);
    groups->RecStop();

    // A locked item stays out of a grouping of the selection.
    f.caption->Lock(MEDLOCK_USER);
    Select(f, {{"Title", "Caption"}});
    CMedItemList grouped;
    groups->RecStart();
    f.mng.CreateGroupSelect(&grouped, nullptr);
    groups->RecStop();
    // With Caption left out, Title is the only object remaining in Head, and a single object makes
    // no group.
    EXPECT_TRUE(grouped.IsEmpty());
    EXPECT_EQ(groups->GetRootGroup(f.title), nullptr);
}

// Builds g1 from Mark, Code and the frame, then g2 from g1 and Choice1, and dissolves starting
// from one selected member. With all at 0 only the outer g2 goes; with 1 both levels go.
TEST(Grouping, DissolveOneLevelOrAll) {
    for (int all : {0, 1}) {
        SCOPED_TRACE(all);
        MedFixture f;
        CMngGroupItem* groups = f.mng.GetMngGroupItem();
        groups->RecStart();
        CMedItemList inner;
        Fill<CMedItemList, CMedItem*>(inner, {f.mark, f.code});
        CGraphItemList innerGraphs;
        Fill<CGraphItemList, COvdItemGraph*>(innerGraphs, {f.frame});
        CMedItemGrp* g1 = f.mng.CreateGroupItem(&inner, &innerGraphs, nullptr, nullptr);
        CMedItemList outer;
        // A group is itself an item, so g1 nests in the outer list like any other member.
        Fill<CMedItemList, CMedItem*>(outer, {g1, f.radio1});
        CMedItemGrp* g2 = f.mng.CreateGroupItem(&outer, nullptr, nullptr, nullptr);
        groups->RecStop();
        ASSERT_NE(g2, nullptr);
        Select(f, {{"Mark"}});
        CMedItemList released;
        CGraphItemList releasedGraphs;
        groups->RecStart();
        f.mng.ReleaseGroupItem(all, &released, &releasedGraphs);
        groups->RecStop();
        // The released list names the single items even when g1 survives, so its count is the same
        // for both values of all.
        EXPECT_EQ(released.GetCount(), 3);  // Mark, Code, Choice1
        EXPECT_EQ(releasedGraphs.GetCount(), 1);
        EXPECT_EQ(groups->GetRootGroup(f.radio1), nullptr);
        EXPECT_EQ(groups->GetRootGroup(f.mark), all ? nullptr : g1);
        EXPECT_EQ(groups->GetRootGroup(static_cast<COvdItem*>(f.frame)) != nullptr, all == 0);
        // The selection follows: one level leaves the inner group selected.
        EXPECT_EQ(f.mng.GetSelectRootList().GetCount(), all ? 3 : 2);
    }
}

// --- locking ----------------------------------------------------------------------------------------

TEST(Locking, ClosureOverSharesAndGroups) {
    MedFixture f;
    // Title and Caption share one name.
    f.caption->SetItemName("Title");
    // Both items carry the share flag as well as the same name before the lock is tested.
    f.title->SetShareItem(1);
    f.caption->SetShareItem(1);
    CMngGroupItem* groups = f.mng.GetMngGroupItem();
    groups->RecStart();
    CMedItemList members;
    Fill<CMedItemList, CMedItem*>(members, {f.mark, f.code});
    CGraphItemList graphs;
    Fill<CGraphItemList, COvdItemGraph*>(graphs, {f.frame});
    CMedItemGrp* group = f.mng.CreateGroupItem(&members, &graphs, nullptr, nullptr);
    groups->RecStop();
    ASSERT_NE(group, nullptr);

    struct Case {
        const char* what;
        std::vector<CMedItem*> select;
        std::vector<CMedItem*> locked;    // every item locked afterwards
        std::vector<CMedItem*> unlocked;  // ones that stay unlocked
        bool frameLocked;
    };
    // Selecting Title reaches Caption through the shared name but leaves the group alone.
    // Selecting Mark reaches Code, the frame and the group object itself, but not the two in Head.
    const Case cases[] = {
        {"shared name", {f.title}, {f.title, f.caption}, {f.mark, f.code, group}, false},
        {"group member", {f.mark}, {f.mark, f.code, group}, {f.title, f.caption}, true},
    };
    // The cases run on one form, so the second relies on UnlockSelect having cleared every lock of
    // the first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.mng.ClearSelect();
        f.mng.ClearGraphSelect();
        for (CMedItem* item : c.select) f.mng.AddMedItemSelect(item);
        CMedItemList items;
        CGraphItemList graphList;
        f.mng.LockSelect(&items, &graphList);
        for (CMedItem* item : c.locked)
            EXPECT_EQ(item->GetLockMode() & MEDLOCK_USER, MEDLOCK_USER) << item->GetItemName();
        for (CMedItem* item : c.unlocked) EXPECT_EQ(item->GetLockMode(), 0) << item->GetItemName();
        EXPECT_EQ(f.frame->GetLockMode() != 0, c.frameLocked);
        EXPECT_EQ(f.mng.GetStateMedSelect(1), f.mng.GetStateMedSelect(0)) << "the whole selection is locked";

        // Locking again finds nothing more to lock; unlocking takes it all back.
        CMedItemList again;
        // GetLockList only collects what a lock would still reach, so an empty list here means the
        // closure was complete.
        f.mng.GetLockList(1, &again, nullptr);
        EXPECT_TRUE(again.IsEmpty());
        f.mng.UnlockSelect(nullptr, nullptr);
        for (CMedItem* item : c.locked) EXPECT_EQ(item->GetLockMode(), 0) << item->GetItemName();
        EXPECT_EQ(f.frame->GetLockMode(), 0);
    }
}

// A group holding items and graphics (check item 3) brings its graphics
// into the lock list even when only its items are selected.
TEST(Locking, GraphicsOfAMixedGroup) {
    for (int check : {2, 3}) {
        SCOPED_TRACE(check);
        MedFixture f;
        CMngGroupItem* groups = f.mng.GetMngGroupItem();
        CMedItemList items;
        items.AddTail(f.mark);
        items.AddTail(f.code);
        CGraphItemList graphs;
        graphs.AddTail(f.frame);
        groups->RecStart();
        CMedItemGrp* group = f.mng.CreateGroupItem(&items, &graphs, nullptr, nullptr);
        groups->RecStop();
        ASSERT_NE(group, nullptr);
        // Set after the grouping, so the same members are examined once under each value.
        group->SetCheckItem(check);
        f.mng.AddMedItemSelect(f.mark);
        // With no graphic selected, the frame can enter the lock list only by way of its group.
        f.mng.GetSelectGraphList().RemoveAll();
        CMedItemList lockItems;
        CGraphItemList lockGraphs;
        f.mng.GetLockList(1, &lockItems, &lockGraphs);
        EXPECT_EQ(lockItems.GetCount(), 2);
        EXPECT_EQ(lockGraphs.Find(f.frame) != nullptr, check == 3);
    }
}

// Locking one graphic is enough to make its partition report a lock, while the other partition
// stays at 0.
TEST(Locking, PartitionAndMixedItemQueries) {
    MedFixture f;
    EXPECT_EQ(f.mng.CheckLockItem(f.body), 0);
    f.frame->Lock(MEDLOCK_USER);
    EXPECT_EQ(f.mng.CheckLockItem(f.body), 1);
    EXPECT_EQ(f.mng.CheckLockItem(f.head), 0);

    CManageMedItm empty;
    EXPECT_EQ(empty.ResetAddByte(1), 0);
    // At 450 with a height of 120 the item ends at 570, inside Head's 600. The cast is unchecked,
    // so the type is asserted before the item is used. ResetAddByte returns 0 on an empty manager
    // and 1 once there is an item to change.
    auto* mixed = static_cast<CMedItemText*>(f.Add(MEDKIND_MIX, 0, f.head, "Mixed", 200, 450, 800, 120));
    ASSERT_EQ(mixed->GetType(), 0x24);
    EXPECT_EQ(f.mng.ResetAddByte(3), 1);
    EXPECT_EQ(mixed->GetAddByte(), 3);
}

}  // namespace
