// Overlay texts: fields, frame measurement, arrangement, checks, moving,
// resizing, alignment, copying, clipboard and property exchange. Drawing is
// in ovdtextdraw.cpp.
#include "ovdtext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ovdcommon.h"
#include "propertydataovd.h"

// Keeps an overlay text with its font, placement and measured size. There are two modes: a text
// box is bounded by m_strPos and m_endPos, while a plain text has just the anchor m_strPos and
// takes its extent from m_frame, m_strRev and, for type 0, m_alignRectWidth. SetTextFrame measures
// the text, CalcArrage then fits it to the alignment width, and GetTextFrame turns the result into
// a rectangle for checks and hit tests. Changes to text, font or size do not measure again by
// themselves, so those two calls must follow. Moving, resizing and checking hand text boxes to the
// base class.
IMPLEMENT_DYNAMIC(COvdItemStr, COvdItem)

namespace cmn = qivitems::ovdcmn;

COvdItemStr::COvdItemStr() { SetDefault(); }

COvdItemStr::COvdItemStr(COvdItemStr& src) {
    SetDefault();
    CopyItem(&src, 0);
}

// Puts the item into plain text mode with texts and font names from the string resources.
// SetString also sets both length counters, so they match the default text from the start.
void COvdItemStr::SetDefault() {
    SetCelKind(OVD_CEL_TEXT);
    m_strPos = m_endPos = CPoint(0, 0);
    m_colorTbl = nullptr;
    SetFloat(0);
    CItemFontOvd::SetFontName(CString(::MyLoadString(387)));
    CItemFontOvd::SetFontName2(CString(::MyLoadString(388)));
    CItemFontOvd::SetFontColor(0);
    SetMjhouko(0);
    SetOrientation(0);
    m_fontSize = 120;
    CItemFontOvd::SetSpace(0);
    SetUprad(0);
    SetFontReserve(0);
    CItemFontOvd::SetStyle(0);
    SetString(CString(::MyLoadString(386)));
    SetAlignment(0);
    CItemFontOvd::SetAlignRectWidth(0);
    CItemFontOvd::SetStrScal(100);
    // A nominal size of 1 by 1 until SetTextFrame has measured the text.
    m_frame = CSize(1, 1);
    m_strRev = 0;
    m_extraSpace = 0.0f;
    m_textBox = 0;
    m_vertical = 0;
    m_lineSpace = 0;
    std::fill(std::begin(m_margin), std::end(m_margin), 0u);
    m_lineArrangement = 0;
    m_outOption = 0;
    m_charWidths.clear();
}

// Limits the size to 3000 at the top and to 30 at the bottom, or 10 for type 3: 5 becomes 30 and
// 4000 becomes 3000. The lower limit uses the type at the time of the call.
void COvdItemStr::SetFontSize(unsigned short size) {
    unsigned short s = std::min<unsigned short>(size, 3000);
    s = std::max<unsigned short>(s, GetOvdType() == 3 ? 10 : 30);
    m_fontSize = s;
}

// With a limit, characters can move together by one font size at most: at size 120, -200 becomes
// -120. It reads m_fontSize, so set the size first. A limit of 0 stores the value unchecked.
void COvdItemStr::SetFontSpace(int space, int limit) {
    m_space = limit != 0 ? std::max(space, -static_cast<int>(m_fontSize)) : space;
}

// The one place here that derives both counters from the text: m_strNum from StringCompse,
// m_strByte from the byte length. Arrangement and resizing divide by m_strNum, so assigning m_text
// directly would upset them.
void COvdItemStr::SetString(CString text) {
    m_text = text;
    m_strNum = static_cast<unsigned short>(cmn::StringCompse(text));
    m_strByte = static_cast<unsigned short>(text.GetLength());
}

// A side outside 0 to 3 is ignored here and read as 0 by GetMargin.
void COvdItemStr::SetMargin(int side, unsigned int value) {
    if (side >= 0 && side < 4) m_margin[side] = value;
}

unsigned int COvdItemStr::GetMargin(int side) const { return side >= 0 && side < 4 ? m_margin[side] : 0; }

// --- geometry ---------------------------------------------------------------------------

CRect COvdItemStr::GetItmRect() {
    if (m_textBox) return COvdItem::GetItmRect();
    return GetTextFrame();
}

