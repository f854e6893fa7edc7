// CScrollView: a view that scrolls over a total size with the window's own
// scroll bars.
#include <algorithm>

#include "plat/view.h"

// Keeps a view's drawing in step with its scroll bars. SetScrollSizes turns the caller's logical
// sizes into pixels, and the later scrolling arithmetic is done in those pixels. The position is
// held by the window's scroll bars, not by a field, so it is read back from them each time. Bar
// messages, the wheel and ScrollToPosition all end in OnScrollBy, which clamps the move, sets the
// bars and repaints; OnPrepareDC then shifts the drawing by the new position.
IMPLEMENT_DYNAMIC(CScrollView, CView)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CScrollView::CScrollView() = default;

namespace {

// Logical sizes of a mapping mode in pixels of the window.
CSize ToDevice(CWnd* wnd, int mapMode, SIZE size) {
    CSize s(size);
    if (mapMode == MM_TEXT || !wnd->m_hWnd) return s;
    CClientDC dc(wnd);
    dc.SetMapMode(mapMode);
    dc.LPtoDP(&s);
    // In the metric modes logical y grows upward, so a converted height can come out negative; the
    // scrolling code needs plain lengths.
    s.cx = std::abs(s.cx);
    s.cy = std::abs(s.cy);
    return s;
}

}  // namespace

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    m_totalDev = ToDevice(this, nMapMode, sizeTotal);
    m_pageDev = ToDevice(this, nMapMode, sizePage);
    m_lineDev = ToDevice(this, nMapMode, sizeLine);
    // A zero page becomes a tenth of the total and a zero line a tenth of the page, but at least
    // 1: a total of 2000 pixels gives 200 and 20. The page must be filled in first, since the line
    // default reads it.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = std::max(1L, static_cast<long>(m_pageDev.cx / 10));
    if (m_lineDev.cy == 0) m_lineDev.cy = std::max(1L, static_cast<long>(m_pageDev.cy / 10));
    // With no window yet the sizes are only stored, and OnSize sets up the bars from them later.
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CSize CScrollView::GetTotalSize() const { return m_totalLog; }

CPoint CScrollView::GetDeviceScrollPosition() const {
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const {
    CPoint pt = GetDeviceScrollPosition();
    if (m_nMapMode != MM_TEXT && m_hWnd) {
        CClientDC dc(const_cast<CScrollView*>(this));
        dc.SetMapMode(m_nMapMode);
        dc.DPtoLP(&pt);
    }
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt) {
    CPoint dev(pt);
    if (m_nMapMode != MM_TEXT) {
        CClientDC dc(this);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&dev);
    }
    CPoint now = GetDeviceScrollPosition();
    // Passed on as a difference from the present position, so a target beyond either end is
    // clamped by OnScrollBy.
    OnScrollBy(CSize(dev.x - now.x, dev.y - now.y), TRUE);
}

void CScrollView::GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const {
    nMapMode = m_nMapMode;
    sizeTotal = m_totalDev;
    sizePage = m_pageDev;
    sizeLine = m_lineDev;
}

