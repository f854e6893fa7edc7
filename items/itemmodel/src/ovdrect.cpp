// Rectangles: rounding, open sides, hit test with tolerances, drawing with
// hatching, handles, checks, property and clipboard exchange, records.
#include "ovdrect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ovdcommon.h"
#include "ovddraw.h"
#include "propertydataovd.h"

// Models a rectangle item whose outline can lack sides, whose corners can be rounded and whose
// area can be hatched. m_subKind drives most of it: each nibble names an open side, 1 top, 2
// right, 3 bottom, 4 left, 0 none, and the corner mask, handles, hit test, drawing and record
// output all derive from it. The radii depend on it too, which is why SetSubKind passes them
// through SetRound again. The tagmedRect constructor reads what GetContent writes, so their bit
// layouts must stay in step. PropertyDlg and ConvertCB let the base class do its part first and
// touch the rectangle's fields only if that succeeds.
IMPLEMENT_DYNAMIC(COvdItemRect, COvdItemGraph)

namespace rec = qivitems::ovdrec;

// Type 0 marks "no hatch" with shade 0, the other types with OVD_QOV_NOHATCH. The cast matters
// where char is signed: a stored 0xF5 would otherwise compare as a negative number and not as 245.
BOOL OvdHatchOn(unsigned char ovdType, char shade) {
    if (ovdType == 0) return shade != 0 ? TRUE : FALSE;
    return static_cast<unsigned char>(shade) != OVD_QOV_NOHATCH ? TRUE : FALSE;
}

COvdItemRect::COvdItemRect() { SetDefault(); }

COvdItemRect::COvdItemRect(COvdItemRect& src) {
    SetDefault();
    CopyItem(&src, 0);
}

// Delegates to the copy constructor, so line, hatch, open sides and radii come from src and just
// the two corner points are replaced.
COvdItemRect::COvdItemRect(COvdItemRect& src, CPoint start, CPoint end) : COvdItemRect(src) {
    m_strPos = start;
    m_endPos = end;
}

// Builds a rectangle from a record. A null record leaves the defaults with the float flag set.
// Record code 0x2A promises that r is really a tagmedRectArb, because the tail of the constructor
// casts down to it on that code alone.
COvdItemRect::COvdItemRect(tagmedRect* r) {
    SetDefault();
    SetFloat(1);
    if (r == nullptr) return;
    CItemBorder::SetLineDsp((r->attr & 0x02) ? 1 : 0);
    SetHatchshade((r->attr & 0x01) ? static_cast<char>(r->hatchShade) : 0);
    SetLineKind(rec::LineKindFromCode(r->lineKind & 0x0F, GetLineKind()));
    SetEndCap(rec::EndCapFromBits(r->lineKind, GetEndCap()));
    SetLineColor(::ColorCodeToIndex(r->color));
    m_strPos = CPoint(rec::Half(r->strX), rec::Half(r->strY));
    m_endPos = CPoint(rec::Half(r->endX), rec::Half(r->endY));
    SetLineWidth(rec::Half(r->width));
    SetHatchColor(::ColorCodeToIndex(r->hatchColor));
    // The high four bits of sides tell which radii are present. A radius whose bit is clear stays
    // at the 0 from SetDefault, whatever its field holds.
    if (r->sides & 0x80) m_lupRound = static_cast<unsigned short>(rec::Half(r->lupRound));
    if (r->sides & 0x40) m_ldownRound = static_cast<unsigned short>(rec::Half(r->ldownRound));
    if (r->sides & 0x20) m_rupRound = static_cast<unsigned short>(rec::Half(r->rupRound));
    if (r->sides & 0x10) m_rdownRound = static_cast<unsigned short>(rec::Half(r->rdownRound));
    // At most two open sides: top or bottom first, then left or right.
    unsigned char sub = 0;
    // In the low four bits a set bit means a drawn side, a clear bit an open one. For 0x03 the
    // clear 0x04 gives sub 0x10, then the clear 0x08 adds 0x04, so 0x14 results: top and left
    // open. For 0x07 just 0x08 is clear and sub becomes 0x40, since a single open side goes into
    // the high nibble.
    if ((r->sides & 0x04) == 0)
        sub = 0x10;
    else if ((r->sides & 0x01) == 0)
        sub = 0x30;
    if ((r->sides & 0x08) == 0)
        sub = sub != 0 ? static_cast<unsigned char>(sub | 0x04) : 0x40;
    else if ((r->sides & 0x02) == 0)
        sub = sub != 0 ? static_cast<unsigned char>(sub | 0x02) : 0x20;
    m_subKind = sub;
    if (r->code != 0x2A) return;
    const auto* arb = static_cast<const tagmedRectArb*>(r);
    // SetStyleCount receives the count as recorded, while the number of lengths passed on below is
    // capped at OVD_STYLE_MAX, the size of the local array.
    SetStyleCount(arb->styleCount);
    unsigned short lengths[OVD_STYLE_MAX];
    for (int i = 0; i < OVD_STYLE_MAX; ++i)
        lengths[i] = static_cast<unsigned short>(rec::Half(arb->style[i]));
    SetLineStyleLingth(lengths, std::min<unsigned short>(arb->styleCount, OVD_STYLE_MAX));
}

