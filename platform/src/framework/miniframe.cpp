// CMiniFrameWnd: a small tool frame that floats over its owner.
#include <QGuiApplication>
#include <QWidget>

#include "plat/frame.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

CMiniFrameWnd::CMiniFrameWnd() { m_bAddToTitle = FALSE; }

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A thin caption of its own: a tool window; the MFS_ styles are ours, not the window's.
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    cs.style &= ~static_cast<LONG>(MFS_SYNCACTIVE | MFS_4THICKFRAME | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU);
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT nID) {
    m_strTitle = lpWindowName ? lpWindowName : "";
    // A top-level frame has no child id; its owner is pParentWnd.
    HMENU idOrMenu = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<uintptr_t>(nID)) : nullptr;
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, plat::SafeHwnd(pParentWnd), idOrMenu,
                        nullptr))
        return FALSE;
    PlaceFromOwner(dwStyle, pParentWnd);
    return TRUE;
}

BOOL CMiniFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    if (!CFrameWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, lpszMenuName, dwExStyle,
                           pContext))
        return FALSE;
    PlaceFromOwner(dwStyle, pParentWnd);
    return TRUE;
}

void CMiniFrameWnd::PlaceFromOwner(DWORD dwStyle, CWnd* pOwner) {
    // Where the compositor places top-level windows itself (Wayland), a tool
    // window would go wherever it likes and the program never learns where:
    // an owned borderless popup is made a popup surface of its owner there,
    // which opens at its place relative to the owner. (Floating bars, which
    // the user moves, are made otherwise and stay top-level windows.)
    if ((dwStyle & (WS_POPUP | WS_CHILD | WS_CAPTION)) != WS_POPUP || !pOwner) return;
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    if (QWidget* w = plat::wnd::WidgetOf(m_hWnd)) w->window()->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
}

void CMiniFrameWnd::RecalcLayout(BOOL bNotify) {
    // The one child (a floating bar) fills the frame.
    CFrameWnd::RecalcLayout(bNotify);
    CRect rc;
    GetClientRect(&rc);
    if (CWnd* child = GetWindow(GW_CHILD); child && !GetDlgItem(AFX_IDW_PANE_FIRST)) child->MoveWindow(&rc);
}
