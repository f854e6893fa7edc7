// Helpers shared by the framework's sources.
#pragma once

#include "plat/cstring.h"

class CWnd;
class QWidget;
class QRect;
class CFrameWnd;
struct tagMSG;

namespace plat::framework {

// The full path of a file (as given when it cannot be made full).
CString FullPath(LPCTSTR path);
// The part after the last '\' or '/' (character-aware).
CString FileNamePart(LPCTSTR path);
// The extension with its dot ("" when none), of the file-name part.
CString ExtensionOf(LPCTSTR path);
// The frame a window lives in: the nearest ancestor that is a CFrameWnd.
CFrameWnd* ParentFrameOf(const CWnd* wnd);
// ShowWindow with the maximised, minimised and restored states carried out
// (a top-level window through its widget; an MDI child through its client).
void ShowWithState(HWND hWnd, int nCmdShow);
// The Qt window of a top-level window, whether a window is top-level, and
// the desktop's area (the union of the screens').
QWidget* TopWidget(HWND hWnd);
bool IsTopLevel(HWND hWnd);
QRect DesktopArea();
// The keys of a frame the print preview holds, before its menu bar's and
// accelerators: Alt and a letter press the preview bar's button with that
// mnemonic, Page Down and Page Up scroll a page zoomed beyond the window.
bool PreviewKey(CFrameWnd* frame, const tagMSG* msg);

}  // namespace plat::framework
