// Form item manager: construction, the limits and order of the item and
// partition lists, the selection with groups and locks, the making of items
// and partitions with the stored initial values, automatic names with their
// counters, and the tab order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cmnname.h"
#include "itemgroup.h"
#include "medfixture.h"
#include "medrect.h"
#include "medspecial.h"
#include "ovdgroup.h"
#include "plat/msgseam.h"

using medtest::MedFixture;

namespace {

// GetNext returns the entry at pos and moves pos on, to null after the last one, so the names come
// out in list order. The tests compare whole vectors, which checks order and count at once; an
// empty list gives an empty vector.
std::vector<std::string> Names(CMedItemList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos)->GetItemName().str());
    return out;
}

// The item comes back named but in no list. A test either hands it to an insert call or has to
// delete it itself, as is done with the items called stranger, last and fresh.
CMedItem* Named(CManageMedItm& mng, int kind, const char* name, int recType = 0) {
    CMedItem* item = mng.CreateItem(kind, recType, 0);
    item->SetItemName(name);
    return item;
}

}  // namespace

TEST(ManageMedItm, ConstructionDefaults) {
    CManageMedItm mng;
    const DWORD* colors = mng.GetMedColorHead();
    EXPECT_EQ(colors[0], 0x000000u);
    EXPECT_EQ(colors[2], 0x0000FFu);   // red
    EXPECT_EQ(colors[12], 0x800000u);  // navy
    EXPECT_EQ(colors[15], 0x808080u);
    // The colour table has 32 entries and the upper half starts out white, so a slot without a
    // colour of its own can be told from black in slot 0.
    for (int i = 16; i < 32; ++i) EXPECT_EQ(colors[i], 0xFFFFFFu) << i;
    EXPECT_EQ(mng.GetMngDrawColor(31), 0xFFFFFFu);
    // Index 32 is the first one past the last entry, 31. The getter answers 0 there instead of
    // reading on, so a caller cannot tell a bad index from the real black of slot 0.
    EXPECT_EQ(mng.GetMngDrawColor(32), 0u);  // beyond the table: black
    EXPECT_EQ(mng.GetMngBkDrawColor(255), 0u);
    // A4 less no printer margin.
    EXPECT_EQ(mng.GetMedConst()->Word(MEDCONST_MEDHEIGHT), 8416);
    EXPECT_EQ(mng.GetMedConst()->Word(MEDCONST_MEDWIDTH), 5954);
    // A counter holds the next number to give out, not the last one given. It therefore starts at
    // 1, and the first automatic name ends in 0001.
    for (int family = 0; family < MEDNAME_COUNT; ++family) EXPECT_EQ(mng.GetAutoNameCounter(family), 1);
    EXPECT_EQ(mng.GetDspMessageFlag(), 1);
    EXPECT_EQ(mng.GetDspSaveMessageFlag(), 1);
    EXPECT_EQ(mng.GetDenType(), 1);
    // The value from GetDenType follows the format type at each change: 1 for type 1, 0 for types
    // 2 and 3. Going back to type 1 at the end shows that the change is not one-way.
    mng.SetFormatType(2);
    EXPECT_EQ(mng.GetDenType(), 0);
    mng.SetFormatType(3);
    EXPECT_EQ(mng.GetDenType(), 0);
    mng.SetFormatType(1);
    EXPECT_EQ(mng.GetDenType(), 1);
}

TEST(ManageMedItm, MessagesFollowTheDisplayFlag) {
    CManageMedItm mng;
    // The recorder belongs to a namespace and not to a manager, so messages of earlier tests could
    // still be in it. Without this call the count of one further down could be wrong.
    plat::msgseam::Clear();
    plat::msgseam::PushAnswer(IDCANCEL);
    EXPECT_EQ(mng.MngMessageBox(2, 0), IDCANCEL);
    mng.SetDspMessageFlag(0);
    // Only the display flag was set, yet the save flag reads 0 as well: the one setter switches
    // both.
    EXPECT_EQ(mng.GetDspSaveMessageFlag(), 0);
    // With the flag off the call returns 1, the value of IDOK, without asking. Code that branches
    // on the answer then goes on as if the user had agreed.
    EXPECT_EQ(mng.MngMessageBox(2, 0), 1);
    EXPECT_EQ(mng.MngMessageBox3(2, "x"), 1);
    // Three message calls were made, but only the first ran with the flag on. One entry therefore
    // proves that the two silent calls never reached the message layer.
    const auto shown = plat::msgseam::Recorded();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number, 2u);
}

TEST(ManageMedItm, FormConstantsWorkOnTheManagersLists) {
    MedFixture f;
    // The deepest record level of the data items: the record group's member.
    EXPECT_EQ(f.mng.GetMedConstMng()->GetDeepestRecLevel(), 2);
    f.mng.SetFormatType(5);
    f.head->SetPartKind(PARTKIND_REPORTHEAD);
    f.mng.GetMedConstMng()->SetPartFlag();
    // The mask limits the check to the top bit, the one expected for a report head under format
    // type 5. The other bits of the byte may hold anything.
    EXPECT_EQ(f.mng.GetMedConst()->Byte(MEDCONST_PARTFLAG) & 0x80, 0x80);
}

// --- lists ----------------------------------------------------------------------------------------

