// Converters over iconv. Shift-JIS is converted as code page 932 (not the
// strict standard table, which differs on characters the system uses).
#include "qivcharconv.h"

#include <iconv.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr unsigned kMagic = 0x51435648;  // marks a live converter

struct Converter {
    unsigned magic = kMagic;
    iconv_t cd;
};

// The iconv name of one of the callers' code-set names, or null.
const char* IconvName(const char* name) {
    if (!name) return nullptr;
    if (std::strcmp(name, "sjis") == 0) return "CP932";
    if (std::strcmp(name, "u90") == 0) return "EUC-JP-MS";
    if (std::strcmp(name, "UTF8") == 0) return "UTF-8";
    if (std::strcmp(name, "UCS2LE") == 0) return "UCS-2LE";
    if (std::strcmp(name, "UCS2") == 0) return "UCS-2BE";
    return nullptr;
}

std::atomic<int> g_envCode{0};

void SetDetail(int* detail, int value) {
    if (detail) *detail = value;
}

}  // namespace

extern "C" PRCVHANDLE PrCvStartCharConv(const char* to, const char* from, int* detail) {
    const char* toName = IconvName(to);
    const char* fromName = IconvName(from);
    if (!toName || !fromName) {
        SetDetail(detail, PRCV_DETAIL_BADCODE);
        return nullptr;
    }
    auto* conv = new (std::nothrow) Converter;
    if (!conv) {
        SetDetail(detail, PRCV_DETAIL_NOMEMORY);
        return nullptr;
    }
    conv->cd = iconv_open(toName, fromName);
    if (conv->cd == reinterpret_cast<iconv_t>(-1)) {
        int err = errno;
        delete conv;
        SetDetail(detail, err == ENOMEM ? PRCV_DETAIL_NOMEMORY : PRCV_DETAIL_SYSTEM);
        return nullptr;
    }
    SetDetail(detail, PRCV_DETAIL_OK);
    return conv;
}

extern "C" int PrCvEndCharConv(PRCVHANDLE handle) {
    auto* conv = static_cast<Converter*>(handle);
    if (!conv || conv->magic != kMagic) return -1;
    iconv_close(conv->cd);
    conv->magic = 0;
    delete conv;
    return 0;
}

extern "C" int PrCvCharConv(PRCVHANDLE handle, const char* src, int srcLen, char** dst, int* room) {
    auto* conv = static_cast<Converter*>(handle);
    if (!conv || conv->magic != kMagic) return PRCV_ERR_HANDLE;
    if (!dst || !*dst || !room || *room < 0 || srcLen < 0 || (srcLen > 0 && !src)) return PRCV_ERR_INVALID;
    iconv(conv->cd, nullptr, nullptr, nullptr, nullptr);  // every call starts in the initial state
    char* in = const_cast<char*>(src);
    size_t inLeft = static_cast<size_t>(srcLen);
    char* out = *dst;
    size_t outLeft = static_cast<size_t>(*room);
    while (inLeft > 0) {
        if (iconv(conv->cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
            return errno == E2BIG ? PRCV_ERR_ROOM : PRCV_ERR_INVALID;
        }
    }
    // Flush a pending shift sequence (none of our code sets has one, but the
    // contract of iconv asks for it).
    if (iconv(conv->cd, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) return PRCV_ERR_ROOM;
    int written = static_cast<int>(out - *dst);
    *dst = out;
    *room -= written;
    return written;
}

extern "C" int PrCvCharSetEnv(int code, int* detail) {
    if (code != 0 && code != 3 && code != 4) {
        SetDetail(detail, PRCV_DETAIL_BADCODE);
        return -1;
    }
    g_envCode = code;
    SetDetail(detail, PRCV_DETAIL_OK);
    return 0;
}

extern "C" void PrCvCharResetEnv(void) { g_envCode = 0; }

extern "C" int PrCvGetCharEnv(void) { return g_envCode; }
