// The help viewer call of the window system's HTML help component.
//
// On a desktop the help file opens in the desktop's own viewer (xdg-open,
// started from an argument vector); the command and the topic id cannot be
// passed on and are dropped. A missing file is reported through the
// numbered message QIV_MSG_HELP_MISSING with the file's path as argument. In
// record mode (tests) and log mode (server runs) nothing is started: every
// call is recorded, so tests see what would have been shown.
#pragma once

#include <string>
#include <vector>

#include "plat/types.h"

#define HH_DISPLAY_TOPIC 0x0000
#define HH_HELP_CONTEXT 0x000F
#define HH_TP_HELP_CONTEXTMENU 0x0010
#define HH_TP_HELP_WM_HELP 0x0011

// The number of the message shown for a help file that does not exist; the
// program's own message table holds its text.
#define QIV_MSG_HELP_MISSING 7090

// Returns the viewer's process handle as a window handle, or nullptr when
// nothing was started.
HWND HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);
#define HtmlHelp HtmlHelpA

namespace plat::htmlhelp {

struct Call {
    std::string file;  // Shift-JIS, as given
    UINT command = 0;
    DWORD_PTR data = 0;
};
// The calls since the last ClearCalls, oldest first.
std::vector<Call> Calls();
void ClearCalls();

}  // namespace plat::htmlhelp