TEST(ManageMedItmLists, ItemLimitCountsNonLiteralsAndRepeats) {
    CManageMedItm mng;
    for (int i = 0; i < MEDITEM_MAX; ++i)
        ASSERT_EQ(mng.InsertMedItemListAfter(mng.CreateItem(MEDKIND_REC, 0, 0), nullptr, 1), MEDINSERT_DONE)
            << i;
    EXPECT_EQ(mng.GetItemCount(1), 2000);
    // A refused insert does not take the item over, so it stays with the test and the smart
    // pointer frees it. Items that were accepted must not be freed this way while they are listed.
    std::unique_ptr<CMedItem> refused(mng.CreateItem(MEDKIND_REC, 0, 0));
    EXPECT_EQ(mng.InsertMedItemListAfter(refused.get(), nullptr, 1), MEDINSERT_REFUSED);
    EXPECT_EQ(mng.GetItemList().GetCount(), 2000);
    // Record items are not defined items: a literal still fits.
    EXPECT_EQ(mng.InsertMedItemListAfter(mng.CreateItem(MEDKIND_LTR, 0, 0), nullptr, 1), MEDINSERT_DONE);

    // Every repetition counts against the defined items.
    CManageMedItm repeated;
    CMedItem* many = repeated.CreateItem(MEDKIND_ANK, 0, 0);
    // One item repeated 2000 times uses up the whole limit by itself: the list has a single entry
    // while GetItemCount(0) gives 2000. The limit is thus not a check on the list's length.
    medtest::Repeat(many, MEDITEM_MAX, 1, 10, 10);
    ASSERT_EQ(repeated.InsertMedItemListAfter(many, nullptr, 1), MEDINSERT_DONE);
    EXPECT_EQ(repeated.GetItemCount(0), 2000);
    std::unique_ptr<CMedItem> literal(repeated.CreateItem(MEDKIND_LTR, 0, 0));
    EXPECT_EQ(repeated.InsertMedItemListAfter(literal.get(), nullptr, 1), MEDINSERT_REFUSED);
}

TEST(ManageMedItmLists, PartitionLimitAndOrder) {
    CManageMedItm mng;
    CMedGroup* first = mng.CreateGroup();
    CMedGroup* second = mng.CreateGroup();
    CMedGroup* third = mng.CreateGroup();
    CMedGroup* stranger = mng.CreateGroup();
    // The three inserts build the order step by step: second; then first, second; then first,
    // second, third. A null position with a last argument of 0 means the front, and an unlisted
    // position means the end.
    EXPECT_EQ(mng.InsertMedGroupAfter(second, nullptr, 0), 1);
    EXPECT_EQ(mng.InsertMedGroupAfter(first, nullptr, 0), 1);   // none: first
    EXPECT_EQ(mng.InsertMedGroupAfter(third, stranger, 0), 1);  // not listed: appended
    EXPECT_EQ(mng.GetPrevMedGroup(second), first);
    EXPECT_EQ(mng.GetPrevMedGroup(first), nullptr);
    EXPECT_EQ(mng.GetPrevMedGroup(stranger), nullptr);
    EXPECT_EQ(mng.GetGroupList().GetTail(), third);
    // The stranger served only as a position that is not in the list. It was never inserted, so it
    // is freed here, after the last check that uses it.
    delete stranger;
    while (mng.GetGroupCount() < MEDGROUP_MAX - 1) mng.InsertMedGroupAfter(mng.CreateGroup(), nullptr, 1);
    // The loop above stops at 998 partitions, so this insert brings the count to 999 and must
    // still succeed. The next one is refused with 0 and its partition stays with the caller.
    EXPECT_EQ(mng.InsertMedGroupAfter(mng.CreateGroup(), nullptr, 1), 1);  // the 999th
    std::unique_ptr<CMedGroup> extra(mng.CreateGroup());
    EXPECT_EQ(mng.InsertMedGroupAfter(extra.get(), nullptr, 1), 0);
    EXPECT_EQ(mng.GetGroupCount(), MEDGROUP_MAX);
}

TEST(ManageMedItmLists, PlacementKeepsLiteralsLast) {
    CManageMedItm mng;
    CMedItem* a = Named(mng, MEDKIND_ANK, "a");
    CMedItem* lit = Named(mng, MEDKIND_LTR, "lit");
    CMedItem* b = Named(mng, MEDKIND_NUM, "b");
    CMedItem* lit2 = Named(mng, MEDKIND_LTR, "lit2");
    CMedItem* c = Named(mng, MEDKIND_JPN, "c");
    CMedItem* d = Named(mng, MEDKIND_MIX, "d");
    CMedItem* stranger = Named(mng, MEDKIND_ANK, "stranger");
    // Traced through the six inserts: a; a lit; a b lit; a b lit lit2; c a b lit lit2; c a d b lit
    // lit2. Data items go in front of the literals even when appending is asked for.
    mng.InsertMedItemListAfter(a, nullptr, 1);
    mng.InsertMedItemListAfter(lit, nullptr, 1);    // literal: at the end
    mng.InsertMedItemListAfter(b, nullptr, 1);      // after the last data item
    mng.InsertMedItemListAfter(lit2, stranger, 0);  // after an unlisted item: as appended
    mng.InsertMedItemListAfter(c, nullptr, 0);      // no position: first
    mng.InsertMedItemListAfter(d, a, 0);            // after a
    EXPECT_EQ(Names(mng.GetItemList()), (std::vector<std::string>{"c", "a", "d", "b", "lit", "lit2"}));
    EXPECT_EQ(mng.GetPrevMedItem(a), c);
    delete stranger;
}

