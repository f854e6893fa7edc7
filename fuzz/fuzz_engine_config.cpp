// Fuzzes the installation configuration reader: the input is the file, and
// every keyword of the reader is asked for, plus prefixes and unknown ones.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "plat/kernel.h"
#include "qivcmnutil.h"
#include "qivgetcf.h"

namespace {

std::string g_native;
std::string g_path;

void Ignore(DWORD, const std::vector<std::string>&, void*) {}

const char* const kKeywords[] = {
    "PRTINF", "MEDDIR", "MEDSUF", "ITEMTYPE", "FIELDTYPE", "DELIMITER", "ROUND", "PAGING", "ZERODIV", "LPQID",
    "BEFEXEC", "AFTEXEC", "PAGEDIV", "CURRENCY", "WARNMSG", "SKIPBCD", "ERRMSG", "QIVDIR", "QIVNET", "QIVCODE",
    "QIVRETRY", "ZVXDIR", "QIVTMPDIR", "QIVTMOUT", "RESOURCEDIR", "NUMNULL", "BARNULL", "MAXLEN-TTL", "ATTL-MODE",
    "MAXLEN-ATTL-TTL", "MAXLEN-ATTL-KEY", "MAXLEN-ATTL-NUM", "MAXLEN-PTTL-TTL", "MAXLEN-PTTL-NUM", "CONTSPOOL",
    "RECORDCAL", "BARNLEND", "MAXLEN-ATTL", "MED", "", "UNKNOWN",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QIV_TRACE_FILE", "/dev/null", 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", "/dev/null", 1);
    qivcmnutil::SetEventHook(Ignore, nullptr);
    char templ[] = "/tmp/qivfuzzcfg.XXXXXX";
    int fd = mkstemp(templ);
    if (fd < 0) std::abort();
    close(fd);
    g_native = templ;
    g_path = plat::FromNativePath(g_native);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = std::fopen(g_native.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    for (const char* keyword : kKeywords) {
        char* value = qivgetcfg0(keyword, g_path.c_str());
        if (value && value != KE_CFG_ERROR) {
            // The value is a terminated text inside the result buffer.
            volatile size_t n = std::strlen(value);
            (void)n;
        }
    }
    qivgetcfg0(nullptr, nullptr);
    return 0;
}
