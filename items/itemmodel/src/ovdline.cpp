// The figure base and the straight line.
#include "ovdline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ovdcommon.h"
#include "ovddraw.h"
#include "propertydataovd.h"

// Draws, hit-tests, resizes and stores straight lines, on top of a figure base that adds border
// attributes such as width, kind, end cap and dash lengths. A line is two points whose order
// matters, so it overrides SetItem and SetItmRect to keep them as given instead of normalising
// them into a rectangle. Records hold scaled lengths and coded kinds: the record constructors and
// ReadDiagonal convert inwards, GetContent outwards. Thickness for hit tests and the displayed
// area comes from GetEffectiveWidth, while drawing goes through GetExLine and FillExLine.
// SetDefault must run before a diagonal record is read, since some codes mean that the present
// value stays.
IMPLEMENT_DYNAMIC(COvdItemGraph, COvdItem)
IMPLEMENT_DYNAMIC(COvdItemLine, COvdItemGraph)

namespace qivitems::ovdrec {

namespace {
// Line kind of each record code 0 to 15 (0: the code keeps the current kind).
const unsigned char kKindOfCode[16] = {1, 2, 4, 3, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 6};
}  // namespace

unsigned char LineKindFromCode(unsigned char code, unsigned char current) {
    // Only the low four bits select the kind: code 2 gives kind 4, while code 10 finds 0 in the
    // table and keeps the current kind.
    const unsigned char kind = kKindOfCode[code & 0x0F];
    return kind != 0 ? kind : current;
}

unsigned char LineKindToCode(unsigned char lineKind) {
    // Searches the same table backwards, so kind 6 gives code 15; a kind without a code, such as
    // 5, is written as 0 and reads back as kind 1.
    for (unsigned char code = 0; code < 16; ++code)
        if (kKindOfCode[code] == lineKind) return code;
    return 0;  // kinds 5 and 7 and anything outside 1 to 12
}

unsigned char EndCapFromBits(unsigned char bits, unsigned char current) {
    // The top two bits hold the end cap. With both set, the present cap stays.
    switch (bits & 0xC0) {
    case 0x00: return 0;
    case 0x40: return 1;
    case 0x80: return 2;
    default: return current;
    }
}

unsigned char EndCapToBits(unsigned char endCap) {
    switch (endCap) {
    case 1: return 0x40;
    case 2: return 0x80;
    default: return 0x00;
    }
}

int SimpleColor(unsigned char code) {
    switch (code) {
    case 0x81: return 2;
    case 0x82: return 1;
    case 0x83: return 3;
    case 0x84: return 4;
    case 0x85: return 5;
    case 0x86: return 6;
    default: return 0;
    }
}

}  // namespace qivitems::ovdrec

namespace rec = qivitems::ovdrec;

// --- COvdItemGraph ----------------------------------------------------------------------

void COvdItemGraph::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    COvdItem::CopyItem(src, mask);
    // A source that is no figure has no border to give, so only the common fields are taken. The
    // border is a base of its own and has to be copied separately.
    if (auto* g = dynamic_cast<COvdItemGraph*>(src)) {
        CItemBorder::CopyItem(g);
        m_graphKind = g->m_graphKind;
    }
}

int COvdItemGraph::GetEffectiveWidth() {
    if (GetLineKind() == OVD_LINEKIND_WAVE) return GetWaveWidth();
    int w = GetLineWidth();
    // A thick line of width 4 counts as 10 here; the stored width stays 4.
    if (GetLineKind() == OVD_LINEKIND_THICK && w < 10) w = 10;
    return w;
}