TEST(ManageMedItmLists, SharedItemsStayTogether) {
    CManageMedItm mng;
    // Shared items carry the same name, and one of them may be marked as the origin. The name is
    // what ties a run together, so all three made here are called S.
    auto shared = [&](const char* name, int origin) {
        CMedItem* item = Named(mng, MEDKIND_ANK, name);
        item->SetShareItem(1);
        item->SetShareOrg(origin);
        return item;
    };
    CMedItem* x = Named(mng, MEDKIND_ANK, "x");
    CMedItem* s1 = shared("S", 0);
    CMedItem* s2 = shared("S", 0);
    CMedItem* y = Named(mng, MEDKIND_ANK, "y");
    // Appending gives x S S y. Inserting "after" behind s1 skips the second S and gives x S S
    // after y; the origin, placed relative to s2, then moves to the front of its run.
    for (CMedItem* item : {x, s1, s2, y}) mng.InsertMedItemListAfter(item, nullptr, 1);
    // Another name after a shared item goes behind the whole run.
    mng.InsertMedItemListAfter(Named(mng, MEDKIND_ANK, "after"), s1, 0);
    // The share origin goes before the run of its name.
    mng.InsertMedItemListAfter(shared("S", 1), s2, 0);
    EXPECT_EQ(Names(mng.GetItemList()), (std::vector<std::string>{"x", "S", "S", "S", "after", "y"}));
    // The three names are equal, so the list of names cannot show which S is the origin. Its flag
    // at index 1, right behind x, does.
    EXPECT_EQ(mng.GetItemList().GetAt(mng.GetItemList().FindIndex(1))->GetShareOrg(), 1);
    // The list holds six items, but the three that share the name S count once: x, S, after and y
    // make 4.
    EXPECT_EQ(mng.GetItemCount(1), 4);  // share copies are not counted
}

TEST(ManageMedItmLists, RecordLevelIsCorrectedButTheItemStays) {
    struct Case {
        const char* what;
        int firstLevel;  // of the item already listed; 0: none
        int level;
        int atHead;
        int result;
        int levelAfter;
    };
    const Case cases[] = {
        {"takes the successor's level at the head", 3, 1, 1, MEDINSERT_DONE, 3},
        {"takes the first item's when it is deeper", 4, 2, 0, MEDINSERT_DONE, 4},
        {"keeps its own when deeper than the first", 1, 5, 0, MEDINSERT_DONE, 5},
        {"level 0 becomes 1", 0, 0, 1, MEDINSERT_LEVELFIXED, 1},
        {"level 60 becomes 48", 0, 60, 1, MEDINSERT_LEVELFIXED, 48},
    };
    // In the first three rows the deeper level wins: 1 against 3 gives 3, 2 against 4 gives 4, 5
    // against 1 gives 5. These report a plain success. Only a level outside 1 to 48 is reported as
    // corrected, as with 0 and 60.
    for (const Case& c : cases) {
        CManageMedItm mng;
        if (c.firstLevel) {
            CMedItem* first = Named(mng, MEDKIND_ANK, "first");
            first->SetLevel(static_cast<BYTE>(c.firstLevel));
            mng.InsertMedItemListAfter(first, nullptr, 1);
        }
        CMedItem* item = Named(mng, MEDKIND_ANK, "item");
        item->SetLevel(static_cast<BYTE>(c.level));
        EXPECT_EQ(mng.InsertMedItemListAfter(item, nullptr, c.atHead ? 0 : 1), c.result) << c.what;
        EXPECT_EQ(item->GetLevel(), c.levelAfter) << c.what;
        // A corrected level still means the item was inserted. A caller that took every result but
        // MEDINSERT_DONE for a refusal would free an item that is in the list.
        EXPECT_NE(mng.GetItemList().Find(item), nullptr) << c.what;
    }
}

TEST(ManageMedItmLists, RefusedItemLeavesNoTrace) {
    MedFixture f;
    CMedItem* many = f.mng.CreateItem(MEDKIND_ANK, 0, 0);
    medtest::Repeat(many, MEDITEM_MAX, 1, 10, 10);
    ASSERT_EQ(f.mng.AddMedItem(many, f.head, nullptr), MEDINSERT_DONE);
    std::unique_ptr<CMedItem> refused(f.mng.CreateItem(MEDKIND_NUM, 0, 0));
    // The count is taken after the limit has been used up by an item in the head partition, so the
    // body partition's list must be unchanged after the refusal. AddMedItem serves two lists, and
    // both are checked.
    const int before = f.body->GetItemList().GetCount();
    EXPECT_EQ(f.mng.AddMedItem(refused.get(), f.body, nullptr), MEDINSERT_REFUSED);
    EXPECT_EQ(f.body->GetItemList().GetCount(), before);
    EXPECT_EQ(f.mng.GetItemList().Find(refused.get()), nullptr);
}

TEST(ManageMedItmLists, DeletingTakesTheItemOutOfItsPartition) {
    MedFixture f;
    // DelMedItem takes the item out of the partition's list and the manager's list but does not
    // free it, which is why the test deletes it after the checks.
    f.mng.DelMedItem(f.mark);
    EXPECT_EQ(f.body->GetItemList().Find(f.mark), nullptr);
    EXPECT_EQ(f.mng.GetItemList().Find(f.mark), nullptr);
    delete f.mark;
    // Repeats multiply through the record groups above the item.
    EXPECT_EQ(f.mng.GetRepItemCount(f.amount), 2);
    f.amount->SetRepflag(1);
    f.amount->SetRepcnt(3);
    EXPECT_EQ(f.mng.GetRepItemCount(f.amount), 6);
}

