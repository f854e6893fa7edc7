// The limit check and the identity texts of a drag-copy.
#include "dupcopy.h"

#include "medbarcode.h"

BOOL IsCopyWithinLimit(CManageMedItm* pMng, CMedItemList& selItems, int copies) {
    if (!pMng) return FALSE;
    long long counted = 0, repeated = 0;
    for (POSITION pos = selItems.GetHeadPosition(); pos;) {
        CMedItem* item = selItems.GetNext(pos);
        if (!item) continue;
        if ((item->GetType() & 0xF0) != 0x40) ++counted;
        if (item->GetKind() == MEDKIND_BAR) {
            auto* bar = dynamic_cast<CMedItemBar*>(item);
            if (bar && bar->IsAddon()) ++counted;  // its add-on item is copied too
        }
        if (item->IsDefItem()) repeated += pMng->GetRepItemCount(item);
    }
    return pMng->GetItemCount(1) + counted * copies <= MEDITEM_MAX &&
           pMng->GetItemCount(0) + repeated * copies <= MEDITEM_MAX;
}

void SetCopyIdentities(CManageMedItm* pMedMng, CMedItemList& items, CGraphItemList& graphs,
                       CManageOvdItm* pOvdMng, CTypedPtrList<CPtrList, COvdItem*>& objects) {
    if (pMedMng) {
        pMedMng->SetUID(items);
        pMedMng->SetUID(graphs);
    }
    if (pOvdMng) pOvdMng->SetUID(&objects);
}
