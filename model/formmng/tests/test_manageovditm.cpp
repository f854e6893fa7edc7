// The overlay manager: defaults and lifetime, the object list, selection
// roots and leaves, cyclic hit tests, rectangle selection with its
// tolerance, creation and copies, grouping and locking, identities and
// negative positions, over the small fixture overlay of ovdfixture.h.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

#include "cmndraw.h"
#include "ovdfixture.h"
#include "ovdgroup.h"

using namespace ovdfix;

namespace {

// An object that counts its deletions, to prove who owns what.
int g_deleted = 0;
// The count rises in the destructor, so an instance on the stack counts too when its scope ends. A
// test therefore sets g_deleted back to 0 first and reads it while its own stack instances are
// still alive.
class CountedLine : public COvdItemLine {
public:
    ~CountedLine() override { ++g_deleted; }
};

TEST(OvdManager, NewManagerDefaults) {
    TestOvdMng m;
    // A COLORREF keeps red in the low byte and blue in the third (0x00BBGGRR), so 0x0000FF is red
    // here and 0xFF0000 is blue.
    const COLORREF basic[16] = {0x000000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF,
                                0xFFFF00, 0xFFFFFF, 0xC0C0C0, 0x008000, 0x000080, 0x008080,
                                0x800000, 0x800080, 0x808000, 0x808080};
    const COLORREF* table = m.GetOvdColorHead();
    // The table has 32 entries: the 16 basic colours in this order, then white for entries 16 to
    // 31.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(table[i], i < 16 ? basic[i] : COLORREF{0xFFFFFF}) << "colour " << i;
    EXPECT_EQ(m.FileEdition(), 5);
    EXPECT_EQ(m.IsZqOvd(), 1);
    EXPECT_EQ(m.IsChgZqOvd(), 1);
    EXPECT_EQ(m.GetOvdType(), 0);
    EXPECT_EQ(m.GetEdhition(), 0);
    EXPECT_EQ(m.GetOvdOffset(), 0);
    EXPECT_EQ(m.LoadItemCount(), 0);
    EXPECT_TRUE(m.GetOvdFileName().IsEmpty());
    EXPECT_EQ(m.GroupMng.GetMode(), 2);
    // The buffer starts uninitialised and is exactly twelve bytes long, so the loop below shows
    // that the call writes zeros over the whole field. There is no room for a terminator.
    char date[12];
    m.GetCreateDateString(date);
    for (char c : date) EXPECT_EQ(c, 0);
}

TEST(OvdManager, CreateDateKeepsTwelveBytes) {
    CManageOvdItm m;
    char in[13] = "202612270930";
    m.SetCreateDateString(in);
    char out[13];
    // The fill byte does not occur in the input, so a terminator or any other extra byte written
    // at index 12 would show.
    std::memset(out, 'x', sizeof out);
    m.GetCreateDateString(out);
    EXPECT_EQ(std::memcmp(out, in, 12), 0);
    EXPECT_EQ(out[12], 'x');  // exactly 12 bytes copied out
}

TEST(OvdManager, ImageLengthTableIsBounded) {
    struct Case {
        int index;
        BOOL stored;
    };
    CManageOvdItm m;
    // The refused indexes lie just outside 0 to 99, so an error of one at either end fails. The
    // getter is bounded in the same way: for -1 and 100 it answers OVD_QOV5_IMGLEN_NONE, not the
    // 1234 that was offered.
    for (const Case c : {Case{-1, FALSE}, Case{0, TRUE}, Case{99, TRUE}, Case{100, FALSE}}) {
        EXPECT_EQ(m.SetQov5ImgLen(c.index, 1234), c.stored) << c.index;
        EXPECT_EQ(m.GetQov5ImgLen(c.index), c.stored ? 1234ul : OVD_QOV5_IMGLEN_NONE) << c.index;
    }
}

TEST(OvdManager, InsertPlacesTheObject) {
    struct Case {
        const char* name;
        int after;  // index into the list, -1 null, -2 an object not in the list
        int toTail;
        // Position in the list of four after the insertion. Behind items[0] means index 1, and the
        // tail is index 3.
        int expectedIndex;
    };
    const Case cases[] = {
        {"null after: head", -1, 0, 0},
        {"behind the first", 0, 0, 1},
        {"behind the last", 2, 0, 3},
        {"after not in the list: tail", -2, 0, 3},
        {"to the tail whatever after is", 0, 1, 3},
    };
    for (const Case& c : cases) {
        CManageOvdItm m;
        std::vector<COvdItem*> items;
        for (int i = 0; i < 3; ++i) items.push_back(AddLine(m, CPoint(0, 100 * i), CPoint(500, 100 * i)));
        COvdItemLine stranger;
        // The stranger is a valid object that was never added. This separates "not found", which
        // goes to the tail, from a null pointer, which goes to the head.
        COvdItem* after = c.after == -1 ? nullptr : c.after == -2 ? &stranger : items[c.after];
        auto* item = new COvdItemLine;
        // Once inserted, the object belongs to the manager, whose destructor deletes what stands
        // in OvdItemList. The test must not delete it again.
        EXPECT_EQ(m.InsertOvdItemListAfter(item, after, c.toTail), 1);
        const std::vector<COvdItem*> order = Items(m.OvdItemList);
        ASSERT_EQ(order.size(), 4u);
        EXPECT_EQ(order[c.expectedIndex], item) << c.name;
    }
}

TEST(OvdManager, DeleteTakesOutWithoutTouchingSelection) {
    CManageOvdItm m;
    COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(500, 0));
    COvdItem* b = AddLine(m, CPoint(0, 100), CPoint(500, 100));
    m.AddOvdItemSelect(a);
    COvdItemLine stranger;
    // Taking out an object that is not in the list changes nothing: both lines are still there.
    m.DelOvdItem(&stranger);
    EXPECT_EQ(m.OvdItemList.GetCount(), 2);
    // Only OvdItemList loses the object. Both selection lists go on pointing at it, so a caller
    // that wants to delete it has to clear the selection as well.
    m.DelOvdItem(a);
    EXPECT_EQ(Items(m.OvdItemList), std::vector<COvdItem*>{b});
    EXPECT_EQ(Items(m.SelectItemList), std::vector<COvdItem*>{a});
    EXPECT_EQ(Items(m.SelectRootList), std::vector<COvdItem*>{a});
    // The selection still holds a, so it is emptied before the delete. Otherwise the manager would
    // keep a dangling pointer until the end of the test.
    m.ClearSelect();
    delete a;  // the caller owns it now
}

