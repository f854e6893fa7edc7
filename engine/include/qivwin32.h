// The engine's file layer over the platform's file handles.
//
// The engine does not use the run-time library's buffered files: it reads and
// writes through this layer, which retries operations that fail for want of
// resources or because another process holds the file, converts line ends the
// way a text-mode stream does (CR LF on disk, LF in memory), and writes a
// failure trace record for every failure, leaving the system error code as
// the last error.
#pragma once

#include <cstddef>

#include "plat/types.h"

// Settings of the layer.
#define QIV_RETRY_TIMES 100
#define QIV_RETRY_INTERVAL 50  // milliseconds
#define QIV_ALLOC_UNIT 131072  // bytes of a read buffer

// Function numbers of the failure trace.
#define QIVFN_FOPEN 1
#define QIVFN_FCLOSE 2
#define QIVFN_FSEEK 3
#define QIVFN_FREAD 4
#define QIVFN_FWRITE 5
#define QIVFN_FGETS 7
#define QIVFN_FPUTS 8
#define QIVFN_FFLUSH 9
#define QIVFN_TMPFILE 11
#define QIVFN_MALLOC 12
#define QIVFN_FREE 13
#define QIVFN_UNLINK 14
#define QIVFN_FGETSW 15

// A file of the layer. Allocated by the open calls, freed by Qiv1Win32_fclose.
struct QIVFILE {
    HANDLE handle;      // the system file handle
    char* buffer;       // read buffer of QIV_ALLOC_UNIT bytes (read mode and temporary files)
    DWORD bufPos;       // offset of the next unread byte in the buffer
    DWORD bufFill;      // valid bytes in the buffer
    DWORD lineBytes;    // bytes of the file consumed by the last line read
    DWORD fileOffset;   // file position reached by the line reads
    DWORD lastLineLen;  // bytes of the last line stored (a removed CR not counted; NUL bytes counted)
};

// Modes: "r" an existing file for reading (shared read), "w" created or
// truncated for writing (not shared), "a+" opened or created for writing (not
// shared) and positioned at its end. Any other mode: null, error 87.
QIVFILE* Qiv1Win32_fopen(const char* path, const char* mode);
// 0, or -1 (null file: error 6; close failure).
int Qiv1Win32_fclose(QIVFILE* file);
// origin 0 from the start, 1 from the file offset of the line reads; any
// other origin: error 87. Refills the read buffer from the new position.
int Qiv1Win32_fseek(QIVFILE* file, long offset, int origin);
// One system read of size x count bytes; each CR followed by LF is removed and
// the freed bytes at the end are zero-filled. Returns the remaining bytes
// divided by size; 0 at the end of the file or after a failure.
size_t Qiv1Win32_fread(void* buffer, size_t size, size_t count, QIVFILE* file);
// Writes size x count bytes, each LF preceded by a CR on disk. Returns the
// caller's bytes written divided by size; 0 on failure.
size_t Qiv1Win32_fwrite(const void* buffer, size_t size, size_t count, QIVFILE* file);
// One line of at most n - 1 bytes, ending in LF (a CR before it removed), or
// null at the end of the file or after a failure. The byte 0x1A ends the file
// where it is the file's last byte; elsewhere it is data. The line's length
// is in file->lastLineLen (the line may hold NUL bytes).
char* Qiv1Win32_fgets(char* buffer, int n, QIVFILE* file);
// One UCS-2 line (little-endian / big-endian) in 16-bit units; at most
// bytes - 2 bytes (bytes - 3 for an odd size) and a 16-bit terminator. The
// length stored is in file->lastLineLen. The unit 0x001A ends the file where
// it is the file's last unit; a lone byte at the end of the file reads as "?".
char* Qiv1Win32_fgetsW(char* buffer, int bytes, QIVFILE* file);
char* Qiv1Win32_fgetsW_BE(char* buffer, int bytes, QIVFILE* file);
// The count written, or -1.
int Qiv1Win32_fputs(const char* text, QIVFILE* file);
int Qiv1Win32_fflush(QIVFILE* file);
// -1 when the last error is not zero, else 0.
int Qiv1Win32_ferror(QIVFILE* file);
// The folder of the engine's temporary files: the run's work folder while
// one is set (null clears it), else the system's temporary folder. The
// entry sets it for the duration of a call instead of changing the process's
// environment, which a threaded host shares.
void KeSetWorkFolder(const char* folder);
// The folder into `buffer` with a trailing separator; its length, or 0.
DWORD KeTempFolder(DWORD size, char* buffer);
// A temporary file "KET....TMP" in the temporary folder, for reading and
// writing, not shared, deleted when closed, with a read buffer.
QIVFILE* Qiv1Win32_tmpfile();
// A fixed memory block (zero-filled) or null; retried on transient shortages.
void* Qiv1Win32_malloc(size_t bytes);
// 0, or -1 when the block was not one of the layer's.
int Qiv1Win32_free(void* block);
// 0 or -1.
int Qiv1Win32_unlink(const char* path);

// True for the system error codes of temporary shortage and sharing conflicts
// that the engine retries (open files, memory, sharing violation, sharing
// buffer, structures, semaphores, threads, busy, server memory, system
// resources).
bool QivIsTransientError(DWORD code);
