// The print preview: a view that takes the main frame's place, runs the
// print protocol on the default printer's context, and shows each page
// recorded at the printer's resolution and played scaled into the window.
#include <strings.h>

#include <algorithm>
#include <cctype>

#include "framework_internal.h"
#include "plat/bars.h"
#include "plat/metafile.h"
#include "plat/view.h"
#include "plat/winapp.h"

#ifndef AFX_IDW_PANE_SAVE
#define AFX_IDW_PANE_SAVE 0xEA21
#endif

IMPLEMENT_DYNCREATE(CPreviewView, CView)

namespace {

constexpr int kPageMargin = 8;  // grey border around the page at the fitting zoom
constexpr int kShadow = 3;

BOOL CALLBACK ClosePreviewOfFrame(CFrameWnd* frame) {
    if (auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView())) preview->OnPreviewClose();
    return TRUE;
}

}  // namespace

// --- the frame's preview mode -------------------------------------------------------------------------------

void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) {
    if (!pState) return;
    if (bPreview) {
        m_pPreviewState = pState;
        // The menu stays: its commands reach the preview view first, as the
        // bar's do. It is noted so that the frame gets it back whatever the
        // preview's time did to it.
        pState->hMenu = (GetStyle() & WS_CHILD) ? nullptr : ::GetMenu(m_hWnd);
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = nullptr;
        pState->pViewActiveOld = m_pViewActive;
        m_pViewActive = nullptr;
        // The bars go while the preview shows, the status bar stays. Docked
        // bars and their bands are children of the frame, and the dock site
        // lays out visible bars only, so hiding them is enough; floating bars
        // stay where they are.
        for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
            int id = ::GetDlgCtrlID(c);
            if (id == AFX_IDW_STATUS_BAR || id == AFX_IDW_PANE_FIRST || !::IsWindowVisible(c)) continue;
            m_hiddenForPreview.AddTail(c);
        }
        for (POSITION pos = m_hiddenForPreview.GetHeadPosition(); pos;)
            ::ShowWindow(static_cast<HWND>(m_hiddenForPreview.GetNext(pos)), SW_HIDE);
        // The frame's own pane (view, splitter or MDI client) steps aside for the preview.
        if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) {
            pane->ShowWindow(SW_HIDE);
            pane->SetDlgCtrlID(AFX_IDW_PANE_SAVE);
        }
        if (!pState->lpfnCloseProc) pState->lpfnCloseProc = ClosePreviewOfFrame;
        return;
    }
    // The preview (about to go) gives its place back before the frame's own pane returns.
    if (CWnd* preview = GetDlgItem(AFX_IDW_PANE_FIRST)) {
        preview->ShowWindow(SW_HIDE);
        preview->SetDlgCtrlID(0);
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_SAVE)) {
        pane->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
        pane->ShowWindow(SW_SHOW);
    }
    while (!m_hiddenForPreview.IsEmpty()) {
        auto h = static_cast<HWND>(m_hiddenForPreview.RemoveHead());
        if (::IsWindow(h)) ::ShowWindow(h, SW_SHOW);
    }
    if (pState->hMenu && ::IsMenu(pState->hMenu) && ::GetMenu(m_hWnd) != pState->hMenu)
        ::SetMenu(m_hWnd, pState->hMenu);
    m_hAccelTable = pState->hAccelTable;
    m_pViewActive = pState->pViewActiveOld;
    m_pPreviewState = nullptr;
    RecalcLayout();
}

// --- starting and ending the preview ----------------------------------------------------------------------

BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, const CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState) {
    if (!pPrintView || !pPreviewViewClass || !pState) return FALSE;
    // The preview takes the main frame (in an MDI program, its whole client area).
    auto* parent = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!parent) parent = GetParentFrame();
    if (!parent || parent->InPreviewMode()) return FALSE;

    CObject* obj = pPreviewViewClass->CreateObject();
    auto* preview = obj ? dynamic_cast<CPreviewView*>(obj) : nullptr;
    if (!preview) {
        delete obj;
        return FALSE;
    }
    preview->m_pOrigView = this;
    preview->m_nIDBar = nIDResource;

    parent->OnSetPreviewMode(TRUE, pState);
    // The bar first: the preview view's creation may set its style. It is a
    // dialog bar along the top: its buttons' commands go to the frame, which
    // routes them to the preview view first, and at idle they take the states
    // the update handlers give them.
    CDialogBar* bar = nullptr;
    if (nIDResource != 0) {
        bar = new CDialogBar;
        if (bar->Create(parent, nIDResource, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
            bar->m_bAutoDelete = TRUE;
        } else {
            delete bar;
            bar = nullptr;
        }
    }
    preview->m_pToolBar = bar;
    HWND barWnd = bar ? bar->m_hWnd : nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = parent;
    context.m_pCurrentDoc = GetDocument();
    context.m_pLastView = this;
    if (!preview->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), parent, AFX_IDW_PANE_FIRST, &context)) {
        // The view is gone with its window (and may have taken the bar); the
        // state is still the caller's.
        if (barWnd && ::IsWindow(barWnd)) ::DestroyWindow(barWnd);
        parent->OnSetPreviewMode(FALSE, pState);
        return FALSE;
    }
    // From here on the preview owns the state.
    preview->m_pPreviewState = pState;
    parent->SetActiveView(preview, FALSE);
    if (!preview->SetPrintView(pPrintView)) {
        // The preview could not start: the frame gets its view back.
        preview->m_pPreviewState = nullptr;  // the caller still owns the state
        if (preview->m_pToolBar) preview->m_pToolBar->DestroyWindow();
        preview->m_pToolBar = nullptr;
        parent->OnSetPreviewMode(FALSE, pState);
        preview->DestroyWindow();
        parent->RecalcLayout();
        return FALSE;
    }
    preview->ShowWindow(SW_SHOW);
    preview->SendMessage(WM_INITIALUPDATE);
    preview->OnActivateView(TRUE, preview, preview);
    parent->RecalcLayout();
    parent->UpdateWindow();
    return TRUE;
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    (void)point;
    if (pView->m_pPrintView) pView->m_pPrintView->OnEndPrinting(pDC, pInfo);
    auto* parent = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!parent) parent = GetParentFrame();
    CPrintPreviewState* state = pView->m_pPreviewState;
    if (parent && state) {
        parent->OnSetPreviewMode(FALSE, state);
        parent->SetActiveView(state->pViewActiveOld, FALSE);
    }
    if (parent != GetParentFrame()) OnActivateView(TRUE, this, this);
    pView->DestroyWindow();
    if (parent) {
        parent->RecalcLayout();
        parent->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
        parent->UpdateWindow();
    }
}

// --- the preview's keys ----------------------------------------------------------------------------------

namespace {

// The letter after a single "&" of a control's text, upper case; 0 for none.
int MnemonicOf(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (*p != '&') continue;
        if (p[1] == '&') {
            ++p;
            continue;
        }
        const auto c = static_cast<unsigned char>(p[1]);
        return c < 0x80 ? std::toupper(c) : 0;
    }
    return 0;
}

// The enabled button of the bar whose mnemonic is the key, pressed.
bool PressBarButton(CWnd* bar, int key) {
    if (!bar || !bar->m_hWnd || !bar->IsWindowVisible()) return false;
    for (HWND c = ::GetWindow(bar->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = {}, text[256] = {};
        ::GetClassName(c, cls, sizeof cls);
        ::GetWindowText(c, text, sizeof text);
        if (strcasecmp(cls, "Button") != 0 || !::IsWindowVisible(c) || !::IsWindowEnabled(c)) continue;
        if (MnemonicOf(text) != key) continue;
        // Pressed where the focus stands, as a dialog's mnemonic presses it.
        ::SendMessage(bar->m_hWnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(c), BN_CLICKED),
                      reinterpret_cast<LPARAM>(c));
        return true;
    }
    return false;
}

}  // namespace