TEST(OvdManager, DestructionDeletesOnlyListedObjectsOnce) {
    g_deleted = 0;
    // Declared outside the inner block so that it outlives the manager. If the manager deleted
    // what is in its holding list, the count would reach 3 and a stack object would be freed.
    CountedLine held;  // only in the holding list: not the manager's
    {
        // The inner block destroys the manager before the count is read. By then a is listed and
        // selected, b is listed and held, and both are in a group, yet each must be deleted
        // exactly once.
        CManageOvdItm m;
        auto* a = new CountedLine;
        auto* b = new CountedLine;
        m.AddOvdItem(a);
        m.AddOvdItem(b);
        m.AddOvdItemSelect(a);
        m.HoldOvdItemList.AddTail(&held);
        m.HoldOvdItemList.AddTail(b);
        m.CreateGroupItem(&m.OvdItemList, nullptr);
    }
    EXPECT_EQ(g_deleted, 2);
}

// --- selection ------------------------------------------------------------------------

TEST(OvdSelect, AGroupIsSelectedOnceWithAllItsLeaves) {
    CManageOvdItm m;
    COvdItem* a = AddRect(m, CRect(100, 100, 400, 400), false);
    COvdItem* b = AddRect(m, CRect(500, 100, 800, 400), false);
    COvdItem* c = AddLine(m, CPoint(100, 600), CPoint(800, 600));
    CManageOvdItm::OvdList pair;
    // The list passed to CreateGroupItem only names the members. It is a local of the test, and
    // the objects stay in the manager's own list.
    pair.AddTail(a);
    pair.AddTail(b);
    COvdItemGrp* g = m.CreateGroupItem(&pair, nullptr);
    ASSERT_NE(g, nullptr);

    // Selecting one leaf selects its root group: the root list gets g, and the item list gets both
    // leaves in list order, a before b, although b was the one named.
    m.AddOvdItemSelect(b);
    EXPECT_EQ(Items(m.SelectRootList), std::vector<COvdItem*>{g});
    EXPECT_EQ(Items(m.SelectItemList), (std::vector<COvdItem*>{a, b}));
    m.AddOvdItemSelect(a);  // another member of the same group changes nothing
    EXPECT_EQ(m.SelectRootList.GetCount(), 1);
    EXPECT_EQ(m.SelectItemList.GetCount(), 2);

    m.AddOvdItemSelect(c);
    CManageOvdItm::OvdList sorted;
    m.GetSortSelect(&sorted);
    EXPECT_EQ(Items(sorted), (std::vector<COvdItem*>{a, b, c}));

    // Deselecting works through the root as well. Naming a removes g from the roots and both a and
    // b from the leaves, which leaves the line c alone.
    m.DelOvdItemSelect(a);  // the whole group goes
    EXPECT_EQ(Items(m.SelectRootList), std::vector<COvdItem*>{c});
    EXPECT_EQ(Items(m.SelectItemList), std::vector<COvdItem*>{c});
}