// Turns a hatch record into a rectangle whose border is switched off, so just the hatching is to
// be seen. A null record gives a plain default rectangle with its border on.
COvdItemRect::COvdItemRect(tagmedHatch* r) {
    SetDefault();
    if (r == nullptr) return;
    static const struct {
        unsigned char code, shade;
    } kShades[] = {{0xE0, 0xF6}, {0xE1, 0xF4}, {0xE2, 0xF2}, {0xE3, 0xF3}, {0xE4, 0xF1},
                   {0xE5, 0xEF}, {0xE6, 0xEB}, {0xF6, 0xF5}, {0xF7, 0xF7}};
    // Starting from OVD_QOV_NOHATCH means that a hatch code absent from the table yields no
    // hatching; code 0xE0, for instance, yields shade 0xF6.
    unsigned char shade = OVD_QOV_NOHATCH;
    for (const auto& s : kShades)
        if (s.code == r->hatch) shade = s.shade;
    SetHatchshade(static_cast<char>(shade));
    SetHatchColor(rec::SimpleColor(r->color));
    m_strPos = CPoint(rec::Half(r->strX), rec::Half(r->strY));
    m_endPos = CPoint(rec::Half(r->endX), rec::Half(r->endY));
    CItemBorder::SetLineDsp(0);
}

void COvdItemRect::SetDefault() {
    SetGraphDefault(OVD_GRAPH_RECT);
    m_subKind = 0;
    SetHatchshade(0);
    SetHatchColor(0);
    CItemBorder::SetLineDsp(1);
    m_rupRound = m_rdownRound = m_lupRound = m_ldownRound = 0;
}

BOOL COvdItemRect::GetHatchON() { return OvdHatchOn(GetOvdType(), GetHatchshade()); }

// A null source or the item itself is ignored. The base part is copied from any kind of item, but
// hatch, open sides and radii only when the source is a rectangle too; otherwise they keep their
// values here.
void COvdItemRect::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    COvdItemGraph::CopyItem(src, mask);
    if (auto* r = dynamic_cast<COvdItemRect*>(src)) {
        CItemHatch::CopyItem(r);
        m_subKind = r->m_subKind;
        m_rupRound = r->m_rupRound;
        m_rdownRound = r->m_rdownRound;
        m_lupRound = r->m_lupRound;
        m_ldownRound = r->m_ldownRound;
    }
}

// Returns the corners that may be rounded, as a bit mask tested against the OVD_CORNER_ codes. A
// corner qualifies only if both sides meeting there are drawn: 0x10, top open, gives 12, the two
// lower corners, and 0x12, top and right open, gives 8, the lower left one. Opposite pairs such as
// 0x13 reach the default and give 0, because each corner then touches an open side.
int COvdItemRect::GetRoundMask() const {
    switch (m_subKind) {
    case 0x00: return 15;
    case 0x10: return 12;
    case 0x12:
    case 0x21: return 8;
    case 0x14:
    case 0x41: return 4;
    case 0x20: return 9;
    case 0x23:
    case 0x32: return 1;
    case 0x30: return 3;
    case 0x34:
    case 0x43: return 2;
    case 0x40: return 6;
    default: return 0;
    }
}