// Measures a plain text; a text box keeps the size given by its corners. Type 0 is measured with
// real fonts on the dc, the others by CalcStrlenQov without it, yet a null dc ends the call for
// every type.
void COvdItemStr::SetTextFrame(CDC* dc) {
    if (dc == nullptr || m_textBox) return;
    CSize size;
    if (GetOvdType() == 0)
        size = cmn::CalcStrlen(dc, m_text, m_fontName, m_fontName2, m_fontSize, m_space, m_space, m_strScal,
                               m_style & OVD_STYLE_BOLD, m_style & OVD_STYLE_ITALIC);
    else
        size = cmn::CalcStrlenQov(GetOvdType(), m_text, m_fontSize, m_strScal, m_space, m_orientation,
                                  m_mjhouko);
    m_frame = size;
    // Alignment 0 has no width of its own and follows the text. For the other values the width
    // stays, since it is the target CalcArrage fits the text into.
    if (m_alignment == 0) m_alignRectWidth = size.cx;
}

// In m_frame, cx runs along the writing direction and cy across it. Orientations 2 and 3 run
// vertically, so a rectangle 30 wide and 200 high is stored as 200 by 30.
void COvdItemStr::SetTextFrame(CRect rect) {
    rect.NormalizeRect();
    if (m_orientation == 2 || m_orientation == 3)
        m_frame = CSize(rect.Height(), rect.Width());
    else
        m_frame = CSize(rect.Width(), rect.Height());
}

// m_strPos is the corner where the text starts: top left for orientation 0, bottom right for 1,
// bottom left for 2, top right for 3. The rectangle grows from there, with m_strRev added to the
// running length. At (100, 50) with a 200 by 30 frame and m_strRev 20, orientation 0 gives (100,
// 50, 320, 80).
CRect COvdItemStr::GetTextFrame() {
    if (m_textBox) return CRect(m_strPos, m_endPos);
    const int x = m_strPos.x, y = m_strPos.y, o = m_strRev, cx = m_frame.cx, cy = m_frame.cy;
    CRect t;
    switch (m_orientation) {
    case 1: t = CRect(x - o - cx, y - cy, x, y); break;
    case 2: t = CRect(x, y - o - cx, x + cy, y); break;
    case 3: t = CRect(x - cy, y, x, y + o + cx); break;
    default: t = CRect(x, y, x + o + cx, y + cy); break;
    }
    t.NormalizeRect();
    if (GetOvdType() != 0) return t;
    // For type 0 the alignment area counts as well. In the example above, an alignment width of
    // 300 and font size 40 widen the result to (100, 50, 400, 90). An empty rectangle on one side
    // leaves just the other.
    const int w = m_alignRectWidth, h = m_fontSize;
    CRect a;
    switch (m_orientation) {
    case 1: a = CRect(x - w, y - h, x, y); break;
    case 2: a = CRect(x, y - w, x + h, y); break;
    case 3: a = CRect(x - h, y, x, y + w); break;
    default: a = CRect(x, y, x + w, y + h); break;
    }
    a.NormalizeRect();
    if (a.IsRectEmpty()) return t;
    if (t.IsRectEmpty()) return a;
    CRect u;
    u.UnionRect(&a, &t);
    return u;
}

// Prefers the reference device, but only if it has a handle. The result can still be null when dc
// is, so callers must test it.
CDC* COvdItemStr::MeasureDC(CDC* dc, CDC* refDC) {
    return refDC != nullptr && refDC->GetSafeHdc() != nullptr ? refDC : dc;
}