TEST(OvdSelect, LockedStateOfTheSelection) {
    struct Case {
        bool lockFirst, lockSecond;
        int state;
    };
    // With two objects selected, argument 0 answers 2 whatever the locks are. Argument 1 asks
    // about locking: 0 when neither is locked, -1 when only one is, 2 when both are.
    for (const Case c : {Case{false, false, 0}, Case{true, false, -1}, Case{true, true, 2}}) {
        CManageOvdItm m;
        COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(500, 0));
        COvdItem* b = AddLine(m, CPoint(0, 100), CPoint(500, 100));
        if (c.lockFirst) a->Lock(1);
        if (c.lockSecond) b->Lock(1);
        m.AddOvdItemSelect(a);
        m.AddOvdItemSelect(b);
        EXPECT_EQ(m.GetStateOvdSelect(0), 2);
        EXPECT_EQ(m.GetStateOvdSelect(1), c.state) << c.lockFirst << c.lockSecond;
    }
}

// --- hit tests ------------------------------------------------------------------------

// Six objects over the point (500, 500), head to tail: text, shaded
// rectangle, line, frame, shaded rectangle, text.
struct Stack {
    CManageOvdItm m;
    COvdItem *t1, *s1, *l1, *f1, *s2, *t2;
    // Each shape is placed so that (500, 500) hits it: l1 runs along y = 500, f1 is unfilled and
    // has its left edge at x = 500, and the other four contain the point in their area. The order
    // of the Add calls is the stacking order, the last one on top.
    explicit Stack(unsigned char type) {
        m.SetOvdType(type);
        t1 = AddText(m, CRect(300, 300, 700, 700), "A");
        s1 = AddRect(m, CRect(0, 0, 1000, 1000), true);
        l1 = AddLine(m, CPoint(100, 500), CPoint(900, 500));
        f1 = AddRect(m, CRect(500, 100, 900, 900), false);
        s2 = AddRect(m, CRect(200, 200, 800, 800), true);
        t2 = AddText(m, CRect(400, 400, 600, 600), "B");
    }
};

TEST(OvdHitTest, ClickingAgainCyclesThroughTheCategories) {
    struct Case {
        unsigned char type;
        // Pointers to members let the table name the objects before a Stack exists, since every
        // case builds a stack of its own.
        std::vector<COvdItem* Stack::*> expected;  // successive answers, null ending
    };
    const Case cases[] = {
        // The native type walks from the top down and ends.
        {0, {&Stack::t2, &Stack::s2, &Stack::f1, &Stack::l1, &Stack::s1, &Stack::t1, nullptr}},
        // The printer family: texts, then figures, then shading, round again.
        {2, {&Stack::t2, &Stack::t1, &Stack::f1, &Stack::l1, &Stack::s2, &Stack::s1, &Stack::t2}},
    };
    for (const Case& c : cases) {
        Stack s(c.type);
        COvdItem* start = nullptr;
        // Each answer is passed back as the start of the next search, as repeated clicks would do.
        // Type 0 answers null after the sixth object, while type 2 comes back to t2 on the seventh
        // click.
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // A null entry stands for "nothing hit" and must not be applied to s, because using a
            // null member pointer is undefined.
            COvdItem* want = c.expected[i] != nullptr ? s.*c.expected[i] : nullptr;
            COvdItem* hit = s.m.HitTest(CPoint(500, 500), start);
            EXPECT_EQ(hit, want) << "type " << int(c.type) << " click " << i;
            start = hit;
        }
    }
}

