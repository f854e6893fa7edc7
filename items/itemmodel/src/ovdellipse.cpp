// Ellipses.
#include "ovdellipse.h"

#include <cmath>
#include <cstdlib>

#include "ovdcommon.h"
#include "ovddraw.h"
#include "propertydataovd.h"

IMPLEMENT_DYNAMIC(COvdItemEllipse, COvdItemGraph)

COvdItemEllipse::COvdItemEllipse() { SetDefault(); }

COvdItemEllipse::COvdItemEllipse(COvdItemEllipse& src) {
    SetDefault();
    CopyItem(&src, 0);
}

// Takes over line, hatch and border settings but places the new ellipse at start and end. Other
// properties of the source are not copied, since this does not go through CopyItem.
COvdItemEllipse::COvdItemEllipse(COvdItemEllipse& src, CPoint start, CPoint end) {
    SetDefault();
    m_colorTbl = src.m_colorTbl;
    SetLineKind(src.GetLineKind());
    SetLineWidth(src.GetLineWidth());
    SetLineColor(src.GetLineColor());
    unsigned short a, b, c, d;
    src.GetStyleLeng(&a, &b, &c, &d);
    SetStyleLeng(a, b, c, d);
    CItemHatch::CopyItem(&src);
    CItemBorder::SetLineDsp(src.GetLineDsp());
    SetEndCap(src.GetEndCap());
    m_strPos = start;
    m_endPos = end;
}

void COvdItemEllipse::SetDefault() {
    SetGraphDefault(OVD_GRAPH_ELLIPSE);
    SetHatchshade(0);
    SetHatchColor(0);
    CItemBorder::SetLineDsp(1);
}

// Any overlay item can be the source; the hatch is copied only from another ellipse.
void COvdItemEllipse::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    COvdItemGraph::CopyItem(src, mask);
    if (auto* e = dynamic_cast<COvdItemEllipse*>(src)) CItemHatch::CopyItem(e);
}

// Tests from coarse to fine: the enlarged bounding box, then an outer ellipse, then an inner one.
// A hidden line counts as width 0, which leaves just the tolerance around the outline.
BOOL COvdItemEllipse::HitTest(CPoint point, CPoint /*offset*/) {
    const int w = GetLineDsp() != 0 ? GetEffectiveWidth() : 0;
    CRect area(m_strPos, m_endPos);
    area.NormalizeRect();
    area.InflateRect(w + OVD_HIT_TOLERANCE, w + OVD_HIT_TOLERANCE);
    if (!area.PtInRect(point)) return FALSE;
    const unsigned short a = static_cast<unsigned short>(std::abs(m_strPos.x - m_endPos.x) / 2);
    const unsigned short b = static_cast<unsigned short>(std::abs(m_strPos.y - m_endPos.y) / 2);
    const CPoint centre = m_strPos + CSize(a, b);
    const double dx2 = std::pow(point.x - centre.x, 2.0), dy2 = std::pow(point.y - centre.y, 2.0);
    const int h = w / 2;
    const double A = a + OVD_HIT_TOLERANCE + h, B = b + OVD_HIT_TOLERANCE + h;
    // This is dx²/A² + dy²/B² brought over one denominator; a value above 1 lies outside the outer
    // ellipse.
    if ((A * A * dy2 + B * B * dx2) / (A * A * B * B) > 1.0) return FALSE;
    const double Ai = static_cast<double>(a) - OVD_HIT_TOLERANCE - h,
                 Bi = static_cast<double>(b) - OVD_HIT_TOLERANCE - h;
    const double Ai2 = Ai * Ai, Bi2 = Bi * Bi;
    // A small ellipse is hit everywhere inside the outer one.
    if (Ai2 == 0.0 || Bi2 == 0.0) return TRUE;
    // A hatched ellipse is hit anywhere inside. Without a hatch only the ring between the inner
    // and outer ellipse counts, so a click in the open middle misses.
    if (GetHatchON()) return TRUE;
    return (Ai2 * dy2 + Bi2 * dx2) / (Ai2 * Bi2) >= 1.0 ? TRUE : FALSE;
}

// The line straddles the outline, so half its width is added on each side: a width of 10 adds 5. A
// hatched ellipse with its line switched off keeps the bare rectangle.
CRect COvdItemEllipse::GetDspRect(BOOL clip, CPoint /*offset*/) {
    CRect r = GetItmRect();
    if (!GetHatchON() || GetLineDsp() != 0) {
        const int half = GetEffectiveWidth() / 2;
        r.InflateRect(half, half);
    }
    return clip ? qivitems::ovddraw::ClipToEdit(r) : r;
}

