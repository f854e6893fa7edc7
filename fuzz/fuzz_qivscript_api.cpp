// Fuzzes qivscript's readers behind its handles: the input is a file opened
// in one of the shapes the callers use (print script, printer information,
// receiver list), and every mapped section and key is read through each
// reader (value in every read mode, map entry, line walk, section size,
// key test) into buffers that are sometimes too small.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "plat/kernel.h"
#include "qivscript.h"
#include "qivscriptmap.h"

namespace {
qivfuzz::ScratchFile g_file;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_file.Make("qivfuzzscript");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static const DWORD kShapes[] = {QIVSCR_OPEN_SCRIPT, QIVSCR_OPEN_PRINTER, QIVSCR_OPEN_LIST, 0};
    const DWORD shape = kShapes[data[0] & 3] | QIVSCR_OPEN_READONLY;
    const int room = 1 + (data[0] >> 2);  // 1 to 64 bytes: values are cut on character boundaries
    if (!g_file.Write(data + 1, size - 1)) return 0;

    int h = PrScriptOpen(g_file.path.c_str(), shape);
    if (h < 0) return 0;
    std::vector<char> value(static_cast<size_t>(room)), mapName(static_cast<size_t>(room)),
        mapValue(static_cast<size_t>(room));
    int lastSection = -1;
    bool present = false;
    for (const qivscript::MapRow& row : qivscript::MapTable()) {
        if (row.section != lastSection) {
            lastSection = row.section;
            present = PrScriptIsSectionExist(h, row.section) > 0;
            if (!present) continue;
            PrScriptGetSectionDataSize(h, row.section);
            int end = 0;
            for (int i = 0; i < 10000; ++i) {
                const char* line = PrScriptGetLineAddr(h, row.section, i == 0 ? 0 : 1, 0, &end);
                if (!line) std::abort();
                if (end) break;
            }
        }
        if (row.key < 0 || !present) continue;  // the keys of an absent section are absent too
        PrScriptIsKeyExist(h, row.section, row.key, nullptr);
        for (int mode : {0, 1, 11}) {
            int n = PrScriptGetKeyValue(h, row.section, row.key, nullptr, value.data(), room, mode);
            if (n >= room || (n >= 0 && std::strlen(value.data()) != static_cast<size_t>(n))) std::abort();
        }
        PrScriptGetMAPINFO(h, row.section, row.key, nullptr, mapName.data(), room, mapValue.data(), room, 1);
    }
    PrScriptClose(h, QIVSCR_CLOSE_DISCARD);
    return 0;
}