TEST(OvdHitTest, AGroupIsHitThroughAnyLeafAndAnsweredByItsBase) {
    Stack s(2);
    CManageOvdItm::OvdList pair;
    pair.AddTail(s.l1);
    pair.AddTail(s.f1);
    COvdItemGrp* g = s.m.CreateGroupItem(&pair, nullptr);
    ASSERT_NE(g, nullptr);
    // The member standing highest (the frame) represents the group.
    ASSERT_EQ(g->GetBaseItem(), s.f1);
    // (900, 300) lies on the frame's right edge only, inside the outer shading.
    EXPECT_EQ(s.m.HitTestSub(CPoint(900, 300), nullptr, OVD_HIT_FIGURE), s.f1);
    EXPECT_EQ(s.m.HitTestSub(CPoint(900, 300), nullptr, OVD_HIT_ANY), s.f1);
    // Continuing from the group's base goes on to the shading. At x = 900 the inner rectangle s2,
    // which ends at 800, is already out of reach, so the answer is s1, which extends to 1000.
    EXPECT_EQ(s.m.HitTestSub(CPoint(900, 300), s.f1, OVD_HIT_ANY), s.s1);
    EXPECT_EQ(s.m.HitTestSub(CPoint(5000, 5000), nullptr, OVD_HIT_ANY), nullptr);
}

TEST(OvdHitTest, RectangleSelectsWhatLiesInsideWithinTwoUnits) {
    struct Case {
        int sticksOut;
        bool selected;
    };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        CManageOvdItm m;
        COvdItem* r = AddRect(m, CRect(1000, 1000, 2000, 1600), false);
        // The band starts as the object's own display rectangle, not as the coordinates given to
        // AddRect, so the test does not depend on how the two differ.
        CRect band = r->GetDspRect(TRUE, CPoint(0, 0));
        // Deflating moves only the left edge inwards, so the object sticks out by exactly that
        // many units. Two units are still tolerated, three are not.
        band.DeflateRect(c.sticksOut, 0, 0, 0);  // the object reaches past the band's left edge
        m.HitTest(band);
        EXPECT_EQ(m.SelectItemList.GetCount(), c.selected ? 1 : 0) << "sticks out by " << c.sticksOut;
    }
}

TEST(OvdHitTest, RectangleSelectsAGroupOnlyWhole) {
    CManageOvdItm m;
    COvdItem* a = AddRect(m, CRect(100, 100, 400, 400), false);
    COvdItem* b = AddRect(m, CRect(1000, 100, 1400, 400), false);
    COvdItem* c = AddLine(m, CPoint(100, 800), CPoint(400, 800));
    CManageOvdItm::OvdList pair;
    pair.AddTail(a);
    pair.AddTail(b);
    COvdItemGrp* g = m.CreateGroupItem(&pair, nullptr);
    // The member a lies wholly inside, but b begins at x = 1000, beyond the band's right edge at
    // 600. The group is therefore left out and only the free line c is selected.
    m.HitTest(CRect(0, 0, 600, 1000));  // a and c, not b
    EXPECT_EQ(Items(m.SelectItemList), std::vector<COvdItem*>{c});
    // Emptied first so that the second result comes from the larger rectangle alone and not from
    // the c selected before.
    m.ClearSelect();
    m.HitTest(CRect(0, 0, 2000, 1000));
    EXPECT_EQ(Items(m.SelectRootList), (std::vector<COvdItem*>{g, c}));
    EXPECT_EQ(Items(m.SelectItemList), (std::vector<COvdItem*>{a, b, c}));
}

// --- creation and copies --------------------------------------------------------------------

TEST(OvdCreate, KindsTypesAndFloat) {
    struct Case {
        int kind;
        int floatValue;
        bool made;
    };
    // Kinds 1 to 5 can be made. Kind 0 and kinds 6 and 7 give null, which callers have to expect.
    // The last two rows repeat kinds 1 and 2 with a float value to check the overlay type they
    // receive.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, true}, {3, 0, true}, {4, 0, true},
                          {5, 0, true},  {6, 0, false}, {7, 0, false}, {1, 3, true}, {2, 1, true}};
    CManageOvdItm m;
    m.SetOvdType(2);
    for (const Case& c : cases) {
        // CreateItem does not put the object into the manager's list. It belongs to the caller
        // until AddOvdItem is called, hence the unique_ptr.
        std::unique_ptr<COvdItem> item(m.CreateItem(c.kind, c.floatValue, 0));
        ASSERT_EQ(item != nullptr, c.made) << "kind " << c.kind;
        if (!item) continue;
        EXPECT_EQ(item->GetKind(), c.kind);
        EXPECT_EQ(item->GetFloat(), c.floatValue);
        // A floating figure belongs to a form partition: always the native type.
        EXPECT_EQ(item->GetOvdType(), c.floatValue != 0 ? 0 : 2) << "kind " << c.kind;
    }
    // The third argument turns a text object into a text box.
    std::unique_ptr<COvdItem> box(m.CreateItem(OVD_KIND_TEXT, 0, 1));
    EXPECT_TRUE(static_cast<COvdItemStr*>(box.get())->IsTextBox());
    // The last argument becomes the rectangle's sub kind. The colour table is kept as the pointer
    // passed in, so the table has to live as long as the object uses it.
    std::unique_ptr<COvdItem> rect(m.CreateNewItem(OVD_KIND_RECT, 0, nullptr, m.GetOvdColorHead(), 0, 0x10));
    EXPECT_EQ(static_cast<COvdItemRect*>(rect.get())->GetSubKind(), 0x10);
    EXPECT_EQ(rect->GetColortbl(), m.GetOvdColorHead());
}

