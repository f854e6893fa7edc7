// Drawing of overlay texts: plain native texts character by character,
// printer overlay texts by their cell advances, text boxes line by line, the
// underline, and the fonts.
//
// Every painter sets the context state it needs (aspect filtering, transparent
// background, bottom-left alignment, no character extra, text colour, font)
// and restores it before it returns.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ovdcommon.h"
#include "ovdtext.h"

namespace cmn = qivitems::ovdcmn;

namespace {

// The state every painter sets, restored on destruction.
class TextState {
public:
    TextState(CDC* dc, COLORREF color) : m_dc(dc) {
        // Each setter returns the value it replaces, so the constructor both applies the painter's
        // state and records what the destructor puts back.
        m_flags = dc->SetMapperFlags(ASPECT_FILTERING);
        m_mode = dc->SetBkMode(TRANSPARENT);
        // With bottom-left alignment the point given to a text output is the bottom of the
        // character, which is why the painters add the font size or cell height to the text
        // position first.
        m_align = dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
        m_extra = dc->SetTextCharacterExtra(0);
        m_color = dc->SetTextColor(color);
    }
    ~TextState() {
        m_dc->SetMapperFlags(m_flags);
        m_dc->SetBkMode(m_mode);
        m_dc->SetTextAlign(m_align);
        m_dc->SetTextCharacterExtra(m_extra);
        m_dc->SetTextColor(m_color);
    }
    // A copy would restore the context a second time, at some later point, so copying is ruled
    // out.
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    CDC* m_dc;
    DWORD m_flags;
    int m_mode;
    UINT m_align;
    int m_extra;
    COLORREF m_color;
};

// True only for a one-byte character below 0x80. Half-width katakana are also one byte in
// Shift-JIS but lie above that range, so they stay with the Japanese font. The caller must pass a
// pos inside s.
bool IsLatin(std::string_view s, size_t pos, size_t len) {
    return len == 1 && static_cast<unsigned char>(s[pos]) < 0x80;
}

}  // namespace

COLORREF COvdItemStr::TextColor(CDC* dc) const {
    const COLORREF c = GetOvdDrawColor(m_fontColor);
    // With colour printing off, every colour but white prints as black. White is kept, so white
    // text does not turn black; the mask leaves the top byte out of that comparison.
    if (dc->IsPrinting() && ::GetColorPrint() == 0 && (c & 0xFFFFFF) != 0xFFFFFF) return 0;
    return c;
}

