// COvdItem: what every overlay object shares.
#include "ovditem.h"

#include <cstdlib>

#include "ovdcommon.h"
#include "propertydataovd.h"

// Keeps the position, colour table, identifier and overlay type that overlay objects share, and
// supplies default answers for derived classes to override. The two stored points may lie in
// either order: GetItmRect normalises a copy, while moves and alignment carry the points
// themselves along so that a line can keep its direction. Moving, resizing and aligning all end in
// the virtual SetItmRect, where a class decides what to store. A floating object holds its place
// relative to an offset, which these methods add or take away.
IMPLEMENT_DYNAMIC(COvdItem, CObject)

namespace qivitems {
namespace {
OvdSheetRunner g_sheetRunner = nullptr;
}
void SetOvdSheetRunner(OvdSheetRunner runner) { g_sheetRunner = runner; }
int RunOvdSheet(CPropertyDataOvd* data, CObject* store) {
    // Until a runner is installed the sheet counts as cancelled, so PropertyDlg leaves the item as
    // it was.
    if (g_sheetRunner == nullptr) return IDCANCEL;
    return g_sheetRunner(data, store);
}
}  // namespace qivitems

CRect COvdItem::GetItmRect() {
    CRect r(m_strPos, m_endPos);
    r.NormalizeRect();
    return r;
}

int COvdItem::GetKind() {
    switch (GetCelKind()) {
    case OVD_CEL_TEXT: return OVD_KIND_TEXT;
    case OVD_CEL_IMAGE: return OVD_KIND_IMAGE;
    default: return 0;
    }
}

void COvdItem::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    CItemBaseOvd::CopyItem(src, mask);
    m_uid = src->m_uid;
    // Mask bit 0x0008 leaves this item's own colour table in place; otherwise only the pointer is
    // taken over, so the table must outlive the item's use of it.
    if ((mask & 0x0008) == 0) m_colorTbl = src->m_colorTbl;
    m_ovdType = src->m_ovdType;
}

BOOL COvdItem::SetItem(CPoint p1, CPoint p2, CPoint offset) {
    CRect r(p1, p2);
    r.NormalizeRect();
    if (r.TopLeft() == r.BottomRight()) return FALSE;
    r.OffsetRect(-offset.x, -offset.y);
    m_strPos = r.TopLeft();
    m_endPos = r.BottomRight();
    return TRUE;
}

void COvdItem::SetItmRect(CRect& rect, CPoint& /*start*/, CPoint& /*end*/) {
    rect.NormalizeRect();
    m_strPos = rect.TopLeft();
    m_endPos = rect.BottomRight();
}

BOOL COvdItem::HitTest(CPoint /*point*/, CPoint /*offset*/) { return FALSE; }

BOOL COvdItem::HitTest(CRect rect, CPoint offset) {
    CRect dsp = GetDspRect(FALSE, CPoint(0, 0));
    dsp.OffsetRect(offset.x, offset.y);
    CRect common;
    qivitems::ovdcmn::IntersectRects(&common, dsp, rect);
    return common != CRect(0, 0, 0, 0) ? TRUE : FALSE;
}

BOOL COvdItem::SetResizeRect(CDC* dc, CRect& first, CRect& second, int handle, CPoint offset, CRect limit) {
    if (handle == OVD_HANDLE_MOVE) return SetMoveRect(first, second, offset, limit);
    return SetResizeRect2(dc, second, offset, limit);
}

BOOL COvdItem::SetResizeRect2(CDC* /*dc*/, CRect& newRect, CPoint offset, CRect /*limit*/) {
    if (GetFloat()) newRect.OffsetRect(-offset.x, -offset.y);
    CPoint tl = newRect.TopLeft(), br = newRect.BottomRight();
    SetItmRect(newRect, tl, br);
    return TRUE;
}

BOOL COvdItem::SetMoveRect(CRect& first, CRect& second, CPoint offset, CRect limit) {
    CRect f = first;
    f.NormalizeRect();
    second.NormalizeRect();
    // For a move, first is the place to go to and second the present one; the difference is
    // applied to both points.
    const CSize move = f.TopLeft() - second.TopLeft();
    CPoint s = m_strPos + move, e = m_endPos + move;
    if (GetFloat()) limit.OffsetRect(-offset.x, -offset.y);
    auto shift = [&](int dx, int dy) {
        s.Offset(dx, dy);
        e.Offset(dx, dy);
    };
    // Each test once, start point first: a later step may undo an earlier
    // one when the object is larger than the limit.
    for (CPoint* p : {&s, &e}) {
        // An object from -10 to 110 in a limit of 0 to 100 is first shifted by 10 to 0..120, then
        // by -20 to -20..100, so its end fits and its start does not.
        if (p->x < limit.left) shift(limit.left - p->x, 0);
        if (p->x > limit.right) shift(-(p->x - limit.right), 0);
        if (p->y < limit.top) shift(0, limit.top - p->y);
        if (p->y > limit.bottom) shift(0, -(p->y - limit.bottom));
    }
    second = CRect(s, e);
    // Only the rectangle is normalised; s and e keep their order for classes that store the
    // points.
    second.NormalizeRect();
    SetItmRect(second, s, e);
    return TRUE;
}

BOOL COvdItem::ConvertCB(tagOVDITMCBDATA* rec, int toItem) {
    if (rec == nullptr) return FALSE;
    if (toItem == 0) {
        rec->celKind = GetCelKind();
        rec->strX = static_cast<uint16_t>(m_strPos.x);
        rec->strY = static_cast<uint16_t>(m_strPos.y);
        rec->endX = static_cast<uint16_t>(m_endPos.x);
        rec->endY = static_cast<uint16_t>(m_endPos.y);
        rec->id = static_cast<int32_t>(std::atol(m_uid.c_str()));
    } else {
        SetCelKind(rec->celKind);
        m_strPos = CPoint(rec->strX, rec->strY);
        m_endPos = CPoint(rec->endX, rec->endY);
        m_uid.Format("%d", static_cast<int>(rec->id));
    }
    return TRUE;
}