// The shell hands the overlay's table out as COLORREF*, and the objects draw
// from it: one table of 32 colours of 32 bits, whoever writes or reads it.
TEST(OvdManager, TheColourTableReadsBackWholeThroughTheShellsPointer) {
    // Fails at compile time if the getter's type changes, since a pointer to elements of another
    // width would step through the table wrongly.
    static_assert(std::is_same_v<decltype(std::declval<CManageOvdItm&>().GetOvdColorHead()), COLORREF*>);
    CManageOvdItm m;
    std::unique_ptr<COvdItem> rect(m.CreateNewItem(OVD_KIND_RECT, 0, nullptr, m.GetOvdColorHead(), 0, 0x10));
    COLORREF* shell = m.GetOvdColorHead();
    // Every entry gets a different value with all three channels in use: entry 0 is RGB(1, 0x80,
    // 0xFF) and entry 31 is RGB(32, 0x9F, 0xE0). A wrong stride or a lost byte would show. The
    // rectangle was made before this loop, so it must read the table live and not from a copy.
    for (int i = 0; i < 32; ++i) shell[i] = RGB(i + 1, 0x80 + i, 0xFF - i);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(rect->GetOvdDrawColor(static_cast<unsigned char>(i)), RGB(i + 1, 0x80 + i, 0xFF - i)) << i;
}

TEST(OvdCreate, CopiesEveryKindButGroups) {
    CManageOvdItm m;
    COvdItemLine* l = AddLine(m, CPoint(10, 20), CPoint(300, 20), 3);
    COvdItemStr* t = AddText(m, CRect(100, 100, 900, 400), "Copy me");
    for (COvdItem* source : std::vector<COvdItem*>{l, t}) {
        std::unique_ptr<COvdItem> copy(m.CreateCopyItem(source));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetKind(), source->GetKind());
        EXPECT_EQ(copy->GetItmRect(), source->GetItmRect());
        EXPECT_EQ(copy->GetForColor(), source->GetForColor());
    }
    std::unique_ptr<COvdItem> textCopy(m.CreateCopyItem(t));
    EXPECT_EQ(static_cast<COvdItemStr*>(textCopy.get())->GetString(), CString("Copy me"));
    EXPECT_TRUE(static_cast<COvdItemStr*>(textCopy.get())->IsTextBox());
    // A group cannot be copied as a single object, and a null source is accepted. Both answer
    // null, so the result has to be checked before use.
    COvdItemGrp group;
    EXPECT_EQ(m.CreateCopyItem(&group), nullptr);
    EXPECT_EQ(m.CreateCopyItem(nullptr), nullptr);
}

TEST(OvdCreate, ACopiedImageOwnsItsBitmap) {
    CManageOvdItm m;
    COvdItemImage* source = AddImage(m, CRect(100, 100, 900, 900));
    std::vector<BYTE> before;
    // The packed bytes are saved while the source still exists, because it is deleted before the
    // copy's bitmap is compared with them.
    ASSERT_TRUE(source->GetPackedBitmap(before));
    auto* copy = static_cast<COvdItemImage*>(m.CreateCopyItem(source));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetBitinfohed(), source->GetBitinfohed());
    // A share count of 1 on both sides, together with the different headers above, means the copy
    // has a bitmap of its own and not another reference to the source's.
    EXPECT_EQ(copy->GetBitmapShareCount(), 1);
    EXPECT_EQ(source->GetBitmapShareCount(), 1);
    // The source goes (freeing its bitmap once); the copy's stays whole.
    m.DelOvdItem(source);
    // Allowed only because the object has just been taken out of the list. If it were still
    // listed, the manager would delete it a second time.
    delete source;
    std::vector<BYTE> after;
    ASSERT_TRUE(copy->GetPackedBitmap(after));
    EXPECT_EQ(after, before);
    // Handing the copy to the manager settles its ownership, so the test needs no delete of its
    // own.
    m.AddOvdItem(copy);
}

