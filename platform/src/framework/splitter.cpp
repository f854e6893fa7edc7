// The static splitter window: the layout of its columns and rows, the bars
// between them, and dragging a bar with the mouse.
#include <algorithm>

#include "plat/splitter.h"

// Divides a window into a fixed grid of child panes separated by bars that can be dragged.
// CreateStatic sets the grid size and makes the window, and must succeed before CreateView can
// fill the cells one at a time. Panes are not stored: they are looked up by a control ID computed
// from row and column. Ideal and minimum sizes are the input of RecalcLayout, which derives the
// current sizes that placement, hit testing and painting read. A drag changes one ideal size when
// the button is released and then lays out again.
IMPLEMENT_DYNCREATE(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {
// Tied to the 16 IDs per row in IdFromRowCol and to the width of the hit code ranges in
// SetSplitCursor; a larger value here alone would make pane IDs collide.
constexpr int kMaxPanes = 16;
}

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() {
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow();
}

// Fails if the parent has no window, if this splitter already has one, or if a count is outside 1
// to 16.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
    if (!pParentWnd || !pParentWnd->m_hWnd || m_hWnd) return FALSE;
    if (nRows < 1 || nRows > kMaxPanes || nCols < 1 || nCols > kMaxPanes) return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    // Sized before the window is made, because a WM_SIZE during creation leads to RecalcLayout,
    // which indexes these arrays by the row and column counts.
    m_pRowInfo.assign(static_cast<size_t>(nRows), CRowColInfo{});
    m_pColInfo.assign(static_cast<size_t>(nCols), CRowColInfo{});
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                      reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)));
    return CreateEx(0, cls, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, rect, pParentWnd, nID);
}

// Makes the view from its runtime class and gives it the ID of its cell. An occupied cell is
// refused, so two panes never share an ID through this path.
BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
    if (!m_hWnd || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || !pViewClass) return FALSE;
    if (GetPane(row, col)) return FALSE;
    CObject* object = pViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        // Reached both when no object was made, where deleting null does nothing, and when the
        // object is not a window.
        delete object;
        return FALSE;
    }
    // The sizes belong to the whole column and row, so the view created last in a column decides
    // its ideal width. Minimum sizes stay as they were.
    m_pColInfo[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    m_pRowInfo[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    CRect rect(0, 0, sizeInit.cx, sizeInit.cy);
    // A view that fails to be made deletes itself as it does when destroyed.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext))
        return FALSE;
    // The initial rectangle was only a starting size at the origin; the cell's real place is set
    // here.
    RecalcLayout();
    return TRUE;
}

// Row 2, column 3 gives AFX_IDW_PANE_FIRST + 35. Columns must stay below 16, or column 16 of row 0
// would equal column 0 of row 1.
int CSplitterWnd::IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }

CWnd* CSplitterWnd::GetPane(int row, int col) const {
    if (!m_hWnd || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

// Matches only the pane window itself, not a control inside it; GetActivePane climbs the parents
// for that. On failure the outputs are left untouched.
BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
    if (!pWnd || !m_hWnd) return FALSE;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c) {
            CWnd* pane = GetPane(r, c);
            if (pane && pane->m_hWnd == pWnd->m_hWnd) {
                if (pRow) *pRow = r;
                if (pCol) *pCol = c;
                return TRUE;
            }
        }
    return FALSE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
    if (row < 0 || row >= m_nRows) {
        cyCur = cyMin = 0;
        return;
    }
    cyCur = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
    cyMin = m_pRowInfo[static_cast<size_t>(row)].nMinSize;
}

// Stores the sizes without moving anything; they take effect at the next RecalcLayout. Negative
// values become 0.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) {
    if (row < 0 || row >= m_nRows) return;
    m_pRowInfo[static_cast<size_t>(row)].nIdealSize = std::max(0, cyIdeal);
    m_pRowInfo[static_cast<size_t>(row)].nMinSize = std::max(0, cyMin);
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
    if (col < 0 || col >= m_nCols) {
        cxCur = cxMin = 0;
        return;
    }
    cxCur = m_pColInfo[static_cast<size_t>(col)].nCurSize;
    cxMin = m_pColInfo[static_cast<size_t>(col)].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
    if (col < 0 || col >= m_nCols) return;
    m_pColInfo[static_cast<size_t>(col)].nIdealSize = std::max(0, cxIdeal);
    m_pColInfo[static_cast<size_t>(col)].nMinSize = std::max(0, cxMin);
}