void COvdItemEllipse::Draw(CDC* dc, unsigned long flags, int /*n*/, CPoint /*offset*/) {
    if (dc == nullptr) return;
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    if ((flags & OVD_DRAW_NOITEM) == 0) {
        const CRect r = GetItmRect();
        FOEXTLINE line{};
        FillExLine(dc, &line);
        // Hatching is drawn only for overlay type 0; for the other types the fill code passed on
        // is 0.
        const bool hatched = GetOvdType() == 0 && GetHatchshade() != 0;
        const int fill = GetOvdType() == 0 ? ::ExHatchPattern(GetHatchshade()) : 0;
        auto draw = [&] {
            ::foExtEllipse(dc->m_hDC, r.left + r.Width() / 2, r.top + r.Height() / 2, r.Width() / 2,
                           r.Height() / 2, fill, 0, &line, 0);
        };
        // The colours must stay set during the call, so draw runs inside the scope of HatchColors,
        // which puts the old ones back at its end.
        if (hatched) {
            qivitems::ovddraw::HatchColors colors(dc, PrintColor(dc, GetOvdDrawColor(GetHatchColor())));
            draw();
        } else {
            draw();
        }
    }
    // Selection marks do not depend on OVD_DRAW_NOITEM, so they can be drawn without the ellipse,
    // but they are never printed.
    if ((flags & OVD_DRAW_SELECT) != 0 && !dc->IsPrinting())
        ::DrawSelect(dc, CRect(m_strPos, m_endPos), OVD_HANDLE_ALL, GetLockMode() != 0 ? 2 : 0);
    dc->SetBkMode(oldMode);
}

// The checker works on the local corners. With correct equal to 1, bits 0x1 and 0x4 ask for a
// width correction, 0x2 and 0x8 for a height correction. If one fails, the item stays as it was
// and the first code is returned; otherwise the new corners are stored and the result of a second
// check is returned.
int COvdItemEllipse::StandUpCheck(int correct, CPoint /*offset*/) {
    CPoint s = m_strPos, e = m_endPos;
    ::CRectCheck check;
    check.SetAttributes(&s, &e, GetLineWidth(), GetLineDsp());
    int r = check.Check();
    if (correct != 1 || (r & 0x0F) == 0) return r;
    if ((r & (0x1 | 0x4)) && !check.CorrectWidth()) return r;
    if ((r & (0x2 | 0x8)) && !check.CorrectHeight()) return r;
    CRect rect(s, e);
    SetItmRect(rect, s, e);
    return check.Check();
}

BOOL COvdItemEllipse::SetResizeRect2(CDC* /*dc*/, CRect& newRect, CPoint /*offset*/, CRect /*limit*/) {
    if (GetOvdType() == 2 || GetOvdType() == 3) {
        // A circle: the shorter side is the diameter, centred along the longer.
        newRect.NormalizeRect();
        // A box 100 wide and 200 high from (0, 0) has its centre at 200 - 100 = 100, so top
        // becomes 50 and bottom 150. The caller sees the changed rectangle too, as newRect is a
        // reference.
        const int w = newRect.Width(), h = newRect.Height();
        if (w < h) {
            const int c = newRect.bottom - h / 2;
            newRect.top = c - w / 2;
            newRect.bottom = c + w / 2;
        } else if (w > h) {
            const int c = newRect.right - w / 2;
            newRect.left = c - h / 2;
            newRect.right = c + h / 2;
        }
    }
    CPoint tl = newRect.TopLeft(), br = newRect.BottomRight();
    SetItmRect(newRect, tl, br);
    return TRUE;
}

// The hatch goes into the dialog data before the base call and comes back only when that call
// succeeds, so a FALSE leaves the item's hatch unchanged.
BOOL COvdItemEllipse::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetKind(OVD_KIND_ELLIPSE);
    static_cast<CItemHatch*>(data)->CopyItem(this);
    if (!COvdItemGraph::PropertyDlg(data)) return FALSE;
    CItemHatch::CopyItem(data);
    return TRUE;
}

// toItem 0 writes the record, other values read it. The base part goes first, and its failure
// stops the hatch and line fields from being touched.
BOOL COvdItemEllipse::ConvertCB(tagOVDITMCBDATA* r, int toItem) {
    if (!COvdItemGraph::ConvertCB(r, toItem)) return FALSE;
    if (toItem == 0) {
        r->hatchShade = static_cast<uint8_t>(GetHatchshade());
        r->hatchColor = GetHatchColor();
        r->lineDsp = GetLineDsp() != 0 ? 1 : 0;
    } else {
        // The casts here and above keep the shade's eight bits, so 0xF7 survives the trip although
        // the item handles it as a char.
        SetHatchshade(static_cast<char>(r->hatchShade));
        SetHatchColor(r->hatchColor);
        SetLineDsp(r->lineDsp != 0 ? 1 : 0);
    }
    return TRUE;
}
