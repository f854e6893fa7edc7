// The print stream as the page writers call it.
//
// Pages leave the engine through the outside print-stream library. The run
// driver binds its calls once (KePsBind); the writers go through the
// wrappers below, which fail with the code "NB" while nothing is bound.
// Every call returns 0 on success; after a failure the stream's return code
// holds two characters, high byte first, which message 50 shows.
#pragma once

#include <cstdint>

typedef void* PSHANDLE;

// The overlay printed under the pages that follow.
struct PSOVERLAY {
    char caName[8];  // 8 blanks for none
    int32_t lReserved;
    int32_t lPages;
};

struct KePsCalls {
    PSHANDLE (*ps_open)(const char* attrFile, int mode, uint16_t* rc, int flag);
    int (*ps_set_codetype)(int codeType, int flag);
    int (*ps_set_formatsize)(PSHANDLE stream, const char* formName, int pageLength);
    int (*ps_set_overlay)(PSHANDLE stream, int mode, const PSOVERLAY* overlay);
    int (*ps_control_printer)(PSHANDLE stream, int command, int value, const void* data);
    int (*ps_write)(PSHANDLE stream, const void* reserved, const char* recordName, const char* page,
                    const void* reserved2);
    int (*ps_write_partition)(PSHANDLE stream, const char* shortName, int mode, int position, const char* page);
    uint16_t (*ps_get_return_code)(PSHANDLE stream);
    int (*ps_close)(PSHANDLE stream, uint16_t* rc);
    // Optional: what the code of the last failure stands for, where the
    // library says more than the code (how a page worker ended); null
    // when it has nothing to add.
    const char* (*ps_get_return_detail)(PSHANDLE stream);
};

// The code of a call made while nothing is bound.
#define KE_PS_UNBOUND 0x4E42  // "NB"

// Binds the stream's calls (copied; null unbinds).
void KePsBind(const KePsCalls* calls);
// Binds the calls of the stream library `library` (a system library name,
// loaded by name) unless calls are bound already: 0, or -1 after a log line
// naming the library or the call it lacks. The library stays loaded.
int KePsLoad(const char* library);
// The library the run driver loads.
#define KE_PS_LIBRARY "qivprintstream"

// The calls of one stream, in the order the stream takes them.
PSHANDLE KePsOpen(const char* attrFile, int mode, uint16_t* rc, int flag);
int KePsSetCodeType(int codeType, int flag);
// The run's code type (0: Shift-JIS, none is sent), set once per run and
// sent before every open of the run's streams: the library takes a code
// type for the one stream opened after it, so a restarted or divided
// stream keeps the run's code and the next run starts from Shift-JIS.
void KePsSetRunCodeType(int codeType, int flag);
int KePsSendRunCodeType();
int KePsSetFormatSize(PSHANDLE stream, const char* formName, int pageLength);
int KePsSetOverlay(PSHANDLE stream, int mode, const PSOVERLAY* overlay);
int KePsClose(PSHANDLE stream, uint16_t* rc);

// The open print stream of the run (set by the run driver).
extern PSHANDLE pKePs;

int KePsWrite(PSHANDLE stream, const char* recordName, const char* page);
int KePsWritePartition(PSHANDLE stream, const char* shortName, int mode, int position, const char* page);
int KePsControl(PSHANDLE stream, int command, int value, const void* data);
uint16_t KePsReturnCode(PSHANDLE stream);
// The detail of the stream's last failure (of the process's last one when
// the stream is closed or null), or null: a library without the call has none.
const char* KePsReturnDetail(PSHANDLE stream);

// Where the run driver opened the stream (its stream attribute file) and the
// form name it set the format size with: a restart opens it there again.
extern char caKePsOpenAddr[261];
extern char caKePsFormName[261];
// Closes the stream and opens it again on the recorded address, with the
// format size of the form (`formatSize` bytes a page): 0, or -1 after
// message 50 with the open's or the stream's code.
int PsCloseOpen(int formatSize);

// Reports a failed stream call: message 50 with the two characters of the
// stream's return code, and the error log naming the call.
void KePsReportFailure(PSHANDLE stream, const char* call);