TEST(OvdCreate, ExchangeSwapsAttributesAndBitmaps) {
    CManageOvdItm m;
    COvdItemImage* a = AddImage(m, CRect(100, 100, 900, 900));
    COvdItemImage* b = AddImage(m, CRect(1000, 100, 1400, 500));
    b->SetForColor(5);
    // The addresses are noted before the exchange. Afterwards a must hold b's address and b must
    // hold a's, so the bitmaps change owner without being duplicated, and the share counts stay at
    // 1.
    void* bitsA = a->GetBitinfo();
    void* bitsB = b->GetBitinfo();
    m.dataExchangeOvdItem(a, b);
    EXPECT_EQ(a->GetItmRect(), CRect(1000, 100, 1400, 500));
    EXPECT_EQ(b->GetItmRect(), CRect(100, 100, 900, 900));
    EXPECT_EQ(a->GetForColor(), 5);
    EXPECT_EQ(a->GetBitinfo(), bitsB);
    EXPECT_EQ(b->GetBitinfo(), bitsA);
    EXPECT_EQ(a->GetBitmapShareCount(), 1);
    EXPECT_EQ(b->GetBitmapShareCount(), 1);

    COvdItemLine* l1 = AddLine(m, CPoint(0, 0), CPoint(100, 0), 1);
    COvdItemLine* l2 = AddLine(m, CPoint(0, 50), CPoint(200, 50), 2);
    // The objects keep their addresses and only their contents change places. l1 now has colour 2
    // and ends at (200, 50), so pointers held elsewhere remain valid but describe different data.
    m.dataExchangeOvdItem(l1, l2);
    EXPECT_EQ(l1->GetLineColor(), 2);
    EXPECT_EQ(l2->GetLineColor(), 1);
    EXPECT_EQ(l1->GetItmEndPos(), CPoint(200, 50));
}

// --- groups and locks -----------------------------------------------------------------------------

TEST(OvdGroup, GroupingTheSelectionLeavesLockedObjectsOut) {
    CManageOvdItm m;
    COvdItem* a = AddRect(m, CRect(100, 100, 400, 400), false);
    COvdItem* b = AddRect(m, CRect(500, 100, 800, 400), false);
    COvdItem* c = AddLine(m, CPoint(100, 600), CPoint(800, 600));
    a->Lock(1);
    // All three are selected, including the locked a, so leaving it out is the work of
    // CreateGroupSelect and not of the selection.
    for (COvdItem* item : {a, b, c}) m.AddOvdItemSelect(item);
    CManageOvdItm::OvdList out;
    m.GroupMng.RecStart();
    m.CreateGroupSelect(&out);
    m.GroupMng.RecStop();
    EXPECT_EQ(Items(out), (std::vector<COvdItem*>{b, c}));
    COvdItemGrp* g = m.GroupMng.GetRootGroup(b);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(m.GroupMng.GetRootGroup(a), nullptr);
    // The selection is brought up to date as well: b and c are replaced by their new root g, while
    // the locked a stays selected as a root of its own.
    EXPECT_EQ(Items(m.SelectRootList), (std::vector<COvdItem*>{a, g}));
    EXPECT_EQ(g->GetDspRect(FALSE, CPoint(0, 0)),
              MyUnionRect(b->GetDspRect(FALSE, CPoint(0, 0)), c->GetDspRect(FALSE, CPoint(0, 0))));

    // Two leaves of one group are one root: no group.
    CManageOvdItm::OvdList same;
    same.AddTail(b);
    same.AddTail(c);
    EXPECT_EQ(m.CreateGroupItem(&same, nullptr), nullptr);
}

