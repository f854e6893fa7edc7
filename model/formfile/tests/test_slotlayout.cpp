// The places of the data items in a page record: the prefix the record
// length tells, the slots in list order with one per occurrence of a
// repeated item or record, and the items that have none.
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
        std::vector<slotlayout::SlotBlock> blocks;
        size_t recordLength;
        int prefix;
        std::vector<size_t> offsets;
    };
    const std::vector<slotlayout::SlotBlock> three = {{{6}, 1}, {{8}, 1}, {{8}, 1}};
    // The middle item occurs three times: five slots in all.
    const std::vector<slotlayout::SlotBlock> repeated = {{{6}, 1}, {{2}, 3}, {{8}, 1}};
    // A record of two members occurs twice: its members lie together.
    const std::vector<slotlayout::SlotBlock> record = {{{2, 4}, 2}, {{1}, 1}};
    const Case cases[] = {
        {three, 22, 0, {0, 6, 14}},   // the values exactly
        {three, 25, 0, {0, 6, 14}},   // room left over: no prefix, the rest unused
        {three, 31, 3, {3, 12, 23}},  // three bytes before every value
        {three, 37, 5, {5, 16, 29}},
        {three, 21, -1, {}},          // the values do not fit
        {repeated, 20, 0, {0, 6, 12}},
        {repeated, 35, 3, {3, 12, 27}},
        {record, 13, 0, {0, 2, 12}},
        {record, 28, 3, {3, 8, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recordLength);
        EXPECT_EQ(slotlayout::SlotPrefix(c.blocks, c.recordLength), c.prefix);
        std::vector<SlotPlace> places;
        EXPECT_EQ(slotlayout::LayOutSlots(c.blocks, c.recordLength, places), c.prefix >= 0);
        EXPECT_EQ(Offsets(places), c.offsets);
        for (const SlotPlace& p : places) EXPECT_EQ(p.prefix, static_cast<size_t>(c.prefix));
    }
}

// Only items with a slot kind and a length take record bytes (the literal,
// the records and the radio buttons take none); the amount of the record
// repeated twice takes two slots, the mark repeated three times three.
TEST(SlotLayout, FormSlotsFollowTheDataItems) {
    medtest::MedFixture form;
    form.title->SetLength(10);
    form.amount->SetLength(6);
    form.mark->SetLength(2);
    form.code->SetLength(8);
    form.caption->SetLength(4);
    std::vector<slotlayout::FormSlot> placed;
    ASSERT_TRUE(slotlayout::FormSlots(form.mng, 36, placed));
    ASSERT_EQ(placed.size(), 4u);
    const std::pair<CMedItem*, size_t> expected[] = {{form.title, 0}, {form.amount, 10}, {form.mark, 22}, {form.code, 28}};
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].item, expected[i].first) << i;
        EXPECT_EQ(placed[i].place.offset, expected[i].second) << i;
    }
    EXPECT_EQ(placed[1].place.count, 2u);
    EXPECT_EQ(placed[2].place.count, 3u);
    EXPECT_EQ(placed[2].place.stride, 2u);
    EXPECT_FALSE(slotlayout::FormSlots(form.mng, 35, placed));
    EXPECT_TRUE(placed.empty());
}