// Ideal sizes from the start, the last one takes the rest; a size below the
// minimum becomes nothing, so a pane is either usable or out of the way.
void CSplitterWnd::LayoutRowCol(std::vector<CRowColInfo>& info, int nSize, int nGap) {
    int remaining = std::max(0, nSize);
    for (size_t i = 0; i < info.size(); ++i) {
        CRowColInfo& c = info[i];
        if (i + 1 == info.size()) {
            // The last entry takes what is left and is not held to its minimum or ideal size.
            c.nCurSize = remaining;
            break;
        }
        int cur = std::min(c.nIdealSize, remaining);
        // Also collapses an entry that has run out of room. With 300 to share, a gap of 5, a first
        // ideal of 100 and a second of 80 with minimum 90, the sizes are 100, 0 and, for the last,
        // 190.
        if (c.nIdealSize < c.nMinSize || cur < c.nMinSize) cur = 0;
        c.nCurSize = cur;
        // The gap is taken off even for a collapsed entry, so its bar remains and can be dragged
        // open again.
        remaining = std::max(0, remaining - cur - nGap);
    }
}

// Adds up the current sizes and bars before the column, so it is only right after LayoutRowCol has
// run.
int CSplitterWnd::ColumnStart(int col) const {
    int x = 0;
    for (int c = 0; c < col && c < m_nCols; ++c) x += m_pColInfo[static_cast<size_t>(c)].nCurSize + m_cxSplitter;
    return x;
}

int CSplitterWnd::RowStart(int row) const {
    int y = 0;
    for (int r = 0; r < row && r < m_nRows; ++r) y += m_pRowInfo[static_cast<size_t>(r)].nCurSize + m_cySplitter;
    return y;
}

void CSplitterWnd::RecalcLayout() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    LayoutRowCol(m_pColInfo, client.Width(), m_cxSplitter);
    LayoutRowCol(m_pRowInfo, client.Height(), m_cySplitter);
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c) {
            CWnd* pane = GetPane(r, c);
            if (!pane) continue;
            int cx = m_pColInfo[static_cast<size_t>(c)].nCurSize;
            int cy = m_pRowInfo[static_cast<size_t>(r)].nCurSize;
            pane->SetWindowPos(nullptr, ColumnStart(c), RowStart(r), cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
            // A pane with no room is hidden rather than drawn as a sliver.
            bool room = cx > 0 && cy > 0;
            // Tests the pane's own style bit, which stays set while a parent is hidden, and calls
            // ShowWindow only on a change. SW_SHOWNA shows the pane without activating it.
            if (room != ((pane->GetStyle() & WS_VISIBLE) != 0)) pane->ShowWindow(room ? SW_SHOWNA : SW_HIDE);
        }
    Invalidate();
}

// Returns the bar's base code plus the index of the column or row before it. With a first column
// of 100 and a bar of 5, x 100 to 104 hits the first bar. Columns are tested first, so a vertical
// bar wins where two cross.
int CSplitterWnd::HitTest(CPoint pt) const {
    for (int c = 0; c + 1 < m_nCols; ++c) {
        int x = ColumnStart(c) + m_pColInfo[static_cast<size_t>(c)].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitter) return vSplitterBar1 + c;
    }
    for (int r = 0; r + 1 < m_nRows; ++r) {
        int y = RowStart(r) + m_pRowInfo[static_cast<size_t>(r)].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitter) return hSplitterBar1 + r;
    }
    return noHit;
}

void CSplitterWnd::SetSplitCursor(int ht) {
    LPCSTR cursor = IDC_ARROW;
    if (ht >= vSplitterBar1 && ht < vSplitterBar1 + kMaxPanes)
        cursor = IDC_SIZEWE;
    else if (ht >= hSplitterBar1 && ht < hSplitterBar1 + kMaxPanes)
        cursor = IDC_SIZENS;
    ::SetCursor(::LoadCursor(nullptr, cursor));
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
    int row = -1, col = -1;
    // Climbs from the focus window, so focus on a control inside a view still finds its pane. With
    // the focus elsewhere, the pane last set by SetActivePane is used.
    for (CWnd* focus = CWnd::GetFocus(); focus && row < 0; focus = focus->GetParent())
        if (!IsChildPane(focus, &row, &col)) row = col = -1;
    if (row < 0) {
        row = m_nActiveRow;
        col = m_nActiveCol;
    }
    if (pRow) *pRow = row;
    if (pCol) *pCol = col;
    return GetPane(row, col);
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane) return;
    // For a window that is a pane, its real cell replaces the row and column passed in.
    if (pWnd) IsChildPane(pWnd, &row, &col);
    m_nActiveRow = row;
    m_nActiveCol = col;
    pane->SetFocus();
}

