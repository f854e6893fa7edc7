// Items made from catalogue entries: entries are read from a file, so any
// kind, length, decimals, text-box flag, name and selection texts must give
// an item whose length lies within what its kind allows, or no item.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "itementry.h"
#include "kladeview.h"
#include "managemeditm.h"
#include "meditem.h"
#include "registrydata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CManageMedItm* mng = new CManageMedItm;
    static CRegistryData* initial = new CRegistryData;
    FuzzedDataProvider in(data, size);
    CItemEntry entry;
    entry.SetKind(in.ConsumeIntegralInRange(-2, 30));
    entry.SetLength(in.ConsumeIntegral<short>());
    entry.SetUnder0(in.ConsumeIntegral<BYTE>());
    entry.SetTextBox(in.ConsumeBool());
    entry.SetItemName(CString(in.ConsumeRandomLengthString(64).c_str()));
    entry.SetSelectInfo(CString(in.ConsumeRandomLengthString(256).c_str()));
    CMedItem* item = mng->CreateNewItem(entry.GetKind(), 0, initial, 0, entry.IsTextBox());
    if (!item) return 0;
    CKladeView::FillEntryItem(mng, initial, item, &entry, entry.GetLength());
    const int length = item->GetLength();
    const int kind = item->GetKind();
    if (length < 0) std::abort();
    if (!item->IsTextBox() && (kind == MEDKIND_ANK || kind == MEDKIND_OCRB) && length > 999) std::abort();
    if (kind == MEDKIND_NUM && length > 18) std::abort();
    if (kind == MEDKIND_MEDIA && length > 240) std::abort();
    if (kind == MEDKIND_JPN && length % 2) std::abort();
    delete item;
    return 0;
}