BOOL COvdItem::SetAutoAlignment(CDC* /*dc*/, CRect& target, CRect itemRect, CRect extentRect,
                                unsigned short mode, int /*n*/, CRect originRect, CRect limitRect) {
    const bool floating = GetFloat() != 0;
    itemRect.NormalizeRect();
    if (floating) itemRect.OffsetRect(0, originRect.top);
    const int x1 = itemRect.left, y1 = itemRect.top, w1 = itemRect.Width(), h1 = itemRect.Height();
    const int wT = target.Width(), hT = target.Height();
    BOOL result = TRUE;
    CPoint s = m_strPos, e = m_endPos;
    if (floating) {
        s.y += originRect.top;
        e.y += originRect.top;
    }
    int dx = 0, dy = 0;
    // The low four bits choose left, right or centre, and the next four top, bottom or centre.
    // Centring an item 10..30 in a target 0..100 gives dx = -10 + (100 - 20) / 2 = 30, so it lands
    // at 40..60.
    switch (mode & 0x0F) {
    case 1:
        dx = target.left - x1;
        if (x1 + dx < limitRect.left) dx = limitRect.left - x1;
        break;
    case 2:
        dx = target.right - itemRect.right;
        if (x1 + dx + extentRect.Width() > limitRect.right) dx = limitRect.right - (x1 + extentRect.Width());
        break;
    case 4: dx = (target.left - x1) + (wT - w1) / 2; break;
    default: break;
    }
    const int vertical = mode & 0xF0;
    switch (vertical) {
    case 0x10:
        dy = target.top - y1;
        if (y1 + dy < limitRect.top) dy = limitRect.top - y1;
        break;
    case 0x20:
        dy = target.bottom - itemRect.bottom;
        if (y1 + dy + extentRect.Height() > limitRect.bottom)
            dy = limitRect.bottom - (y1 + extentRect.Height());
        break;
    case 0x40: dy = (target.top - y1) + (hT - h1) / 2; break;
    default: break;
    }
    // Leaves before anything is stored, so FALSE here means the item has not moved.
    if (floating && (vertical == 0x20 || vertical == 0x40) && y1 + dy < limitRect.top) return FALSE;
    CRect r(s, e);
    r.OffsetRect(dx, dy);
    s = r.TopLeft();
    e = r.BottomRight();
    if (floating) {
        r.OffsetRect(0, -limitRect.top);
        s.y -= limitRect.top;
        e.y -= limitRect.top;
        const int excess = r.bottom - originRect.Height();
        // A bottom edge at 130 in an origin 100 high is pulled up by 30; the item is still placed,
        // and FALSE reports that the wanted position did not fit.
        if (excess > 0) {
            r.OffsetRect(0, -excess);
            s.y -= excess;
            e.y -= excess;
            result = FALSE;
        }
    }
    SetItmRect(r, s, e);
    return result;
}

CRect COvdItem::GetDspRect(BOOL /*clip*/, CPoint /*offset*/) { return GetItmRect(); }

int COvdItem::StandUpCheck(int /*correct*/, CPoint /*offset*/) { return 0; }

BOOL COvdItem::HitTestResizeHandle(CDC* /*dc*/, CPoint /*point*/, CPoint /*offset*/) { return FALSE; }

void COvdItem::Draw(CDC* /*dc*/, unsigned long /*flags*/, int /*n*/, CPoint /*offset*/) {}

BOOL COvdItem::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    // The sheet edits the copy in data, and the item takes the values back only after IDOK. The
    // cast picks the CopyItem of this base.
    static_cast<CItemBaseOvd*>(data)->CopyItem(this, 0);
    data->SetOvdType(m_ovdType);
    data->SetMaxColor(m_ovdType != 0 ? 16 : 32);
    data->SetColortbl(m_colorTbl);
    const int answer = qivitems::RunOvdSheet(data, nullptr);
    if (answer != IDOK) return FALSE;
    CItemBaseOvd::CopyItem(data, 0);
    return TRUE;
}

COLORREF COvdItem::GetOvdDrawColor(unsigned char index) const {
    if (m_colorMode == 1) return m_drawColor;
    // A missing table or an index from 32 up gives black instead of a read outside the table.
    if (m_colorTbl == nullptr || index >= 32) return 0;
    return m_colorTbl[index];
}

void COvdItem::SetPrtlnOffset(unsigned short n) {
    m_prtlnOffset = n;
    m_uid.Format("O%04X", static_cast<unsigned>(n));
}

int COvdItem::HandleSize(CDC* dc) {
    const int pixels = ::GetResizeHandle();
    if (dc == nullptr) return pixels;
    CPoint pts[2] = {CPoint(0, 0), CPoint(pixels, pixels)};
    dc->DPtoLP(pts, 2);
    // The difference of two converted points cancels the origin of the mapping, and abs covers an
    // axis that runs the other way.
    return std::abs(pts[1].x - pts[0].x);
}

COLORREF COvdItem::PrintColor(CDC* dc, COLORREF color) {
    // With colour printing off, every colour but white prints black; the mask ignores the high
    // byte.
    if (dc != nullptr && dc->IsPrinting() && ::GetColorPrint() == 0 && (color & 0xFFFFFF) != 0xFFFFFF)
        return 0;
    return color;
}
