// CMiniFrameWnd: a small tool frame that floats over its owner.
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
    return CWnd::CreateEx(WS_EX_TOOLWINDOW, lpClassName, lpWindowName, dwStyle, rect.left, rect.top,
                          rect.right - rect.left, rect.bottom - rect.top, plat::SafeHwnd(pParentWnd), idOrMenu,
                          nullptr);
}

void CMiniFrameWnd::RecalcLayout(BOOL bNotify) {
    // The one child (a floating bar) fills the frame.
    CFrameWnd::RecalcLayout(bNotify);
    CRect rc;
    GetClientRect(&rc);
    if (CWnd* child = GetWindow(GW_CHILD); child && !GetDlgItem(AFX_IDW_PANE_FIRST)) child->MoveWindow(&rc);
}