// --- dragging a bar -----------------------------------------------------------------------------------

void CSplitterWnd::StartTracking(int ht) {
    m_htTrack = ht;
    m_bTracking = TRUE;
    // With the capture held, the button release arrives here even when the mouse has left the
    // window.
    SetCapture();
}

void CSplitterWnd::StopTracking(BOOL bAccept, CPoint point) {
    if (!m_bTracking) return;
    int ht = m_htTrack;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; OnCaptureChanged then
    // finds no drag to end. The hit code was copied first because it is still needed below.
    m_bTracking = FALSE;
    m_htTrack = noHit;
    if (CWnd::GetCapture() == this) ReleaseCapture();
    if (!bAccept) return;
    // The dragged bar's leading column (row) takes the size up to the point;
    // below its minimum it gives all its room up.
    if (ht >= hSplitterBar1) {
        int row = ht - hSplitterBar1;
        m_pRowInfo[static_cast<size_t>(row)].nIdealSize = std::max(0, point.y - RowStart(row));
    } else {
        int col = ht - vSplitterBar1;
        // A column starting at 105 whose bar is dropped at x 250 gets an ideal width of 145; a
        // drop left of its start gives 0.
        m_pColInfo[static_cast<size_t>(col)].nIdealSize = std::max(0, point.x - ColumnStart(col));
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    (void)nFlags;
    int ht = HitTest(point);
    if (ht != noHit) StartTracking(ht);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point) {
    (void)nFlags;
    // A drag changes only the cursor while it runs; the layout waits for the release.
    SetSplitCursor(m_bTracking ? m_htTrack : HitTest(point));
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    (void)nFlags;
    StopTracking(TRUE, point);
}

void CSplitterWnd::OnCancelMode() { StopTracking(FALSE, CPoint(0, 0)); }

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd) {
    // Another window took the capture, so the drag is dropped with the sizes unchanged and there
    // is nothing to release.
    if (m_bTracking && pWnd != this) {
        m_bTracking = FALSE;
        m_htTrack = noHit;
    }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    (void)message;
    // A child's cursor request passes through its parent first, so requests for panes and for the
    // frame are left to default handling.
    if (nHitTest != HTCLIENT || pWnd != this) return static_cast<BOOL>(Default());
    CPoint p;
    ::GetCursorPos(&p);
    ScreenToClient(&p);
    SetSplitCursor(m_bTracking ? m_htTrack : HitTest(p));
    return TRUE;
}

// The wheel belongs to the pane that has the focus.
BOOL CSplitterWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    CWnd* pane = GetActivePane();
    if (!pane) return FALSE;
    return static_cast<BOOL>(
        pane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y)));
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
    (void)nType;
    (void)cx;
    (void)cy;
    RecalcLayout();
}

void CSplitterWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF sh = ::GetSysColor(COLOR_BTNSHADOW);
    // The last column has no bar after it, so there is one bar fewer than there are columns; the
    // rows below work the same way.
    for (int c = 0; c + 1 < m_nCols; ++c) {
        int x = ColumnStart(c) + m_pColInfo[static_cast<size_t>(c)].nCurSize;
        CRect bar(x, 0, x + m_cxSplitter, client.bottom);
        dc.FillSolidRect(&bar, face);
        dc.Draw3dRect(&bar, hi, sh);
    }
    for (int r = 0; r + 1 < m_nRows; ++r) {
        int y = RowStart(r) + m_pRowInfo[static_cast<size_t>(r)].nCurSize;
        CRect bar(0, y, client.right, y + m_cySplitter);
        dc.FillSolidRect(&bar, face);
        dc.Draw3dRect(&bar, hi, sh);
    }
}