// Passing the current radii back through SetRound clears those the new kind no longer allows.
// Going from 0x00 to 0x10 with radii of 50 leaves 50 at the bottom and 0 at the top; going back to
// 0x00 does not bring the lost values back.
void COvdItemRect::SetSubKind(unsigned char sub) {
    m_subKind = sub;
    SetRound(GetRound(OVD_CORNER_LT), GetRound(OVD_CORNER_LB), GetRound(OVD_CORNER_RT),
             GetRound(OVD_CORNER_RB));
}

// A negative value means "keep the present radius", but a corner outside the mask becomes 0
// whatever is passed. The mask comes from m_subKind, so the kind has to be set before the radii.
void COvdItemRect::SetRound(int leftTop, int leftBottom, int rightTop, int rightBottom) {
    const int mask = GetRoundMask();
    auto apply = [mask](unsigned short& radius, int corner, int value) {
        if ((mask & corner) == 0)
            radius = 0;
        else if (value >= 0)
            radius = static_cast<unsigned short>(value);
    };
    apply(m_lupRound, OVD_CORNER_LT, leftTop);
    apply(m_ldownRound, OVD_CORNER_LB, leftBottom);
    apply(m_rupRound, OVD_CORNER_RT, rightTop);
    apply(m_rdownRound, OVD_CORNER_RB, rightBottom);
}

// Any code other than the three listed ones returns the lower left radius.
int COvdItemRect::GetRound(int corner) const {
    switch (corner) {
    case OVD_CORNER_LT: return m_lupRound;
    case OVD_CORNER_RT: return m_rupRound;
    case OVD_CORNER_RB: return m_rdownRound;
    default: return m_ldownRound;
    }
}

// Looks in both nibbles, so 0x12 reports sides 1 and 2 as open. Pass 1 to 4 only: side 0 would
// match any empty nibble.
BOOL COvdItemRect::IsOpenSide(int side) const {
    return ((m_subKind >> 4) == side || (m_subKind & 0x0F) == side) ? TRUE : FALSE;
}

// Removes the handles that would sit on an open side. The bit numbers fit a 3 by 3 grid counted
// row by row: 1 top, 3 left, 5 right, 7 bottom, with the corners at 0, 2, 6 and 8. A corner handle
// goes only when both of its sides are open, so 0x12 drops 1, 2 and 5. A hatched rectangle keeps
// all handles, as its area shows even where a side is open.
void COvdItemRect::GetResizeHandleMask(int& mask) {
    mask = OVD_HANDLE_ALL;
    if (GetHatchON()) return;
    auto drop = [&mask](std::initializer_list<int> bits) {
        for (int b : bits) mask &= ~(1 << b);
    };
    switch (m_subKind) {
    case 0x01:
    case 0x10: drop({1}); break;
    case 0x02:
    case 0x20: drop({5}); break;
    case 0x03:
    case 0x30: drop({7}); break;
    case 0x04:
    case 0x40: drop({3}); break;
    case 0x12:
    case 0x21: drop({1, 2, 5}); break;
    case 0x14:
    case 0x41: drop({0, 1, 3}); break;
    case 0x23:
    case 0x32: drop({5, 7, 8}); break;
    case 0x34:
    case 0x43: drop({3, 6, 7}); break;
    default: break;
    }
}

namespace {
inline bool Within(int lo, int v, int hi) { return lo <= v && v <= hi; }
}  // namespace

