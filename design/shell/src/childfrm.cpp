// The child frames of the designer's documents: the mode bar with its tabs,
// the splitter with the tree pane and the form view, and the tree pane's
// hide and show.
#include "childfrm.h"

#include "kladeapp.h"
#include "kladedoc.h"
#include "kladetreeview.h"
#include "kladeview.h"
#include "shellres.h"

IMPLEMENT_DYNCREATE(CSplitWnd, CSplitterWnd)
IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CChildFrameOvd, CChildFrame)

namespace {

// Tab captions of a form frame and the edit modes they stand for.
const char kTabAll[] = "All";
const char kTabFix[] = "Fix";
const char kTabPreview[] = "Preview";
constexpr int kModeAll = 0;
constexpr int kModeFix = 2;
constexpr int kModePreview = 3;

}  // namespace

// --- CSplitWnd ----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSplitWnd, CSplitterWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

void CSplitWnd::SetSplitCursor(int ht) {
    if (m_bTreeShown) CSplitterWnd::SetSplitCursor(ht);
}

void CSplitWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    // A hidden tree pane cannot be dragged open.
    if (m_bTreeShown) CSplitterWnd::OnLButtonDown(nFlags, point);
}

BOOL CSplitWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }

// --- CChildFrame --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_NOTIFY(TCN_SELCHANGE, IDC_MODETAB, OnSelChangeModeTab)
    ON_COMMAND(ID_TOGGLE_TREE, OnToggleTreePane)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_TREE, OnUpdateToggleTreePane)
    ON_COMMAND_EX(IDW_MODEBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(IDW_MODEBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // Always maximised, and no system menu, so no close box.
    cs.style |= WS_MAXIMIZE;
    cs.style &= ~static_cast<DWORD>(WS_SYSMENU);
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CChildFrame::LoadFrame(UINT, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    // Every document frame shares the form menu, whatever its template's id.
    return CMDIChildWnd::LoadFrame(IDR_KLADETYPE, dwDefaultStyle, pParentWnd, pContext);
}

void CChildFrame::ActivateFrame(int) { CMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED); }

BOOL CChildFrame::CreateModeBar() {
    if (!m_wndModeBar.Create(this, IDD_MODEBAR, CBRS_TOP | CBRS_HIDE_INPLACE, IDW_MODEBAR)) return FALSE;
    // A dialog bar is shown once made; the frame gives it its place.
    m_wndModeBar.ShowWindow(SW_SHOWNA);
    // Without its tab control the frame still works, only without tabs.
    m_ModeTab.SubclassDlgItem(IDC_MODETAB, &m_wndModeBar);
    // The panes made before the bar move below it.
    RecalcLayout();
    return TRUE;
}

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!CreateModeBar()) return -1;
    if (!m_ModeTab.m_hWnd) return 0;
    m_ModeTab.InsertItem(0, kTabAll);
    m_ModeTab.InsertItem(1, kTabFix);
    m_ModeTab.InsertItem(2, kTabPreview);
    return 0;
}

BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 1, pContext->m_pNewViewClass, CSize(0, 0), pContext)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CKladeTreeView), CSize(TREEPANE_WIDTH, 50), pContext))
        return FALSE;
    m_wndSplitter.SetColumnInfo(0, TREEPANE_WIDTH, TREEPANE_MIN);
    ActivateFormView();
    return TRUE;
}

void CChildFrame::ActivateFormView() {
    // The splitter names the pane; the frame is told too, since its frame
    // is not active yet while its client is made.
    m_wndSplitter.SetActivePane(0, 1);
    if (auto* view = dynamic_cast<CView*>(m_wndSplitter.GetPane(0, 1))) SetActiveView(view);
}

void CChildFrame::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    if (m_ModeTab.m_hWnd) m_ModeTab.SetWindowPos(nullptr, 0, 0, cx, cy + 5, SWP_NOMOVE | SWP_NOZORDER);
    if (!IsWindowVisible()) return;
    CKladeApp* app = KladeApp();
    if (!app) return;
    if (nType == SIZE_RESTORED) app->SetChildMaximized(FALSE);
    if (nType == SIZE_MAXIMIZED) app->SetChildMaximized(TRUE);
}

