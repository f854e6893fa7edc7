// File operations with retry for the attribute-file builder and its
// neighbours (the SubPrmkCallWin32API family).
//
// Each wrapper takes the arguments of the system call it wraps, returns what
// that call returns, repeats the operation while the failure is a transient
// one (QivIsTransientError), and leaves the last failure's code as the last
// error. Every pause writes a trace line: source "QIVS", level 1, event
// KE_EV_PRMK, fields "4BYT" module number 0x2003, "STRI" the operation,
// "STRI" the path, "4BYT" the system error code, "4BYT" the source line.
#pragma once

#include <cstddef>

#include "plat/kernel.h"

#define KE_EV_PRMK 0xC4012003u
#define PRMK_MODULE_NUMBER 0x2003

// Module settings, set at load and not changed.
extern const DWORD dwRetryTimes;                  // 100
extern const DWORD dwRetryInterval;               // 50 ms
extern const DWORD dwWaitFileReadyRetryTimes;     // 100
extern const DWORD dwWaitFileReadyRetryInterval;  // 50 ms

// A fixed local memory block, retried on any failure; null when all failed.
void* SubPrmkCallWin32API_malloc(size_t size);
// Releases a block of the wrapper above (a failure writes a trace line).
void SubPrmkCallWin32API_free(void* block);
// CreateFile without security attributes or template.
HANDLE SubPrmkCallWin32API_CreateFile(const char* path, DWORD access, DWORD share, DWORD disposition,
                                      DWORD attributes);
BOOL SubPrmkCallWin32API_DeleteFile(const char* path);
// Copies and then waits until the copy is visible; a copy that does not
// appear is deleted and the result is 0.
BOOL SubPrmkCallWin32API_CopyFile(const char* from, const char* to, BOOL failIfExists);
DWORD SubPrmkCallWin32API_GetFileAttributes(const char* path);
// The size of a file, or -1.
long SubPrmkCallWin32API_GetFileSize(const char* path);
// Waits until the file exists: 1, or 0 after the wait's budget (a last error
// of "file or path not found" then becomes 1450).
BOOL SubPrmkCallWin32API_WaitFileReady(const char* path);
