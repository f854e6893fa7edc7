// The input line reader: one line of the input data, read according to its
// character code. UCS-2 lines are converted to the engine's code (UTF-8) as
// they are read; byte codes are passed on as they stand.
#pragma once

#include "qivcharconv.h"
#include "qivwin32.h"

// Longest line accepted, in bytes before the line feed.
#define KE_DATA_LINE_MAX 32768
// Room of the caller's buffer for a converted UCS-2 line (terminator included):
// in UCS-2 mode the buffer must hold this many bytes, whatever `size` says.
#define KE_DATA_WIDE_ROOM 65536
// The sizes the record reader passes: byte codes and UCS-2.
#define KE_DATA_READ_BYTES 0x8003
#define KE_DATA_READ_WIDE 0x8006

// Results besides the buffer.
#define KE_FGETS_EOF nullptr
#define KE_FGETS_TOOLONG (reinterpret_cast<char*>(static_cast<intptr_t>(-2)))
#define KE_FGETS_CNVERR (reinterpret_cast<char*>(static_cast<intptr_t>(-3)))
#define KE_FGETS_NOCNV (reinterpret_cast<char*>(static_cast<intptr_t>(-4)))

// Reads one input line into `buffer`. `inCode` is the input code (0 Shift-JIS,
// 1 UCS-2 little-endian, 2 UCS-2 big-endian, 3 UTF-8, 4 EUC); `converter`
// turns UCS-2 into UTF-8. The line feed stays in the line; NUL bytes (and
// NUL units) are dropped from it. A byte-order mark at the start of a UTF-8
// or UCS-2 line is removed. Returns the buffer, null at the end of the file,
// or KE_FGETS_TOOLONG, KE_FGETS_CNVERR, KE_FGETS_NOCNV.
char* KeDataFgets(char* buffer, int size, QIVFILE* file, int inCode, PRCVHANDLE converter);