void COvdItemStr::klCreateFont(CDC* dc, CFont& font, CString face, int kind) {
    if (dc == nullptr) return;
    // Two points one device pixel apart, converted to logical units, give the width of a pixel. It
    // is the floor for the font width below: a computed width of 0 would make GDI choose the
    // face's default width instead.
    CPoint px[2] = {CPoint(0, 0), CPoint(1, 1)};
    dc->DPtoLP(px, 2);
    const int p = std::max(1, std::abs(std::abs(px[1].x) - std::abs(px[0].x)));
    LOGFONT lf{};
    cmn::FontMng().GetLogFont(dc, face, &lf, dc->IsPrinting() ? 0 : kind);
    const unsigned char type = GetOvdType();
    int h;
    WORD v = 0;
    // For the printer overlay types the height comes from a cell looked up with the doubled font
    // size, then halved with rounding up. For types 2 and 3 a cell of 41 gives 41 * 15 / 10 = 61
    // and a height of 31.
    if (type == 2 || type == 3) {
        v = cmn::Qov2Cell(2 * m_fontSize, type);
        h = ((v * 15 / 10) + 1) / 2;
    } else if (type == 1) {
        v = cmn::Qov5Cell(2 * m_fontSize);
        h = (v + 1) / 2;
    } else {
        h = m_fontSize;
    }
    // A negative height asks GDI for the character height rather than the cell height, which would
    // include the internal leading.
    lf.lfHeight = -h;
    // At 100 percent the width 0 leaves the face its natural proportions. Other scales apply to
    // half the height: height 100 at 80 percent gives 80 * 50 / 100 = 40. A scale of 0 is treated
    // as plain half height.
    if (m_strScal == 100)
        lf.lfWidth = 0;
    else if (m_strScal == 0)
        lf.lfWidth = std::max(p, h / 2);
    else
        lf.lfWidth = std::max(p, (m_strScal * (h / 2)) / 100);
    if (m_textBox)
        lf.lfEscapement = m_vertical ? 2700 : 0;
    else {
        // Escapement is in tenths of a degree, counter-clockwise: 1800 runs the text right to left
        // upside down, 900 upwards and 2700 downwards.
        static const int kEscapement[4] = {0, 1800, 900, 2700};
        lf.lfEscapement = m_orientation < 4 ? kEscapement[m_orientation] : 0;
        // Printer text of orientation 3 with character direction 0 keeps an unturned font, because
        // DrawItem2 places its characters one below the other. This condition must agree with
        // upright there.
        if (m_orientation == 3 && type != 0 && m_mjhouko == 0) lf.lfEscapement = 0;
    }
    lf.lfOrientation = 1800;
    // Vertical writing (a vertical text box, a native text of orientation 3
    // with character direction 0) takes the face's vertical variant, whose
    // full-width characters stand upright on a line turned by 2700; with
    // another character direction they lie turned with the line.
    const bool verticalWriting =
        m_textBox ? m_vertical != 0 : m_orientation == 3 && m_mjhouko == 0 && type == 0;
    // GDI takes a face name starting with '@' as the vertical variant. A name that already has the
    // prefix is left alone, and the result is cut to leave room for the terminator.
    if (verticalWriting && lf.lfFaceName[0] != '@') {
        const std::string vertical = "@" + std::string(lf.lfFaceName);
        const size_t n = plat::sjis::CutLength(vertical, LF_FACESIZE - 1);
        std::memcpy(lf.lfFaceName, vertical.data(), n);
        lf.lfFaceName[n] = '\0';
    }
    if (type == 0) {
        lf.lfItalic = (m_style & OVD_STYLE_ITALIC) ? 1 : 0;
        lf.lfWeight = (m_style & OVD_STYLE_BOLD) ? FW_BOLD : FW_NORMAL;
    } else {
        lf.lfItalic = 0;
        lf.lfWeight = FW_NORMAL;
    }
    lf.lfStrikeOut = 0;
    // The font never carries an underline; DrawUnderline paints it separately, across the gaps
    // between characters as well.
    lf.lfUnderline = 0;
    font.CreateFontIndirect(&lf);
}

void COvdItemStr::Draw(CDC* dc, unsigned long flags, int underlineMode, CPoint /*offset*/) {
    if (dc == nullptr) return;
    if ((flags & OVD_DRAW_NOITEM) == 0) {
        if (!m_textBox) {
            if (GetOvdType() == 0)
                DrawItem(dc, underlineMode);
            else
                DrawItem2(dc);
        } else {
            CRect r(m_strPos, m_endPos);
            r.NormalizeRect();
            const int L = r.left + static_cast<int>(m_margin[OVD_MARGIN_LEFT]);
            const int T = r.top + static_cast<int>(m_margin[OVD_MARGIN_TOP]);
            const int Rr = r.right - static_cast<int>(m_margin[OVD_MARGIN_RIGHT]);
            const int B = r.bottom - static_cast<int>(m_margin[OVD_MARGIN_BOTTOM]);
            // DrawItemRectStr returns pointers into the text it is given, so this copy has to
            // outlive the loops below, and its terminator marks the end of the text.
            std::string buffer(m_text.c_str(), m_text.GetLength());
            char* p = buffer.data();
            int charIndex = 0;
            const long long pitch = static_cast<long long>(m_fontSize) + m_lineSpace;
            if (!m_vertical) {
                CPoint pos(L, T);
                // Arrangement 1 puts half of the line space before the first line, 0 puts all of
                // it there, and other values none.
                if (m_lineArrangement == 1)
                    pos.y += static_cast<int>(m_lineSpace / 2);
                else if (m_lineArrangement == 0)
                    pos.y += static_cast<int>(m_lineSpace);
                CPoint limit(Rr, B);
                for (long long n = 1; p != nullptr && T + pitch * n <= B; ++n) {
                    p = DrawItemRectStr(dc, p, &pos, &limit, underlineMode, &charIndex);
                    if (p == nullptr) break;
                    pos.y += static_cast<int>(pitch);
                }
            } else {
                // Vertical lines start at the right edge and move left by one pitch each, so here
                // the width of the box limits the number of lines and its bottom limits their
                // length.
                CPoint pos(Rr, T);
                if (m_lineArrangement == 1)
                    pos.x -= static_cast<int>(m_lineSpace / 2);
                else if (m_lineArrangement == 0)
                    pos.x -= static_cast<int>(m_lineSpace);
                CPoint limit(L, B);
                for (long long n = 1; p != nullptr && L + pitch * n <= Rr; ++n) {
                    p = DrawItemRectStr(dc, p, &pos, &limit, underlineMode, &charIndex);
                    if (p == nullptr) break;
                    pos.x -= static_cast<int>(pitch);
                }
            }
        }
    }
    if ((flags & OVD_DRAW_SELECT) != 0 && !dc->IsPrinting())
        ::DrawSelect(dc, GetTextFrame(), OVD_HANDLE_ALL, GetLockMode() != 0 ? 2 : 0);
}

