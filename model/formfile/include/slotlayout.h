// Where each data item of a form lies in a page record. The writer of the
// page records (the print engine, through the form reader) and the drawer
// of them (the print stream) both take the places from here, so the two
// can never disagree on a byte.
//
// The slots follow the form's data items in list order, each behind a
// control prefix of 0, 3 or 5 bytes; an item repeated on the form has one
// slot per occurrence, one after the other, and the members of a repeated
// record lie together, the whole record once per occurrence. A share copy
// (a further placement of a shared item) has no slot of its own: it takes
// its share origin's. Which prefix a form uses is
// told by the record length: the prefix whose layout fills it exactly,
// else none when the values fit.
#pragma once

#include <cstddef>
#include <vector>

class CMedItem;
class CManageMedItm;

namespace slotlayout {

// Items that repeat together: one item, or the members of a record, with
// the bytes of each value and how often the block occurs.
struct SlotBlock {
    std::vector<size_t> lengths;
    size_t count = 1;
};

// One item's first slot: the value begins at offset, its control prefix
// lies just before it; occurrence k (from 0) lies k * stride further on.
struct SlotPlace {
    size_t offset = 0;
    size_t prefix = 0;
    size_t length = 0;
    size_t count = 1;
    size_t stride = 0;
};

// The item kinds whose values come from the page record (texts, numbers,
// bar codes, embedded media, ...); drawn-only kinds, records and controls
// have none.
bool KindHasSlot(int itemKind);

// The prefix (0, 3 or 5) for the blocks in a record of recordLength bytes;
// -1 when the values do not fit.
int SlotPrefix(const std::vector<SlotBlock>& blocks, size_t recordLength);

// Lays the blocks out one after the other, one place per item in block
// order; false (and out empty) when they do not fit recordLength.
bool LayOutSlots(const std::vector<SlotBlock>& blocks, size_t recordLength, std::vector<SlotPlace>& out);

// One data item of a form and its slot.
struct FormSlot {
    CMedItem* item = nullptr;
    SlotPlace place;
};

// The slots of the form's data items (a kind with a slot and a length) in
// list order, each as often as the item repeats, for records of
// recordLength bytes; false when they do not fit.
bool FormSlots(CManageMedItm& mng, size_t recordLength, std::vector<FormSlot>& out);

}  // namespace slotlayout
