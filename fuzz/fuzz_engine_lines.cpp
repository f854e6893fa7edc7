// Fuzzes the input line reader and the file layer beneath it: the first byte
// chooses the input code (and the read size), the rest is the data file.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "keenv.h"
#include "plat/kernel.h"
#include "qivcharconv.h"
#include "qivdatain.h"

namespace {
qivfuzz::ScratchFile g_file;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QIV_TRACE_FILE", "/dev/null", 1);
    g_file.Make("qivfuzzlines");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int code = data[0] % 5;
    const bool smallReads = data[0] & 0x80;
    if (!g_file.Write(data + 1, size - 1)) return 0;

    QIVFILE* file = Qiv1Win32_fopen(g_file.path.c_str(), "r");
    if (!file) return 0;
    PRCVHANDLE conv = nullptr;
    if (code == KE_CODE_UCS2LE) conv = PrCvStartCharConv("UTF8", "UCS2LE", nullptr);
    if (code == KE_CODE_UCS2BE) conv = PrCvStartCharConv("UTF8", "UCS2", nullptr);
    const bool wide = code == KE_CODE_UCS2LE || code == KE_CODE_UCS2BE;
    int readSize = wide ? KE_DATA_READ_WIDE : KE_DATA_READ_BYTES;
    if (smallReads) readSize = 7;  // lines in pieces, cuts after a carriage return
    std::vector<char> buffer(KE_DATA_WIDE_ROOM);
    for (int i = 0; i < 100000; ++i) {
        char* line = KeDataFgets(buffer.data(), readSize, file, code, conv);
        if (!line || line == KE_FGETS_TOOLONG || line == KE_FGETS_CNVERR || line == KE_FGETS_NOCNV) break;
        volatile size_t n = std::strlen(line);
        (void)n;
    }
    Qiv1Win32_fclose(file);
    PrCvEndCharConv(conv);
    return 0;
}
