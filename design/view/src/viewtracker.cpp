// The form view's trackers: emptied, kept in step with zoom and scrolling,
// and driven by the tracker's own loop while it auto-scrolls (putting them
// on the selection is viewtrackset.cpp's). Also the few entry points of the
// in-place editor and the keyboard that this window calls.
#include "itemgroup.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "medtext.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdtext.h"

void CKladeView::ClearTrackers() {
    if (m_tracker.m_byKind) {
        CRect rect = m_tracker.m_rect;
        rect.NormalizeRect();
        InvalidateRect(&rect, TRUE);
    }
    m_tracker.Reset();
    m_frameTracker.Reset();
    m_tracker.m_rect.SetRectEmpty();
    m_tracker.m_bRedraw = 0;
    SetRulerSelect(CRect(0, 0, 0, 0), FALSE);
}

void CKladeView::ResetTracker() {
    if (!m_tracker.m_byKind) return;
    std::unique_ptr<CClientDC> dc = CreateDrawDC();
    if (!dc) return;
    CRect rect = m_tracker.m_rectLP;
    dc->LPtoDP(&rect);
    m_tracker.m_rect = rect;
}

void CKladeView::TrackAutoScroll(CDC* pDC, BOOL stop) {
    if (stop) {
        SetAutoScroll(0, TRUE);
        return;
    }
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    m_ptAutoScroll = point;
    const CRect area = GetViewRect(0);
    BYTE directions = 0;
    if (point.y < area.top)
        directions |= AUTOSCROLL_UP;
    else if (point.y >= area.bottom)
        directions |= AUTOSCROLL_DOWN;
    if (point.x < area.left)
        directions |= AUTOSCROLL_LEFT;
    else if (point.x >= area.right)
        directions |= AUTOSCROLL_RIGHT;
    SetAutoScroll(directions, FALSE);
    SetDrawOrigin(pDC);
    // Scrolling would move an inverted band: the view paints it from now on.
    if (directions && !m_tracker.m_bRedraw) {
        m_tracker.m_bRedraw = 1;
        m_tracker.m_rectDrawn = m_tracker.m_rectLP;
    }
}

void CKladeView::TrackTimer(CDC* pDC, UINT_PTR id) {
    // The outline the view painted goes with the pixels the step scrolls:
    // its ring is invalid before the scroll, so that the ring moves along
    // and the old outline is erased wherever it lands.
    if (m_tracker.m_bRedraw && !m_tracker.m_rectDrawn.IsRectEmpty()) {
        CRect drawn = m_tracker.m_rectDrawn;
        CPoint start = drawn.TopLeft(), end = drawn.BottomRight();
        InvalidateTrackOutline(pDC, start, end, drawn, m_tracker.m_byKind, FALSE);
    }
    OnTimer(id);
    SetDrawOrigin(pDC);
}

// --- entry points of the neighbours --------------------------------------------------------------

void CKladeView::CancelDrawTrack() {
    if (!(m_nDragMode & (DRAGMODE_TRACK | DRAGMODE_BAND))) return;
    if (std::unique_ptr<CClientDC> dc = CreateDrawDC()) {
        if (m_bTrackScrolled)
            Invalidate(TRUE);
        else
            DrawTrack(dc.get(), m_ptPress, m_ptCurrent, TRUE);
    }
    SetAutoScroll(0, TRUE);
    SetTrackScrolled(FALSE);
    SetDragMode(0);
}

void CKladeView::ShowContextMenu(CPoint point) {
    // The context menus come with the keyboard commands.
    (void)point;
}