// Works in three stages: bands along the drawn sides, then corner arcs that overrule them, then a
// second look at two sides when just one corner is rounded. Without hatching, a point in the
// interior is no hit.
BOOL COvdItemRect::HitTest(CPoint point, CPoint offset) {
    const CPoint p = point - offset;
    CRect rc(m_strPos, m_endPos);
    rc.NormalizeRect();
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    const int w = GetEffectiveWidth(), h = w / 2, t = OVD_HIT_TOLERANCE;
    CRect area = rc;
    // Early rejection. The box grows by the full line width plus the tolerance, while the bands
    // below reach out by half the width plus the tolerance.
    area.InflateRect(w + t, w + t);
    if (!area.PtInRect(p)) return FALSE;
    const bool filled = GetHatchON() != 0;
    const bool flat = GetEndCap() == 2;
    const bool openTop = IsOpenSide(1), openRight = IsOpenSide(2), openBottom = IsOpenSide(3),
               openLeft = IsOpenSide(4);
    const bool inside = Within(L - t, p.x, R + t) && Within(T - t, p.y, B + t);
    bool hit = filled && inside;
    // End reaches: lowered to 0 beside an open side and kept lowered.
    int e1 = h, e2 = h;
    // Each band is centred on its side: with T = 100 and h = 5 it runs from 95 - t to 105 + t. As
    // e1 and e2 carry over from one side to the next, the order of these four tests affects the
    // result.
    if (!openTop && Within(T - t - h, p.y, T + t + h)) {
        if (flat) {
            if (openLeft) e1 = 0;
            if (openRight) e2 = 0;
        }
        if (Within(L - t - e1, p.x, R + t + e2)) hit = true;
    }
    if (!hit && !openRight && Within(R - t - h, p.x, R + t + h)) {
        if (flat) {
            if (openTop) e1 = 0;
            if (openBottom) e2 = 0;
        }
        if (Within(T - t - e1, p.y, B + t + e2)) hit = true;
    }
    if (!hit && !openBottom && Within(B - t - h, p.y, B + t + h)) {
        if (flat) {
            if (openLeft) e1 = 0;
            if (openRight) e2 = 0;
        }
        if (Within(L - t - e1, p.x, R + t + e2)) hit = true;
    }
    if (!hit && !openLeft && Within(L - t - h, p.x, L + t + h)) {
        if (flat) {
            if (openTop) e1 = 0;
            if (openBottom) e2 = 0;
        }
        if (Within(T - t - e1, p.y, B + t + e2)) hit = true;
    }
    // With four square corners the side bands and the filled area have settled the matter.
    if (m_rupRound == 0 && m_rdownRound == 0 && m_lupRound == 0 && m_ldownRound == 0)
        return hit ? TRUE : FALSE;

    bool insideOnly = false;
    // An arc runs through the interior, away from the straight bands, so an interior point is
    // first taken as a provisional hit to let it reach the corner test. insideOnly remembers that,
    // and the end of the method turns it back into a miss unless a corner has decided otherwise.
    if (!hit && inside) {
        hit = true;
        insideOnly = true;
    }
    if (hit) {
        struct Corner {
            int r, x0, x1, y0, y1, cx, cy;
        };
        const int rt = m_rupRound, rb = m_rdownRound, lt = m_lupRound, lb = m_ldownRound;
        const Corner corners[4] = {
            {rt, R - rt, R + t + h, T - t - h, T + rt, R - rt, T + rt},
            {rb, R - rb, R + t + h, B - rb, B + t + h, R - rb, B - rb},
            {lt, L - t - h, L + lt, T - t - h, T + lt, L + lt, T + lt},
            {lb, L - t - h, L + lb, B - lb, B + t + h, L + lb, B - lb},
        };
        // Inside a corner's zone the distance to the arc centre replaces the earlier verdict. For
        // a hatched rectangle with radius 50 and h = 5, the tip of the square corner is 70 from
        // the centre, beyond 55, and misses. Zones can overlap when radii are large, so the search
        // goes on until one arc matches.
        for (const Corner& c : corners) {
            if (c.r == 0 || !Within(c.x0, p.x, c.x1) || !Within(c.y0, p.y, c.y1)) continue;
            hit = false;
            insideOnly = false;
            const double dx = c.cx - p.x, dy = c.cy - p.y;
            const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
            const bool arc = filled ? d <= c.r + h : Within(c.r - h - (t - 1), d, c.r + h + t + 1);
            if (arc) {
                hit = true;
                break;
            }
        }
    }
    const int rounded = (m_rupRound != 0) + (m_rdownRound != 0) + (m_lupRound != 0) + (m_ldownRound != 0);
    if (!hit && !insideOnly && rounded == 1) {
        // The two sides away from the only rounded corner, without end reaches.
        const bool leftSide = !openLeft && Within(L - t - h, p.x, L + t + h) && Within(T - t, p.y, B + t);
        const bool rightSide = !openRight && Within(R - t - h, p.x, R + t + h) && Within(T - t, p.y, B + t);
        const bool topSide = !openTop && Within(T - t - h, p.y, T + t + h) && Within(L - t, p.x, R + t);
        const bool bottomSide = !openBottom && Within(B - t - h, p.y, B + t + h) && Within(L - t, p.x, R + t);
        if (m_rupRound != 0)
            hit = leftSide || bottomSide;
        else if (m_rdownRound != 0)
            hit = leftSide || topSide;
        else if (m_lupRound != 0)
            hit = rightSide || bottomSide;
        else
            hit = rightSide || topSide;
    }
    if (hit && insideOnly) return FALSE;
    return hit ? TRUE : FALSE;
}