void CScrollView::FillOutsideRect(CDC* pDC, CBrush* pBrush) {
    CRect client;
    GetClientRect(&client);
    CPoint pos = GetDeviceScrollPosition();
    // In device units: right of and below the total size, as the window shows it.
    int saved = pDC->SaveDC();
    // The caller's DC may already be scrolled or in another mapping mode, so it is reset for the
    // pixel rectangles and restored at the end.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    CRect right(m_totalDev.cx - pos.x, 0, client.right, client.bottom);
    // Stops where the right strip begins, so nothing is filled twice. A 300 by 200 window over a
    // 250 by 150 total at position 0 gets x 250 to 300 at full height, and y 150 to 200 up to x
    // 250.
    CRect below(0, m_totalDev.cy - pos.y, std::min(client.right, static_cast<int>(m_totalDev.cx - pos.x)),
                client.bottom);
    if (!right.IsRectEmpty() && right.left < client.right) pDC->FillRect(&right, pBrush);
    if (!below.IsRectEmpty() && below.top < client.bottom) pDC->FillRect(&below, pBrush);
    pDC->RestoreDC(saved);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    pDC->SetMapMode(m_nMapMode);
    // On the screen the drawing moves with the scroll position; printed pages do not scroll.
    if (!pDC->IsPrinting()) {
        CPoint pos = GetDeviceScrollPosition();
        // Scrolled down by 30 pixels, what lies 100 pixels down in the drawing appears at 70.
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars() {
    CRect client;
    GetClientRect(&client);
    // A bar shows only where the total is larger than the window.
    for (int bar : {SB_HORZ, SB_VERT}) {
        int total = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy;
        int page = bar == SB_HORZ ? client.Width() : client.Height();
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        si.nMin = 0;
        // The range is inclusive, hence total - 1. A total of 500 in a window of 200 gives a
        // maximum of 499 and a page of 200, so the thumb stops at 300, the same limit OnScrollBy
        // uses.
        si.nMax = total > page ? total - 1 : 0;
        si.nPage = total > page ? static_cast<UINT>(page) : 0;
        // A window that has grown may leave the old position past the new end; the clamp pulls it
        // back.
        si.nPos = std::clamp(GetScrollPos(bar), 0, std::max(0, total - page));
        SetScrollInfo(bar, &si, TRUE);
        ShowScrollBar(static_cast<UINT>(bar), total > page);
    }
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

// Returns whether the position would change after clamping; with bDoScroll FALSE it only answers
// that and moves nothing.
BOOL CScrollView::OnScrollBy(CSize sizeScroll, BOOL bDoScroll) {
    CRect client;
    GetClientRect(&client);
    CPoint now = GetDeviceScrollPosition();
    int maxX = std::max(0, static_cast<int>(m_totalDev.cx) - client.Width());
    int maxY = std::max(0, static_cast<int>(m_totalDev.cy) - client.Height());
    int x = std::clamp(static_cast<int>(now.x + sizeScroll.cx), 0, maxX);
    int y = std::clamp(static_cast<int>(now.y + sizeScroll.cy), 0, maxY);
    if (x == now.x && y == now.y) return FALSE;
    if (bDoScroll) {
        SetScrollPos(SB_HORZ, x);
        SetScrollPos(SB_VERT, y);
        ScrollWindow(now.x - x, now.y - y);
        Invalidate(TRUE);
    }
    return TRUE;
}

BOOL CScrollView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll) {
    // The low byte is the horizontal request, the high byte the vertical one (0xFF: none).
    auto step = [&](UINT code, int now, int line, int page, int total) {
        switch (code) {
        case SB_TOP: return -now;
        // Aims past the last valid position by up to a window's size and relies on OnScrollBy to
        // clamp it.
        case SB_BOTTOM: return total - now;
        case SB_LINEUP: return -line;
        case SB_LINEDOWN: return line;
        case SB_PAGEUP: return -page;
        case SB_PAGEDOWN: return page;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: return static_cast<int>(nPos) - now;
        default: return 0;
        }
    };
    CPoint now = GetDeviceScrollPosition();
    CRect client;
    GetClientRect(&client);
    // A page step leaves one line of the old content in sight: a 200-pixel window with 20-pixel
    // lines moves by 180. The floor of 1 keeps the step positive in a window smaller than a line.
    CSize by(step(LOBYTE(nScrollCode), now.x, m_lineDev.cx, std::max(1, client.Width() - static_cast<int>(m_lineDev.cx)),
                  m_totalDev.cx),
             step(HIBYTE(nScrollCode), now.y, m_lineDev.cy, std::max(1, client.Height() - static_cast<int>(m_lineDev.cy)),
                  m_totalDev.cy));
    if (LOBYTE(nScrollCode) == 0xFF) by.cx = 0;
    if (HIBYTE(nScrollCode) == 0xFF) by.cy = 0;
    return OnScrollBy(by, bDoScroll);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar) return;  // a scroll-bar control's, not the view's
    // The other axis gets 0xFF because 0 is itself a request, SB_LINEUP.
    OnScroll(MAKEWORD(nSBCode, 0xFF), nPos);
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (pScrollBar) return;
    OnScroll(MAKEWORD(0xFF, nSBCode), nPos);
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint) {
    // One notch scrolls three lines.
    int lines = -zDelta * 3 / WHEEL_DELTA;
    // A delta of 120 gives -3 lines, so 20-pixel lines move the view 60 pixels towards the top. At
    // the end of the range the result is FALSE.
    return OnScrollBy(CSize(0, lines * static_cast<int>(m_lineDev.cy)));
}
