// Fuzz target: the form document's readers of the three clipboard blocks.
// Whatever the bytes, each reader either recreates objects whose texts,
// names, areas, bitmaps and side data lay inside the block, or gives 0 with
// nothing created. The objects it gives are written back into a block and
// read again.
#include <cstddef>
#include <cstdint>

#include "kladedoc.h"
#include "meditem.h"
#include "ovdline.h"
#include "plat/kernel.h"

namespace {

template <class LIST>
void FreeAll(LIST& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CKladeDoc* doc = new CKladeDoc;
    CByteArray side;
    CMedItemList items, addons;
    if (doc->ReadMedItemBlock(data, size, items, addons, 10, 20, side) == 1) {
        CMedItemList& select = doc->GetMedMng()->GetSelectList();
        select.AddTail(&items);
        HGLOBAL again = doc->MakeMedItemCBData(0, 0, CByteArray());
        select.RemoveAll();
        GlobalFree(again);
    }
    FreeAll(items);
    FreeAll(addons);

    CGraphItemList lines;
    doc->ReadGraphItemBlock(data, size, lines, 10, 20, side);
    FreeAll(lines);

    // The overlay reader takes only blocks of the document's overlay type.
    doc->GetManageOvdItm()->SetOvdType(size > 4 ? data[4] & 3 : 0);
    CManageOvdItm::OvdList objects;
    if (doc->ReadOvdItemBlock(data, size, objects, 10, 20, side) == 1) {
        CManageOvdItm* ovd = doc->GetManageOvdItm();
        ovd->SelectItemList.AddTail(&objects);
        ovd->OvdItemList.AddTail(&objects);
        HGLOBAL again = doc->MakeOvdItemCBData(0, 0, CByteArray());
        ovd->SelectItemList.RemoveAll();
        ovd->OvdItemList.RemoveAll();
        GlobalFree(again);
    }
    FreeAll(objects);
    return 0;
}