void COvdItemStr::DrawUnderline(CDC* dc, CFont& jpn, CFont& ank, bool usedJpn, bool usedAnk, CPoint from,
                                CPoint to, int orientation, int underlineMode) {
    TEXTMETRIC tm{};
    CFont* old = dc->SelectObject(&jpn);
    dc->GetTextMetrics(&tm);
    const int dJ = tm.tmDescent;
    dc->SelectObject(&ank);
    dc->GetTextMetrics(&tm);
    const int dA = tm.tmDescent;
    dc->SelectObject(old);
    // Only fonts that actually drew a character count. When both did, the smaller descent keeps
    // the line close to the text.
    const int d = !usedJpn ? dA : !usedAnk ? dJ : std::min(dA, dJ);
    // In mode 1 the thickness follows the font size, for example 105 * 6 / 105 = 6; otherwise it
    // is 3 logical units.
    const int t = underlineMode == 1 ? m_fontSize * 6 / 105 : 3;
    CPoint pts[2] = {CPoint(0, 0), CPoint(t, 0)};
    dc->LPtoDP(pts, 2);
    const int deviceT = std::abs(pts[1].x - pts[0].x);
    const COLORREF color = dc->GetTextColor();
    const int x0 = from.x, y0 = from.y;
    // A pen of width 0 is always one device pixel wide, so the line stays visible even where the
    // bar would shrink to nothing. On a printer it is drawn in addition to any thicker bar.
    if (deviceT <= 1 || dc->IsPrinting()) {
        CPen pen(PS_SOLID, 0, color);
        CPen* oldPen = dc->SelectObject(&pen);
        // The start point lies on the bottom edge of the characters. Half a descent is taken from
        // there towards the text, and that direction turns with the orientation.
        switch (orientation) {
        case 1:
            dc->MoveTo(x0, y0 + d / 2);
            dc->LineTo(to.x, y0 + d / 2);
            break;
        case 2:
            dc->MoveTo(x0 - d / 2, y0);
            dc->LineTo(x0 - d / 2, to.y);
            break;
        case 3:
            dc->MoveTo(x0 + d / 2, y0);
            dc->LineTo(x0 + d / 2, to.y);
            break;
        default:
            dc->MoveTo(x0, y0 - d / 2);
            dc->LineTo(to.x, y0 - d / 2);
            break;
        }
        dc->SelectObject(oldPen);
    }
    if (deviceT > 1) {
        CRect bar;
        switch (orientation) {
        case 1: bar = CRect(x0, y0 + d / 2 - t, to.x, y0 + d / 2); break;
        case 2: bar = CRect(x0 - d / 2, y0, x0 - d / 2 + t, to.y); break;
        case 3: bar = CRect(x0 + d / 2, y0, x0 + d / 2 + t, to.y); break;
        default: bar = CRect(x0, y0 - d / 2, to.x, y0 - d / 2 + t); break;
        }
        // Orientations 1 and 2 run towards smaller coordinates, so their end lies before their
        // start and the edges must be put in order before filling.
        bar.NormalizeRect();
        CBrush brush(color);
        dc->FillRect(&bar, &brush);
    }
}

