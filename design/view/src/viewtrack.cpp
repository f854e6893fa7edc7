// The form view's drawing track: the limits it gathers for the current tool
// (tracklimits.cpp applies them), the square rule, and the repaint of a
// track scrolled under the pointer through the outlines of its old and new
// place.
#include "kladedoc.h"
#include "kladeview.h"
#include "qivcommon.h"
#include "tracklimits.h"

namespace {

// Insert tools the limits know by number.
constexpr int kToolPartLine = 18;
constexpr int kToolEllipse = 30;
constexpr int kToolLine = 31;

}  // namespace

int CKladeView::IsTrackAllowed(CPoint& start, CPoint& end) {
    CKladeDoc* doc = GetDocument();
    CManageMedItm* mng = doc->GetMedMng();
    CTrackLimits limits;
    limits.edit = ::GetEditSize();
    limits.tool = doc->GetTool();
    limits.category = doc->GetToolCategory();
    limits.itemHeight = doc->GetDefFontSize(FALSE);
    limits.ovdHeight = doc->GetDefFontSize(TRUE);
    limits.baseBottom = doc->IsBaseBottom();
    limits.grid = doc->GetGrid();
    limits.floatOverPart = mng->EnableFloatLineOverPart();
    limits.square = IsSquareTrack();
    limits.partAt = [mng](CPoint point, CRect& rect, int& height) {
        CMedGroup* part = mng->SearchGroup(point);
        if (!part || !mng->GetPartRect(part, rect)) return FALSE;
        height = static_cast<int>(part->GetHeight());
        return TRUE;
    };
    return LimitDrawTrack(limits, start, end);
}

int CKladeView::IsSquareTrack() {
    CKladeDoc* doc = GetDocument();
    const int tool = doc->GetTool();
    const BOOL shift = GetKeyState(VK_SHIFT) < 0;
    if ((tool >= 19 && tool <= 27) || (tool >= 32 && tool <= 41)) return shift ? 1 : 0;
    if (tool == kToolEllipse) {
        const int type = doc->GetManageOvdItm()->GetOvdType();
        return (type == 2 || type == 3 || shift) ? 1 : 0;
    }
    return 0;
}

void CKladeView::SetTrackScrolled(BOOL scrolled) {
    if (!scrolled) {
        m_bTrackScrolled = 0;
        m_rcTrack.SetRectEmpty();
        return;
    }
    if (GetCapture() == this && (m_nDragMode & (DRAGMODE_TRACK | DRAGMODE_BAND))) m_bTrackScrolled = scrolled;
}

void CKladeView::InvalidateTrackOutline(CDC* pDC, CPoint& start, CPoint& end, CRect old, int tool,
                                        BOOL check) {
    if (check && !IsTrackAllowed(start, end)) return;
    auto device = [&](CRect rect) {
        rect.NormalizeRect();
        pDC->LPtoDP(&rect);
        rect.NormalizeRect();
        if (rect.Width() < 1) rect.right = rect.left + 1;
        if (rect.Height() < 1) rect.bottom = rect.top + 1;
        rect.InflateRect(1, 1);
        return rect;
    };
    const CRect rects[] = {device(old), device(CRect(start, end))};
    const BOOL whole = tool == kToolPartLine || tool == kToolEllipse || tool == kToolLine;
    for (const CRect& rect : rects) {
        if (whole || rect.Width() <= 1 || rect.Height() <= 1) {
            InvalidateRect(&rect, TRUE);
            continue;
        }
        // Only the ring one pixel wide along the rectangle's edge, as its
        // four sides.
        const CRect sides[] = {
            {rect.left, rect.top, rect.right, rect.top + 1},
            {rect.left, rect.bottom - 1, rect.right, rect.bottom},
            {rect.left, rect.top + 1, rect.left + 1, rect.bottom - 1},
            {rect.right - 1, rect.top + 1, rect.right, rect.bottom - 1},
        };
        for (const CRect& side : sides) InvalidateRect(&side, TRUE);
    }
}
