// The engine's edge to the window system: message boxes, the message pump,
// the open-file dialog, and small text helpers (the exported ones are
// declared in qivengine.h).
#pragma once

#include "plat/types.h"

// Shows one message box through the platform's message seam (a real box on a
// desktop, recorded under test, logged on a server). `number` is the
// identifier shown to the user (0 for a text without one). In a process
// without a desktop session the box is written to the engine's log instead of
// waiting for a user. Returns the answer.
int KeShowMessageBox(HWND owner, const char* text, const char* caption, UINT style, int number);

// True when the process runs a desktop user interface (a GUI application
// object exists).
bool KeIsDesktopSession();

// The line-reading flag of SetQivFgets (no function of the engine reads it).
int KeGetQivFgetsFlag();
