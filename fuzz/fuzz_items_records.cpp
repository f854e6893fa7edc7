// Form item records from outside: a clipboard block of item records, the
// variable-length text records and the fixed records of the form-definition
// layer, all read from the same bytes. Every read must stay inside the
// input, and a record read into an item and written again must read back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "itemed.h"
#include "meditem.h"
#include "medrecords.h"

namespace {

void ReadClipboardRecord(const uint8_t* p, size_t avail) {
    tagMEDITMCBDATA rec;
    if (!qivitems::medrec::ReadFixed(p, avail, rec)) return;
    CMedItem item;
    CItemED ed;
    CItemRC rc;
    item.ConvertCB(&rec, 1);
    ed.ConvertCB(&rec, 1);
    rc.ConvertCB(&rec, 1);

    tagMEDITMCBDATA once{};
    item.ConvertCB(&once, 0);
    ed.ConvertCB(&once, 0);
    rc.ConvertCB(&once, 0);
    CMedItem again;
    CItemED ed2;
    CItemRC rc2;
    again.ConvertCB(&once, 1);
    ed2.ConvertCB(&once, 1);
    rc2.ConvertCB(&once, 1);
    tagMEDITMCBDATA twice{};
    again.ConvertCB(&twice, 0);
    ed2.ConvertCB(&twice, 0);
    rc2.ConvertCB(&twice, 0);
    if (std::memcmp(&once, &twice, sizeof(once)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<size_t> offsets;
    qivitems::medrec::WalkBlock(data, size, MEDITMCB_SIZE, offsets);
    for (size_t at : offsets) ReadClipboardRecord(data + at, size - at);

    CString text;
    qivitems::medrec::ReadTextRecord(data, size, text);
    qivitems::medrec::ReadChipHelp(data, size, text);

    medRecTbl table;
    if (qivitems::medrec::ReadFixed(data, size, table)) {
        CMedItem item;
        item.SetContent(&table);
    }
    tagEdInAttr attr;
    if (qivitems::medrec::ReadFixed(data, size, attr)) {
        CMedItem item;
        CItemED ed;
        item.SetContent(&attr);
        ed.SetContentED(&attr);
    }
    return 0;
}