TEST(ManageMedItmLists, BodyItemsOfFormsWithFormDataJoinTheBodyGroup) {
    MedFixture f(2);
    auto* data = new CDenData;
    // The form data covers 700 to 1300. With a height of 100, the item at 100 ends at 200, above
    // it; the one at 800 ends at 900, inside; the one at 1400 starts below it. These give the
    // crossing values 1, 2 and 3, and only the inner item joins the group.
    data->m_strpos = 700;
    data->m_len = 600;
    f.mng.SetDenData(data);
    f.detail->SetBody(1);
    struct Case {
        int y;
        int crossing;
        bool child;
    };
    // Page positions: the head partition starts the layout at 0.
    for (const Case c : {Case{100, 1, false}, Case{800, 2, true}, Case{1400, 3, false}}) {
        CMedItem* item = f.mng.CreateItem(MEDKIND_NUM, 0, 0);
        medtest::Place(item, 10, c.y, 100, 100);
        // The test asks only that the insert is not refused, because a corrected level would also
        // leave the item in the list.
        EXPECT_NE(f.mng.InsertMedItemList(item, nullptr, 1, 0, 1), MEDINSERT_REFUSED);
        EXPECT_EQ(item->GetGrpcrssID(), c.crossing) << c.y;
        EXPECT_EQ(item->GetParent() == f.detail, c.child) << c.y;
        if (c.child) {
            EXPECT_EQ(item->GetLevel(), f.amount->GetLevel());
            EXPECT_EQ(f.mng.GetPrevMedItem(item), f.amount);  // after the group's last member
        }
    }
    // With every partition hidden, this insert is refused. The item stays with the test, hence the
    // smart pointer.
    f.mng.HideAllGroup();
    std::unique_ptr<CMedItem> unplaced(f.mng.CreateItem(MEDKIND_NUM, 0, 0));
    EXPECT_EQ(f.mng.InsertMedItemList(unplaced.get(), nullptr, 1, 0, 1), MEDINSERT_REFUSED);
}

// --- selection ------------------------------------------------------------------------------------

TEST(ManageMedItmSelect, GroupsAreSelectedAsTheirRoot) {
    MedFixture f;
    CMedItemGrp* group = nullptr;
    COvdItemGrp* graphs = nullptr;
    CMngGroupItem* grouping = f.mng.GetMngGroupItem();
    grouping->CreateGroup(&group, &graphs);
    grouping->AddItem(group, f.radio1);
    grouping->AddItem(group, f.radio2);
    group->SetBaseItem(f.radio1);

    // The second choice is selected first, yet the list below starts with Choice1: selecting one
    // member brings in the whole group, in an order that does not depend on the member picked.
    // Selecting the other member then adds nothing.
    f.mng.AddMedItemSelect(f.radio2);
    f.mng.AddMedItemSelect(f.radio1);
    EXPECT_EQ(f.mng.GetSelectRootList().GetCount(), 1);
    EXPECT_EQ(f.mng.GetSelectRootList().GetHead(), group);
    EXPECT_EQ(Names(f.mng.GetSelectList()), (std::vector<std::string>{"Choice1", "Choice2"}));
    // The overlay half stands for nothing yet: no graphic is selected.
    EXPECT_EQ(f.mng.GetSelectGraphRootList().GetCount(), 0);

    // With a base item the linked graphics group is selected with it.
    f.mng.ClearSelect();
    grouping->AddItem(graphs, f.frame);
    graphs->SetBaseItem(f.frame);
    f.mng.AddMedItemSelect(f.radio1);
    EXPECT_EQ(f.mng.GetSelectGraphRootList().GetCount(), 1);
    EXPECT_EQ(f.mng.GetSelectGraphList().GetHead(), f.frame);
    // Taking out the graphic alone empties both sides, since the two linked groups are selected
    // and deselected together.
    f.mng.DelGraphItemSelect(f.frame);
    EXPECT_EQ(f.mng.GetStateMedSelect(0), 0);
    EXPECT_EQ(f.mng.GetSelectList().GetCount(), 0);
    EXPECT_EQ(f.mng.GetSelectGraphList().GetCount(), 0);
}

TEST(ManageMedItmSelect, LockState) {
    struct Case {
        int locked;
        int state;
    };
    // Query 1 gives 0 when nothing is locked and the full count when everything is. In between it
    // gives the number still unlocked as a negative: one locked of three gives -2, two locked give
    // -1.
    for (const Case c : {Case{0, 0}, Case{1, -2}, Case{2, -1}, Case{3, 3}}) {
        MedFixture f;
        CMedItem* items[3] = {f.title, f.amount, f.mark};
        for (int i = 0; i < c.locked; ++i) items[i]->Lock(MEDLOCK_USER);
        for (CMedItem* item : items) f.mng.AddMedItemSelect(item);
        f.mng.AddMedItemSelect(f.title);  // once only
        EXPECT_EQ(f.mng.GetStateMedSelect(0), 3);
        EXPECT_EQ(f.mng.GetStateMedSelect(1), c.state) << c.locked;
        f.mng.DelMedItemSelect(f.title);
        EXPECT_EQ(f.mng.GetStateMedSelect(0), 2);
        f.mng.ClearSelect();
        // An empty selection gives 0 for the lock query, the same as a selection without locks.
        // Query 0 is needed to tell the two apart.
        EXPECT_EQ(f.mng.GetStateMedSelect(1), 0);
    }
}