bool plat::framework::PreviewKey(CFrameWnd* frame, const MSG* msg) {
    if (!frame || !frame->InPreviewMode()) return false;
    auto* preview = dynamic_cast<CPreviewView*>(frame->GetActiveView());
    if (!preview || !preview->m_hWnd) return false;
    const auto key = static_cast<int>(msg->wParam);
    if (msg->message == WM_KEYDOWN && (key == VK_NEXT || key == VK_PRIOR)) {
        if (!(preview->GetStyle() & WS_VSCROLL)) return false;
        preview->SendMessage(WM_VSCROLL, MAKEWPARAM(key == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP, 0), 0);
        return true;
    }
    // The bar's mnemonics come before the menu bar's, which would take the
    // same letters for their menus.
    if (msg->message != WM_SYSKEYDOWN || ::GetKeyState(VK_CONTROL) < 0) return false;
    if (!((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))) return false;
    return PressBarButton(preview->GetToolBar(), key);
}

// --- CPreviewView ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreviewView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(IDCANCEL, OnPreviewClose)  // Esc in the button bar
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CPreviewView::CPreviewView() = default;

CPreviewView::~CPreviewView() {
    if (m_pPreviewDC) {
        m_pPreviewDC->Detach();  // the context is the print information's
        delete m_pPreviewDC;
    }
    delete m_pPreviewInfo;
    delete m_pPreviewState;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpcs) { return CView::OnCreate(lpcs); }

void CPreviewView::OnDestroy() {
    if (m_pToolBar && ::IsWindow(m_pToolBar->m_hWnd)) m_pToolBar->DestroyWindow();
    m_pToolBar = nullptr;
    CView::OnDestroy();
}

void CPreviewView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateScrollBars();
    Invalidate(TRUE);
}

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }  // OnDraw paints every pixel

BOOL CPreviewView::SetPrintView(CView* pPrintView) {
    m_pPrintView = pPrintView;
    m_pPreviewInfo = new CPrintInfo;
    m_pPreviewInfo->m_bPreview = TRUE;
    m_pPreviewInfo->m_nNumPreviewPages = 1;
    if (!pPrintView->OnPreparePrinting(m_pPreviewInfo) || !m_pPreviewInfo->m_pPD->m_pd.hDC) {
        m_pPrintView = nullptr;
        return FALSE;
    }
    m_pPreviewDC = new CDC;
    m_pPreviewDC->Attach(m_pPreviewInfo->m_pPD->m_pd.hDC);
    m_pPreviewDC->m_bPrinting = TRUE;
    pPrintView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
    m_pPreviewInfo->m_nCurPage = m_pPreviewInfo->GetMinPage();
    return TRUE;
}

UINT CPreviewView::GetPagesShown() const {
    if (m_nZoomState != ZOOM_OUT || m_nPages < 2 || !m_pPreviewInfo) return 1;
    // The page beside the current one only where the document has it.
    return m_pPreviewInfo->m_nCurPage < m_pPreviewInfo->GetMaxPage() ? 2 : 1;
}

CSize CPreviewView::PageSize() const {
    CRect client;
    GetClientRect(&client);
    if (!m_pPreviewDC) return CSize(0, 0);
    // The page at the printer's proportions, fitted into the window (into
    // its half when two are shown), then enlarged by the zoom. The scroll
    // bars that zoomed pages bring are left out of the fit.
    int n = (m_nZoomState == ZOOM_OUT && m_nPages > 1) ? 2 : 1;
    double pw = std::max(1, m_pPreviewDC->GetDeviceCaps(HORZSIZE));
    double ph = std::max(1, m_pPreviewDC->GetDeviceCaps(VERTSIZE));
    if (m_nZoomState != ZOOM_OUT) {
        if (GetStyle() & WS_VSCROLL) client.right += ::GetSystemMetrics(SM_CXVSCROLL);
        if (GetStyle() & WS_HSCROLL) client.bottom += ::GetSystemMetrics(SM_CYHSCROLL);
    }
    double availW = std::max(1, (client.Width() - (n + 1) * kPageMargin - n * kShadow) / n);
    double availH = std::max(1, client.Height() - 2 * kPageMargin - kShadow);
    double scale = std::min(availW / pw, availH / ph) * (1 << m_nZoomState);
    return CSize(std::max(1, static_cast<int>(pw * scale)), std::max(1, static_cast<int>(ph * scale)));
}

