// CManageMedItm: the state a load of a form definition gives the model. The
// loader reads alphanumeric items without OCR-B and Japanese items as mixed
// items, gives OCR-B items the one size they print in, and the header check
// marks the constants as checked; the engine and the sample forms rely on
// these. A form made in memory is put into that
// state before its first save, so that saving, loading and saving again
// writes the same bytes.
#include "managemeditm.h"
#include "medtextkinds.h"

namespace {

bool ReadsAsMixed(CMedItem* item) {
    if (auto* ank = dynamic_cast<CMedItemAnk*>(item)) return ank->GetOcrb() == 0;
    return dynamic_cast<CMedItemJpn*>(item) != nullptr;
}

// The partition whose item list holds `item`, or none.
CMedGroup* PartitionOf(CMedGroupList& parts, CMedItem* item) {
    for (POSITION pos = parts.GetHeadPosition(); pos;) {
        CMedGroup* part = parts.GetNext(pos);
        if (part->GetItemList().Find(item) != nullptr) return part;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<CMedItem> CManageMedItm::AsReadItem(std::unique_ptr<CMedItem> item) {
    if (auto* ank = dynamic_cast<CMedItemAnk*>(item.get())) ank->HoldOcrbPrint();
    if (!ReadsAsMixed(item.get())) return item;
    auto mixed = std::make_unique<CMedItemMix>();
    mixed->CopyItem(item.get(), 0);
    return mixed;
}

void CManageMedItm::HoldAsRead() {
    m_medConst.MarkChecked();
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CMedItem* item = m_itemList.GetNext(pos);
        CMedGroup* part = PartitionOf(m_groupList, item);
        POSITION inPart = part != nullptr ? part->GetItemList().Find(item) : nullptr;
        CMedItem* read = AsReadItem(std::unique_ptr<CMedItem>(item)).release();
        if (read == item) continue;
        m_itemList.SetAt(at, read);
        if (inPart != nullptr) part->GetItemList().SetAt(inPart, read);
    }
}