TEST(ManageMedItmSelect, UpdateFollowsTheGroupingAndGraphicsSortByPartition) {
    MedFixture f;
    f.mng.AddMedItemSelect(f.radio1);
    f.mng.AddMedItemSelect(f.radio2);
    CMedItemGrp* group = nullptr;
    f.mng.GetMngGroupItem()->CreateGroup(&group, nullptr);
    f.mng.GetMngGroupItem()->AddItem(group, f.radio1);
    f.mng.GetMngGroupItem()->AddItem(group, f.radio2);
    // Grouping does not touch a selection that already exists, so both choices still count as
    // separate roots. UpdateStateSelect has to run after a change of groups; it then leaves one
    // root with the same two items below it.
    EXPECT_EQ(f.mng.GetStateMedSelect(0), 2);
    f.mng.UpdateStateSelect();
    EXPECT_EQ(f.mng.GetStateMedSelect(0), 1);
    EXPECT_EQ(f.mng.GetSelectList().GetCount(), 2);

    // The rule is selected before the frame on purpose: the sorted list starts with the frame, so
    // it cannot simply be a copy in order of selection.
    f.mng.AddGraphItemSelect(f.rule);
    f.mng.AddGraphItemSelect(f.frame);
    CGraphItemList sorted;
    f.mng.GetSortGraphSelect(sorted);
    ASSERT_EQ(sorted.GetCount(), 2);
    EXPECT_EQ(sorted.GetHead(), f.frame);  // first in the partition's list
    f.mng.ClearGraphSelect();
    EXPECT_EQ(f.mng.GetStateGraphSelect(0), 0);
}

// --- creation -------------------------------------------------------------------------------------

TEST(ManageMedItmCreate, ClassAndSettingsPerKind) {
    struct Case {
        int kind;
        int recType;
        int textBox;
        int gotKind;
        bool isTextBox;
        BYTE type;  // 0: not checked
    };
    const Case cases[] = {
        {MEDKIND_ANK, 0, 1, MEDKIND_ANK, true, 0},
        {MEDKIND_NUM, 0, 1, MEDKIND_NUM, false, 0},
        {MEDKIND_JPN, 0, 1, MEDKIND_JPN, true, 0},
        {MEDKIND_MIX, 0, 1, MEDKIND_MIX, true, 0},
        {MEDKIND_LTR, 0, 1, MEDKIND_LTR, true, 0x44},
        {MEDKIND_DATE, 0, 1, MEDKIND_DATE, false, 0x4B},
        {MEDKIND_TIME, 0, 0, MEDKIND_TIME, false, 0x4C},
        {MEDKIND_MEDIA, 0, 0, MEDKIND_MEDIA, false, 0},
        {MEDKIND_BAR, 0, 0, MEDKIND_BAR, false, 0},
        {MEDKIND_BARFIM, 0, 0, MEDKIND_BARFIM, false, 0},
        {MEDKIND_RADIO, 0, 0, MEDKIND_RADIO, false, 0},
        {MEDKIND_CHECK, 0, 0, MEDKIND_CHECK, false, 0},
        {MEDKIND_REC, 1, 0, MEDKIND_REC, false, 0},
        {MEDKIND_MIX, RECTYPE_GROUP, 1, MEDKIND_REC, false, 0},
        {MEDKIND_ANK, RECTYPE_FILLER, 1, MEDKIND_REC, false, 0},
    };
    CManageMedItm mng;
    for (const Case& c : cases) {
        std::unique_ptr<CMedItem> item(mng.CreateItem(c.kind, c.recType, c.textBox));
        ASSERT_NE(item, nullptr);
        // The record type overrides the kind: a mixed or alphanumeric kind with a group or filler
        // type comes back as a record item. Code that needs the real kind has to ask the item and
        // not rely on what it passed.
        EXPECT_EQ(item->GetKind(), c.gotKind) << c.kind << "/" << c.recType;
        // The text box request is a wish only. Numeric, date and record items are asked for with 1
        // in the table and still come back without it.
        EXPECT_EQ(item->IsTextBox() != 0, c.isTextBox) << c.kind << "/" << c.recType;
        if (c.type) {
            EXPECT_EQ(item->GetType(), c.type) << c.kind;
        }
        if (c.gotKind == MEDKIND_REC) {
            EXPECT_EQ(item->GetRectype(), c.recType);
        }
    }
    // Special, placeholder and attached kinds are special items.
    for (int kind : {0, 12, 15, 18, 25}) {
        std::unique_ptr<CMedItem> item(mng.CreateItem(kind, 0, 0));
        EXPECT_NE(dynamic_cast<CMedItemSp*>(item.get()), nullptr) << kind;
    }
    std::unique_ptr<CMedItem> ocrb(mng.CreateItem(MEDKIND_OCRB, 0, 0));
    auto* ank = dynamic_cast<CMedItemAnk*>(ocrb.get());
    ASSERT_NE(ank, nullptr);
    EXPECT_EQ(ank->GetOcrb(), 1);
    EXPECT_EQ(ank->GetFontSize(), 120);
    EXPECT_EQ(ank->GetCharSpace(), 100);
    EXPECT_EQ(ank->GetFontisspace(), 1);
}

