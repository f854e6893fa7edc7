// qivcharconv: multibyte character conversion between the code sets the
// engine meets in its input. Code-set names as the callers pass them:
//   "sjis"    Shift-JIS (code page 932)
//   "u90"     EUC (the Japanese EUC of the same character repertoire)
//   "UTF8"    UTF-8
//   "UCS2LE"  UCS-2, little-endian
//   "UCS2"    UCS-2, big-endian
#pragma once

#include "plat/types.h"

typedef void* PRCVHANDLE;

// Detail codes of the start and environment calls.
#define PRCV_DETAIL_OK 0
#define PRCV_DETAIL_BADCODE 1   // a code-set name or code that is not known
#define PRCV_DETAIL_NOMEMORY 2  // no memory for the converter
#define PRCV_DETAIL_SYSTEM 3    // the system has no converter for the pair

// Results of PrCvCharConv.
#define PRCV_ERR_INVALID (-1)  // a byte sequence that is not valid in the source code set
#define PRCV_ERR_ROOM (-2)     // the destination is too small
#define PRCV_ERR_HANDLE (-3)   // not a converter handle

extern "C" {

// Opens a converter from `from` to `to`. Returns the handle, or null with
// *detail set (detail may be null).
PRCVHANDLE PrCvStartCharConv(const char* to, const char* from, int* detail);

// Ends a converter; 0, or -1 for a null handle.
int PrCvEndCharConv(PRCVHANDLE handle);

// Converts `srcLen` bytes of `src` into *dst, which has *room bytes. On
// success advances *dst, reduces *room by the bytes written and returns that
// count; on failure returns a negative PRCV_ERR_ value and leaves *dst and
// *room as they were. No terminator is written.
int PrCvCharConv(PRCVHANDLE handle, const char* src, int srcLen, char** dst, int* room);

// Sets the process's character environment for the engine's multibyte work:
// code 0 Shift-JIS, 3 UTF-8, 4 EUC. Returns 0, or -1 with *detail set.
int PrCvCharSetEnv(int code, int* detail);

// Returns the environment to Shift-JIS.
void PrCvCharResetEnv(void);

// The code of the current character environment (0, 3 or 4).
int PrCvGetCharEnv(void);

}  // extern "C"