void COvdItemStr::DrawItem(CDC* dc, int underlineMode) {
    TextState state(dc, TextColor(dc));
    CFont jpn, ank;
    klCreateFont(dc, jpn, m_fontName2, 1);
    klCreateFont(dc, ank, m_fontName, 2);
    const double g = m_strNum <= 1 ? 0.0 : m_space + static_cast<double>(m_extraSpace);
    const int x = m_strPos.x, y = m_strPos.y, o = m_strRev, f = m_fontSize;
    double x0, y0;
    int dx, dy;
    // The start is moved by the font size from the text position to the bottom edge of the
    // characters, and by m_strRev along the writing direction. At (100, 200) with m_strRev 5 and
    // size 50, the default case starts at (105, 250) and advances in x.
    switch (m_orientation) {
    case 1:
        x0 = x - o;
        y0 = y - f;
        dx = -1;
        dy = 0;
        break;
    case 2:
        x0 = x + f;
        y0 = y - o;
        dx = 0;
        dy = -1;
        break;
    case 3:
        x0 = x - f;
        y0 = y + o;
        dx = 0;
        dy = 1;
        break;
    default:
        x0 = x + o;
        y0 = y + f;
        dx = 1;
        dy = 0;
        break;
    }
    // The position is kept as a double and cut to whole units only for each output, so fractions
    // in the gap add up along the text instead of being lost at every character.
    double fx = x0, fy = y0;
    CFont* old = dc->SelectObject(&jpn);
    // latin must always match the selected font, so it starts false together with the Japanese
    // font. The font is then changed only where the kind of character changes.
    bool latin = false, usedJpn = false, usedAnk = false;
    const std::string_view s(m_text.c_str(), m_text.GetLength());
    for (size_t pos = 0; pos < s.size();) {
        // The minimum of 1 guarantees that the loop moves on.
        const size_t len = std::max<size_t>(1, plat::sjis::CharLength(s, pos));
        const bool isLatin = IsLatin(s, pos, len);
        if (isLatin != latin) {
            dc->SelectObject(isLatin ? &ank : &jpn);
            latin = isLatin;
        }
        (isLatin ? usedAnk : usedJpn) = true;
        dc->ExtTextOut(static_cast<int>(fx), static_cast<int>(fy), 0, nullptr, s.data() + pos,
                       static_cast<UINT>(len), nullptr);
        const double a = std::abs(dc->GetTextExtent(s.data() + pos, static_cast<int>(len)).cx);
        fx += (a + g) * dx;
        fy += (a + g) * dy;
        pos += len;
    }
    // The fonts are local, so the old one is selected again before they are destroyed.
    dc->SelectObject(old);
    // The gap after the last character is taken off so that the underline ends with the text.
    if (m_strNum != 1) {
        fx -= g * dx;
        fy -= g * dy;
    }
    if (m_style & OVD_STYLE_UNDERLINE)
        DrawUnderline(dc, jpn, ank, usedJpn, usedAnk, CPoint(static_cast<int>(x0), static_cast<int>(y0)),
                      CPoint(static_cast<int>(fx), static_cast<int>(fy)), m_orientation, underlineMode);
}