TEST(ManageMedItmCreate, NewItemsTakeTheStoredInitialValues) {
    CManageMedItm mng;
    CRegistryData store;
    store.SetData(RegKey(REGSEC_FONT, "Size"), 180);
    store.SetData(RegKey(REGSEC_BARCODE, "Add Length"), 5);
    store.SetData(RegKey(REGSEC_BARCODE, "Add Record"), static_cast<unsigned char>(1));

    std::unique_ptr<CMedItem> text(mng.CreateNewItem(MEDKIND_JPN, 0, &store, 0, 0));
    auto* jpn = dynamic_cast<CMedItemText*>(text.get());
    ASSERT_NE(jpn, nullptr);
    EXPECT_EQ(jpn->GetFontSize(), 180);
    // This compares addresses: the item points at the manager's own colour table and has no copy.
    // The item must therefore not use its colours once the manager is gone; here it is declared
    // later and so destroyed first.
    EXPECT_EQ(jpn->GetColortbl(), mng.GetMedColorHead());

    // An add-on is a record item of the stored type, whatever was asked for.
    std::unique_ptr<CMedItem> addon(mng.CreateNewItem(MEDKIND_BAR, 0, &store, 1, 0));
    // A bar code kind was passed, but with the add-on argument set the stored record type 1 and
    // length 5 decide what is made.
    auto* rec = dynamic_cast<CMedItemRec*>(addon.get());
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->GetRectype(), 1);
    EXPECT_EQ(rec->GetLength(), 5);
    EXPECT_EQ(rec->IsAddon(), 1);
}

TEST(ManageMedItmCreate, NewPartitionsStayOnTheMedium) {
    struct Case {
        int kind;
        int pos;
        int height;
        int wantPos;
        int wantHeight;
    };
    const Case cases[] = {
        {0, 9000, 500, 7940, 60},   // below the medium: moved up, cut to fit
        {0, 7000, 500, 7000, 500},  // fits
        {0, 7800, 500, 7800, 200},  // cut at the medium's foot
        {1, 0, 9000, 0, 8000},      // a flowing partition is at most the medium high
    };
    for (const Case& c : cases) {
        CManageMedItm mng;
        // The height must be set before the partition is made. With the default of 8416 the third
        // case would not be cut, as 7800 + 500 = 8300 would still fit; with 8000 only 200 units
        // are left.
        mng.GetMedConst()->SetWord(MEDCONST_MEDHEIGHT, 8000);
        CRegistryData store;
        store.SetData(GetSection(REGSEC_PARTITION) + "\\Kind", c.kind);
        store.SetData(GetSection(REGSEC_PARTITION) + "\\Start Position", static_cast<unsigned short>(c.pos));
        store.SetData(GetSection(REGSEC_PARTITION) + "\\Height", c.height);
        std::unique_ptr<CMedGroup> group(mng.CreateNewGroup(&store));
        // At least 60 units stay on the medium: a start at 9000 is moved to 8000 - 60 = 7940, and
        // the height of 500 is cut to 60.
        EXPECT_EQ(group->GetPosInPage(), c.wantPos) << c.pos;
        EXPECT_EQ(static_cast<int>(group->GetHeight()), c.wantHeight) << c.pos;
    }
}

TEST(ManageMedItmCreate, ExchangeAndChildren) {
    MedFixture f;
    const int count = f.mng.GetItemList().GetCount();
    // The contents change places, not the objects: each pointer stays where it is in the lists but
    // now shows the other's name and repeats. Pointers kept from before the call therefore stand
    // for different data.
    f.mng.dataExchangeMedItem(f.title, f.mark);
    EXPECT_EQ(f.title->GetItemName(), "Mark");
    EXPECT_EQ(f.mark->GetItemName(), "Title");
    EXPECT_EQ(f.mark->GetRepflag(), 0);
    EXPECT_EQ(f.title->GetRepcnt(), 3);
    EXPECT_EQ(f.mng.GetItemList().GetCount(), count);

    f.head->SetHeight(111);
    f.mng.dataExchangeMedGroup(f.head, f.body);
    EXPECT_EQ(f.body->GetName(), "Head");
    EXPECT_EQ(f.body->GetHeight(), 111u);
    EXPECT_EQ(f.head->GetName(), "Body");

    CMedItemList children;
    // The list starts with the group item itself, followed by its members. A group without members
    // thus gives one entry and never an empty list.
    f.mng.GetChildMedItemList(children, f.detail, 0);
    EXPECT_EQ(Names(children), (std::vector<std::string>{"Detail", "Amount"}));
    CMedItem* lone = Named(f.mng, MEDKIND_REC, "Lone", RECTYPE_GROUP);
    f.mng.InsertMedItemListAfter(lone, nullptr, 1);
    CMedItemList alone;
    f.mng.GetChildMedItemList(alone, lone, 1);
    EXPECT_EQ(Names(alone), (std::vector<std::string>{"Lone"}));
}

// --- names ------------------------------------------------------------------------------------------

