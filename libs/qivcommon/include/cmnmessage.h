// Numbered messages and texts of the common library.
//
// The library holds two numbered tables, compiled from res/strings.rsc and
// res/messages.rsc: the string table (MyLoadString) and the message table
// (frMessageBox). A number the one table lacks is looked up in the other, so
// a caller that lists message numbers as texts, or shows a string as a
// message, still gets the text. Only this library's own tables are searched:
// other modules may use the same numbers for their own texts.
//
// Every box goes through the platform's message seam (plat/msgseam.h): shown
// on a desktop, recorded with its number and arguments under test, logged in
// a server run. Answers are the usual ones: 1 OK, 2 Cancel, 4 Retry, 6 Yes,
// 7 No.
#pragma once

#include <initializer_list>
#include <vector>

#include "plat/cstring.h"
#include "plat/msgseam.h"
#include "plat/types.h"

// The arguments of a message text, in the order its conversions take them.
// Callers pass the display unit code or 0 beside messages whose texts take
// nothing: such arguments are recorded and otherwise unused.
int frMessageBoxV(UINT id, const std::vector<plat::msgseam::Arg>& args, HWND owner = nullptr);

// Shows message 'id' with the buttons the table gives it; returns the answer.
template <class... Args>
int frMessageBox(UINT id, Args&&... args) {
    return frMessageBoxV(id, {plat::msgseam::Arg(std::forward<Args>(args))...});
}

// A ready-made text (Shift-JIS) in a box of the given style (MB_* buttons and
// icon); returns the answer.
int frMessageBox2(LPCSTR text, UINT style = MB_OK | MB_ICONEXCLAMATION);

// Message 'id' with a text put into its first conversion.
int frMessageBox3(UINT id, LPCSTR text);

// Text 'id' of the string table ("" when the number has no text). The
// pointer stays valid until sixteen more texts have been loaded on the same
// thread: callers copy it at once.
LPCSTR MyLoadString(UINT id);

// The same text, owned.
CString MyLoadCString(UINT id);