BOOL COvdItemGraph::GetExLine(void* out) {
    FOEXTLINE line{};
    line.width = GetLineWidth();
    // A line that is not displayed gets no kind, whatever its other settings. A user kind outside
    // overlay type 0 becomes a plain dash, while type 0 passes its own lengths further down.
    if (GetLineDsp() == 0)
        line.kind = FOLINE_NONE;
    else if (GetOvdType() != 0 && GetLineKind() == OVD_LINEKIND_USER)
        line.kind = FOLINE_DASH;
    else
        line.kind = ::ExLineKind(GetLineKind());
    line.cap = ::ExEndCap(GetEndCap());
    line.color = static_cast<COLORREF>(GetOvdDrawColor(GetLineColor()));
    if (GetOvdType() == 0 && GetLineKind() == OVD_LINEKIND_USER) {
        unsigned short lengths[OVD_STYLE_MAX] = {};
        const int n = std::clamp(GetLineStyleLength(lengths, OVD_STYLE_MAX), 0, OVD_STYLE_MAX);
        for (int i = 0; i < n; ++i) line.dash[i] = lengths[i];
        line.dashCount = n;
    }
    line.waveWidth = GetWaveWidth();
    line.unitsPerInch = 720;
    std::memcpy(out, &line, sizeof line);
    return TRUE;
}

void COvdItemGraph::FillExLine(CDC* dc, void* out) {
    GetExLine(out);
    auto* line = static_cast<FOEXTLINE*>(out);
    line->color = static_cast<COLORREF>(PrintColor(dc, static_cast<COLORREF>(line->color)));
}

BOOL COvdItemGraph::HitTestResizeHandle(CDC* dc, CPoint point, CPoint offset) {
    int mask = 0;
    GetResizeHandleMask(mask);
    if (mask == 0) return FALSE;
    CRect r(m_strPos, m_endPos);
    r.NormalizeRect();
    r.OffsetRect(offset.x, offset.y);
    const int h = HandleSize(dc);
    // Distance between neighbouring handles. With a width of 106 and a handle of 6 the step is 50,
    // so handles start at 0, 50 and 100 and the last ends on the right edge.
    const int stepX = (r.Width() - h) / 2, stepY = (r.Height() - h) / 2;
    // Middle handles need more than three handle sizes on that side, or they would crowd the
    // corners: at size 6 a width of 18 has none, while 19 has them.
    const bool midCol = r.Width() > 3 * h, midRow = r.Height() > 3 * h;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Bit 3 * row + column stands for one handle, so bit 5 is the right one of the middle
            // row.
            if ((mask & (1 << (3 * i + j))) == 0) continue;
            if ((j == 1 && !midCol) || (i == 1 && !midRow)) continue;
            CRect handle(r.left + j * stepX, r.top + i * stepY, r.left + j * stepX + h,
                         r.top + i * stepY + h);
            if (handle.PtInRect(point)) return TRUE;
        }
    }
    return FALSE;
}

BOOL COvdItemGraph::ConvertCB(tagOVDITMCBDATA* r, int toItem) {
    if (!COvdItem::ConvertCB(r, toItem)) return FALSE;
    unsigned short leng[4];
    if (toItem == 0) {
        r->kind = m_graphKind;
        r->color = GetLineColor();
        r->lineKind = GetLineKind();
        r->endCap = GetEndCap();
        r->lineWidth = static_cast<uint16_t>(GetLineWidth());
        r->waveWidth = GetWaveWidth();
        r->styleCount = GetStyleCount();
        // The item's own overlay type chooses the layout, on reading too, so it must be set
        // beforehand: type 0 uses the whole style array, the others only four lengths.
        if (GetOvdType() == 0) {
            GetStyle(r->lineStyle, OVD_STYLE_MAX);
        } else {
            GetStyleLeng(&leng[0], &leng[1], &leng[2], &leng[3]);
            std::copy(leng, leng + 4, r->lineStyle);
            r->lineStyle[4] = r->lineStyle[5] = 0;
        }
    } else {
        m_graphKind = r->kind;
        SetLineColor(r->color);
        SetLineKind(r->lineKind);
        SetEndCap(r->endCap);
        SetLineWidth(r->lineWidth);
        SetWaveWidth(r->waveWidth);
        SetStyleCount(r->styleCount);
        if (GetOvdType() == 0)
            SetStyle(r->lineStyle, OVD_STYLE_MAX);
        else
            SetStyleLeng(r->lineStyle[0], r->lineStyle[1], r->lineStyle[2], r->lineStyle[3]);
    }
    return TRUE;
}

