// qivcmnutil: small services of the maker's common utility library that the
// engine and the control call: the user's temporary folder, multibyte-aware
// text tests, and event reports to the system log.
#pragma once

#include <string>
#include <vector>

#include "plat/types.h"

extern "C" {

// Copies the user's temporary folder (Shift-JIS, ending in "\") into `buffer`
// (at most `size` bytes with the terminator). Returns the length copied, or
// the size needed (terminator included) when the buffer is too small, or 0
// when no folder can be found.
DWORD PrCmnGetTempPath(DWORD size, char* buffer);

// True when the last character of the Shift-JIS text is the single-byte
// character `ch`; the trail byte of a double-byte character never counts.
BOOL PrCmnIsLastChar(const char* text, int ch);

// Sends one event to the system log (to the file $QIV_EVENT_LOG instead when
// that is set, one line per event). `eventId` carries the severity in its top
// two bits (1 information, 2 warning, 3 error) and the message identifier in
// its low 16 bits; `texts` holds `count` Shift-JIS insertion texts. Returns 0,
// or -1 for a bad argument or a file that cannot be written (a symbolic link
// at its path is not followed).
int PsCmnReportEvent_Qiv(DWORD eventId, int count, const char* const* texts);

}  // extern "C"

namespace qivcmnutil {

// A hook that receives the event reports in place of the system log (tests
// and fuzz runs use it); pass nullptr to remove it.
using EventHook = void (*)(DWORD eventId, const std::vector<std::string>& texts, void* context);
void SetEventHook(EventHook hook, void* context);

}  // namespace qivcmnutil