// Fits the measured text to the alignment width. Both shift values are reset first, so leaving
// early does not keep old ones. It returns 0 only when scaling is impossible; m_space and
// m_strScal are then unchanged.
int COvdItemStr::CalcArrage(CDC* dc, CDC* refDC) {
    CDC* m = MeasureDC(dc, refDC);
    m_strRev = 0;
    m_extraSpace = 0.0f;
    if (GetOvdType() != 0) return 1;
    if (m == nullptr) return 1;
    if (m_textBox) {
        // One advance per character, on the reference device, for the line
        // breaks of the drawing.
        const DWORD oldFlags = m->SetMapperFlags(1);
        const UINT oldAlign = m->SetTextAlign(TA_BOTTOM);
        const int oldExtra = m->SetTextCharacterExtra(0);
        CFont jpn, ank;
        klCreateFont(m, jpn, m_fontName2, 1);
        klCreateFont(m, ank, m_fontName, 2);
        CFont* old = m->SelectObject(&jpn);
        m_charWidths.clear();
        m_charWidths.reserve(m_strNum);
        const std::string_view s(m_text.c_str(), m_text.GetLength());
        bool latin = false;
        for (size_t pos = 0; pos < s.size();) {
            // Counts at least one byte per step, so the loop ends even if CharLength returns 0.
            const size_t len = std::max<size_t>(1, plat::sjis::CharLength(s, pos));
            // Single bytes from 0x80 up, such as half-width katakana in Shift-JIS, use the
            // Japanese font like the double-byte characters.
            const bool isLatin = len == 1 && static_cast<unsigned char>(s[pos]) < 0x80;
            if (isLatin != latin) {
                m->SelectObject(isLatin ? &ank : &jpn);
                latin = isLatin;
            }
            m_charWidths.push_back(
                static_cast<unsigned short>(m->GetTextExtent(s.data() + pos, static_cast<int>(len)).cx));
            pos += len;
        }
        m->SetMapperFlags(oldFlags);
        m->SetTextAlign(oldAlign);
        m->SetTextCharacterExtra(oldExtra);
        // The old font must be selected again before jpn and ank are destroyed at the end of the
        // block, because GDI does not delete a font that is still selected into a dc.
        m->SelectObject(old);
        return 1;
    }
    const int a = m_alignRectWidth, cx = m_frame.cx, n = m_strNum;
    // Alignment 2 centres and 5 moves to the far end, both through m_strRev: with a = 300 and cx =
    // 200 the shifts are 50 and 100. Alignment 3 changes the spacing and 4 the character width;
    // both need no shift but a new measurement.
    switch (m_alignment) {
    case 2: m_strRev = std::abs((a - cx) / 2); break;
    case 3: {
        const CSize size = cmn::CalcStrlen(m, m_text, m_fontName, m_fontName2, m_fontSize, 0, 0, m_strScal,
                                           GetFontBold(), GetFontItalic());
        // Measured with no spacing, the remaining width is shared among the n - 1 gaps: 300 - 210
        // over 9 gaps gives 10. Integer division drops a remainder, and a text wider than the area
        // gets negative spacing. A single character has no gap, hence the test.
        m_space = n > 1 ? (a - size.cx) / (n - 1) : 0;
        m_strRev = 0;
        SetTextFrame(m);
        break;
    }
    case 4: {
        // The gaps keep their spacing and only the characters are scaled. With a = 300, n = 11 and
        // spacing 5 the target is 250; a measured width of 200 then gives 125 percent.
        const int target = a - (n - 1) * m_space;
        const CSize size = cmn::CalcStrlen(m, m_text, m_fontName, m_fontName2, m_fontSize, 0, 0, 0,
                                           GetFontBold(), GetFontItalic());
        // A text without characters or width cannot be fitted by scaling.
        if (n == 0 || size.cx == 0) return 0;
        int scale = static_cast<int>(static_cast<long long>(target) * 100 / size.cx);
        if (scale < 0) return 0;
        // Above 200 percent the text stays narrower than its area.
        if (scale >= 200) scale = 200;
        m_strRev = 0;
        m_strScal = static_cast<short>(scale);
        SetTextFrame(m);
        break;
    }
    case 5: m_strRev = std::abs(a - cx); break;
    default: m_strRev = 0; break;
    }
    // Evens out the difference between the measured frame and the width on the output dc. With a
    // frame of 300, 291 on dc and 10 characters, each of the 9 gaps gets 1.0 more. It has to
    // follow the switch, which can change m_frame, m_space and m_strScal.
    if (refDC != nullptr && !refDC->IsPrinting() && dc != nullptr) {
        const CSize size = cmn::CalcStrlen(dc, m_text, m_fontName, m_fontName2, m_fontSize, m_space, m_space,
                                           m_strScal, GetFontBold(), GetFontItalic());
        const int d = m_frame.cx - size.cx;
        m_extraSpace = (d == 0 || n <= 1) ? 0.0f : static_cast<float>(d) / static_cast<float>(n - 1);
    }
    return 1;
}

