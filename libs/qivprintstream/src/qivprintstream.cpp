// The print stream stand-in: a stream opens on a readable attribute file,
// takes page records only after its format size, and counts what it gets.
#include "qivprintstream.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "plat/kernel.h"

namespace {

struct Stream {
    bool formatSet = false;
    long records = 0;
    uint16_t code = 0;
};

std::mutex g_lock;
std::set<Stream*> g_streams;
uint16_t g_lastCode = 0;

Stream* Find(void* handle) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto* s = static_cast<Stream*>(handle);
    return g_streams.count(s) ? s : nullptr;
}

int Fail(Stream* s, uint16_t code) {
    if (s) s->code = code;
    g_lastCode = code;
    return -1;
}

}  // namespace

extern "C" void* ps_open(const char* attrFile, int, uint16_t* rc, int) {
    if (!attrFile || GetFileAttributesA(attrFile) == INVALID_FILE_ATTRIBUTES) {
        if (rc) *rc = QIVPS_RC_FILE;
        g_lastCode = QIVPS_RC_FILE;
        return nullptr;
    }
    auto* s = new Stream;
    std::lock_guard<std::mutex> lock(g_lock);
    g_streams.insert(s);
    if (rc) *rc = 0;
    return s;
}

extern "C" int ps_set_codetype(int codeType, int) { return (codeType == 2 || codeType == 16) ? 0 : Fail(nullptr, QIVPS_RC_ORDER); }

extern "C" int ps_set_formatsize(void* stream, const char* formName, int pageLength) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!formName || pageLength <= 0) return Fail(s, QIVPS_RC_ORDER);
    s->formatSet = true;
    return 0;
}

extern "C" int ps_set_overlay(void* stream, int, const PSOVERLAY*) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    return s->formatSet ? 0 : Fail(s, QIVPS_RC_ORDER);
}

extern "C" int ps_control_printer(void* stream, int, int, const void*) {
    Stream* s = Find(stream);
    return s ? 0 : Fail(nullptr, QIVPS_RC_HANDLE);
}

extern "C" int ps_write(void* stream, const void*, const char* recordName, const char* page, const void*) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!s->formatSet || !recordName || !page) return Fail(s, QIVPS_RC_ORDER);
    ++s->records;
    return 0;
}

extern "C" int ps_write_partition(void* stream, const char* shortName, int, int, const char* page) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!s->formatSet || !shortName || !page) return Fail(s, QIVPS_RC_ORDER);
    ++s->records;
    return 0;
}

extern "C" uint16_t ps_get_return_code(void* stream) {
    Stream* s = Find(stream);
    return s ? s->code : g_lastCode;
}

extern "C" int ps_close(void* stream, uint16_t* rc) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto* s = static_cast<Stream*>(stream);
    if (!g_streams.erase(s)) {
        if (rc) *rc = QIVPS_RC_HANDLE;
        g_lastCode = QIVPS_RC_HANDLE;
        return -1;
    }
    delete s;
    if (rc) *rc = 0;
    return 0;
}