int CChildFrame::ModeOfTab(int tab) {
    if (tab == 1) return kModeFix;
    if (tab == 2) return kModePreview;
    return kModeAll;
}

void CChildFrame::SelectModeTab(int mode, int) {
    if (!m_ModeTab.m_hWnd) return;
    int tab = mode == kModeFix ? 1 : mode == kModePreview ? 2 : 0;
    m_ModeTab.SetCurSel(tab);
}

void CChildFrame::ShowModeTabs(BOOL show) {
    if (!m_ModeTab.m_hWnd) return;
    if (show) {
        if (m_ModeTab.GetItemCount() >= 3) return;
        m_ModeTab.InsertItem(1, kTabFix);
        m_ModeTab.InsertItem(m_ModeTab.GetItemCount(), kTabPreview);
    } else if (m_ModeTab.GetItemCount() >= 3) {
        m_ModeTab.DeleteItem(2);
        m_ModeTab.DeleteItem(1);
    }
}

void CChildFrame::EnableModeTabs(BOOL enable) {
    if (m_ModeTab.m_hWnd) m_ModeTab.EnableWindow(enable);
}

void CChildFrame::OnSelChangeModeTab(NMHDR*, LRESULT* pResult) {
    int mode = ModeOfTab(m_ModeTab.GetCurSel());
    if (auto* doc = dynamic_cast<CKladeDoc*>(GetActiveDocument())) {
        doc->ResetEditState(2);
        doc->GetMedMng()->SetEditMode(mode);
        doc->UpdatePagePos(TRUE);
        doc->UpdateAllViews(nullptr, 1);
    }
    if (pResult) *pResult = 1;
}

void CChildFrame::OnToggleTreePane() {
    BOOL shown = m_wndSplitter.IsTreeShown();
    int saved = m_wndSplitter.GetSavedWidth();
    int current = 0, minimum = 0;
    m_wndSplitter.GetColumnInfo(0, current, minimum);
    m_wndSplitter.SetSavedWidth(current);
    // Hiding gives the column the first saved width, 0; showing the width it had.
    m_wndSplitter.SetColumnInfo(0, saved, shown ? 0 : TREEPANE_MIN);
    m_wndSplitter.RecalcLayout();
    m_wndSplitter.SetTreeShown(!shown);
    auto* doc = dynamic_cast<CKladeDoc*>(GetActiveDocument());
    if (doc) doc->SetTreeShow(!shown);
    if (shown) {
        ActivateFormView();
    } else if (doc) {
        doc->UpdateAllViews(nullptr, 8);
    }
}

void CChildFrame::OnUpdateToggleTreePane(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_wndSplitter.IsTreeShown() ? 1 : 0);
    auto* doc = dynamic_cast<CKladeDoc*>(GetActiveDocument());
    pCmdUI->Enable(!(doc && doc->IsInPreview()));
}

// --- CChildFrameOvd -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CChildFrameOvd, CChildFrame)
    ON_WM_CREATE()
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_TREE, OnUpdateToggleTreePane)
END_MESSAGE_MAP()

const char* CChildFrameOvd::OvdKindCaption(int ovdType) {
    switch (ovdType) {
    case 1: return "UNIX Overlay";
    case 2: return "Lorv Overlay";
    case 3: return "Mern Overlay";
    default: return "Windows Overlay";
    }
}

int CChildFrameOvd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) return -1;
    if (!CreateModeBar()) return -1;
    if (!m_ModeTab.m_hWnd) return 0;
    if (auto* doc = dynamic_cast<CKladeDoc*>(GetActiveDocument()))
        m_ModeTab.InsertItem(0, OvdKindCaption(doc->GetManageOvdItm()->GetOvdType()));
    return 0;
}

BOOL CChildFrameOvd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 1, pContext->m_pNewViewClass, CSize(0, 0), pContext)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CKladeTreeView), CSize(0, 0), pContext)) return FALSE;
    ActivateFormView();
    m_wndSplitter.SetTreeShown(0);
    if (auto* doc = dynamic_cast<CKladeDoc*>(pContext->m_pCurrentDoc)) doc->SetTreeShow(FALSE);
    return TRUE;
}

void CChildFrameOvd::OnUpdateToggleTreePane(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(FALSE);
}