namespace {
// Gathers the values the check functions take. It is a snapshot: later changes to the item do not
// reach it.
cmn::StrLayout PlainLayout(COvdItemStr& t) {
    cmn::StrLayout l;
    l.mode = t.GetAlignment();
    l.space = t.GetSpace();
    l.area = t.GetAlignRectWidth();
    l.percent = t.GetStrScal();
    l.size = t.GetFontSize();
    l.text = t.GetString();
    l.bold = t.GetFontBold();
    l.italic = t.GetFontItalic();
    l.ankFont = t.GetFontName();
    l.jpnFont = t.GetFontName2();
    l.count = t.GetStrNum();
    l.pos = t.GetItmStrPos();
    l.endPos = t.GetItmEndPos();
    l.orientation = t.GetOrientation();
    l.direction = t.GetMjhouko();
    return l;
}
}  // namespace

// Checks whether the text suits its area. 0 means it does; 0x0F reports a text box problem, 0xF0
// result 6 of the plain text check and 0xF000 any other result.
int COvdItemStr::StandUpStrCheck(CDC* dc, int /*n*/, CDC* refDC) {
    const cmn::StrLayout l = PlainLayout(*this);
    if (m_textBox) {
        if (cmn::ChkOvdRectString(dc, l) != 0) return 0x0F;
        const CRect r = GetItmRect();
        const unsigned pitch = m_fontSize + m_lineSpace;
        const long w = r.Width(), h = r.Height();
        // A box must hold its margins plus one full line. Vertical lines stand side by side, so
        // the line pitch counts against the width there and against the height otherwise. With
        // font size 120, line space 30 and top and bottom margins of 10, a horizontal box needs a
        // height of 170.
        if (m_vertical) {
            if (w < static_cast<long>(m_margin[OVD_MARGIN_LEFT] + m_margin[OVD_MARGIN_RIGHT] + pitch) ||
                h < static_cast<long>(m_margin[OVD_MARGIN_TOP] + m_margin[OVD_MARGIN_BOTTOM] + 1))
                return 0x0F;
        } else if (w < static_cast<long>(m_margin[OVD_MARGIN_LEFT] + m_margin[OVD_MARGIN_RIGHT] + 1) ||
                   h < static_cast<long>(m_margin[OVD_MARGIN_TOP] + m_margin[OVD_MARGIN_BOTTOM] + pitch)) {
            return 0x0F;
        }
        return 0;
    }
    const int r = GetOvdType() == 0 ? cmn::ChkOvdString(refDC != nullptr ? refDC : dc, l)
                                    : cmn::ChkOvdStringQOV(l, GetOvdType());
    if (r == 0) return 0;
    return r == 6 ? 0xF0 : 0xF000;
}

namespace {
// Has to name the same starting corner per orientation as GetTextFrame, otherwise a text would
// jump when its anchor is set from a rectangle.
CPoint CornerOf(const CRect& r, int orientation) {
    switch (orientation) {
    case 1: return r.BottomRight();
    case 2: return CPoint(r.left, r.bottom);
    case 3: return CPoint(r.right, r.top);
    default: return r.TopLeft();
    }
}
}  // namespace

// Reports the edges that leave the range 0 to OVD_TEXT_LIMIT as bits: 0x10 top, 0x20 left, 0x40
// right, 0x80 bottom. With correct set, the item is shifted back without changing its size.
int COvdItemStr::StandUpCheck(int correct, CPoint /*offset*/) {
    CRect r = GetItmRect();
    int bits = 0;
    if (r.left < 0) bits |= 0x20;
    if (r.right > OVD_TEXT_LIMIT) bits |= 0x40;
    if (r.top < 0) bits |= 0x10;
    if (r.bottom > OVD_TEXT_LIMIT) bits |= 0x80;
    if (correct == 0 || bits == 0) return bits;
    // The right and bottom shifts come last and therefore prevail for an item larger than the
    // range.
    if (r.left < 0) r.OffsetRect(-r.left, 0);
    if (r.right > OVD_TEXT_LIMIT) r.OffsetRect(OVD_TEXT_LIMIT - r.right, 0);
    if (r.top < 0) r.OffsetRect(0, -r.top);
    if (r.bottom > OVD_TEXT_LIMIT) r.OffsetRect(0, OVD_TEXT_LIMIT - r.bottom);
    // Text and alignment area both start at the anchor, so this corner of the shifted frame is the
    // new anchor.
    CPoint corner = CornerOf(r, m_orientation);
    CPoint end = r.BottomRight();
    if (m_textBox) {
        CPoint tl = r.TopLeft();
        COvdItem::SetItmRect(r, tl, end);
    } else {
        SetItmRect(r, corner, end);
    }
    return 0;
}

