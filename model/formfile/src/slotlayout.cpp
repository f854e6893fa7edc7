#include "slotlayout.h"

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

int SlotPrefix(const std::vector<SlotSize>& sizes, size_t recordLength) {
    size_t sum = 0;
    size_t slots = 0;
    for (const SlotSize& s : sizes) {
        sum += s.length * s.count;
        slots += s.count;
    }
    for (size_t p : {size_t{0}, size_t{3}, size_t{5}})
        if (sum + p * slots == recordLength) return static_cast<int>(p);
    return sum <= recordLength ? 0 : -1;
}

bool LayOutSlots(const std::vector<SlotSize>& sizes, size_t recordLength, std::vector<SlotPlace>& out) {
    out.clear();
    const int prefix = SlotPrefix(sizes, recordLength);
    if (prefix < 0) return false;
    size_t at = 0;
    for (const SlotSize& s : sizes) {
        SlotPlace p;
        p.prefix = static_cast<size_t>(prefix);
        p.offset = at + p.prefix;
        p.length = s.length;
        p.count = s.count;
        at += (p.prefix + s.length) * s.count;
        out.push_back(p);
    }
    return true;
}

bool FormSlots(CManageMedItm& mng, size_t recordLength, std::vector<FormSlot>& out) {
    out.clear();
    std::vector<SlotSize> sizes;
    CMedItemList& items = mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!KindHasSlot(item->GetKind()) || item->GetLength() <= 0) continue;
        FormSlot s;
        s.item = item;
        out.push_back(s);
        SlotSize size;
        size.length = static_cast<size_t>(item->GetLength());
        if (item->GetRepflag() && item->GetRepcnt() > 1) size.count = item->GetRepcnt();
        sizes.push_back(size);
    }
    std::vector<SlotPlace> places;
    if (!LayOutSlots(sizes, recordLength, places)) {
        out.clear();
        return false;
    }
    for (size_t i = 0; i < out.size(); ++i) out[i].place = places[i];
    return true;
}

}  // namespace slotlayout
