// The window side of the application object (CWinApp is declared in
// plat/profile.h, the profile part there and the rest here): the program's
// start, its message loop and the global accessors.
#pragma once

#include "plat/profile.h"
#include "plat/wnd.h"

// The program's main: makes the QApplication (from argc / argv, so Qt's own
// options work), then runs the application object (the one constructed last,
// AfxGetApp): InitApplication, InitInstance, Run. Returns the exit code;
// 0 without an application object, -1 when InitInstance fails.
int AfxWinMain(int argc, char** argv);

CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
void AfxPostQuitMessage(int nCode);
// Start-up calls of programs whose component and control-container
// services this layer does not need: they succeed and change nothing.
BOOL AfxOleInit();
void AfxEnableControlContainer();
