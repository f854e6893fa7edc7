// qivlog: the trace writer. Every caller hands over one typed record: a
// source tag, a level, an event code and a list of typed fields. The writer
// appends the record as one readable line to the trace file.
//
// Trace file: $QIV_TRACE_FILE when set, else $XDG_STATE_HOME/qiv/trace.log
// (~/.local/state/qiv/trace.log). Texts arrive as Shift-JIS and are written
// as UTF-8. When the file grows past 4 MiB it is renamed to "<file>.1" and a
// new one is started. A symbolic link at the path is not followed: the record
// is not written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat/types.h"

// A four-character code as the callers write it: "QIVS" is 'Q','I','V','S'
// from the high byte down.
#define QIVLOG_FOURCC(a, b, c, d)                                                            \
    ((DWORD)(((DWORD)(BYTE)(a) << 24) | ((DWORD)(BYTE)(b) << 16) | ((DWORD)(BYTE)(c) << 8) | \
             (DWORD)(BYTE)(d)))

// Field type codes.
#define QIVLOG_STRI QIVLOG_FOURCC('S', 'T', 'R', 'I')  // const char* (Shift-JIS text)
#define QIVLOG_4BYT QIVLOG_FOURCC('4', 'B', 'Y', 'T')  // 32-bit number (passed as int)
#define QIVLOG_2BYT QIVLOG_FOURCC('2', 'B', 'Y', 'T')  // 16-bit number (passed as int)

extern "C" {

// Writes one record. `reserved` is null; after `fieldCount` follow, for each
// field, its type code (DWORD) and its value. Returns 0, or -1 when the record
// could not be written (the caller's run goes on either way).
int PalgObsWriteA(void* reserved, DWORD source, DWORD level, DWORD event, int fieldCount, ...);

}  // extern "C"

namespace qivlog {

// One decoded record, as the trace hook sees it.
struct Field {
    DWORD type = 0;
    std::string text;    // Shift-JIS bytes for STRI fields
    int32_t number = 0;  // value of 4BYT and 2BYT fields
};
struct Record {
    DWORD source = 0;
    DWORD level = 0;
    DWORD event = 0;
    std::vector<Field> fields;
};

// A hook that sees every record before it is written (tests use it to check
// what a caller traced). Pass nullptr to remove it.
using Hook = void (*)(const Record& record, void* context);
void SetHook(Hook hook, void* context);

// The path of the trace file in use.
std::string TraceFilePath();

}  // namespace qivlog
