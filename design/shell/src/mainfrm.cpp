// The main window of the designer.
#include "mainfrm.h"

#include <strings.h>

#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "preview.h"
#include "shellres.h"
#include "splash.h"

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MEASUREITEM()
    ON_WM_DRAWITEM()
    ON_WM_MENUCHAR()
    ON_COMMAND(32854, OnItemColor)
    ON_COMMAND(32855, OnGraphicColor)
    ON_COMMAND(32876, OnHatchPattern)
    ON_COMMAND(228, OnWellClose)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_COMMAND(ID_HELP_FINDER, CWnd::OnHelpFinder)
    ON_COMMAND(ID_DEFAULT_HELP, CWnd::OnHelpFinder)
    ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
END_MESSAGE_MAP()

CklToolBar* CKladeApp::GetToolBarSet() const {
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    return frame ? frame->GetToolBarSet() : nullptr;
}

// --- CMainFrame -------------------------------------------------------------------------------------

CMainFrame::CMainFrame() { m_strIdlePrompt.LoadString(AFX_IDS_IDLEMESSAGE); }

// The editing keys of an edit box (a toolbar's box, an item's text being
// edited): with the focus in the box they select, copy, paste, cut, undo and
// move there, and the form's commands on the same keys wait.
static bool IsEditBoxKey(const MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN || !pMsg->hwnd || pMsg->hwnd != ::GetFocus()) return false;
    // A drop-down combo box edits its text in its own window.
    char cls[16] = {};
    ::GetClassName(pMsg->hwnd, cls, sizeof cls);
    const LONG_PTR style = ::GetWindowLongPtr(pMsg->hwnd, GWL_STYLE);
    const bool editable =
        strcasecmp(cls, "Edit") == 0 || (strcasecmp(cls, "ComboBox") == 0 && (style & 3) == CBS_DROPDOWN);
    if (!editable) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
    switch (pMsg->wParam) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Z': return control && !shift;
    case VK_INSERT: return control != shift;
    case VK_DELETE:
    case VK_BACK:
    case VK_HOME:
    case VK_END:
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
    }
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    if (IsEditBoxKey(pMsg)) return FALSE;
    if (CKladeView::RouteWheelToView(pMsg)) return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    BOOL result = CMDIFrameWnd::PreCreateWindow(cs);
    // The class is registered once, from the class the framework chose, with the program's icon.
    WNDCLASS wc{};
    if (!GetClassInfo(AfxGetInstanceHandle(), MAINFRAME_CLASS, &wc)) {
        if (cs.lpszClass) GetClassInfo(AfxGetInstanceHandle(), cs.lpszClass, &wc);
        wc.lpszClassName = MAINFRAME_CLASS;
        wc.hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
        RegisterClass(&wc);
    }
    cs.lpszClass = MAINFRAME_CLASS;
    return result;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR)) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_toolBars.Create(this, 1)) return -1;
    m_menuDrawer.SetOwner(this);
    CSplashWnd::ShowSplashScreen(this);
    return 0;
}

void CMainFrame::OnClose() {
    // The close box is greyed while a preview holds the frame.
    if (CMyPreviewView::IsActive()) return;
    // A save waits for the converter: closing now would enter a second save.
    if (CKladeDoc::IsConverterRunning()) return;
    CKladeApp* app = KladeApp();
    if (app) {
        // Each section is saved on its own: one refusing does not stop the others.
        app->ProfileOptions(TRUE);
        app->ProfileToolBar(TRUE);
        app->ProfileStatusBar(TRUE);
        app->ProfileRuler(TRUE);
        app->ProfileInitValues(TRUE);
        GetWindowPlacement(&app->m_wndPlacement);
    }
    CMDIFrameWnd::OnClose();
}

// Every size and move keeps the application's placement record current,
// so that whatever ends the program saves where the window was.
void CMainFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIFrameWnd::OnSize(nType, cx, cy);
    KeepPlacement();
}

void CMainFrame::OnMove(int x, int y) {
    CMDIFrameWnd::OnMove(x, y);
    KeepPlacement();
}

void CMainFrame::KeepPlacement() {
    if (CKladeApp* app = KladeApp(); app && m_hWnd) GetWindowPlacement(&app->m_wndPlacement);
}

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CMDIFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    m_menuDrawer.InitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

void CMainFrame::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (!m_menuDrawer.MeasureItem(nIDCtl, lpMeasureItemStruct))
        CMDIFrameWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CMainFrame::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (!m_menuDrawer.DrawItem(nIDCtl, lpDrawItemStruct)) CMDIFrameWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

LRESULT CMainFrame::OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu) {
    LRESULT result = m_menuDrawer.MenuChar(nChar, nFlags, pMenu);
    return result ? result : CMDIFrameWnd::OnMenuChar(nChar, nFlags, pMenu);
}

void CMainFrame::OnItemColor() {
    if (m_toolBars.m_pFmtBar) m_toolBars.m_pFmtBar->ShowItemColorWell();
}

void CMainFrame::OnGraphicColor() {
    if (m_toolBars.m_pFmtBar) m_toolBars.m_pFmtBar->ShowGraphicColorWell();
}

void CMainFrame::OnHatchPattern() {
    if (m_toolBars.m_pFmtBar) m_toolBars.m_pFmtBar->ShowHatchWell();
}

void CMainFrame::OnWellClose() {
    if (m_toolBars.m_pFmtBar) m_toolBars.m_pFmtBar->ReleaseWellButtons();
}

LRESULT CMainFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (wParam == AFX_IDS_IDLEMESSAGE && lParam != 0) {
        m_strIdlePrompt = reinterpret_cast<LPCTSTR>(lParam);
        result = static_cast<LRESULT>(m_nIDLastMessage);
    } else {
        result = CMDIFrameWnd::OnSetMessageString(wParam, lParam);
    }
    if (wParam == AFX_IDS_IDLEMESSAGE) {
        CWnd* bar = GetMessageBar();
        if (bar && (m_wndStatusBar.GetStyle() & WS_VISIBLE)) bar->SetWindowText(m_strIdlePrompt);
    }
    return result;
}

void CMainFrame::GetMessageString(UINT nID, CString& rMessage) const {
    if (nID >= ID_FILE_MRU_FILE1 && nID <= ID_FILE_MRU_FILE1 + 15) {
        CKladeApp* app = KladeApp();
        CString name = app ? app->GetRecentFile(static_cast<int>(nID - ID_FILE_MRU_FILE1)) : CString();
        CString format;
        if (!name.IsEmpty() && format.LoadString(57632)) {
            rMessage.Format(format, static_cast<LPCTSTR>(name));
            return;
        }
    }
    CMDIFrameWnd::GetMessageString(nID, rMessage);
}