TEST(OvdGroup, ReleaseOneLevelOrAll) {
    struct Case {
        int all;
        bool innerStays;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        CManageOvdItm m;
        COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(100, 0));
        COvdItem* b = AddLine(m, CPoint(0, 100), CPoint(100, 100));
        COvdItem* d = AddLine(m, CPoint(0, 200), CPoint(100, 200));
        CManageOvdItm::OvdList inner;
        inner.AddTail(a);
        inner.AddTail(b);
        COvdItemGrp* g1 = m.CreateGroupItem(&inner, nullptr);
        CManageOvdItm::OvdList outer;
        // A group may itself be a member. This builds g2 from g1 and d, with g1 holding a and b,
        // so the root of a is g2 and no longer g1.
        outer.AddTail(g1);
        outer.AddTail(d);
        COvdItemGrp* g2 = m.CreateGroupItem(&outer, nullptr);
        ASSERT_EQ(m.GroupMng.GetRootGroup(a), g2);
        // Selecting the leaf d selects the whole of g2, which is what the release then works on.
        m.AddOvdItemSelect(d);
        CManageOvdItm::OvdList out;
        // The list receives the leaves a, b and d in both cases, however many levels are
        // dissolved.
        m.ReleaseGroupItem(c.all, &out);
        EXPECT_EQ(Items(out), (std::vector<COvdItem*>{a, b, d}));
        EXPECT_EQ(m.GroupMng.GetRootGroup(d), nullptr);
        EXPECT_EQ(m.GroupMng.GetRootGroup(a), c.innerStays ? g1 : nullptr);
        // After releasing one level the roots are g1 and d, which makes 2. After releasing
        // everything they are a, b and d, which makes 3.
        EXPECT_EQ(m.SelectRootList.GetCount(), c.innerStays ? 2 : 3);
    }
}

TEST(OvdGroup, LockedGroupIsNotReleased) {
    CManageOvdItm m;
    COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(100, 0));
    COvdItem* b = AddLine(m, CPoint(0, 100), CPoint(100, 100));
    m.CreateGroupItem(&m.OvdItemList, nullptr);
    m.AddOvdItemSelect(a);
    // The lock falls on the selected root, here the group of both lines. The list for the changed
    // objects may be null in this call and in the release below.
    m.LockSelect(nullptr);
    // Even a request to release every level leaves a locked group standing, so b still has a root
    // group afterwards.
    m.ReleaseGroupItem(1, nullptr);
    EXPECT_NE(m.GroupMng.GetRootGroup(b), nullptr);
}

TEST(OvdLock, LockAndUnlockReportOnlyTheChangedObjects) {
    CManageOvdItm m;
    COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(100, 0));
    COvdItem* b = AddLine(m, CPoint(0, 100), CPoint(100, 100));
    COvdItem* c = AddLine(m, CPoint(0, 200), CPoint(100, 200));
    CManageOvdItm::OvdList pair;
    pair.AddTail(a);
    pair.AddTail(b);
    COvdItemGrp* g = m.CreateGroupItem(&pair, nullptr);
    // Locked on its own before the selection is made, so the selection starts out mixed and the
    // state is -1.
    c->Lock(1);
    m.AddOvdItemSelect(a);
    m.AddOvdItemSelect(c);
    EXPECT_EQ(m.GetStateOvdSelect(1), -1);

    CManageOvdItm::OvdList locked;
    m.LockSelect(&locked);
    // Only objects whose state changed are reported, and as leaves: a and b for the newly locked
    // group, but not the group itself, and not c, which was locked already.
    EXPECT_EQ(Items(locked), (std::vector<COvdItem*>{a, b}));
    EXPECT_NE(g->GetLockMode(), 0);
    EXPECT_EQ(m.GetStateOvdSelect(1), 2);  // rebuilt: both roots locked

    CManageOvdItm::OvdList again;
    m.LockSelect(&again);
    EXPECT_TRUE(again.IsEmpty());

    CManageOvdItm::OvdList unlocked;
    m.UnlockSelect(&unlocked);
    // Here c is reported too. Unlocking does not distinguish how a lock came about, and all three
    // leaves were locked at this point.
    EXPECT_EQ(Items(unlocked), (std::vector<COvdItem*>{a, b, c}));
    EXPECT_EQ(g->GetLockMode(), 0);
    EXPECT_EQ(m.GetStateOvdSelect(1), 0);
}

// --- identities and positions ---------------------------------------------------------------------

TEST(OvdIdentity, NumberedByPositionInHexadecimal) {
    struct Case {
        unsigned short edition;
        const char* tenth;
        const char* sixteenth;
        const char* last;
    };
    // Editions 0 and 1 replace the identities with "OV" and the position, counted from 1 in
    // lower-case hexadecimal: the 10th is "OVa", the 16th "OV10", the 26th "OV1a". Edition 2
    // leaves the identities that were set.
    for (const Case c :
         {Case{0, "OVa", "OV10", "OV1a"}, Case{1, "OVa", "OV10", "OV1a"}, Case{2, "x10", "x16", "x26"}}) {
        TestOvdMng m;
        for (int i = 1; i <= 26; ++i) {
            COvdItem* l = AddLine(m, CPoint(0, 10 * i), CPoint(100, 10 * i));
            l->SetItemUID(CString(("x" + std::to_string(i)).c_str()));
        }
        m.SetUniqueIDAllItem(c.edition);
        const std::vector<std::string> ids = Ids(m);
        EXPECT_EQ(ids[9], c.tenth) << "edition " << c.edition;
        EXPECT_EQ(ids[15], c.sixteenth);
        EXPECT_EQ(ids[25], c.last);
    }
}

