// Fuzz target: the overlay clipboard block reader. Whatever the bytes, the
// reader either gives objects whose texts and bitmaps lie inside the block or
// nothing; the objects it gives are written back and read again.
#include <cstddef>
#include <cstdint>

#include "ovdclipboard.h"
#include "ovdimage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (unsigned char type : {0, 1}) {
        OvdItemVector items;
        if (OvdReadClipboardBlock(data, size, type, items) != OVDCB_OK) continue;
        std::vector<COvdItem*> list;
        for (auto& item : items) {
            list.push_back(item.get());
            if (auto* image = dynamic_cast<COvdItemImage*>(item.get())) image->CalcImageSize();
        }
        const std::vector<BYTE> again = OvdWriteClipboardBlock(list);
        OvdItemVector back;
        OvdReadClipboardBlock(again.data(), again.size(), type, back);
    }
    return 0;
}
