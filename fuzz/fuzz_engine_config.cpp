// Fuzzes the installation configuration reader: the input is the file, and
// every keyword of the reader is asked for, plus prefixes and unknown ones.
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "enginefuzz.h"
#include "plat/kernel.h"
#include "qivgetcf.h"

namespace {

qivfuzz::ScratchFile g_file;

const char* const kKeywords[] = {
    "PRTINF",
    "MEDDIR",
    "MEDSUF",
    "ITEMTYPE",
    "FIELDTYPE",
    "DELIMITER",
    "ROUND",
    "PAGING",
    "ZERODIV",
    "LPQID",
    "BEFEXEC",
    "AFTEXEC",
    "PAGEDIV",
    "CURRENCY",
    "WARNMSG",
    "SKIPBCD",
    "ERRMSG",
    "QIVDIR",
    "QIVNET",
    "QIVCODE",
    "QIVRETRY",
    "ZVXDIR",
    "QIVTMPDIR",
    "QIVTMOUT",
    "RESOURCEDIR",
    "NUMNULL",
    "BARNULL",
    "MAXLEN-TTL",
    "ATTL-MODE",
    "MAXLEN-ATTL-TTL",
    "MAXLEN-ATTL-KEY",
    "MAXLEN-ATTL-NUM",
    "MAXLEN-PTTL-TTL",
    "MAXLEN-PTTL-NUM",
    "CONTSPOOL",
    "RECORDCAL",
    "BARNLEND",
    "MAXLEN-ATTL",
    "MED",
    "",
    "UNKNOWN",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    g_file.Make("qivfuzzcfg");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_file.Write(data, size)) return 0;
    for (const char* keyword : kKeywords) {
        char* value = qivgetcfg0(keyword, g_file.path.c_str());
        if (value && value != KE_CFG_ERROR) {
            // The value is a terminated text inside the result buffer.
            volatile size_t n = std::strlen(value);
            (void)n;
        }
    }
    qivgetcfg0(nullptr, nullptr);
    return 0;
}