CRect COvdItemRect::GetDspRect(BOOL clip, CPoint offset) {
    CRect r = GetItmRect();
    r.OffsetRect(offset.x, offset.y);
    // The outline lies half outside the rectangle, so a width of 10 adds 5 on each side. A hatched
    // rectangle with its border off needs no such margin.
    if (!GetHatchON() || GetLineDsp() != 0) {
        const int half = GetEffectiveWidth() / 2;
        r.InflateRect(half, half);
    }
    return clip ? qivitems::ovddraw::ClipToEdit(r) : r;
}

void COvdItemRect::Draw(CDC* dc, unsigned long flags, int /*n*/, CPoint offset) {
    if (dc == nullptr) return;
    if ((flags & OVD_DRAW_NOITEM) == 0) {
        CRect r = GetItmRect();
        r.OffsetRect(offset.x, offset.y);
        FOEXTLINE line{};
        FillExLine(dc, &line);
        FOEXTFORM form{};
        form.form = ::ExRectForm(m_subKind);
        form.roundLeftTop = m_lupRound;
        form.roundRightTop = m_rupRound;
        form.roundRightBottom = m_rdownRound;
        form.roundLeftBottom = m_ldownRound;
        // colors and pattern are locals of this block, so both still exist when foExtRectangle
        // paints and end only after it.
        qivitems::ovddraw::HatchColors colors(dc, PrintColor(dc, GetOvdDrawColor(GetHatchColor())));
        int fill = 0;
        qivitems::ovddraw::PatternBrush pattern;
        // Type 0 maps its shade through ExHatchPattern. For the other types the fill code is 1000
        // for the solid shade and 1001 once a pattern brush has been selected; without hatching,
        // or if the selection fails, it stays 0 and just the outline arguments matter.
        if (GetOvdType() == 0) {
            fill = ::ExHatchPattern(GetHatchshade());
        } else {
            const unsigned char shade = static_cast<unsigned char>(GetHatchshade());
            if (shade == OVD_QOV_SOLID)
                fill = 1000;
            else if (shade != OVD_QOV_NOHATCH && pattern.Select(dc, shade))
                fill = 1001;
        }
        ::foExtRectangle(dc->m_hDC, r.left, r.top, r.right, r.bottom, fill, 0, &line, &form, 0);
    }
    // Handles are drawn independently of the item itself: OVD_DRAW_NOITEM together with
    // OVD_DRAW_SELECT gives handles alone. They never go to a printer.
    if ((flags & OVD_DRAW_SELECT) == 0 || dc->IsPrinting()) return;
    int mask = OVD_HANDLE_ALL;
    GetResizeHandleMask(mask);
    ::DrawSelect(dc, CRect(m_strPos + offset, m_endPos + offset), mask, GetLockMode() != 0 ? 2 : 0);
}