BOOL COvdItemStr::SetItem(CPoint p1, CPoint p2, CPoint offset) {
    CRect r(p1, p2);
    r.NormalizeRect();
    r.OffsetRect(-offset.x, -offset.y);
    m_strPos = r.TopLeft();
    m_endPos = r.BottomRight();
    return TRUE;
}

// A plain text takes over just the start point; rect and end are ignored, as its size follows from
// the measured text.
void COvdItemStr::SetItmRect(CRect& rect, CPoint& start, CPoint& end) {
    if (m_textBox) {
        COvdItem::SetItmRect(rect, start, end);
        return;
    }
    m_strPos = start;
}

// The whole frame counts, including the empty part of the alignment area. PtInRect leaves out the
// right and bottom edges.
BOOL COvdItemStr::HitTest(CPoint point, CPoint /*offset*/) { return GetItmRect().PtInRect(point); }

BOOL COvdItemStr::SetMoveRect(CRect& oldRect, CRect& newRect, CPoint offset, CRect limit) {
    if (m_textBox) return COvdItem::SetMoveRect(oldRect, newRect, offset, limit);
    CRect f = oldRect;
    f.NormalizeRect();
    newRect.NormalizeRect();
    CPoint s = m_strPos + (f.TopLeft() - newRect.TopLeft());
    const CSize edit = ::GetEditSize();
    // Just the anchor is held within the edit area, so the text itself can extend past its edge.
    s.x = std::clamp<LONG>(s.x, 0, edit.cx);
    s.y = std::clamp<LONG>(s.y, 0, edit.cy);
    m_strPos = s;
    return TRUE;
}

BOOL COvdItemStr::SetResizeRect2(CDC* dc, CRect& newRect, CPoint offset, CRect limit) {
    if (m_textBox) return COvdItem::SetResizeRect2(dc, newRect, offset, limit);
    // The new size divides by the character count: a text without characters
    // keeps its size and place.
    if (m_strNum == 0) return FALSE;
    const bool across = m_orientation == 0 || m_orientation == 1;
    const bool upright = m_mjhouko == 2 || m_mjhouko == 3;
    int size, width;
    // Across texts run along the width, the others along the height. For m_mjhouko 2 and 3 the
    // size is the share of one character in the running length: 600 wide with 5 characters gives
    // 120. Otherwise it is the extent across the line.
    if (across) {
        size = upright ? newRect.Width() / m_strNum : newRect.Height();
        width = newRect.Width();
    } else {
        size = upright ? newRect.Width() : newRect.Height() / m_strNum;
        width = newRect.Height();
    }
    // Clamping before the cast keeps a negative size from wrapping: -1 would turn into 65535 and
    // end up as 3000, whereas 0 is raised to the smallest size.
    SetFontSize(static_cast<unsigned short>(std::clamp(size, 0, 65535)));
    const int s = (m_orientation == 3 && m_mjhouko == 0) ? 100 : m_strScal;
    // Spacing may take away at most half of the scaled character size: at size 120 and 100
    // percent, -100 is raised to -60. This uses m_fontSize after SetFontSize has limited it.
    const int least = -(m_fontSize * s) / 200;
    if (least > m_space) m_space = least;
    m_strPos = CornerOf(newRect, m_orientation);
    // m_frame still holds the old measurement here; SetTextFrame has to run before the frame
    // matches the new size.
    m_alignRectWidth = width;
    return TRUE;
}

// Computes a shift from itemRect and applies it to the anchor, which works for any orientation.
// The low nibble of mode selects left 1, right 2 or centre 4, the high nibble top, bottom or
// middle in the same way; other values leave that axis alone. For a target from 100 to 500 and an
// item from 150 to 250, dx is -50, 250 or 100.
BOOL COvdItemStr::SetAutoAlignment(CDC* /*dc*/, CRect& target, CRect itemRect, CRect extentRect,
                                   unsigned short mode, int /*n*/, CRect /*originRect*/, CRect limitRect) {
    itemRect.NormalizeRect();
    const int x1 = itemRect.left, y1 = itemRect.top, x2 = itemRect.right, y2 = itemRect.bottom;
    const int w1 = itemRect.Width(), h1 = itemRect.Height(), wT = target.Width(), hT = target.Height();
    int dx = 0, dy = 0;
    switch (mode & 0x0F) {
    case 1:
        dx = target.left - x1;
        if (x1 + dx < limitRect.left) dx = limitRect.left - x1;
        break;
    case 2:
        dx = target.right - x2;
        // The limit is tested with the size of extentRect, which may differ from the item. With
        // the limit at 480 and an extent 100 wide, the shift of 250 drops to 230. Centring is not
        // limited.
        if (x1 + dx + extentRect.Width() > limitRect.right) dx = limitRect.right - (x1 + extentRect.Width());
        break;
    case 4: dx = (target.left - x1) + (wT - w1) / 2; break;
    default: break;
    }
    switch (mode & 0xF0) {
    case 0x10:
        dy = target.top - y1;
        if (y1 + dy < limitRect.top) dy = limitRect.top - y1;
        break;
    case 0x20:
        dy = target.bottom - y2;
        if (y1 + dy + extentRect.Height() > limitRect.bottom)
            dy = limitRect.bottom - (y1 + extentRect.Height());
        break;
    case 0x40: dy = (target.top - y1) + (hT - h1) / 2; break;
    default: break;
    }
    m_strPos.Offset(dx, dy);
    if (m_textBox) m_endPos.Offset(dx, dy);
    return TRUE;
}