TEST(OvdIdentity, PastedObjectsGetIdentitiesOfTheirOwn) {
    // The clipboard carries an identity only as the number at the start of
    // its text: "OV1" and "OV2" both come back as "0".
    TestOvdMng m;
    COvdItem* a = AddLine(m, CPoint(0, 0), CPoint(100, 0));
    COvdItem* b = AddRect(m, CRect(0, 100, 300, 300), false);
    m.SetUniqueIDAllItem(0);
    // The two identities just given differ, so nothing has to be renumbered and the count is 0.
    EXPECT_EQ(m.RenumberSharedIDs(), 0);
    for (COvdItem* source : {a, b}) {
        tagOVDITMCBDATA rec{};
        // The second argument of ConvertCB is the direction: 0 fills the record from the object, 1
        // fills the object from the record. The record is zeroed afresh for each source.
        ASSERT_TRUE(source->ConvertCB(&rec, 0));
        COvdItem* pasted = m.CreateItem(source->GetKind(), 0, 0);
        ASSERT_TRUE(pasted->ConvertCB(&rec, 1));
        m.AddOvdItem(pasted);
    }
    EXPECT_EQ(Ids(m), (std::vector<std::string>{"OV1", "OV2", "0", "0"}));
    // Keeping identities does not extend to the two pasted "0" entries. They get the next numbers,
    // OV3 and OV4, while OV1 and OV2 stay as they were.
    m.SetUniqueIDAllItem(5);  // an edition that keeps identities as they are
    const std::vector<std::string> ids = Ids(m);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_EQ(ids, (std::vector<std::string>{"OV1", "OV2", "OV3", "OV4"}));
}

TEST(OvdPosition, NegativePositionsAreFoundAndMoved) {
    struct Case {
        CPoint start, end;
        int under0;
    };
    // The second line carries the negative coordinate in its start, the third has a negative x
    // only in its end, so both positions have to be examined.
    const Case cases[] = {{CPoint(0, 0), CPoint(100, 0), 0},
                          {CPoint(-1, 0), CPoint(100, 0), 1},
                          {CPoint(100, -50), CPoint(-1, 0), 1}};
    for (const Case& c : cases) {
        CManageOvdItm m;
        // A line with positive coordinates stands first, so the check must look past the head of
        // the list to find the one under test.
        AddLine(m, CPoint(10, 10), CPoint(20, 20));
        AddLine(m, c.start, c.end);
        EXPECT_EQ(m.ChkUnder0data(&m.OvdItemList), c.under0);
        // The offset is added to x alone, at both ends: (-1, 0) becomes (99, 0), and a y of -50
        // stays -50.
        m.OffsetOvdPosition(100, &m.OvdItemList);
        COvdItem* moved = m.OvdItemList.GetTail();
        EXPECT_EQ(moved->GetItmStrPos(), CPoint(c.start.x + 100, c.start.y));
        EXPECT_EQ(moved->GetItmEndPos(), CPoint(c.end.x + 100, c.end.y));
    }
    // An empty list has no negative positions and answers 0.
    CManageOvdItm empty;
    EXPECT_EQ(empty.ChkUnder0data(&empty.OvdItemList), 0);
}

TEST(OvdPosition, ThresholdOfNegativeCoordinates) {
    struct Case {
        unsigned char type;
        int offset;
        short threshold;
    };
    // Types 0 and 1 answer -1 even with an offset set. For type 3 the threshold follows the
    // offset, at minus twice its value: 100 gives -200 and 0 gives 0.
    for (const Case c : {Case{0, 100, -1}, Case{1, 100, -1}, Case{3, 100, -200}, Case{3, 0, 0}}) {
        CManageOvdItm m;
        m.SetOvdType(c.type);
        m.SetOvdOffset(c.offset);
        EXPECT_EQ(m.GetOvdChkPosUnder0(), c.threshold) << int(c.type) << " " << c.offset;
    }
}

}  // namespace
