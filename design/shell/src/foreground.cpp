// The main window to the foreground.
#include "foreground.h"

void BringMainToFront(CWnd* pMainWnd) {
    if (pMainWnd == nullptr || !::IsWindow(pMainWnd->m_hWnd)) return;
    HWND main = pMainWnd->m_hWnd;
    const DWORD mainThread = ::GetWindowThreadProcessId(main, nullptr);
    HWND foreground = ::GetForegroundWindow();
    const DWORD foregroundThread = foreground ? ::GetWindowThreadProcessId(foreground, nullptr) : 0;
    // Without a foreground window there is nothing to attach to.
    const BOOL attached = foregroundThread != 0 && AttachThreadInput(mainThread, foregroundThread, TRUE);
    ::SetForegroundWindow(main);
    if (attached) AttachThreadInput(mainThread, foregroundThread, FALSE);
}
