/*
 * Works out where each form item's bytes lie in a data record. FormSlots turns the item list into
 * blocks of lengths with repeat counts. LayOutSlots asks SlotPrefix how many bytes stand before
 * each slot and assigns offsets in block order. FormSlots then pairs places with items purely by
 * position, so slots and lengths must be pushed in the same order.
 */
#include "slotlayout.h"

#include <algorithm>
#include <utility>

#include "managemeditm.h"
#include "meditem.h"

namespace slotlayout {

bool KindHasSlot(int itemKind) {
    switch (itemKind) {
    case MEDKIND_ANK: case MEDKIND_NUM: case MEDKIND_JPN: case MEDKIND_MIX: case MEDKIND_MEDIA:
    case MEDKIND_BAR: case MEDKIND_OCRB: case MEDKIND_SP26: case MEDKIND_SP28: case MEDKIND_SP29:
    case MEDKIND_DUMMY: case MEDKIND_BARFIM: case MEDKIND_MIXED: case MEDKIND_NUMED:
        return true;
    default:
        return false;
    }
}

// Infers the prefix from the record length, trying 0, 3 and 5 in turn. Lengths 4 and 6 repeated
// twice give a sum of 20 over 4 slots, so a record of 32 yields 3 and one of 40 yields 5. Without
// an exact match a longer record yields 0, and one shorter than the sum yields -1.
int SlotPrefix(const std::vector<SlotBlock>& blocks, size_t recordLength) {
    size_t sum = 0;
    size_t slotCount = 0;
    for (const SlotBlock& b : blocks)
        for (size_t n : b.lengths) {
            sum += n * b.count;
            slotCount += b.count;
        }
    for (size_t p : {size_t{0}, size_t{3}, size_t{5}})
        if (sum + p * slotCount == recordLength) return static_cast<int>(p);
    return sum <= recordLength ? 0 : -1;
}

bool LayOutSlots(const std::vector<SlotBlock>& blocks, size_t recordLength, std::vector<SlotPlace>& out) {
    out.clear();
    const int prefix = SlotPrefix(blocks, recordLength);
    if (prefix < 0) return false;
    const size_t p = static_cast<size_t>(prefix);
    size_t at = 0;
    for (const SlotBlock& b : blocks) {
        // The stride is the size of one whole repetition, prefixes included, and is needed before
        // the first place is stored. Lengths 4 and 6 with prefix 3 give stride 16 and offsets 3
        // and 10.
        size_t stride = 0;
        for (size_t n : b.lengths) stride += p + n;
        for (size_t n : b.lengths) {
            SlotPlace place;
            place.prefix = p;
            place.offset = at + p;
            place.length = n;
            place.count = b.count;
            place.stride = stride;
            at = place.offset + n;
            out.push_back(place);
        }
        // The inner loop has already passed the first repetition, so only the others are skipped.
        // The count must be at least 1, which Occurrences ensures.
        at += stride * (b.count - 1);
    }
    return true;
}

namespace {

// A null item counts as one occurrence, so an item without a parent record is laid out as a single
// one.
size_t Occurrences(CMedItem* item) {
    return item && item->GetRepflag() && item->GetRepcnt() > 1 ? item->GetRepcnt() : 1;
}

bool HasSlot(CMedItem* item) { return KindHasSlot(item->GetKind()) && item->GetLength() > 0; }

}  // namespace

bool FormSlots(CManageMedItm& mng, size_t recordLength, std::vector<FormSlot>& out) {
    out.clear();
    std::vector<SlotBlock> blocks;
    std::vector<CMedItem*> done;
    // A share copy writes into its origin's field: it has no slot of its
    // own and takes the origin's place.
    std::vector<std::pair<size_t, CMedItem*>> copies;
    CMedItemList& items = mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!HasSlot(item)) continue;
        CMedItem* record = item->GetParent();
        if (item->GetShareItem() && !item->GetShareOrg()) {
            CMedItemList shares;
            CMedItem* origin = mng.SearchShareItem(item->GetItemName(), shares);
            if (origin != nullptr && origin != item) {
                // The index is taken before the push, so it names the copy's own entry. The list
                // thus stays in ascending order, which the single pass over it below relies on.
                copies.emplace_back(out.size(), origin);
                out.push_back(FormSlot{item, {}});
                continue;
            }
        }
        if (Occurrences(record) == 1) {
            out.push_back(FormSlot{item, {}});
            blocks.push_back(SlotBlock{{static_cast<size_t>(item->GetLength())}, Occurrences(item)});
            continue;
        }
        // The first member of a repeated record brings all its members.
        if (std::find(done.begin(), done.end(), record) != done.end()) continue;
        done.push_back(record);
        SlotBlock block{{}, Occurrences(record)};
        for (POSITION at = items.GetHeadPosition(); at;) {
            CMedItem* member = items.GetNext(at);
            if (member->GetParent() != record || !HasSlot(member)) continue;
            out.push_back(FormSlot{member, {}});
            block.lengths.push_back(static_cast<size_t>(member->GetLength()));
        }
        blocks.push_back(block);
    }
    std::vector<SlotPlace> places;
    if (!LayOutSlots(blocks, recordLength, places)) {
        out.clear();
        return false;
    }
    size_t next = 0;
    for (size_t i = 0, c = 0; i < out.size(); ++i) {
        if (c < copies.size() && copies[c].first == i) {
            ++c;
            continue;
        }
        // Copies contributed no length, so places run behind the slots and need their own counter.
        out[i].place = places[next++];
    }
    for (const auto& [at, origin] : copies)
        for (const FormSlot& s : out)
            if (s.item == origin) out[at].place = s.place;
    return true;
}

}  // namespace slotlayout
