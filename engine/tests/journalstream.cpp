/*
 * Stands in for the print stream with a table of functions that write each request into the one
 * current Journal. Constructing a Journal makes it current and binds the table; the stream calls
 * then pass through Record, which stores the call and decides whether it fails. The outcome lives
 * in g_lastCode and g_lastDetail, which the two getters read without being journaled. The handle
 * parameters are ignored, so only one Journal may live at a time.
 */
#include "journalstream.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "keattr.h"
#include "plat/kernel.h"

namespace journalstream {

namespace {

Journal* g_journal = nullptr;
uint16_t g_lastCode = 0;
std::string g_lastDetail;

std::string Num(long v) { return std::to_string(v); }
std::string Text(const char* s) { return s ? std::string(s) : std::string("(null)"); }

// Records a call; false when it is the one to fail.
bool Record(const char* name, std::vector<std::string> args, const char* page = nullptr) {
    Journal* j = g_journal;
    if (!j) return false;
    Call c{name, std::move(args), {}};
    // Copies pageLength bytes whatever they hold, nulls included, so the page buffer must be at
    // least that long. Until ps_set_formatsize gives a length, the page stays empty.
    if (page && j->pageLength > 0) c.page.assign(page, static_cast<size_t>(j->pageLength));
    // Counted before this call is appended, so failAt is zero-based: with failCall "ps_write" and
    // failAt 2, the third ps_write fails. The failing call is journaled too.
    int seen = 0;
    for (const Call& k : j->calls) seen += k.name == name;
    j->calls.push_back(std::move(c));
    if (j->failCall == name && j->failAt == seen) {
        g_lastCode = j->failCode;
        g_lastDetail = j->failDetail;
        return false;
    }
    // Success leaves the last code and detail alone, so the getters keep reporting an earlier
    // failure.
    return true;
}

// Reads the file at open time, so a test can still inspect its content if the file is later
// changed or deleted. A file that cannot be opened gives empty content.
PSHANDLE ps_open(const char* attrFile, int mode, uint16_t* rc, int flag) {
    std::string native;
    if (g_journal && attrFile && plat::ToNativePath(attrFile, native)) {
        std::ifstream in(native, std::ios::binary);
        g_journal->openedContent.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool ok = Record("ps_open", {Text(attrFile), Num(mode), Num(flag)});
    if (rc) *rc = ok ? 0 : g_lastCode;
    return ok ? static_cast<PSHANDLE>(g_journal) : nullptr;
}
int ps_set_codetype(int codeType, int flag) {
    return Record("ps_set_codetype", {Num(codeType), Num(flag)}) ? 0 : -1;
}
int ps_set_formatsize(PSHANDLE, const char* formName, int pageLength) {
    // Set before Record, so the length applies even when this call is made to fail.
    if (g_journal) g_journal->pageLength = pageLength;
    return Record("ps_set_formatsize", {Text(formName), Num(pageLength)}) ? 0 : -1;
}
int ps_set_overlay(PSHANDLE, int mode, const PSOVERLAY* overlay) {
    // Takes the field's full width, so padding or nulls after the name are part of the recorded
    // argument.
    std::string name = overlay ? std::string(overlay->caName, sizeof overlay->caName) : "";
    return Record("ps_set_overlay", {Num(mode), name, Num(overlay ? overlay->lPages : 0)}) ? 0 : -1;
}
// The data of a printer control as text: the custom paper size, or the
// size or bin name that the engine sends.
std::string ControlData(int command, int value, const void* data) {
    if (!data) return "";
    if (command == KE_PSCTL_FORMSIZE && value == KE_SIZE_CUSTOM) {
        const auto* size = static_cast<const KEPAPERSIZE*>(data);
        return Num(size->width) + "x" + Num(size->height);
    }
    return Text(static_cast<const char*>(data));
}
int ps_control_printer(PSHANDLE, int command, int value, const void* data) {
    std::vector<std::string> args = {Num(command), Num(value)};
    // The third argument exists only when data was passed; check the size of args before reading
    // args[2].
    if (data) args.push_back(ControlData(command, value, data));
    return Record("ps_control_printer", std::move(args)) ? 0 : -1;
}
int ps_write(PSHANDLE, const void*, const char* recordName, const char* page, const void*) {
    return Record("ps_write", {Text(recordName)}, page) ? 0 : -1;
}
int ps_write_partition(PSHANDLE, const char* shortName, int mode, int position, const char* page) {
    return Record("ps_write_partition", {Text(shortName), Num(mode), Num(position)}, page) ? 0 : -1;
}
uint16_t ps_get_return_code(PSHANDLE) { return g_lastCode; }
// The pointer is valid only until the detail changes.
const char* ps_get_return_detail(PSHANDLE) { return g_lastDetail.empty() ? nullptr : g_lastDetail.c_str(); }
int ps_close(PSHANDLE, uint16_t* rc) {
    bool ok = Record("ps_close", {});
    if (rc) *rc = ok ? 0 : g_lastCode;
    return ok ? 0 : -1;
}

// Initialized by position, so the order must match the members of KePsCalls: ps_close comes before
// ps_get_return_detail.
const KePsCalls kCalls = {
    ps_open,  ps_set_codetype,    ps_set_formatsize,  ps_set_overlay, ps_control_printer,
    ps_write, ps_write_partition, ps_get_return_code, ps_close,       ps_get_return_detail};

}  // namespace

Journal::Journal() {
    g_journal = this;
    g_lastCode = 0;
    g_lastDetail.clear();
    KePsBind(&kCalls);
}

Journal::~Journal() {
    KePsBind(nullptr);
    g_journal = nullptr;
}

std::vector<Call> Journal::Of(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.name == name) out.push_back(c);
    return out;
}

}  // namespace journalstream
