// What the drops of the form view share: the rectangle tests, the partition
// placed at a layout point with its band, the base-bottom option and a bar
// code's add-on item.
#pragma once

#include "kladeapp.h"
#include "kladeoptions.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "posmng.h"
#include "posoutinfo.h"
#include "registrydata.h"

namespace viewdrop {

// Edges included.
inline BOOL IsRectInRect(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

inline BOOL IsRectOverlap(const CRect& a, const CRect& b) {
    return a.left <= b.right && a.right >= b.left && a.top <= b.bottom && a.bottom >= b.top;
}

// The partition placed at a layout point in the current view, with its block.
inline CMedGroup* PartitionAt(CManageMedItm* mng, CPoint point, CRect& block) {
    CPosMng* pos = mng->GetPosMng();
    POSITION at = pos->Find(point, -1, POSVIEW_CURRENT);
    CPosOutInfo info;
    if (!at || !pos->GetOutInfo(at, info, POSVIEW_CURRENT) || !info.GetMedGroup()) return nullptr;
    block = info.GetBlockRect();
    return info.GetMedGroup();
}

// A partition's band: from its block's corner to the edit width, its height down.
inline CRect BandOf(CMedGroup* part, const CRect& block, int editWidth) {
    return CRect(block.left, block.top, editWidth, block.top + static_cast<int>(part->GetHeight()));
}

// The application's IsBaseBottom option (0 without the designer's application).
inline int BaseBottomOption() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// The add-on item of a bar code that carries one, else null.
inline CMedItemRec* AddonOf(CMedItem* item) {
    auto* bar = item->GetKind() == MEDKIND_BAR ? dynamic_cast<CMedItemBar*>(item) : nullptr;
    return bar && bar->IsAddon() ? bar->GetAddonItem() : nullptr;
}

// Adds a form item's rectangle with its repeats, on the layout, to a union.
inline void AddItemArea(CManageMedItm* mng, CMedItem* item, CPoint corner, CRect& area) {
    CRect r;
    if (!mng->GetItmRect(item, r, 1)) return;
    r.OffsetRect(corner);
    r.NormalizeRect();
    CRect sum = area;
    area.UnionRect(&sum, &r);
}

// Whether new bar codes carry an add-on under the initial values.
inline BOOL BarcodeAddOnInitial(CRegistryData* initial) {
    unsigned char attribute = 0;
    if (!initial || !initial->GetData(GetSection(REGSEC_BARCODE, 0) + "\\Attribute", attribute)) return FALSE;
    return (attribute & 0x80) != 0;
}

}  // namespace viewdrop
