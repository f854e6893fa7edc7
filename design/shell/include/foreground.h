// Bringing the designer's main window back to the foreground after an outside
// program (the converter, the underlay conversion) has run.
#pragma once

#include "plat/wnd.h"

// Makes the main window the foreground window from any state: its thread's
// input is attached to that of the current foreground window for the call to
// SetForegroundWindow, and detached again.
void BringMainToFront(CWnd* pMainWnd);
