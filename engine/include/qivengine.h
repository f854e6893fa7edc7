// The print engine's exported entry family. The library is built with hidden
// visibility: only what this header marks QIV_ENGINE_API leaves the library,
// always with C linkage, and never under a name that the C library defines
// (the option parser's data and the message-box print have engine-owned names,
// so that loading the engine into a host never replaces the host's printf or
// getopt state).
#pragma once

#include <cstdint>

#include "plat/types.h"

#define QIV_ENGINE_API __attribute__((visibility("default")))

// The caller's call record. It passes only between modules of one process, so
// it keeps the field order of the 32-integer record with native pointers in
// the fields that held 32-bit pointers and window handles.
struct QivCallRecord {
    int32_t pages[8];      // out: pages by output method 1 to 8 (always 0 here)
    HWND owner;            // in: the caller's owner window
    BYTE prtDialog;        // in: PRTDIALG setting of the printer information file
    BYTE metaDc;           // in: METADC setting
    BYTE metaOut;          // in: METAOUT setting
    BYTE editPat;          // in: EDITPAT setting
    const char* metafile;  // in: the METAFILE path
    int32_t unused[21];    // not read; returned as 0
};

extern "C" {

// --- messages --------------------------------------------------------------------
// Reports message `number` (0 to 424) with up to three values. Each value is a
// text pointer or a number, as the message's conversion asks (%s takes a text,
// %ld/%d/%x a number, %c a character). `kind`: 0 error, 1 information,
// 2 warning, 3 information, other question. Number 0 sets the owner window of
// message boxes to `first`; -1 suppresses the display of the next messages;
// -2 lifts the suppression. Returns 0.
QIV_ENGINE_API int qiverr(int number, int kind, intptr_t first, intptr_t second, intptr_t third);

// --- installation configuration ---------------------------------------------------
// The value of `keyword` from the installation configuration: a text in a
// buffer that the next call overwrites, null when not set, or (char*)-1 after
// a reported error.
QIV_ENGINE_API char* qivgetcfg(const char* keyword);

// --- option parser --------------------------------------------------------------
// The next option letter (lower case), '?' for an unknown letter or a missing
// value, -1 at the end. Its state lives in QIVoptind, QIVoptarg and QIVopterr.
QIV_ENGINE_API int QIVgetopt(int argc, char** argv, const char* letters);
QIV_ENGINE_API extern int QIVoptind;
QIV_ENGINE_API extern char* QIVoptarg;
QIV_ENGINE_API extern int QIVopterr;

// The process-wide one-instance flag: -1 when it is already set, else sets it
// and returns 0; QivExecOff clears it.
QIV_ENGINE_API int QivExecCheck(void);
QIV_ENGINE_API void QivExecOff(void);

// --- the installation --------------------------------------------------------------
// For a front end on a machine where no installation is registered: names
// the default installation beside the program (share/qiv next to its bin
// folder, holding config.qiv) for this process. 1 when it did.
QIV_ENGINE_API int QivUseDefaultInstallation(void);

// --- a print script as a run reads it ------------------------------------------
// Parses the print script at `path` (a system path) with the engine's script
// reader and the installation's configuration, as a print run does before it
// opens the form, and releases what the parse built. The messages of a
// refused script are the engine's, shown with the caption of `callerMode`
// (1: the designer's). 0 when the script reads, -1 after the message.
QIV_ENGINE_API int QivCheckScript(const char* path, int callerMode);

// --- a host's view of a run --------------------------------------------------------
// A host that shows the run itself (a command line) gets every message the
// run shows or reports, with its number and its text (Shift-JIS), and the
// pages written so far between the steps of its loops. Null takes a hook
// away; the hooks run on the thread of the run.
typedef void (*QivMessageHook)(int number, const char* text);
QIV_ENGINE_API void QivSetMessageHook(QivMessageHook hook);
typedef void (*QivProgressHook)(int pages);
QIV_ENGINE_API void QivSetProgressHook(QivProgressHook hook);

// --- window and text helpers -----------------------------------------------------
QIV_ENGINE_API void SetQivFgets(int flag);
QIV_ENGINE_API void QivSetHWND(HWND window);
QIV_ENGINE_API int QivWinGetmsg(void);
QIV_ENGINE_API char* Wgetenv(const char* name);
QIV_ENGINE_API int QivBrowseDlg(HWND owner, char* result, const char* filter, const char* title, int mode);
QIV_ENGINE_API void QivSuffixCut(char* path);
// Formats into a 512-byte buffer and shows the text in a message box captioned
// "printf" with the information icon, owned by the window of QivSetHWND.
QIV_ENGINE_API int QivPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- test print ------------------------------------------------------------------
// Prints one page of a form filled with sample values. Options: -assetsdir
// folder, -n printer, -m form file; the operand is the form name. 0 after the
// page was written, -1 after a reported error, -2 after a usage error
// (message 1 and the usage text).
QIV_ENGINE_API int qivtpmain(int argc, char** argv);

}  // extern "C"