// Slanted letters can reach beyond the measured frame, so for italic text the area to redraw grows
// by one font size at the running end, held within the edit area. At size 120 and orientation 0, a
// right edge of 1000 becomes 1120.
void COvdItemStr::GetRewriteRect(CRect& rect) {
    if (GetCelKind() != OVD_CEL_TEXT || (m_style & OVD_STYLE_ITALIC) == 0) return;
    const int f = m_fontSize;
    const CSize edit = ::GetEditSize();
    switch (m_orientation) {
    case 0: rect.right = std::min<LONG>(rect.right + f, edit.cx); break;
    case 1: rect.left = std::max<LONG>(rect.left - f, 0); break;
    case 2: rect.top = std::max<LONG>(rect.top - f, 0); break;
    case 3: rect.bottom = std::min<LONG>(rect.bottom + f, edit.cy); break;
    default: break;
    }
}

// --- copying and exchange -------------------------------------------------------------------

void COvdItemStr::CopyItem(COvdItem* src, int mask) {
    if (src == nullptr || src == this) return;
    COvdItem::CopyItem(src, mask);
    auto* t = dynamic_cast<COvdItemStr*>(src);
    if (t == nullptr) return;
    CItemFontOvd::CopyItem(t);
    // Mask bit 0x20 keeps the item's own text together with its two counters, which must not be
    // separated. Frame and character widths are copied regardless and describe the source's text
    // until they are measured again.
    if ((mask & 0x20) == 0) {
        m_text = t->m_text;
        m_strNum = t->m_strNum;
        m_strByte = t->m_strByte;
    }
    m_textByte = t->m_textByte;
    m_frame = t->m_frame;
    m_strRev = t->m_strRev;
    m_extraSpace = t->m_extraSpace;
    m_textBox = t->m_textBox;
    m_vertical = t->m_vertical;
    m_lineSpace = t->m_lineSpace;
    std::copy(std::begin(t->m_margin), std::end(t->m_margin), m_margin);
    m_lineArrangement = t->m_lineArrangement;
    m_outOption = t->m_outOption;
    m_charWidths = t->m_charWidths;
}