// Draws one line and returns where the next one starts, or null when the text is used up or
// nothing could be consumed. charIndex runs on across lines, because it indexes m_charWidths for
// the whole text.
char* COvdItemStr::DrawItemRectStr(CDC* dc, char* text, CPoint* pos, CPoint* limit, int underlineMode,
                                   int* charIndex) {
    if (dc == nullptr || text == nullptr || pos == nullptr || charIndex == nullptr) return nullptr;
    TextState state(dc, TextColor(dc));
    CFont jpn, ank;
    klCreateFont(dc, jpn, m_fontName2, 1);
    klCreateFont(dc, ank, m_fontName, 2);
    const std::string_view s(text);
    const double g = s.size() <= 1 ? 0.0 : static_cast<double>(m_space);
    double x0 = pos->x, y0 = pos->y;
    int dx, dy;
    if (m_vertical) {
        x0 -= m_fontSize;
        dx = 0;
        dy = 1;
    } else {
        y0 += m_fontSize;
        dx = 1;
        dy = 0;
    }
    double fx = x0, fy = y0;
    CFont* old = dc->SelectObject(&jpn);
    bool latin = false, usedJpn = false, usedAnk = false;
    size_t p = 0;
    char* next = nullptr;
    int lastExcess = 0;
    bool drew = false;
    const size_t maxChars = plat::sjis::CharCount(s);
    for (size_t count = 0; count < maxChars && p < s.size(); ++count) {
        const size_t len = std::max<size_t>(1, plat::sjis::CharLength(s, p));
        const bool isLatin = IsLatin(s, p, len);
        if (isLatin != latin) {
            dc->SelectObject(isLatin ? &ank : &jpn);
            latin = isLatin;
        }
        const int idx = *charIndex;
        const int w = idx >= 0 && static_cast<size_t>(idx) < m_charWidths.size() ? m_charWidths[idx] : 0;
        int a = w;
        // With bit 0 of m_outOption the advance comes from font size and scale instead of the
        // stored width: size 100 at 80 percent gives 80, and 40 for a one-byte character.
        if (m_outOption & 1) {
            a = std::abs(m_fontSize * m_strScal / 100);
            if (len == 1) a /= 2;
        }
        if (limit != nullptr) {
            // CR, LF and CR LF each end the line once. Every break byte still counts in charIndex,
            // which keeps the width lookup in step. A blank line returns a next position without
            // drawing, so the caller still moves on by one pitch.
            if (s[p] == '\r') {
                size_t q = p + 1;
                ++*charIndex;
                if (q < s.size() && s[q] == '\n') {
                    ++q;
                    ++*charIndex;
                }
                next = text + q;
                p = q;
                break;
            }
            if (s[p] == '\n') {
                ++*charIndex;
                next = text + p + 1;
                p = p + 1;
                break;
            }
            // An exact fit stays on the line: at 80 with a limit of 100, an advance of 20 fits and
            // 21 does not. The character that overflows is not counted, so it opens the next line
            // with the same index.
            const bool overflow = m_vertical ? limit->y < fy + a : limit->x < fx + a;
            if (overflow) {
                next = text + p;
                break;
            }
        }
        (isLatin ? usedAnk : usedJpn) = true;
        dc->ExtTextOut(static_cast<int>(fx), static_cast<int>(fy), 0, nullptr, s.data() + p,
                       static_cast<UINT>(len), nullptr);
        drew = true;
        ++*charIndex;
        fx += (a + g) * dx;
        fy += (a + g) * dy;
        lastExcess = w - a;
        p += len;
    }
    // Nothing was consumed, as when even the first character is too wide. Null ends the caller's
    // loop, which would otherwise try the same character on every line.
    if (p == 0) {
        dc->SelectObject(old);
        return nullptr;
    }
    // The underline should reach the end of the last character by its stored width, so the
    // difference from the computed advance is added back.
    if ((m_outOption & 1) && drew) {
        fx += lastExcess * dx;
        fy += lastExcess * dy;
    }
    dc->SelectObject(old);
    if (m_strNum != 1 && drew) {
        fx -= g * dx;
        fy -= g * dy;
    }
    if ((m_style & OVD_STYLE_UNDERLINE) && drew)
        DrawUnderline(dc, jpn, ank, usedJpn, usedAnk, CPoint(static_cast<int>(x0), static_cast<int>(y0)),
                      CPoint(static_cast<int>(fx), static_cast<int>(fy)), m_vertical ? 3 : 0, underlineMode);
    // The text is used up when nothing stopped the walk.
    if (next == nullptr || *next == '\0') return nullptr;
    return next;
}