TEST(ManageMedItmNames, FamiliesNumberOnTheirOwnCounters) {
    CManageMedItm mng;
    CRegistryData store;
    store.SetData(RegKey(REGSEC_FIELDNAME, "Ank"), "A");
    store.SetData(RegKey(REGSEC_FIELDNAME, "Number"), "N");
    store.SetData(RegKey(REGSEC_FIELDNAME, "Special"), "S");
    // The name is given to a numeric item although it looks like one from the alphanumeric family.
    // Names are checked against the whole item list, so the counter has to step over 2 and gives
    // A0003.
    mng.InsertMedItemListAfter(Named(mng, MEDKIND_NUM, "A0002"), nullptr, 1);
    std::vector<std::string> got;
    for (int kind : {MEDKIND_ANK, MEDKIND_ANK, MEDKIND_NUM, MEDKIND_SP26, MEDKIND_SP26, MEDKIND_ANK}) {
        CMedItem* item = mng.CreateItem(kind, 0, 0);
        mng.SetAutoName(item, &store, 0);
        got.push_back(item->GetItemName().str());
        // Each item must be listed before the next is named. The special family has no running
        // counter, so only the listed S0001 makes the second one S0002.
        mng.InsertMedItemListAfter(item, nullptr, 1);
    }
    // A0002 was taken; the special items number from 1 every time.
    EXPECT_EQ(got, (std::vector<std::string>{"A0001", "A0003", "N0001", "S0001", "S0002", "A0004"}));
    EXPECT_EQ(mng.GetAutoNameCounter(MEDNAME_ANK), 5);

    mng.SetAutoNameCounter(MEDNAME_ANK, 9999);
    CMedItem* last = mng.CreateItem(MEDKIND_ANK, 0, 0);
    mng.SetAutoName(last, &store, 0);
    EXPECT_EQ(last->GetItemName(), "A9999");
    // The number has four digits, so after 9999 the counter goes back to 1 and does not grow to
    // five digits.
    EXPECT_EQ(mng.GetAutoNameCounter(MEDNAME_ANK), 1);
    delete last;
}

TEST(ManageMedItmNames, KeptNamesAreCutOnWholeCharacters) {
    const std::string dbl = "\x82\xA0";  // one double-byte character
    std::string single = "X";
    // The name is X and 13 double-byte characters. Keeping 26 bytes would end on half a character,
    // so 25 stay: X and 12 whole ones. The other name keeps 2 + 1 + 10 × 2 = 23 bytes in the same
    // way.
    for (int i = 0; i < 13; ++i) single += dbl;  // 27 bytes; byte 26 is a lead byte
    std::string doubled = dbl + "a";
    for (int i = 0; i < 11; ++i) doubled += dbl;  // 25 bytes; byte 24 is a lead byte
    // The name that begins with a double-byte character gets its number in wide digits, while the
    // one beginning with X gets plain ones. The expected text is built with the same conversion.
    const CString wideDigits = ConvStr("0001", 1, CONVSTR_DIGITS | CONVSTR_BLANK);
    struct Case {
        std::string name;
        std::string want;
    };
    const Case cases[] = {
        {"Field", "Field0001"},
        {single, single.substr(0, 25) + "0001"},
        {doubled, doubled.substr(0, 23) + wideDigits.str()},
    };
    for (const Case& c : cases) {
        CManageMedItm mng;
        mng.InsertMedItemListAfter(Named(mng, MEDKIND_ANK, c.name.c_str()), nullptr, 1);
        std::unique_ptr<CMedItem> pasted(Named(mng, MEDKIND_ANK, c.name.c_str()));
        // The last argument keeps the item's own name as the stem, so no store is passed. The
        // number is added only because a listed item already bears the name.
        mng.SetAutoName(pasted.get(), nullptr, 1);
        EXPECT_EQ(pasted->GetItemName().str(), c.want);
        // A name nobody bears is kept as it is.
        std::unique_ptr<CMedItem> fresh(Named(mng, MEDKIND_ANK, "Fresh"));
        mng.SetAutoName(fresh.get(), nullptr, 1);
        EXPECT_EQ(fresh->GetItemName(), "Fresh");
    }
}

TEST(ManageMedItmNames, Partitions) {
    CRegistryData store;
    store.SetData(GetSection(REGSEC_PARTITION) + "\\Partition", "P");
    store.SetData(RegKey(REGSEC_FIELDNAME, "SpecialGroup"), "G");
    CManageMedItm mng;
    // Partition numbers have three digits: the first name uses 999 and the counter wraps, so the
    // second is P001. The special partitions number from 1 and leave this counter alone.
    mng.SetAutoNameCounter(MEDNAME_PARTITION, 999);
    std::vector<std::string> got;
    for (int special : {0, 0, 1, 1}) {
        CMedGroup* group = mng.CreateGroup();
        mng.SetAutoName(group, &store, special, 0);
        got.push_back(group->GetName().str());
        mng.InsertMedGroupAfter(group, nullptr, 1);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"P999", "P001", "G001", "G002"}));

    // Format type 5 names by part kind; the detail name is numbered from
    // the second one on, a taken fixed name leaves the name alone.
    CManageMedItm five;
    five.SetFormatType(5);
    got.clear();
    for (int partKind : {4, 4, 3, 1, 1}) {
        CMedGroup* group = five.CreateGroup();
        // The preset name makes an untouched partition visible. The second one of part kind 1
        // finds RH taken and, as that name is never numbered, keeps "unnamed".
        group->SetName("unnamed");
        five.SetAutoName(group, &store, 0, partKind);
        got.push_back(group->GetName().str());
        five.InsertMedGroupAfter(group, nullptr, 1);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"DE", "DE1", "CH1", "RH", "unnamed"}));
    CMedGroup* special = five.CreateGroup();
    five.SetAutoName(special, &store, 1, 0);
    // Under format type 5 the special partition gets a fixed name, although the store still holds
    // the prefix G.
    EXPECT_EQ(special->GetName(), "SP");
    delete special;
}