void COvdItemGraph::SetGraphDefault(unsigned char graphKind) {
    SetCelKind(OVD_CEL_FIGURE);
    m_strPos = m_endPos = CPoint(0, 0);
    m_colorTbl = nullptr;
    SetFloat(0);
    m_graphKind = graphKind;
    SetLineKind(1);
    SetLineWidth(2);
    SetLineColor(0);
    SetStyleLeng(0, 0, 0, 0);
    SetEndCap(1);
}

BOOL COvdItemGraph::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetGraphKind(m_graphKind);
    // Loaded before the sheet opens inside COvdItem::PropertyDlg and copied back only if that
    // returns TRUE, so cancelling leaves the border unchanged.
    static_cast<CItemBorder*>(data)->CopyItem(this);
    if (!COvdItem::PropertyDlg(data)) return FALSE;
    CItemBorder::CopyItem(data);
    return TRUE;
}

// --- COvdItemLine -------------------------------------------------------------------------

COvdItemLine::COvdItemLine() { SetDefault(); }

COvdItemLine::COvdItemLine(COvdItemLine& src) {
    SetDefault();
    COvdItemGraph::CopyItem(&src, 0);
}

COvdItemLine::COvdItemLine(COvdItemLine& src, CPoint start, CPoint end) : COvdItemLine(src) {
    m_strPos = start;
    m_endPos = end;
}

COvdItemLine::COvdItemLine(tagmedDiagonal* r) {
    SetDefault();
    SetFloat(1);
    if (r != nullptr) ReadDiagonal(r);
}

COvdItemLine::COvdItemLine(tagmedPrtLine* r) {
    SetDefault();
    if (r == nullptr) return;
    static const unsigned char kinds[4] = {1, 2, 4, 3};
    const unsigned char code = r->attr & 0x0F;
    SetLineKind(code < 4 ? kinds[code] : 1);
    SetLineWidth((r->attr & 0x20) ? 3 : 2);
    SetLineColor(rec::SimpleColor(r->color));
    m_strPos = CPoint(rec::Half(r->x), rec::Half(r->y));
    m_endPos = m_strPos;
    if (r->attr & 0x40)
        m_endPos.y += rec::Half(r->length);
    else
        m_endPos.x += rec::Half(r->length);
}

void COvdItemLine::SetDefault() { SetGraphDefault(OVD_GRAPH_LINE); }

void COvdItemLine::ReadDiagonal(const tagmedDiagonal* r) {
    SetLineKind(rec::LineKindFromCode(r->lineKind & 0x0F, GetLineKind()));
    SetEndCap(rec::EndCapFromBits(r->lineKind, GetEndCap()));
    SetLineColor(::ColorCodeToIndex(r->color));
    m_strPos = CPoint(rec::Half(r->strX), rec::Half(r->strY));
    m_endPos = CPoint(rec::Half(r->endX), rec::Half(r->endY));
    SetLineWidth(rec::Half(r->width));
    // Only code 0x20 has the longer layout; casting another record to it would read past its end.
    if (r->code != 0x20) return;
    const auto* arb = static_cast<const tagmedDiagonalArb*>(r);
    SetWaveWidth(static_cast<unsigned short>(rec::Half(arb->waveWidth)));
    SetStyleCount(arb->styleCount);
    unsigned short lengths[OVD_STYLE_MAX];
    for (int i = 0; i < OVD_STYLE_MAX; ++i)
        lengths[i] = static_cast<unsigned short>(rec::Half(arb->style[i]));
    SetLineStyleLingth(lengths, std::min<unsigned short>(arb->styleCount, OVD_STYLE_MAX));
}

BOOL COvdItemLine::SetItem(CPoint p1, CPoint p2, CPoint offset) {
    if (p1 == p2) return FALSE;
    m_strPos = p1 - offset;
    m_endPos = p2 - offset;
    return TRUE;
}

// The rectangle is ignored because it cannot tell which diagonal the line follows or which end is
// the start.
void COvdItemLine::SetItmRect(CRect& /*rect*/, CPoint& start, CPoint& end) {
    m_strPos = start;
    m_endPos = end;
}