void COvdItemStr::DrawItem2(CDC* dc) {
    TextState state(dc, TextColor(dc));
    // m_fontName2 only selects between two face names from the string resources; it is not used as
    // the face itself.
    const CString face = m_fontName2 == CString(::MyLoadString(556)) ? CString(::MyLoadString(398))
                                                                     : CString(::MyLoadString(397));
    CFont font;
    klCreateFont(dc, font, face, 1);
    const int s2 = 2 * m_fontSize;
    WORD cell = 0;
    const unsigned char type = GetOvdType();
    if (type == 2) {
        // These sizes take the looked-up cell times 1.5; other sizes of type 2 use the doubled
        // font size directly, capped to what a WORD holds.
        if (m_fontSize == 120 || m_fontSize == 105 || m_fontSize == 90 || m_fontSize == 70 ||
            m_fontSize == 45) {
            cell = cmn::Qov2Cell(s2, 2);
            cell = static_cast<WORD>(cell * 15 / 10);
        } else {
            cell = static_cast<WORD>(std::min(s2, 65535));
        }
    } else if (type == 3) {
        cell = cmn::Qov2Cell(s2, 3);
        cell = static_cast<WORD>(cell * 15 / 10);
    } else {
        cell = cmn::Qov5Cell(s2);
    }
    // The cell is in doubled units, so half, rounded up, is the distance from the text position to
    // the bottom of the characters.
    const int h = cell;
    const bool upright = m_orientation == 3 && m_mjhouko == 0;
    const int g = m_strNum <= 1 ? 0 : m_space;
    const int x = m_strPos.x, y = m_strPos.y, half = (h + 1) / 2;
    int rx, ry, dx, dy;
    switch (m_orientation) {
    case 1:
        rx = x;
        ry = y - half;
        dx = -1;
        dy = 0;
        break;
    case 2:
        rx = x + half;
        ry = y;
        dx = 0;
        dy = -1;
        break;
    case 3:
        if (upright) {
            // Upright characters are not turned, so the start moves left by the scaled character
            // width, again half of a doubled value, and down by the height.
            rx = x - (h * m_strScal / 100 + 1) / 2;
            ry = y + half;
        } else {
            rx = x - half;
            ry = y;
        }
        dx = 0;
        dy = 1;
        break;
    default:
        rx = x;
        ry = y + half;
        dx = 1;
        dy = 0;
        break;
    }
    // Upright text advances down the column by its height, which the horizontal scale does not
    // change; otherwise the advance is the scaled width.
    const int w = upright ? h : h * m_strScal / 100;
    // The advance of every byte, sized to the text: two entries per
    // character, up to the first one-byte character.
    const std::string_view s(m_text.c_str(), m_text.GetLength());
    std::vector<INT> advance;
    advance.reserve(s.size());
    long long sumS = 0, sumH = 0;
    for (size_t p = 0; p < s.size();) {
        const size_t len = plat::sjis::CharLength(s, p);
        if (len != 2) break;
        INT first = w / 2 + g;
        sumS += w;
        sumH += w / 2;
        // Halving an odd w loses half a unit per character, so one unit is added whenever the
        // shortfall reaches a whole one. For w = 41 the advances are 20, 21, 20, 21 and so on,
        // plus the gap.
        if (std::llabs(2 * sumH - sumS) > 1) {
            ++first;
            ++sumH;
        }
        // The lead byte carries the whole advance and the trail byte none. The vector therefore
        // has one entry per byte, and its size also serves as the byte count for the output.
        advance.push_back(first);
        advance.push_back(0);
        p += 2;
    }
    CFont* old = dc->SelectObject(&font);
    if (!advance.empty()) {
        if (!upright) {
            dc->ExtTextOut(rx, ry, 0, nullptr, s.data(), static_cast<UINT>(advance.size()), advance.data());
        } else {
            double fx = rx, fy = ry;
            // The advances of a single output would run along the unturned base line, so upright
            // characters are placed one by one. The step of 2 skips the zero entry of each trail
            // byte.
            for (size_t i = 0; i < advance.size(); i += 2) {
                dc->ExtTextOut(static_cast<int>(fx), static_cast<int>(fy), 0, nullptr, s.data() + i, 2,
                               nullptr);
                fx += advance[i] * dx;
                fy += advance[i] * dy;
            }
        }
    }
    dc->SelectObject(old);
}
