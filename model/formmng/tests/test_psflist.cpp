// Identity lists: identities both ways, shared and unknown identities, and
// the shape check of identities read from side data.
#include <gtest/gtest.h>

#include <vector>

#include "medrect.h"
#include "ovdline.h"
#include "psflist.h"

namespace {

// Taking over an identity moves the map entry but not the place in the walk, so the two views of
// one list may disagree on which items they hold.
TEST(PSFList, IdentitiesBothWays) {
    CMedItemRect a, b, c, never;
    a.SetBasicTbl(1);
    b.SetBasicTbl(2);
    c.SetBasicTbl(1);  // takes "B0001" over from a
    never.SetBasicTbl(3);
    CPSFMedList list;
    CTypedPtrList<CPtrList, CMedItem*> items;
    items.AddTail(&a);
    items.AddTail(&b);
    list.Add(&items);
    list.Add(&c);
    list.Add(&b);  // twice in the walk, once in the map

    EXPECT_EQ(list.GetID(&b), CString("B0002"));
    EXPECT_EQ(list.GetPtr("B0002"), &b);
    EXPECT_EQ(list.GetID(&c), CString("B0001"));
    EXPECT_EQ(list.GetPtr("B0001"), &c);
    // a is still walked below, but c took its entry, so the identity comes back empty just as for
    // an item that was never added.
    EXPECT_TRUE(list.GetID(&a).IsEmpty());
    EXPECT_TRUE(list.GetID(&never).IsEmpty());
    EXPECT_EQ(list.GetPtr("B0003"), nullptr);

    std::vector<CMedItem*> walk;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) walk.push_back(list.GetNext(p));
    // The walk keeps the order of adding, the item without an identity and the second b.
    EXPECT_EQ(walk, (std::vector<CMedItem*>{&a, &b, &c, &b}));
    list.RemoveAll();
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetPtr("B0002"), nullptr);
}

TEST(PSFList, OverlayObjectsAndPartitionGraphics) {
    COvdItemLine line, frame;
    // The number appears as four upper-case hex digits: 26 is 1A, hence "O001A".
    line.SetPrtlnOffset(26);
    frame.SetItemUID("");  // an empty identity is a key like any other
    CTypedPtrList<CPtrList, COvdItemGraph*> graphics;
    graphics.AddTail(&line);
    graphics.AddTail(&frame);
    CPSFOvdList list;
    list.Add(&graphics);
    EXPECT_EQ(list.GetID(&line), CString("O001A"));
    EXPECT_EQ(list.GetPtr("O001A"), &line);
    EXPECT_EQ(list.GetPtr(""), &frame);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(PSFList, ShapeOfIdentitiesReadBack) {
    struct Case {
        const char* id;
        bool item, group;
    };
    // B, O and G want at least four hex digits: "G1000A" passes with five, "B001" fails with
    // three. OV needs one hex digit, while a bare number is decimal, so "17" passes and "1a" does
    // not. A group identity is also an item identity.
    const Case cases[] = {
        {"B0001", true, false}, {"O001A", true, false}, {"G0001", true, true},  {"G1000A", true, true},
        {"OV1", true, false},   {"OVa", true, false},   {"17", true, false},    {"", false, false},
        {"B", false, false},    {"B001", false, false}, {"B00x1", false, false}, {"OV", false, false},
        {"OVg", false, false},  {"G001", false, false}, {"X0001", false, false}, {"1a", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(qivmodel::IsSideDataID(c.id), c.item);
        EXPECT_EQ(qivmodel::IsGroupID(c.id), c.group);
    }
}

}  // namespace