// Checks copies of the corners, shifted by the offset for a floating item. Unless correct is 1 the
// code is just reported. If a needed width or height correction fails, the first code is returned
// and the item stays as it was, because s and e are written back only after both steps.
int COvdItemRect::StandUpCheck(int correct, CPoint offset) {
    CPoint s = m_strPos, e = m_endPos;
    if (GetFloat()) {
        s += offset;
        e += offset;
    }
    ::CRectCheck check;
    check.SetAttributes(&s, &e, GetLineWidth(), GetLineDsp());
    check.SetAttributeRounds(m_lupRound, m_ldownRound, m_rupRound, m_rdownRound, GetHatchON());
    const int r = check.Check();
    if (correct != 1) return r;
    if ((r & (0x1 | 0x4 | 0x400 | 0x800)) && !check.CorrectWidth()) return r;
    if ((r & (0x2 | 0x8 | 0x100 | 0x200)) && !check.CorrectHeight()) return r;
    if (GetFloat()) {
        s -= offset;
        e -= offset;
    }
    m_strPos = s;
    m_endPos = e;
    return check.Check();
}

int COvdItemRect::HitTestRoundHandle(CDC* dc, CPoint point, int handlePixels, CPoint offset) {
    // Converts three handle sizes from device pixels to logical units, so the grip area keeps its
    // size on screen at any zoom. Without a dc the pixel count serves as logical units. The
    // absolute value covers mappings whose x axis runs backwards.
    CPoint pts[2] = {CPoint(0, 0), CPoint(3 * handlePixels, 3 * handlePixels)};
    if (dc != nullptr) dc->DPtoLP(pts, 2);
    const int t = std::abs(pts[1].x - pts[0].x);
    CRect r(m_strPos, m_endPos);
    r.NormalizeRect();
    if (GetFloat()) r.OffsetRect(offset.x, offset.y);
    int code = 0;
    const struct {
        int code;
        CPoint at;
    } corners[4] = {{OVD_CORNER_LT, r.TopLeft()},
                    {OVD_CORNER_RT, CPoint(r.right, r.top)},
                    {OVD_CORNER_RB, r.BottomRight()},
                    {OVD_CORNER_LB, CPoint(r.left, r.bottom)}};
    // In a small rectangle the squares overlap and the last match in table order wins. A corner
    // that may not be rounded is turned into 0 afterwards.
    for (const auto& c : corners) {
        CRect square(c.at.x - t, c.at.y - t, c.at.x + t, c.at.y + t);
        if (square.PtInRect(point)) code = c.code;
    }
    return (GetRoundMask() & code) != 0 ? code : 0;
}

BOOL COvdItemRect::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetKind(OVD_KIND_RECT);
    static_cast<CItemHatch*>(data)->CopyItem(this);
    data->SetSubKind(m_subKind);
    data->SetRupRound(m_rupRound);
    data->SetRdownRound(m_rdownRound);
    data->SetLupRound(m_lupRound);
    data->SetLdownRound(m_ldownRound);
    if (!COvdItemGraph::PropertyDlg(data)) return FALSE;
    CItemHatch::CopyItem(data);
    // SetSubKind can clear radii, so it comes first; the radii from the dialog data are then
    // stored as given.
    SetSubKind(static_cast<unsigned char>(data->GetSubKind()));
    m_rupRound = data->GetRupRound();
    m_rdownRound = data->GetRdownRound();
    m_lupRound = data->GetLupRound();
    m_ldownRound = data->GetLdownRound();
    return TRUE;
}

