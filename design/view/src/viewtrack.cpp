// The limits of a drawing track: while a new object is dragged out with an
// insert tool the track stays inside the edit area, keeps the tool's fixed
// or minimum height and its width limit, stays in its partition, snaps to
// the grid and, for some tools, stays square. A track scrolled under the
// pointer repaints through the outlines of its old and new place.
#include <algorithm>
#include <cstdlib>

#include "kladedoc.h"
#include "kladeview.h"
#include "qivcommon.h"

namespace {

constexpr int kOcrBHeight = 120;
constexpr int kMaxTrackWidth = 16200;

// Insert tools the limits know by number.
constexpr int kToolOcrB = 11;
constexpr int kToolTextBox = 29;
constexpr int kToolPartLine = 18;
constexpr int kToolEllipse = 30;
constexpr int kToolLine = 31;

// The default font size of the initial values (0 form items, 1 overlay
// texts), in the internal unit.
int DefFontSize(CKladeDoc* doc, int which) {
    unsigned short size = 0;
    const int level = which ? doc->GetManageOvdItm()->GetOvdType() : 0;
    doc->GetRegData()->GetData(RegKey(which ? REGSEC_OVDSTR_FONT : REGSEC_FONT, "Size", level), size);
    return size;
}

// The end no further than the width limit across from the start.
void LimitWidth(const CPoint& start, CPoint& end) {
    end.x = std::clamp(end.x, start.x - kMaxTrackWidth, start.x + kMaxTrackWidth);
}

// A snap that leaves the track lower than h is taken back for y.
void SnapKeepingHeight(const CGrid* grid, const CPoint& start, CPoint& end, const CRect& area, int h) {
    const int y = end.y;
    grid->Compulsion(end, area);
    if (std::abs(end.y - start.y) < h) end.y = y;
}

}  // namespace

int CKladeView::IsTrackAllowed(CPoint& start, CPoint& end) {
    CKladeDoc* doc = GetDocument();
    const CSize edit = ::GetEditSize();
    for (CPoint* p : {&start, &end}) {
        p->x = std::clamp<int>(p->x, 0, edit.cx);
        p->y = std::clamp<int>(p->y, 0, edit.cy);
    }
    CManageMedItm* mng = doc->GetMedMng();
    const CGrid* grid = doc->GetGrid();
    const int category = doc->GetToolCategory();
    switch (category) {
    case 100: {
        const int h = doc->GetTool() == kToolOcrB ? kOcrBHeight : DefFontSize(doc, 0);
        end.y = doc->IsBaseBottom() ? start.y - h : start.y + h;
        LimitWidth(start, end);
        break;
    }
    case 101:
    case 102: {
        const int h = category == 101 ? DefFontSize(doc, 0) : 0;
        if (category == 101) {
            if (end.y >= start.y && end.y - start.y < h) end.y = start.y + h;
            if (end.y < start.y && start.y - end.y < h) end.y = start.y - h;
        }
        CMedGroup* part = mng->SearchGroup(start);
        CRect r;
        if (!part || !mng->GetPartRect(part, r)) return 0;
        const int bottom = r.top + static_cast<int>(part->GetHeight());
        if (end.y < r.top) {
            end.y = r.top;
            if (category == 101 && std::abs(end.y - start.y) < h) end.y = start.y + h;
        }
        if (end.y > bottom) {
            end.y = bottom;
            if (category == 101 && std::abs(end.y - start.y) < h) end.y = start.y - h;
        }
        LimitWidth(start, end);
        if (grid->m_force) {
            const CRect area(r.left, r.top, edit.cx, bottom);
            if (category == 101)
                SnapKeepingHeight(grid, start, end, area, h);
            else
                grid->Compulsion(end, area);
        }
        break;
    }
    case 103: {
        CMedGroup* part = mng->SearchGroup(start);
        CRect r;
        if (!part || !mng->GetPartRect(part, r)) return 0;
        const int bottom = r.top + static_cast<int>(part->GetHeight());
        const BOOL over = mng->EnableFloatLineOverPart();
        if (end.y < r.top) end.y = r.top;
        if (!over && end.y > bottom) end.y = bottom;
        if (grid->m_force) grid->Compulsion(end, CRect(r.left, r.top, edit.cx, over ? edit.cy : bottom));
        break;
    }
    case 104:
        if (doc->GetTool() == kToolTextBox) {
            const int h = DefFontSize(doc, 1);
            if (end.y > start.y && end.y - start.y < h) {
                end.y = start.y + h >= edit.cy ? start.y - h : start.y + h;
            } else if (end.y <= start.y && start.y - end.y < h) {
                end.y = start.y - h <= 0 ? start.y + h : start.y - h;
            }
            if (grid->m_force) SnapKeepingHeight(grid, start, end, CRect(0, 0, edit.cx, edit.cy), h);
        }
        break;
    default: break;
    }
    if (IsSquareTrack()) {
        CRect r(start, end);
        r.NormalizeRect();
        if (r.Width() < r.Height())
            end.y = end.y >= start.y ? start.y + r.Width() : start.y - r.Width();
        else if (r.Width() > r.Height())
            end.x = end.x >= start.x ? start.x + r.Height() : start.x - r.Height();
    }
    return 1;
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
