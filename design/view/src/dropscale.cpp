// The scaling of a selection resized on drop and the size limits of a
// resized form item.
#include "dropscale.h"

#include <algorithm>
#include <climits>

#include "meditem.h"
#include "medtext.h"

namespace {

// Differences and extents beyond 2^31 only come from nonsense rectangles;
// held there, a product of two of them stays inside 64 bits.
long long Held(long long v) { return std::clamp(v, -(1LL << 31), 1LL << 31); }

int ToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

CDropScale::CDropScale(int nHandle, const CRect& rcOld, const CRect& rcNew) {
    // The sides take the corner whose anchor lies on their opposite side.
    static const int corner[8] = {0, 1, 2, 3, 1, 2, 3, 0};
    int h = nHandle >= 0 && nHandle < 8 ? corner[nHandle] : 2;
    const CRect& o = rcOld;
    const CRect& n = rcNew;
    switch (h) {
    case 0:  // the top-left corner dragged: about the bottom-right
        m_ptAnchor = CPoint(o.right, o.bottom);
        m_ptTarget = CPoint(std::max(o.right, n.right), std::max(o.bottom, n.bottom));
        break;
    case 1:
        m_ptAnchor = CPoint(o.left, o.bottom);
        m_ptTarget = CPoint(std::min(o.left, n.left), std::max(o.bottom, n.bottom));
        break;
    case 2:
        m_ptAnchor = CPoint(o.left, o.top);
        m_ptTarget = CPoint(std::min(o.left, n.left), std::min(o.top, n.top));
        break;
    default:
        m_ptAnchor = CPoint(o.right, o.top);
        m_ptTarget = CPoint(std::max(o.right, n.right), std::min(o.top, n.top));
        break;
    }
    m_nOldWidth = static_cast<long long>(o.right) - o.left;
    m_nOldHeight = static_cast<long long>(o.bottom) - o.top;
    m_nNewWidth = static_cast<long long>(n.right) - n.left;
    m_nNewHeight = static_cast<long long>(n.bottom) - n.top;
}

int CDropScale::ScaleAxis(int v, int anchor, int target, long long extentOld, long long extentNew) {
    long long d = Held(static_cast<long long>(v) - anchor);
    if (extentOld != 0) d = d * Held(extentNew) / Held(extentOld);  // truncated toward zero
    return ToInt(target + d);
}

CPoint CDropScale::Scale(CPoint point) const {
    return CPoint(ScaleAxis(point.x, m_ptAnchor.x, m_ptTarget.x, m_nOldWidth, m_nNewWidth),
                  ScaleAxis(point.y, m_ptAnchor.y, m_ptTarget.y, m_nOldHeight, m_nNewHeight));
}

CRect CDropScale::Scale(const CRect& rect) const {
    CRect r(Scale(rect.TopLeft()), Scale(rect.BottomRight()));
    r.NormalizeRect();
    return r;
}

BOOL IsResizeSizeAllowed(CMedItem* pItem, CSize size) {
    auto within = [](long long v, long long low, long long high) { return low <= v && v <= high; };
    long long cx = size.cx, cy = size.cy;
    if (!within(cx, 30, 16200) || !within(cy, 30, 16200)) return FALSE;
    if (!pItem || !pItem->IsText()) return TRUE;
    auto* text = dynamic_cast<CMedItemText*>(pItem);
    if (!pItem->IsTextBox() || !text) return cy <= 3000;
    long long minHeight = static_cast<long long>(text->GetMargin(TEXTMARGIN_TOP)) +
                          text->GetMargin(TEXTMARGIN_BOTTOM) + text->GetFontSize() + text->GetLineSpace();
    long long minWidth =
        static_cast<long long>(text->GetMargin(TEXTMARGIN_LEFT)) + text->GetMargin(TEXTMARGIN_RIGHT) + 1;
    return cy >= minHeight && cx >= minWidth;
}