BOOL COvdItemLine::HitTest(CPoint point, CPoint offset) {
    const CPoint s = m_strPos + offset, e = m_endPos + offset;
    const int w = GetEffectiveWidth();
    CRect area(s, e);
    area.NormalizeRect();
    area.InflateRect(w + OVD_HIT_TOLERANCE, w + OVD_HIT_TOLERANCE);
    if (!area.PtInRect(point)) return FALSE;
    const int h = w / 2;
    if (s == e) return FALSE;
    double distance;
    if (s.x == e.x) {
        distance = std::abs(point.x - s.x);
    } else if (s.y == e.y) {
        distance = std::abs(point.y - s.y);
    } else {
        const double m = static_cast<double>(e.y - s.y) / (e.x - s.x);
        const long long yAt = e.y + static_cast<long long>(point.x - e.x) * (e.y - s.y) / (e.x - s.x);
        // The vertical gap divided by sqrt(1 + m * m) is the distance at right angles: with slope
        // 0.75 and a gap of 10 it is 10 / 1.25 = 8.
        distance = std::fabs(static_cast<double>(yAt - point.y)) / std::sqrt(1.0 + m * m);
    }
    if (distance > h + OVD_HIT_TOLERANCE) return FALSE;
    const int x1 = std::min(s.x, e.x), x2 = std::max(s.x, e.x);
    const int y1 = std::min(s.y, e.y), y2 = std::max(s.y, e.y);
    // End cap 2 adds nothing beyond the end points; the others extend the hit area by half the
    // width. The reach is tested along the longer axis.
    const int reach = GetEndCap() == 2 ? 0 : h;
    if (std::abs(x2 - x1) > std::abs(y2 - y1))
        return x1 - OVD_HIT_TOLERANCE - reach <= point.x && point.x <= x2 + OVD_HIT_TOLERANCE + reach;
    return y1 - OVD_HIT_TOLERANCE - reach <= point.y && point.y <= y2 + OVD_HIT_TOLERANCE + reach;
}