// With toItem 0 the item is written to the record, otherwise the record is read into the item. A
// field added to one branch needs its partner in the other.
BOOL COvdItemRect::ConvertCB(tagOVDITMCBDATA* r, int toItem) {
    if (!COvdItemGraph::ConvertCB(r, toItem)) return FALSE;
    if (toItem == 0) {
        r->subKind = m_subKind;
        r->hatchShade = static_cast<uint8_t>(GetHatchshade());
        r->hatchColor = GetHatchColor();
        r->lineDsp = GetLineDsp() != 0 ? 1 : 0;
        r->rupRound = m_rupRound;
        r->rdownRound = m_rdownRound;
        r->lupRound = m_lupRound;
        r->ldownRound = m_ldownRound;
    } else {
        m_subKind = r->subKind;
        SetHatchshade(static_cast<char>(r->hatchShade));
        SetHatchColor(r->hatchColor);
        SetLineDsp(r->lineDsp != 0 ? 1 : 0);
        m_rupRound = r->rupRound;
        m_rdownRound = r->rdownRound;
        m_lupRound = r->lupRound;
        m_ldownRound = r->ldownRound;
    }
    return TRUE;
}

void COvdItemRect::GetContent(tagmedRect& r) {
    // Clearing first matters because radius fields are written only when the radius is not 0.
    std::memset(&r, 0, sizeof r);
    r.code = 0x1E;
    r.attr = 0x44;
    if (GetLineDsp() != 0) r.attr |= 0x02;
    if (GetHatchshade() != 0) r.attr |= 0x01;
    r.lineKind = static_cast<uint8_t>(rec::LineKindToCode(GetLineKind()) | rec::EndCapToBits(GetEndCap()));
    r.color = ::IndexToColorCode(GetLineColor());
    r.strY = rec::Twice(m_strPos.y);
    r.strX = rec::Twice(m_strPos.x);
    r.endY = rec::Twice(m_endPos.y);
    r.endX = rec::Twice(m_endPos.x);
    r.width = rec::Twice(GetLineWidth());
    r.hatchColor = ::IndexToColorCode(GetHatchColor());
    r.hatchShade = static_cast<uint8_t>(GetHatchshade());
    static const uint8_t kSideBit[5] = {0, 0x04, 0x02, 0x01, 0x08};
    uint8_t sides = 0x0F;
    // Starts from four drawn sides and clears the bit of each open one, using side numbers as the
    // index. Kind 0x12 clears 0x04 and 0x02, leaving 0x09, which the constructor reads back as
    // 0x12.
    for (int side : {m_subKind >> 4, m_subKind & 0x0F})
        if (side >= 1 && side <= 4) sides = static_cast<uint8_t>(sides & ~kSideBit[side]);
    if (m_rdownRound) {
        sides |= 0x10;
        r.rdownRound = rec::Twice(m_rdownRound);
    }
    if (m_rupRound) {
        sides |= 0x20;
        r.rupRound = rec::Twice(m_rupRound);
    }
    if (m_ldownRound) {
        sides |= 0x40;
        r.ldownRound = rec::Twice(m_ldownRound);
    }
    if (m_lupRound) {
        sides |= 0x80;
        r.lupRound = rec::Twice(m_lupRound);
    }
    r.sides = sides;
}

// The cast selects the other overload; without it the method would call itself endlessly. That
// overload writes code 0x1E, so 0x2A has to be set after it. The first memset is still needed, as
// the inner one covers only the base part.
void COvdItemRect::GetContent(tagmedRectArb& r) {
    std::memset(&r, 0, sizeof r);
    GetContent(static_cast<tagmedRect&>(r));
    r.code = 0x2A;
    if (GetLineKind() == OVD_LINEKIND_USER && GetStyleCount() != 0) {
        r.styleCount = GetStyleCount();
        const int count = GetStyleCount();
        // Lengths are stored just for counts of 2, 4 or 6; with another count the record carries
        // the count and zero lengths.
        if (count == 2 || count == 4 || count == 6) {
            unsigned short lengths[OVD_STYLE_MAX] = {};
            const int n = std::min(GetLineStyleLength(lengths, OVD_STYLE_MAX), count);
            for (int i = 0; i < n; ++i) r.style[i] = rec::Twice(lengths[i]);
        }
    }
}
