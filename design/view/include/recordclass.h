// The classes of form items as the record tree's rules read them: from the
// record type, the type byte and the record control flag.
#pragma once

#include "medbarcode.h"
#include "meditem.h"
#include "medrecord.h"

namespace recordclass {

inline bool IsGroup(CMedItem* item) { return item != nullptr && item->GetRectype() == RECTYPE_GROUP; }
inline bool IsFiller(CMedItem* item) { return item->GetRectype() == RECTYPE_FILLER; }
// Literal items (type byte's high nibble 4 or 6) end every forward scan.
inline bool IsLiteral(CMedItem* item) {
    const int high = item->GetType() >> 4;
    return high == 4 || high == 6;
}
inline bool IsDefinedOutput(CMedItem* item) {
    return item->GetType() != 0 && (item->GetCtlflag() & 0x40) != 0;
}
inline bool IsOutput(CMedItem* item) { return !IsGroup(item) && !IsFiller(item) && item->GetType() != 0; }
// Postal-code (low nibble 6) and ID items (8, 9).
inline bool IsSpecial(CMedItem* item) {
    const int low = item->GetType() & 0x0F;
    return low == 6 || low == 8 || low == 9;
}
inline bool IsAddonRecord(CMedItem* item) {
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    return rec != nullptr && (IsFiller(item) || item->GetType() == 0) && rec->IsAddon();
}
inline CMedItemBar* AddonBarcode(CMedItem* item) {
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    return bar != nullptr && item->GetKind() == MEDKIND_BAR && bar->IsAddon() ? bar : nullptr;
}

}  // namespace recordclass