void COvdItemLine::Draw(CDC* dc, unsigned long flags, int /*n*/, CPoint offset) {
    if (dc == nullptr) return;
    if ((flags & OVD_DRAW_NOITEM) == 0) {
        const CPoint s = m_strPos + offset, e = m_endPos + offset;
        FOEXTLINE line{};
        FillExLine(dc, &line);
        ::foExtLine(dc->m_hDC, s.x, s.y, e.x, e.y, &line, 0);
    }
    if ((flags & OVD_DRAW_SELECT) == 0 || dc->IsPrinting()) return;
    const int h = HandleSize(dc);
    const bool locked = GetLockMode() != 0;
    CPen pen(PS_SOLID, 0, locked ? RGB(0, 0, 255) : RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(locked ? WHITE_BRUSH : NULL_BRUSH);
    for (CPoint p : {m_strPos, m_endPos}) {
        const CPoint tl = p + offset - CSize(h / 2, h / 2);
        CRect handle(tl.x, tl.y, tl.x + h, tl.y + h);
        // An unlocked handle inverts what lies below it, and the empty brush lets that show inside
        // the outline; a locked one is filled white.
        if (!locked) dc->InvertRect(&handle);
        dc->Rectangle(&handle);
    }
    // Both old objects must be back in place before the pen's destructor runs.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

CRect COvdItemLine::GetDspRect(BOOL clip, CPoint offset) {
    CRect r = GetItmRect();
    r.OffsetRect(offset.x, offset.y);
    const int half = GetEffectiveWidth() / 2;
    r.InflateRect(half, half);
    return clip ? qivitems::ovddraw::ClipToEdit(r) : r;
}

int COvdItemLine::StandUpCheck(int correct, CPoint offset) {
    CPoint s = m_strPos, e = m_endPos;
    // A floating line is checked at its place with the offset added; a correction is turned back
    // before it is stored.
    if (GetFloat()) {
        s += offset;
        e += offset;
    }
    ::CLineCheck check;
    check.SetAttributes(&s, &e);
    int r = check.Check();
    if (correct == 1 && (r & 0x0F) != 0 && check.Correct()) {
        if (GetFloat()) {
            s -= offset;
            e -= offset;
        }
        m_strPos = s;
        m_endPos = e;
        r = check.Check();
    }
    return r;
}

BOOL COvdItemLine::SetResizeRect(CDC* dc, CRect& first, CRect& second, int handle, CPoint offset,
                                 CRect limit) {
    if (handle == OVD_HANDLE_MOVE) return SetMoveRect(first, second, offset, limit);
    CRect& n = second;
    // Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the sides clockwise from
    // the top. In each case below one end is meant to stay while the other follows the rectangle.
    n.NormalizeRect();
    if (GetFloat()) n.OffsetRect(-offset.x, -offset.y);
    const CPoint s = m_strPos, e = m_endPos;
    CPoint start = s, end = e;
    bool startMoves = false;
    const bool wave = GetLineKind() == OVD_LINEKIND_WAVE;

    if (s.x == e.x) {
        // Vertical: the handle on the top or bottom side decides the end.
        const bool top = handle == 0 || handle == 1 || handle == 4;
        const bool bottom = handle == 2 || handle == 3 || handle == 6;
        if (!top && !bottom) return FALSE;
        if (top) {
            if (e.y < s.y) {
                end = CPoint(e.x == n.left ? n.right : n.left, s.y == n.bottom ? n.top : n.bottom);
            } else {
                startMoves = true;
                start = CPoint(s.x == n.left ? n.right : n.left, e.y == n.bottom ? n.top : n.bottom);
            }
        } else if (e.y < s.y) {
            startMoves = true;
            start = CPoint(s.x == n.left ? n.right : n.left, e.y == n.top ? n.bottom : n.top);
        } else {
            // For a line (10,10)-(10,50) pulled at handle 2 to the rectangle (10,10)-(30,80), the
            // start stays and the end takes the sides that do not hold the fixed point: (30,80).
            end = CPoint(e.x == n.left ? n.right : n.left, s.y == n.top ? n.bottom : n.top);
        }
        // A wave line must not slant, so the moving end is aligned along the longer side: a
        // rectangle 20 wide and 70 high with the start at (10,10) turns an end at (30,80) into
        // (10,80).
        if (wave) {
            CPoint& moving = startMoves ? start : end;
            const CPoint& fixed = startMoves ? end : start;
            if (n.Height() < n.Width())
                moving.y = fixed.y;
            else
                moving.x = fixed.x;
        }
    } else if (s.y == e.y) {
        // The same scheme with the axes exchanged: the left or right side of the handle picks the
        // end that moves.
        const bool left = handle == 0 || handle == 3 || handle == 7;
        const bool right = handle == 1 || handle == 2 || handle == 5;
        if (!left && !right) return FALSE;
        if (left) {
            if (e.x < s.x) {
                end = CPoint(s.x == n.right ? n.left : n.right, e.y == n.top ? n.bottom : n.top);
            } else {
                startMoves = true;
                start = CPoint(e.x == n.right ? n.left : n.right, s.y == n.top ? n.bottom : n.top);
            }
        } else if (e.x < s.x) {
            startMoves = true;
            start = CPoint(e.x == n.left ? n.right : n.left, s.y == n.top ? n.bottom : n.top);
        } else {
            end = CPoint(s.x == n.left ? n.right : n.left, e.y == n.top ? n.bottom : n.top);
        }
        if (wave) {
            CPoint& moving = startMoves ? start : end;
            const CPoint& fixed = startMoves ? end : start;
            if (n.Width() < n.Height())
                moving.x = fixed.x;
            else
                moving.y = fixed.y;
        }
    } else {
        if (wave) {
            // A wave line stays straight: the rectangle is flattened by the handle.
            const bool narrow = n.Width() < n.Height();
            switch (handle) {
            case 0:
                // The side under the handle collapses onto the opposite one across the shorter
                // extent, leaving a rectangle of no width or no height for the corner search.
                if (narrow)
                    n.left = n.right;
                else
                    n.top = n.bottom;
                break;
            case 1:
                if (narrow)
                    n.right = n.left;
                else
                    n.top = n.bottom;
                break;
            case 2:
                if (narrow)
                    n.right = n.left;
                else
                    n.bottom = n.top;
                break;
            case 3:
                if (narrow)
                    n.left = n.right;
                else
                    n.bottom = n.top;
                break;
            default: break;
            }
        }
        const CPoint tl = n.TopLeft(), br = n.BottomRight(), tr(n.right, n.top), bl(n.left, n.bottom);
        // The point still lying on a corner is the fixed one and the other takes the opposite
        // corner: (0,0)-(50,40) with the rectangle (0,0)-(80,60) keeps its start and ends at
        // (80,60).
        if (s == tl)
            end = br;
        else if (s == tr)
            end = bl;
        else if (s == br)
            end = tl;
        else if (s == bl)
            end = tr;
        else {
            startMoves = true;
            if (e == tl)
                start = br;
            else if (e == tr)
                start = bl;
            else if (e == br)
                start = tl;
            else {
                // Reached with the end on the bottom-left corner, where it stays, and also when
                // neither point is on a corner; the line then runs from top right to bottom left.
                end = bl;
                start = tr;
            }
        }
    }

    // A line never shrinks below two device pixels across: it becomes
    // exactly horizontal or vertical at the fixed end.
    CSize least(2, 2);
    if (dc != nullptr) {
        // Two device pixels are converted to logical units, so the threshold follows the mapping
        // of dc; without a dc it is 2 units.
        CPoint pts[2] = {CPoint(0, 0), CPoint(2, 2)};
        dc->DPtoLP(pts, 2);
        least = CSize(std::abs(pts[1].x - pts[0].x), std::abs(pts[1].y - pts[0].y));
    }
    CPoint& moving = startMoves ? start : end;
    const CPoint& fixed = startMoves ? end : start;
    // Only the moving end is aligned: with a threshold of 2, a line from (0,0) to (80,1) ends at
    // (80,0) if its end is the moving one.
    if (std::abs(start.y - end.y) < least.cy) moving.y = fixed.y;
    if (std::abs(start.x - end.x) < least.cx) moving.x = fixed.x;
    SetItmRect(n, start, end);
    return TRUE;
}

BOOL COvdItemLine::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetKind(OVD_KIND_LINE);
    return COvdItemGraph::PropertyDlg(data);
}

void COvdItemLine::GetContent(tagmedDiagonal& r) {
    std::memset(&r, 0, sizeof r);
    // The records hold no negative positions: the object takes the 0 too.
    for (CPoint* p : {&m_strPos, &m_endPos}) {
        if (p->x < 0) p->x = 0;
        if (p->y < 0) p->y = 0;
    }
    r.code = 0x10;
    r.type = 0x34;
    // Kind code and end cap share one byte: kind 4 with cap 1 gives 0x02 | 0x40 = 0x42, which
    // ReadDiagonal splits again.
    r.lineKind = static_cast<uint8_t>(rec::LineKindToCode(GetLineKind()) | rec::EndCapToBits(GetEndCap()));
    r.color = ::IndexToColorCode(GetLineColor());
    r.strY = rec::Twice(m_strPos.y);
    r.strX = rec::Twice(m_strPos.x);
    r.endY = rec::Twice(m_endPos.y);
    r.endX = rec::Twice(m_endPos.x);
    r.width = rec::Twice(GetLineWidth());
}

void COvdItemLine::GetContent(tagmedDiagonalArb& r) {
    // Clears the longer record in full, because the inner call clears only its shorter base part.
    std::memset(&r, 0, sizeof r);
    GetContent(static_cast<tagmedDiagonal&>(r));
    // Must follow the inner call, which has written 0x10; ReadDiagonal looks at the extra fields
    // only for 0x20.
    r.code = 0x20;
    if (GetLineKind() == OVD_LINEKIND_WAVE) {
        r.waveWidth = rec::Twice(GetWaveWidth());
    } else if (GetLineKind() == OVD_LINEKIND_USER && GetStyleCount() != 0) {
        r.styleCount = GetStyleCount();
        const int count = GetStyleCount();
        if (count == 2 || count == 4 || count == 6) {
            unsigned short lengths[OVD_STYLE_MAX] = {};
            // Takes the smaller of the available lengths and the count; the remaining entries stay
            // 0 from the clearing.
            const int n = std::min(GetLineStyleLength(lengths, OVD_STYLE_MAX), count);
            for (int i = 0; i < n; ++i) r.style[i] = rec::Twice(lengths[i]);
        }
    }
}