CSize CPreviewView::ContentSize() const {
    CSize page = PageSize();
    int n = static_cast<int>(GetPagesShown());
    return CSize(n * (page.cx + kShadow) + (n + 1) * kPageMargin, page.cy + kShadow + 2 * kPageMargin);
}

CRect CPreviewView::PageRect(UINT nIndex) const {
    if (!m_pPreviewDC || nIndex >= GetPagesShown()) return CRect(0, 0, 0, 0);
    CRect client;
    GetClientRect(&client);
    CSize page = PageSize(), content = ContentSize();
    // Centred while the pages fit; from the scrolled corner once they do not.
    int n = static_cast<int>(GetPagesShown());
    int pagesWidth = n * page.cx + (n - 1) * (kShadow + kPageMargin);
    int x = content.cx <= client.Width() ? std::max(kPageMargin, (client.Width() - pagesWidth) / 2)
                                         : kPageMargin - m_ptScroll.x;
    int y = content.cy <= client.Height() ? std::max(kPageMargin, (client.Height() - page.cy) / 2)
                                          : kPageMargin - m_ptScroll.y;
    x += static_cast<int>(nIndex) * (page.cx + kShadow + kPageMargin);
    return CRect(x, y, x + page.cx, y + page.cy);
}

void CPreviewView::UpdateScrollBars() {
    if (!m_hWnd) return;
    // Twice over: a bar that comes or goes changes the room for the other.
    for (int pass = 0; pass < 2; ++pass) {
        CRect client;
        GetClientRect(&client);
        CSize content = ContentSize();
        bool h = m_nZoomState != ZOOM_OUT && content.cx > client.Width();
        bool v = m_nZoomState != ZOOM_OUT && content.cy > client.Height();
        ShowScrollBar(SB_HORZ, h);
        ShowScrollBar(SB_VERT, v);
        m_ptScroll.x = h ? std::clamp<LONG>(m_ptScroll.x, 0, content.cx - client.Width()) : 0;
        m_ptScroll.y = v ? std::clamp<LONG>(m_ptScroll.y, 0, content.cy - client.Height()) : 0;
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMax = content.cx - 1;
        si.nPage = static_cast<UINT>(client.Width());
        si.nPos = m_ptScroll.x;
        if (h) SetScrollInfo(SB_HORZ, &si, TRUE);
        si.nMax = content.cy - 1;
        si.nPage = static_cast<UINT>(client.Height());
        si.nPos = m_ptScroll.y;
        if (v) SetScrollInfo(SB_VERT, &si, TRUE);
    }
}

void CPreviewView::ScrollBy(int nBar, UINT nSBCode, UINT nPos) {
    CRect client;
    GetClientRect(&client);
    LONG& at = nBar == SB_HORZ ? m_ptScroll.x : m_ptScroll.y;
    int pageStep = std::max(1, nBar == SB_HORZ ? client.Width() : client.Height()) * 9 / 10;
    int line = std::max(1, pageStep / 10);
    switch (nSBCode) {
    case SB_LINEUP: at -= line; break;
    case SB_LINEDOWN: at += line; break;
    case SB_PAGEUP: at -= pageStep; break;
    case SB_PAGEDOWN: at += pageStep; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: at = static_cast<LONG>(nPos); break;
    case SB_TOP: at = 0; break;
    case SB_BOTTOM: at = 1 << 30; break;
    default: return;
    }
    UpdateScrollBars();
    Invalidate(TRUE);
}

void CPreviewView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollBy(SB_HORZ, nSBCode, nPos); }
void CPreviewView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollBy(SB_VERT, nSBCode, nPos); }