TEST(ManageMedItmNames, RadioGroups) {
    MedFixture f;
    CRegistryData store;
    store.SetData(RegKey(REGSEC_FIELDNAME, "RdioGroup"), "RG");
    // RG0001 is no item's name, only the group name of a listed radio item. Numbering has to look
    // at group names as well, so the new group becomes RG0002.
    f.radio1->SetRadioGroup("RG0001");  // taken as a group name
    CMedItemRadio* fresh = static_cast<CMedItemRadio*>(f.mng.CreateItem(MEDKIND_RADIO, 0, 0));
    f.mng.SetAutoNameRGroup(fresh, &store, 0);
    EXPECT_EQ(fresh->GetRadioGroup(), "RG0002");
    // A kept group name that is some item's name is renumbered from its stem.
    fresh->SetRadioGroup("Title");
    f.mng.SetAutoNameRGroup(fresh, &store, 1);
    EXPECT_EQ(fresh->GetRadioGroup(), "Title0001");
    fresh->SetRadioGroup("Choices");
    f.mng.SetAutoNameRGroup(fresh, &store, 1);
    EXPECT_EQ(fresh->GetRadioGroup(), "Choices");
    delete fresh;
}

// --- tab order ----------------------------------------------------------------------------------------

TEST(ManageMedItmTabs, DefaultOrderAndItsReturn) {
    MedFixture f;
    // Distinct start numbers show later whether each item gets back its own: the title is first in
    // the list with 100, the amount third with 102.
    unsigned previous = 100;
    for (POSITION pos = f.mng.GetItemList().GetHeadPosition(); pos;)
        f.mng.GetItemList().GetNext(pos)->SetTabOrder(previous++);
    f.mng.SetDefaultTabOrder();
    // Top to bottom, then left to right by the positions inside the
    // partitions; an item on the same spot as one listed goes first. The
    // record items, the bar code and the literal are no tab stops.
    struct Want {
        CMedItem* item;
        unsigned tab;
    };
    const Want wants[] = {{f.title, 2}, {f.amount, 1},  {f.mark, 3},   {f.radio1, 4}, {f.radio2, 5},
                          {f.code, 0},  {f.caption, 0}, {f.detail, 0}, {f.addon, 0}};
    for (const Want& w : wants) EXPECT_EQ(w.item->GetTabOrder(), w.tab) << w.item->GetItemName().str();
    // The numbers from before the default order come back, but only for tab stops. The bar code
    // and the literal also had a number above 100 and still end at 0.
    f.mng.SetReturnDefaultTabOrder();
    EXPECT_EQ(f.title->GetTabOrder(), 100u);
    EXPECT_EQ(f.amount->GetTabOrder(), 102u);
    EXPECT_EQ(f.code->GetTabOrder(), 0u);
    EXPECT_EQ(f.caption->GetTabOrder(), 0u);
}

TEST(ManageMedItmTabs, OrderModes) {
    MedFixture f;
    f.title->SetTabOrder(5);
    // The high bit makes the value larger than the plain numbers used here, so in mode 2 the
    // flagged items come last, sorted by their low part: Mark with 1, then Amount with 2.
    f.amount->SetTabOrder(0x8000000 | 2);
    f.mark->SetTabOrder(0x8000000 | 1);
    f.radio1->SetTabOrder(9);
    // This equals the title's number on purpose. In mode 2 the item later in the list goes first
    // on a tie, so Choice2 stands before Title.
    f.radio2->SetTabOrder(5);
    struct Case {
        int mode;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {0, {"Amount", "Title", "Mark", "Choice1", "Choice2"}},
        {1, {"Amount", "Title", "Choice1", "Choice2", "Mark"}},
        {2, {"Choice2", "Title", "Choice1", "Mark", "Amount"}},
    };
    for (const Case& c : cases) {
        CMedItemList list;
        f.mng.GetItemPosList(list, c.mode);
        EXPECT_EQ(Names(list), c.order) << c.mode;
    }
    f.mng.SetCursorSet(2);
    // The value does not fit a positive int and is passed as a negative one. It is one short of
    // the point where renumbering starts, so the call below must change nothing.
    f.mng.SetAddTabIndexCnt(static_cast<int>(0xEFFFFFFEu));
    f.mng.CalcUserSetTabOrder();
    EXPECT_EQ(f.radio2->GetTabOrder(), 5u);  // not yet due
    f.mng.SetAddTabIndexCnt(static_cast<int>(0xEFFFFFFFu));
    f.mng.CalcUserSetTabOrder();
    // The new numbers follow the mode 2 order, from 1 for Choice2 to 5 for Amount. The flag bit is
    // gone afterwards, and the counter starts again at 1.
    EXPECT_EQ(f.radio2->GetTabOrder(), 1u);
    EXPECT_EQ(f.amount->GetTabOrder(), 5u);
    EXPECT_EQ(f.mng.GetAddTabIndexCnt(), 1);
}