// With toItem 0 the item fills the record, otherwise the record fills the item. Just the counters
// of the text pass through here, not m_text, so the text has to be brought over separately to
// match them.
BOOL COvdItemStr::ConvertCB(tagOVDITMCBDATA* r, int toItem) {
    if (!COvdItem::ConvertCB(r, toItem)) return FALSE;
    if (toItem == 0) {
        r->kind = m_textByte;
        r->color = m_fontColor;
        r->strNum = m_strNum;
        r->strByte = m_strByte;
        r->fontStyle = m_style;
        r->mjhouko = m_mjhouko;
        r->orientation = m_orientation;
        r->fontSize = m_fontSize;
        // Spacing can be negative and therefore goes through a signed 16-bit field, whereas
        // widths, margins and line space use unsigned ones and lose anything above 65535.
        r->space = static_cast<int16_t>(m_space);
        r->strScal = m_strScal;
        r->alignment = m_alignment;
        r->alignWidth = static_cast<uint16_t>(m_alignRectWidth);
        r->frameCx = static_cast<uint16_t>(m_frame.cx);
        r->frameCy = static_cast<uint16_t>(m_frame.cy);
        r->strRev = static_cast<uint16_t>(m_strRev);
        // The record holds the float as raw bytes, so it is copied and not assigned.
        std::memcpy(r->extraSpace, &m_extraSpace, 4);
        r->uprad = m_uprad;
        r->fontReserve = m_reserve;
        r->textBox = m_textBox ? 1 : 0;
        r->vertical = m_vertical ? 1 : 0;
        r->lineArrangement = m_lineArrangement;
        r->lineSpace = static_cast<uint16_t>(m_lineSpace);
        r->upMargin = static_cast<uint16_t>(m_margin[OVD_MARGIN_TOP]);
        r->downMargin = static_cast<uint16_t>(m_margin[OVD_MARGIN_BOTTOM]);
        r->leftMargin = static_cast<uint16_t>(m_margin[OVD_MARGIN_LEFT]);
        r->rightMargin = static_cast<uint16_t>(m_margin[OVD_MARGIN_RIGHT]);
        r->outOption = m_outOption;
    } else {
        m_textByte = r->kind;
        m_fontColor = r->color;
        m_strNum = r->strNum;
        m_strByte = r->strByte;
        m_style = r->fontStyle;
        m_mjhouko = r->mjhouko;
        m_orientation = r->orientation;
        m_fontSize = r->fontSize;
        m_space = r->space;
        m_strScal = r->strScal;
        m_alignment = r->alignment;
        m_alignRectWidth = r->alignWidth;
        m_frame = CSize(r->frameCx, r->frameCy);
        m_strRev = r->strRev;
        std::memcpy(&m_extraSpace, r->extraSpace, 4);
        m_uprad = r->uprad;
        m_reserve = r->fontReserve;
        m_textBox = r->textBox != 0;
        m_vertical = r->vertical != 0;
        m_lineArrangement = r->lineArrangement;
        m_lineSpace = r->lineSpace;
        m_margin[OVD_MARGIN_TOP] = r->upMargin;
        m_margin[OVD_MARGIN_BOTTOM] = r->downMargin;
        m_margin[OVD_MARGIN_LEFT] = r->leftMargin;
        m_margin[OVD_MARGIN_RIGHT] = r->rightMargin;
        m_outOption = r->outOption;
        // The widths are not part of the record; dropping them keeps those of the former text from
        // being used. CalcArrage builds them anew for a text box.
        m_charWidths.clear();
    }
    return TRUE;
}

BOOL COvdItemStr::PropertyDlg(CPropertyDataOvd* data) {
    if (data == nullptr) return FALSE;
    data->SetKind(OVD_KIND_TEXT);
    static_cast<CItemFontOvd*>(data)->CopyItem(this);
    data->SetString(m_text);
    data->SetTextBox(m_textBox);
    data->SetVertical(m_vertical);
    // The dialog works with the full line height, the item with the gap between lines, so the font
    // size is added here and taken off again afterwards.
    data->SetLineHeight(m_lineSpace + m_fontSize);
    data->SetUpMargin(m_margin[OVD_MARGIN_TOP]);
    data->SetDownMargin(m_margin[OVD_MARGIN_BOTTOM]);
    data->SetLeftMargin(m_margin[OVD_MARGIN_LEFT]);
    data->SetRightMargin(m_margin[OVD_MARGIN_RIGHT]);
    data->SetLineArrangement(m_lineArrangement);
    data->SetOutoptionFlag(m_outOption);
    // On FALSE the text keeps its own fields, since nothing has been copied back yet.
    if (!COvdItem::PropertyDlg(data)) return FALSE;
    // Has to come before the line space is worked out, which needs the new font size. A height of
    // 150 gives a gap of 50 at size 100 and of 0 at size 200.
    CItemFontOvd::CopyItem(data);
    SetString(data->GetString());
    m_textBox = data->IsTextBox();
    m_vertical = data->IsVertical();
    // The line pitch stays; a line height below the new size leaves no gap.
    const unsigned height = data->GetLineHeight();
    m_lineSpace = height > m_fontSize ? height - m_fontSize : 0;
    m_margin[OVD_MARGIN_TOP] = data->GetUpMargin();
    m_margin[OVD_MARGIN_BOTTOM] = data->GetDownMargin();
    m_margin[OVD_MARGIN_LEFT] = data->GetLeftMargin();
    m_margin[OVD_MARGIN_RIGHT] = data->GetRightMargin();
    m_lineArrangement = data->GetLineArrangement();
    m_outOption = data->GetOutoptionFlag();
    return TRUE;
}