HENHMETAFILE CPreviewView::RecordPage() {
    if (!m_pPrintView || !m_pPreviewDC) return nullptr;
    CRect frame(0, 0, m_pPreviewDC->GetDeviceCaps(HORZSIZE) * 100, m_pPreviewDC->GetDeviceCaps(VERTSIZE) * 100);
    CMetaFileDC page;
    if (!page.CreateEnhanced(m_pPreviewDC, nullptr, &frame, "Preview")) return nullptr;
    // Measured and mapped as the printer would be, drawn into the recording.
    page.SetAttribDC(m_pPreviewDC->m_hDC);
    page.m_bPrinting = TRUE;
    m_pPrintView->OnPrepareDC(&page, m_pPreviewInfo);
    m_pPreviewInfo->m_rectDraw.SetRect(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
    page.DPtoLP(&m_pPreviewInfo->m_rectDraw);
    m_pPrintView->OnPrint(&page, m_pPreviewInfo);
    page.SetAttribDC(page.m_hDC);
    return page.CloseEnhanced();
}

void CPreviewView::OnDraw(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    if (!m_pPreviewInfo) return;
    const UINT current = m_pPreviewInfo->m_nCurPage;
    for (UINT i = 0; i < GetPagesShown(); ++i) {
        CRect page = PageRect(i);
        if (page.IsRectEmpty()) continue;
        CRect shadow = page;
        shadow.OffsetRect(kShadow, kShadow);
        pDC->FillSolidRect(&shadow, RGB(0, 0, 0));
        pDC->FillSolidRect(&page, RGB(255, 255, 255));
        // The view prints the page it is told, as in a print run.
        m_pPreviewInfo->m_nCurPage = current + i;
        HENHMETAFILE picture = RecordPage();
        m_pPreviewInfo->m_nCurPage = current;
        if (picture) {
            ::PlayEnhMetaFile(pDC->m_hDC, picture, &page);
            ::DeleteEnhMetaFile(picture);
        }
    }
}

void CPreviewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CPreviewView::ClosePreview(BOOL bPrint) {
    if (m_bClosing) return;
    m_bClosing = TRUE;
    CView* orig = m_pOrigView;
    if (m_pToolBar && ::IsWindow(m_pToolBar->m_hWnd)) m_pToolBar->DestroyWindow();
    m_pToolBar = nullptr;
    CWnd* main = AfxGetMainWnd();
    // This object is gone once the original view has ended the preview.
    orig->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, CPoint(0, 0), this);
    if (bPrint && main && main->m_hWnd) main->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CPreviewView::OnPreviewClose() { ClosePreview(FALSE); }
void CPreviewView::OnPreviewPrint() { ClosePreview(TRUE); }

void CPreviewView::OnZoomIn() {
    if (m_nZoomState < ZOOM_IN) ++m_nZoomState;
    UpdateScrollBars();
    Invalidate(TRUE);
}

void CPreviewView::OnZoomOut() {
    if (m_nZoomState > ZOOM_OUT) --m_nZoomState;
    UpdateScrollBars();
    Invalidate(TRUE);
}

void CPreviewView::OnNumPageChange() {
    m_nPages = m_nPages == 1 ? 2 : 1;
    if (m_pPreviewInfo) m_pPreviewInfo->m_nNumPreviewPages = m_nPages;
    UpdateScrollBars();
    Invalidate(TRUE);
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI) {
    // A one-page document has nothing to show beside its page.
    pCmdUI->Enable(m_nZoomState == ZOOM_OUT && m_pPreviewInfo &&
                   m_pPreviewInfo->GetMaxPage() > m_pPreviewInfo->GetMinPage());
    pCmdUI->SetText(m_nPages == 1 ? "2 ページ(&T)" : "1 ページ(&O)");
}

void CPreviewView::OnNextPage() {
    if (m_pPreviewInfo && m_pPreviewInfo->m_nCurPage < m_pPreviewInfo->GetMaxPage()) ++m_pPreviewInfo->m_nCurPage;
    Invalidate(TRUE);
}

void CPreviewView::OnPrevPage() {
    if (m_pPreviewInfo && m_pPreviewInfo->m_nCurPage > m_pPreviewInfo->GetMinPage()) --m_pPreviewInfo->m_nCurPage;
    Invalidate(TRUE);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState < ZOOM_IN); }
void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoomState > ZOOM_OUT); }

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pPreviewInfo && m_pPreviewInfo->GetMaxPage() != 0xFFFF &&
                   m_pPreviewInfo->m_nCurPage < m_pPreviewInfo->GetMaxPage());
}

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_pPreviewInfo && m_pPreviewInfo->m_nCurPage > m_pPreviewInfo->GetMinPage());
}
