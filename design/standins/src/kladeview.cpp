// Stand-ins of the form view (a paper outline) and the tree pane (empty).
#include "kladeview.h"

#include <algorithm>

#include "kladeapp.h"
#include "kladedoc.h"
#include "plat/dc.h"
#include "preview.h"

// Draws the paper as one rectangle and keeps a pair of rulers in step with it. The first initial
// update creates the rulers and sets the scroll ranges; after that the scroll position drives
// both, since drawing subtracts it and each change is passed on to the rulers. Sizes are in 1/720
// inch and become pixels through the device's dots per inch. Update hints and ruler commands are
// logged in the order they arrive.
IMPLEMENT_DYNCREATE(CKladeView, CView)
IMPLEMENT_DYNCREATE(CKladeTreeView, CView)

BEGIN_MESSAGE_MAP(CKladeView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND_RANGE(ID_RULER_MOVEGROUP, ID_RULER_MOVEGROUP, OnRulerCommand)
    ON_COMMAND_RANGE(ID_RULER_RESIZEGROUP, ID_RULER_MOVEBLOCK, OnRulerCommand)
    ON_COMMAND_RANGE(ID_PART_SHOWHIDE, ID_PART_SHOWHIDE, OnRulerCommand)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

void CKladeView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    // The rulers fit themselves to the view when they paint.
    m_rulers.Redraw(0);
}

BOOL CKladeView::PreCreateWindow(CREATESTRUCT& cs) {
    // The scroll bars go into the style before the window exists, because the initial update sets
    // their ranges.
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    return CView::PreCreateWindow(cs);
}

void CKladeView::OnInitialUpdate() {
    auto* doc = dynamic_cast<CKladeDoc*>(GetDocument());
    CKladeApp* app = KladeApp();
    // An existing ruler window means the setup has run, so a repeated initial update doesn't
    // create the rulers twice.
    if (doc && !m_rulers.Top().m_hWnd) {
        // The edit area in pixels at 100 %.
        const CSize edit = app ? app->GetEditSize() : CSize(32400, 32400);
        CClientDC dc(this);
        const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
        const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
        if (!m_rulers.Create(this, doc->GetMedMng(), edit.cx * dpiX / 720, edit.cy * dpiY / 720)) return;
        m_rulers.SetUnitsPerInch(720);
        m_rulers.SetSelect(CRect(0, 0, 0, 0));
        const CSize paper = doc->GetMedPaperSize();
        m_rulers.SetOrigin(paper.cx, paper.cy);
        m_rulers.SetGridUnit(m_nGridKind, m_sizeGrid.cx, m_sizeGrid.cy);
        m_rulers.ClearEmphasis();
        m_rulers.Show(app ? app->GetRulerShow() : TRUE);
        const int names = doc->GetMedMng()->EnableDspPartName() ? 1 : 0;
        m_rulers.SetDspPartName(names);
        m_rulers.SetDspPartName2(names);
        m_rulers.SetPageValue(doc->IsMedDoc() ? 1 : 0);
        // The form scrolls over its paper at 100 %.
        SetScrollRange(SB_HORZ, 0, paper.cx * dpiX / 720, FALSE);
        SetScrollRange(SB_VERT, 0, paper.cy * dpiY / 720, FALSE);
    }
    CView::OnInitialUpdate();
}

void CKladeView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    m_hints.push_back(lHint);
    CView::OnUpdate(pSender, lHint, pHint);
}

void CKladeView::OnRulerCommand(UINT nID) { m_rulerCommands.push_back(nID); }

void CKladeView::ScrollAlong(int bar, UINT code, UINT pos) {
    int low = 0;
    int high = 0;
    GetScrollRange(bar, &low, &high);
    const int old = GetScrollPos(bar);
    int now = old;
    switch (code) {
    // The up and down codes have the same values as left and right, so one switch serves both
    // bars.
    case SB_LINEUP: now -= 16; break;
    case SB_LINEDOWN: now += 16; break;
    case SB_PAGEUP: now -= 160; break;
    case SB_PAGEDOWN: now += 160; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: now = static_cast<int>(pos); break;
    default: return;
    }
    // Clamping comes before the comparison, so the rulers move by the real distance: from 100 in a
    // range of 0 to 200, a page down aims at 260, stops at 200 and scrolls them by 100.
    now = std::max(low, std::min(high, now));
    if (now == old) return;
    SetScrollPos(bar, now);
    Invalidate();
    m_rulers.ScrollBy(now - old, bar == SB_HORZ ? 1 : 2);
}

void CKladeView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollAlong(SB_HORZ, nSBCode, nPos); }

void CKladeView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { ScrollAlong(SB_VERT, nSBCode, nPos); }

void CKladeView::OnFilePrintPreview() {
    // The state is on the heap because the preview goes on using it after this method returns; it
    // is deleted here only when the preview fails to start.
    auto* state = new CPrintPreviewState;
    if (!DoPrintPreview(IDD_PREVIEWBAR, this, RUNTIME_CLASS(CMyPreviewView), state)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete state;
    }
}

void CKladeView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    auto* preview = dynamic_cast<CMyPreviewView*>(pView);
    // The flag is read before the base call, which closes the preview. Another view class makes
    // the cast null and the flag FALSE.
    m_bPrintedFromPreview = preview && preview->m_bPrinted;
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
}

BEGIN_MESSAGE_MAP(CKladeTreeView, CView)
END_MESSAGE_MAP()

void CKladeView::OnDraw(CDC* pDC) {
    // The paper, just right of and below the rulers, where the view scrolls it.
    auto* doc = dynamic_cast<CKladeDoc*>(GetDocument());
    const CSize paper = doc ? doc->GetMedPaperSize() : CSize(5953, 8419);
    const int w = paper.cx;
    const int h = paper.cy;
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    // Scrolling forward moves the paper left: with a ruler 20 pixels wide and a position of 100,
    // its left edge is at -80.
    const int x = m_rulers.GetLeftWidth() - GetScrollPos(SB_HORZ);
    const int y = m_rulers.GetTopHeight() - GetScrollPos(SB_VERT);
    pDC->Rectangle(x, y, x + w * dpiX / 720, y + h * dpiY / 720);
}

void CKladeTreeView::OnDraw(CDC* pDC) { (void)pDC; }
