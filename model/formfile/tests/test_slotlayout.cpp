// The places of the data items in a page record: the prefix the record
// length tells, the slots in list order, and the items that have none.
#include <gtest/gtest.h>

#include <vector>

#include "../../formmng/tests/medfixture.h"
#include "slotlayout.h"

using slotlayout::SlotPlace;

namespace {

std::vector<size_t> Offsets(const std::vector<SlotPlace>& places) {
    std::vector<size_t> out;
    for (const SlotPlace& p : places) out.push_back(p.offset);
    return out;
}

}  // namespace

TEST(SlotLayout, RecordLengthTellsThePrefix) {
    struct Case {
        size_t recordLength;
        int prefix;
        std::vector<size_t> offsets;
    };
    const Case cases[] = {
        {22, 0, {0, 6, 14}},   // the values exactly
        {25, 0, {0, 6, 14}},   // room left over: no prefix, the rest unused
        {31, 3, {3, 12, 23}},  // three bytes before every value
        {37, 5, {5, 16, 29}},
        {21, -1, {}},          // the values do not fit
    };
    const std::vector<size_t> lengths = {6, 8, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordLength);
        EXPECT_EQ(slotlayout::SlotPrefix(lengths, c.recordLength), c.prefix);
        std::vector<SlotPlace> places;
        EXPECT_EQ(slotlayout::LayOutSlots(lengths, c.recordLength, places), c.prefix >= 0);
        EXPECT_EQ(Offsets(places), c.offsets);
        for (const SlotPlace& p : places) EXPECT_EQ(p.prefix, static_cast<size_t>(c.prefix));
    }
}

// Only items with a slot kind and a length take record bytes: the literal,
// the records, the radio buttons and an item without a length take none.
TEST(SlotLayout, FormSlotsFollowTheDataItems) {
    medtest::MedFixture form;
    form.title->SetLength(10);
    form.amount->SetLength(6);
    form.mark->SetLength(0);
    form.code->SetLength(8);
    form.caption->SetLength(4);
    std::vector<slotlayout::FormSlot> slots;
    ASSERT_TRUE(slotlayout::FormSlots(form.mng, 24, slots));
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].item, form.title);
    EXPECT_EQ(slots[1].item, form.amount);
    EXPECT_EQ(slots[2].item, form.code);
    EXPECT_EQ(slots[2].place.offset, 16u);
    EXPECT_EQ(slots[2].place.length, 8u);
    EXPECT_FALSE(slotlayout::FormSlots(form.mng, 23, slots));
    EXPECT_TRUE(slots.empty());
}
