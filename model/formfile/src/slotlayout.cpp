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

int SlotPrefix(const std::vector<size_t>& lengths, size_t recordLength) {
    size_t sum = 0;
    for (size_t n : lengths) sum += n;
    for (size_t p : {size_t{0}, size_t{3}, size_t{5}})
        if (sum + p * lengths.size() == recordLength) return static_cast<int>(p);
    return sum <= recordLength ? 0 : -1;
}

bool LayOutSlots(const std::vector<size_t>& lengths, size_t recordLength, std::vector<SlotPlace>& out) {
    out.clear();
    const int prefix = SlotPrefix(lengths, recordLength);
    if (prefix < 0) return false;
    size_t at = 0;
    for (size_t n : lengths) {
        SlotPlace p;
        p.prefix = static_cast<size_t>(prefix);
        p.offset = at + p.prefix;
        p.length = n;
        at = p.offset + n;
        out.push_back(p);
    }
    return true;
}

bool FormSlots(CManageMedItm& mng, size_t recordLength, std::vector<FormSlot>& out) {
    out.clear();
    std::vector<size_t> lengths;
    CMedItemList& items = mng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (!KindHasSlot(item->GetKind()) || item->GetLength() <= 0) continue;
        FormSlot s;
        s.item = item;
        out.push_back(s);
        lengths.push_back(static_cast<size_t>(item->GetLength()));
    }
    std::vector<SlotPlace> places;
    if (!LayOutSlots(lengths, recordLength, places)) {
        out.clear();
        return false;
    }
    for (size_t i = 0; i < out.size(); ++i) out[i].place = places[i];
    return true;
}

}  // namespace slotlayout
