// Temporary: pieces still being written.
#include "plat/dialog.h"
#include "plat/menu.h"
#include "plat/wnd.h"
#include "windows/controls_internal.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
}
// The clipboard calls here answer as if no window held the clipboard.
BOOL CWnd::OpenClipboard() { return FALSE; }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
// The leading :: reaches the free function; without it the name would find this member, which
// takes one argument.
BOOL CWnd::IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessage(m_hWnd, lpMsg); }
CWnd* PASCAL CWnd::GetOpenClipboardWindow() { return nullptr; }
CWnd* PASCAL CWnd::GetClipboardOwner() { return nullptr; }
UINT EnableMenuItem(HMENU, UINT, UINT) { return 0; }
DWORD CheckMenuItem(HMENU, UINT, UINT) { return 0; }
// 0 reads as an enabled, unchecked item.
UINT GetMenuState(HMENU, UINT, UINT) { return 0; }
BOOL ModifyMenu(HMENU, UINT, UINT, UINT_PTR, LPCSTR) { return 0; }
HMENU GetMenu(HWND) { return nullptr; }
// 0 is FALSE, so the caller sees that no menu was set.
BOOL SetMenu(HWND, HMENU) { return 0; }
BOOL DrawMenuBar(HWND) { return 0; }
HMENU GetSystemMenu(HWND, BOOL) { return nullptr; }
CMenu* PASCAL CMenu::FromHandle(HMENU) { return nullptr; }
