// The print stream's calls: each checks the handle and the calls' order;
// the pages the writers send are drawn as they complete, and the close
// writes the job.
#include "qivprintstream.h"

#include <cstring>
#include <memory>
#include <string>
#include <mutex>
#include <set>

#include "render.h"
#include "stream.h"

// The engine's overlay descriptor.
struct PSOVERLAY {
    // Eight bytes that need no terminating zero: ps_set_overlay reads them through Trimmed with
    // the array's size as the limit.
    char caName[8];
    int32_t lReserved;
    int32_t lPages;
};

namespace {

using qivps::Stream;

// Guards the set and the last failure. Fail and Find lock it themselves and it is not recursive,
// so neither may be called while it is held.
std::mutex g_lock;
// The streams between ps_open and ps_close. The set holds the only pointer the library keeps to
// each, and ps_close deletes through it.
std::set<Stream*> g_streams;
uint16_t g_lastCode = 0;
std::string g_lastDetail;  // the detail of g_lastCode, empty for none
// The code type set for the next stream opened; each open takes it and
// the next run starts from Shift-JIS again, whatever the last one used.
int g_codeType = 0;

// Looks the handle up by its pointer value and never dereferences it, so null or an already closed
// handle gives null.
Stream* Find(void* handle) {
    std::lock_guard<std::mutex> lock(g_lock);
    auto* s = static_cast<Stream*>(handle);
    return g_streams.count(s) ? s : nullptr;
}

// Returns -1 in every case, so that callers can return its result directly. Without a stream the
// last detail is emptied, so an older failure's text does not stand beside the new code.
int Fail(Stream* s, uint16_t code) {
    if (s) s->code = code;
    std::lock_guard<std::mutex> lock(g_lock);
    g_lastCode = code;
    g_lastDetail = s ? s->FailureDetail() : std::string();
    return -1;
}

// Stops at the first zero byte or at max, then drops trailing blanks: "AB1     " with max 8 gives
// "AB1", and blanks alone give an empty string.
std::string Trimmed(const char* text, size_t max) {
    std::string s(text, strnlen(text, max));
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
}

}  // namespace

extern "C" void* ps_open(const char* attrFile, int, uint16_t* rc, int) {
    auto s = std::make_unique<Stream>();
    const int code = qivps::ReadStreamAttr(attrFile, s->attr);
    if (code != 0) {
        if (rc) *rc = static_cast<uint16_t>(code);
        return Fail(nullptr, static_cast<uint16_t>(code)), nullptr;
    }
    // Taken only once the attributes have been read: an open that failed above leaves the code
    // type for the next try.
    s->codeType = g_codeType;
    g_codeType = 0;
    std::lock_guard<std::mutex> lock(g_lock);
    g_streams.insert(s.get());
    if (rc) *rc = 0;
    // Ownership passes to the caller's handle only after the insert; if the insert threw, the
    // unique_ptr would still free the stream.
    return s.release();
}

// The code type holds for the next stream opened.
extern "C" int ps_set_codetype(int codeType, int) {
    if (codeType != 2 && codeType != 16) return Fail(nullptr, QIVPS_RC_ORDER);
    g_codeType = codeType;
    return 0;
}

extern "C" int ps_set_formatsize(void* stream, const char* formName, int pageLength) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!formName || !*formName || pageLength <= 0) return Fail(s, QIVPS_RC_ORDER);
    const uint16_t rc = s->SetFormat(formName, pageLength);
    return rc ? Fail(s, rc) : 0;
}

extern "C" int ps_set_overlay(void* stream, int, const PSOVERLAY* overlay) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!s->FormatSet() || !overlay) return Fail(s, QIVPS_RC_ORDER);
    const uint16_t rc = s->SetOverlay(Trimmed(overlay->caName, sizeof overlay->caName));
    return rc ? Fail(s, rc) : 0;
}

extern "C" int ps_control_printer(void* stream, int command, int value, const void*) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    switch (command) {
    case 0:
        if (!s->FormatSet()) return Fail(s, QIVPS_RC_ORDER);
        if (const uint16_t rc = s->Eject()) return Fail(s, rc);
        break;
    case 6:
        s->cancelled = true;
        break;
    case 11:
        // The device takes the count when it is opened, so a later change does not reach a job
        // already started there.
        if (value < 1 || value > 999) return Fail(s, QIVPS_RC_ORDER);
        s->attr.copies = value;
        break;
    case 12:
        s->attr.duplex = value != 0;
        break;
    default:
        // Form size, paper bin and scaling come with the attribute file.
        break;
    }
    return 0;
}

namespace {

int Keep(void* stream, const char* name, bool partition, int mode, int position, const char* page) {
    Stream* s = Find(stream);
    if (!s) return Fail(nullptr, QIVPS_RC_HANDLE);
    if (!s->FormatSet() || !name || !page) return Fail(s, QIVPS_RC_ORDER);
    // Only partitions carry a mode; ps_write passes 0 for both mode and position.
    if (partition && mode != 0 && mode != 2) return Fail(s, QIVPS_RC_ORDER);
    qivps::PageRecord r;
    r.name = Trimmed(name, partition ? 6 : 64);
    r.partition = partition;
    r.mode = mode;
    r.position = position;
    // Copies exactly pageLength bytes, zero bytes included, so page must hold at least that many
    // and may be reused after the call.
    r.bytes.assign(page, static_cast<size_t>(s->pageLength));
    const uint16_t rc = s->Add(std::move(r));
    return rc ? Fail(s, rc) : 0;
}

}  // namespace

extern "C" int ps_write(void* stream, const void*, const char* recordName, const char* page, const void*) {
    return Keep(stream, recordName, false, 0, 0, page);
}

extern "C" int ps_write_partition(void* stream, const char* shortName, int mode, int position, const char* page) {
    return Keep(stream, shortName, true, mode, position, page);
}

extern "C" uint16_t ps_get_return_code(void* stream) {
    Stream* s = Find(stream);
    return s ? s->code : g_lastCode;
}

extern "C" const char* ps_get_return_detail(void* stream) {
    Stream* s = Find(stream);
    std::lock_guard<std::mutex> lock(g_lock);
    const std::string& detail = s ? s->FailureDetail() : g_lastDetail;
    return detail.empty() ? nullptr : detail.c_str();
}

// Indexes run from 0 in the order the files were noted; one past the last gives null, so a caller
// can count up until null.
extern "C" const char* ps_written_file(int index) {
    return index < 0 ? nullptr : qivps::WrittenFile(static_cast<size_t>(index));
}

extern "C" int ps_close(void* stream, uint16_t* rc) {
    std::unique_ptr<Stream> s;
    {
        // The handle leaves the set before the job is finished, so a second close finds nothing
        // and gets QIVPS_RC_HANDLE. The block ends the lock before Fail needs it.
        std::lock_guard<std::mutex> lock(g_lock);
        auto* p = static_cast<Stream*>(stream);
        if (g_streams.erase(p)) s.reset(p);
    }
    uint16_t code = !s ? QIVPS_RC_HANDLE : s->Finish();
    if (rc) *rc = code;
    // Runs while the stream still exists, so its code and detail are kept for callers asking after
    // the handle is gone.
    if (code) Fail(s.get(), code);
    return code ? -1 : 0;
}
