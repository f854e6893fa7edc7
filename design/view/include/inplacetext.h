// The texts of the in-place editor: what the control shows when an edit
// starts and what a commit stores. Literals store bare line feeds, the
// control and overlay texts carriage return and line feed; a single-line
// editor shows only the first line. Committed texts are cut to the editor's
// byte limit on a character boundary (Shift-JIS), so that no half of a
// double-byte character is ever stored.
#pragma once

#include "plat/cstring.h"

// Text limits of the editor, in bytes.
constexpr int INPLACE_LIMIT = 999;
constexpr int INPLACE_LIMIT_TEXTBOX = 10000;

// The text shown at the start of an edit. Literal kinds (3, 15) turn "\n"
// into "\r\n"; a single-line editor shows the text before its first line
// break, trimmed at both ends.
CString InPlaceShownText(const CString& stored, int kind, BOOL multiLine);

// The text a commit stores: trimmed at both ends, cut to 'limit' bytes on a
// character boundary and, for a literal, with "\r\n" turned into "\n".
CString InPlaceCommitText(const CString& typed, int limit, BOOL literal);
