// The reader of the installation configuration "config.qiv" (or of the
// operating-environment file that a run names instead).
//
// One setting per line, Shift-JIS: a keyword at the start of the line,
// optional blanks or tabs, and the value. "#" outside double quotes starts a
// comment; a line holds at most 253 bytes before its line feed; the first
// occurrence of a keyword counts.
#pragma once

// Lines are read this many bytes at a time (253 bytes, a line feed and the
// terminator).
#define KE_CFG_LINE 255
// The result buffer.
#define KE_CFG_RESULT 780
// The error result.
#define KE_CFG_ERROR (reinterpret_cast<char*>(static_cast<intptr_t>(-1)))
// The keyword that only makes sure the file is open.
#define KE_CFG_OPEN (reinterpret_cast<const char*>(static_cast<intptr_t>(-1)))

#include <cstdint>

// The value of `keyword`: a pointer to the result buffer (overwritten by the
// next call), null when the keyword is not set, or KE_CFG_ERROR after message
// 91 (the file cannot be opened) or 92 (a format error, with the path and the
// line number). A null keyword closes the file; KE_CFG_OPEN only opens it.
// `file` names the file to open instead of "config.qiv" in the installation
// folder; it is used only when the file is opened.
char* qivgetcfg0(const char* keyword, const char* file);

// The "open" flag shared with the callers: set while the file is open.
extern int iQivCfgOpen;
