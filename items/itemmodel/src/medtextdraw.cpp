// Drawing a text item: every repeat position of the item and its parent
// records, the characters in the cells and arrangement that measurement left
// behind, underline and strike-out as lines of their own, the boxes of radio
// and check items, text boxes line by line, and the selection mark. Nothing
// is measured here; the stored character widths are used.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmndraw.h"
#include "cmnname.h"
#include "cmnsettings.h"
#include "medtext.h"
#include "medtextfonts.h"
#include "plat/dc.h"

using qivitems::medtext::CharLen;
using qivitems::medtext::TextFonts;

namespace {

// White is exempt when a print without colour turns text black. White text on a dark ground would
// otherwise be lost.
const COLORREF kWhite = RGB(255, 255, 255);

// The colours of one drawing, worked out once. 'colour' is for the first position, 'pale' for the
// copies.
struct Colours {
    COLORREF colour, pale;
};

// When printing with GetColorPrint() at 0, every colour except white becomes black, and the pale
// one too, so copies print as dark as the first. Otherwise pale is the mean of text and background
// in each channel: 0x00 on 0xFF gives 127.
Colours DrawColours(CDC* dc, COLORREF colour) {
    if (!dc->IsPrinting() || GetColorPrint() != 0 || colour == kWhite) {
        const COLORREF back = GetBackColor();
        auto mid = [&](int shift) {
            return ((((colour >> shift) & 0xFF) + ((back >> shift) & 0xFF)) / 2) & 0xFF;
        };
        return {colour, RGB(mid(0), mid(8), mid(16))};
    }
    return {RGB(0, 0, 0), RGB(0, 0, 0)};
}

// Steps a repeat position: across first (direction 1) or down first, wrapping
// at the limit (0: none).
void StepRepeat(int direction, int limit, int& col, int& row) {
    // With direction 1 and limit 3 the steps run (0,0), (1,0), (2,0), (0,1). The increment stands
    // before the limit test, so it also happens when the limit is 0 and the row simply goes on.
    if (direction == 1) {
        if (++col >= limit && limit != 0) {
            col = 0;
            ++row;
        }
    } else if (++row >= limit && limit != 0) {
        row = 0;
        ++col;
    }
}

// The caller passes the length from CharLen, so a length of 2 means that the byte after pos
// exists. 0x81 0x40 is the full-width space of Shift-JIS; the casts are needed because a signed
// char would never equal 0x81.
bool IsBlank(const CString& s, int pos, size_t len) {
    if (len == 1) return s[pos] == ' ';
    return static_cast<BYTE>(s[pos]) == 0x81 && static_cast<BYTE>(s[pos + 1]) == 0x40;
}

// The sign is dropped because only the thickness counts, whichever way the y axis runs.
int DeviceThickness(CDC* dc, int t) {
    CSize size(0, t);
    dc->LPtoDP(&size);
    return std::abs(static_cast<int>(size.cy));
}

// A horizontal rule of thickness t from left to right with its top at 'top':
// a pen line when thinner than two device units, else a filled band (and the
// pen line as well when penToo).
void DrawRule(CDC* dc, int left, int right, int top, int t, COLORREF colour, bool penToo) {
    // A band thinner than one device unit could round away to nothing, so thin rules are left to
    // the pen.
    const bool thin = DeviceThickness(dc, t) < 2;
    if (!thin) dc->FillSolidRect(left, top, right - left, t, colour);
    if (thin || penToo) {
        // A pen of width 0 is one device unit wide at any mapping, so this line is visible at
        // every zoom.
        CPen pen(PS_SOLID, 0, colour);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(left, top);
        dc->LineTo(right, top);
        // The old pen must go back before 'pen' is destroyed, since a GDI object must not be
        // deleted while it is selected.
        dc->SelectObject(old);
    }
}

// The DC state that drawing changes, restored on leaving.
class TextState {
public:
    // Create this before the first change to the context, as it keeps what it finds at that
    // moment. Fonts are not part of it; TextFonts restores those.
    explicit TextState(CDC* dc)
        : m_dc(dc), m_align(dc->GetTextAlign()), m_mode(dc->GetBkMode()), m_colour(dc->GetTextColor()) {}
    ~TextState() {
        m_dc->SetTextAlign(m_align);
        m_dc->SetBkMode(m_mode);
        m_dc->SetTextColor(m_colour);
    }
    TextState(const TextState&) = delete;
    TextState& operator=(const TextState&) = delete;

private:
    CDC* m_dc;
    UINT m_align;
    int m_mode;
    COLORREF m_colour;
};

// One character placed by the first pass of a one-line item.
struct Placed {
    // Byte offset in the text, not a character index.
    int pos;
    size_t len;
    int cls;
    // Kept unrounded so that rounding does not add up along the line. In a one-line item x is the
    // left edge when writing to the right and the right edge when writing to the left, and advance
    // carries the sign of the direction.
    double x, advance;
    int width;
};

// Characters of one font placed side by side, drawn as one text with the
// distances between their places as its width array, so that each starts
// where it would start drawn alone: at its place for a left-to-right item,
// ending at it (by its stored width) for a right-aligned one.
class Strip {
public:
    Strip(CDC* dc, const CString& text, int dir, UINT align, int bottom, size_t most)
        : m_dc(dc), m_text(text), m_dir(dir), m_align(align), m_bottom(bottom) {
        m_chars.reserve(most);
    }
    // Whether c continues the strip (a centred character never does).
    bool Takes(const Placed& c, bool centred) const {
        // An empty strip takes nothing, which makes the caller select the font for the first
        // character too.
        return !centred && !m_chars.empty() && m_chars.back().cls == c.cls;
    }
    void Add(const Placed& c) { m_chars.push_back(c); }
    // The characters are drawn with whatever font is selected now, so call this before selecting
    // the font of the next run.
    void Draw() {
        if (m_chars.empty()) return;
        // In the text's order: a right-aligned item was placed backwards.
        if (m_dir < 0) std::reverse(m_chars.begin(), m_chars.end());
        const size_t n = m_chars.size();
        std::string bytes;
        std::vector<int> dx;
        bytes.reserve(2 * n);
        dx.reserve(2 * n);
        // Each place is rounded by itself and the widths are differences of rounded places. Places
        // 0, 10.5 and 21 become 0, 11 and 21, with distances 11 and 10, so the error never exceeds
        // half a unit.
        auto at = [&](size_t i) { return static_cast<int>(std::lround(m_chars[i].x)); };
        for (size_t i = 0; i < n; ++i) {
            const Placed& c = m_chars[i];
            bytes.append(static_cast<LPCSTR>(m_text) + c.pos, c.len);
            // Example for right alignment: ends at 100 and 130 with widths 20 and 10 mean starts
            // at 80 and 120, and the formula gives 130 - 100 + 20 - 10 = 40.
            int d;
            if (m_dir > 0)
                d = i + 1 < n ? at(i + 1) - at(i) : c.width;
            else  // each ends at its place: starts differ by the places' and widths' differences
                d = i + 1 < n ? at(i + 1) - at(i) + c.width - m_chars[i + 1].width : c.width;
            dx.push_back(d);
            // The width array has one entry per byte, so the trail byte of a double-byte character
            // needs a 0 to keep the later entries in step.
            if (c.len == 2) dx.push_back(0);
        }
        // Right-aligned text ends at x by the sum of its widths, so x is the place of the last
        // character and the last width must be that character's own. In the example above the text
        // ends at 130 and starts at 130 - (40 + 10) = 80.
        const int x = m_dir > 0 ? at(0) : at(n - 1);
        m_dc->SetTextAlign(m_align);
        if (n == 1)
            m_dc->ExtTextOut(x, m_bottom, 0, nullptr, bytes.data(), static_cast<UINT>(bytes.size()), nullptr);
        else
            m_dc->ExtTextOut(x, m_bottom, 0, nullptr, bytes.data(), static_cast<UINT>(bytes.size()),
                             dx.data());
        // The strip is used again for the next run of the same line.
        m_chars.clear();
    }

private:
    CDC* m_dc;
    // Only a reference, so the text must outlive the strip and stay unchanged.
    const CString& m_text;
    const int m_dir;
    const UINT m_align;
    const int m_bottom;
    std::vector<Placed> m_chars;
};

}  // namespace

// --- the item at its positions ------------------------------------------------------------------

void CMedItemText::Draw(CDC* dc, CPoint origin, DWORD mode, int underlineCheck, int repeat) {
    if (dc == nullptr) return;
    CRect rect = GetItmRect();
    rect.OffsetRect(origin.x, origin.y);
    auto drawAt = [&](CRect r, int copy, int all) {
        if (m_textBox)
            DrawItemRect(dc, r, copy, underlineCheck, all);
        else
            DrawItem(dc, r, copy, underlineCheck, all);
    };
    // Mode 2 draws the selection mark alone, mode 1 the item and the mark, any other mode the item
    // alone.
    if (mode != 2) {
        // A nonzero repeat ignores the parents and draws at the item's own place; 1 includes the
        // item's own repeats, other values draw just the first of them.
        if (repeat != 0) {
            drawAt(rect, 0, repeat == 1 ? 1 : 0);
        } else {
            // The list starts with the item's own place and is multiplied by each repeating
            // parent: a parent with 3 repeats and a grandparent with 2 give 1, then 3, then 6
            // positions.
            std::vector<CPoint> positions{rect.TopLeft()};
            for (CMedItem* p = GetParent(); p != nullptr; p = p->GetParent()) {
                if (p->GetRepcnt() <= 1 || !p->GetRepflag()) continue;
                // The copy is needed because positions grows inside the loop. Walking it directly
                // would break the iteration and repeat the places this parent has just added.
                const std::vector<CPoint> before = positions;
                bool taken = false;
                int col = 0, row = 0;
                for (int i = 0; i < p->GetRepcnt(); ++i) {
                    // Step 0 is the place already in the list, so it adds nothing and only moves
                    // col and row on.
                    if (i > 0) {
                        for (const CPoint& q : before) {
                            const CPoint at(q.x + p->GetRepw() * col, q.y + p->GetReph() * row);
                            // Places at or beyond this bound are dropped here, so an outer parent
                            // does not repeat them either.
                            if (at.x >= 32767 || at.y >= 32767) continue;
                            // A place at exactly (0, 0) is accepted only while this parent has
                            // added nothing yet; the drawing loop below applies the same rule to
                            // what has been drawn.
                            if (at.x == 0 && at.y == 0 && taken) continue;
                            positions.push_back(at);
                            taken = true;
                        }
                    }
                    StepRepeat(p->GetRepdir(), p->GetReplim(), col, row);
                }
            }
            bool drawn = false;
            for (const CPoint& at : positions) {
                if (at.x == 0 && at.y == 0 && drawn) continue;
                CRect r(at.x, at.y, at.x + rect.Width(), at.y + rect.Height());
                // The first position drawn gets the full colour and the later ones count as
                // copies, so their order in the list matters. Each includes the item's own
                // repeats.
                drawAt(r, drawn ? 1 : 0, 1);
                drawn = true;
            }
        }
    }
    // The frame and mark go on the item's own rectangle after the text, so they lie on top;
    // repeats get none.
    if (mode == 1 || mode == 2) {
        CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
        CPen* oldPen = dc->SelectObject(&pen);
        // Without the empty brush, Rectangle would fill its inside and cover the text just drawn.
        CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(&rect);
        dc->SelectObject(oldPen);
        if (oldBrush != nullptr) dc->SelectObject(oldBrush);
        DrawSelect(dc, rect, SELMASK_ALL, GetLockMode() != 0 ? SELSTYLE_LOCKED : SELSTYLE_OBJECT);
    }
}

// --- one-line text ----------------------------------------------------------------------------------

void CMedItemText::DrawItem(CDC* dc, CRect rect, int copy, int underlineCheck, int allRepeats) {
    if (dc == nullptr) return;
    const int kind = GetKind();
    if (kind == MEDKIND_NUM) {
        // A number draws its double-byte characters with its Latin face.
        SetFontisspace2(GetFontisspace());
        // A double-byte character takes two Latin cells, so its pitch is half: 100 gives 50. These
        // setters change the item itself, and the new values remain after drawing.
        SetCharSpace2(static_cast<unsigned short>(GetCharSpace() / 2));
        CItemFont::SetFontName2(CItemFont::GetFontName());
    }
    const BYTE code = GetAlignment();
    CString text = GetDspStr();
    // Widths are later read by character index from the trimmed text, so measurement has to trim
    // in the same way or each character gets a neighbour's width. With IsFbSuppress() the leading
    // blanks stay.
    if (kind >= 1 && kind <= 7 &&
        ((code != 0 && (code == TEXTALIGN_COMPRESS || code == TEXTALIGN_CENTER)) || m_alignFlag))
        MyTrim(IsFbSuppress() ? MYTRIM_RIGHT : MYTRIM_BOTH, text);
    // Leaving here is possible without cleaning up because the context has not been touched yet.
    if (text.IsEmpty() || m_charWidths.empty()) return;

    const Colours colours = DrawColours(dc, GetMedDrawColor(static_cast<BYTE>(GetItemColor())));
    TextState state(dc);
    dc->SetBkMode(TRANSPARENT);
    const bool wantJapanese = kind == MEDKIND_NUM || kind == MEDKIND_JPN || kind == MEDKIND_LTR ||
                              kind == MEDKIND_DATE || kind == MEDKIND_TIME || kind == MEDKIND_RADIO ||
                              kind == MEDKIND_CHECK;
    TextFonts fonts;
    // Numbers pass their Latin face in place of the item's Japanese one, to match the settings
    // made above.
    const CString japaneseFace = kind == MEDKIND_NUM ? CItemFont::GetFontName() : GetFontName2();
    fonts.Create(*this, dc, kind != MEDKIND_JPN, wantJapanese, kind == MEDKIND_JPN, 720, &japaneseFace);

    const bool flag = m_alignFlag != 0;
    const bool justify = flag && code == TEXTALIGN_JUSTIFY, equal = flag && code == TEXTALIGN_EQUAL;
    const bool compress = flag && code == TEXTALIGN_COMPRESS;
    // The fixed pitch is off for justified and equally spaced text, because those two set their
    // own cells below.
    const bool lflag = GetFontisspace() && !justify && !equal;
    const bool jflag = GetFontisspace2() && !justify && !equal;
    // A number is placed from its right edge leftwards and the other kinds from the left; reverse
    // alignment turns either round.
    int dir = kind == MEDKIND_NUM ? -1 : 1;
    if (flag && code == TEXTALIGN_REVERSE) dir = -dir;
    const UINT align = TA_BOTTOM | (dir < 0 ? TA_RIGHT : TA_LEFT);

    const double size = GetFontSize(), scale = GetXScal();
    // Cell width by character class. 0 means no cell: the character advances by its stored width.
    double cells[2] = {0, 0};
    if (equal) {
        // Both classes share one pitch here; a pitch of 0 falls back to the stored widths instead
        // of dividing by zero.
        cells[0] = cells[1] = m_equalPitch != 0 ? 7200.0 / m_equalPitch : 0;
    } else if (justify) {
        // Justified text uses half-width and full-width cells from the font size: size 120 at
        // scale 100 gives 60 and 120. The spreading comes from the gap.
        cells[0] = size * scale / 200;
        cells[1] = size * scale / 100;
    } else {
        // Pitches are tenths of characters per inch and the fonts are made at 720 units per inch,
        // hence 7200: pitch 100 gives a cell of 72, pitch 50 one of 144.
        if (fonts.haveLatin && lflag && GetCharSpace() != 0) cells[0] = 7200.0 / GetCharSpace();
        if (fonts.haveJapanese && jflag && GetCharSpace2() != 0) cells[1] = 7200.0 / GetCharSpace2();
        // m_compress is a percentage: at 80 a cell of 72 becomes 57.6.
        if (compress) {
            cells[0] = cells[0] * m_compress / 100;
            cells[1] = cells[1] * m_compress / 100;
        }
    }
    const double gap = m_charGap;
    const int chars = qivitems::medtext::CountChars(text, nullptr, nullptr);
    // Clipping ends the text at the first character that passes the edge. The exceptions below
    // depend on their order, as later ones override earlier ones.
    bool clip = !(justify || compress);
    if (equal && cells[0] >= size * scale / 100 && cells[1] >= size * scale / 200) clip = false;
    if (chars == 1) clip = true;
    // A gap more negative than the cell would make the text run backwards; clipping stops it once
    // it leaves the starting edge.
    if (justify && cells[0] + gap < 0) clip = true;
    // Compressed text is centred in its cells only when a pitch is really in use, otherwise there
    // is no cell to centre in.
    bool centre = !(justify || compress);
    if (compress && ((fonts.haveLatin && lflag && GetCharSpace() != 0) ||
                     (fonts.haveJapanese && jflag && GetCharSpace2() != 0)))
        centre = true;

    // Character starts in drawing order, with their index among the widths.
    std::vector<std::pair<int, int>> order;
    order.reserve(static_cast<size_t>(chars));
    // Widths are stored one per character while pos moves by bytes, so both are kept. The walk
    // ends at the shortest of text, TEXT_MAXLENGTH and widths.
    for (int pos = 0, i = 0; pos < text.GetLength() && i < TEXT_MAXLENGTH; ++i) {
        if (static_cast<size_t>(i) >= m_charWidths.size()) break;
        order.emplace_back(pos, i);
        pos += static_cast<int>(CharLen(text, pos));
    }
    // Written leftwards, the last character is placed first. Its index travels with it, so the
    // widths still match.
    if (dir < 0) std::reverse(order.begin(), order.end());

    const int reps = (GetRepcnt() != 0 && GetRepflag()) ? GetRepcnt() : 1;
    int col = 0, row = 0;
    for (int rep = 0; rep < reps; ++rep) {
        CRect r = rect;
        r.OffsetRect(GetRepw() * col, GetReph() * row);
        // The step comes after col and row are used, so the first pass draws at the item's own
        // place.
        StepRepeat(GetRepdir(), GetReplim(), col, row);
        // The item's own repeats are pale on the screen only, whereas copies made by parents use
        // the pale colour on paper as well.
        const bool pale = copy != 0 || (rep > 0 && !dc->IsPrinting());
        const COLORREF colour = pale ? colours.pale : colours.colour;
        dc->SetTextColor(colour);
        dc->SetTextAlign(align);

        long left = r.left, right = r.right;
        if (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK) {
            // The box is a square as high as the item. It is drawn with the first repeat only, but
            // the text is moved past it in every repeat, even when the box is too wide to be
            // drawn.
            const int h = r.Height();
            if (rep == 0) {
                CRect box(r.left, r.top, r.left + h, r.bottom);
                if (kind == MEDKIND_CHECK) box.DeflateRect(5, 5);
                if (box.right <= r.right && box.Width() > 0 && box.Height() > 0)
                    dc->DrawFrameControl(&box, DFC_BUTTON,
                                         kind == MEDKIND_RADIO ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK);
            }
            left = r.left + h;
        }
        // The offset counts from the edge where writing begins, which is the right one for
        // leftward text.
        const double start = dir > 0 ? left + m_startOffset : right - m_startOffset;
        const double endEdge = dir > 0 ? right : left;

        // First pass: place the characters that fit.
        std::vector<Placed> placed;
        placed.reserve(order.size());
        double x = start;
        for (const auto& [pos, index] : order) {
            const size_t len = CharLen(text, pos);
            const int cls = len == 2 ? 1 : 0;
            const int w = m_charWidths[static_cast<size_t>(index)];
            const double cell = cells[cls];
            double advance, extent;
            if (cell != 0) {
                advance = (cell + gap) * dir;
                // The advance follows the cell, but the edge test must use the wider of glyph and
                // cell: with width 90 in a cell of 72 and no gap, advance is 72 and extent 90.
                extent = std::fabs(w + gap) > std::fabs(cell + gap) ? (w + gap) * dir : advance;
            } else {
                advance = extent = (std::abs(w) + gap) * dir;
            }
            if (clip) {
                // The gap behind the character is taken off again, since it need not fit. From 0
                // to 200 with cells of 72 the ends are 72, 144 and 216, so the third character
                // ends the line. Leftward text loses its leading characters instead.
                const double end = x + extent - gap * dir;
                if (dir > 0 && (end > endEdge || x < left)) break;
                if (dir < 0 && (end < endEdge || x > right)) break;
            }
            placed.push_back({pos, len, cls, x, advance, w});
            x += advance;
        }

        // Second pass: draw them, centred in their cells where cells are wider.
        const bool underline = (GetFontStyle() & FONTSTYLE_UNDERLINE) != 0;  // needs the fonts' descents
        double spanLeft = 0, spanRight = 0;
        bool anyInk = false;
        int descent = -1;
        Strip strip(dc, text, dir, align, r.bottom, placed.size());
        for (const Placed& c : placed) {
            // A cell of 72 around a width of 50 is centred; a glyph that fills its cell joins the
            // strip and keeps its edge.
            const bool centred = centre && std::fabs(c.advance) > c.width + gap;
            if (!strip.Takes(c, centred)) {
                // The waiting characters belong to the font still selected, so they must be drawn
                // before the next one is chosen.
                strip.Draw();
                fonts.Select(c.cls);
            }
            double l, rgt;
            if (centred) {
                // The advance is signed, so this lands in the middle of the cell for both
                // directions.
                const double cx = c.x + c.advance / 2;
                dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
                dc->ExtTextOut(static_cast<int>(std::lround(cx)), r.bottom, 0, nullptr,
                               static_cast<LPCSTR>(text) + c.pos, static_cast<UINT>(c.len), nullptr);
                dc->SetTextAlign(align);
                l = cx - c.width / 2.0;
                rgt = cx + c.width / 2.0;
            } else {
                strip.Add(c);
                l = dir > 0 ? c.x : c.x - c.width;
                rgt = dir > 0 ? c.x + c.width : c.x;
            }
            if (underline) {
                // A class without a font of its own is drawn with the current one, so that font's
                // descent counts. The smallest descent of the fonts used is kept; -1 means none
                // yet.
                const int d = fonts.Descent(fonts.Have(c.cls) ? c.cls : fonts.current);
                descent = descent < 0 ? d : std::min(descent, d);
            }
            // Blanks do not widen the span: rules leave out blanks at both ends but run through
            // those between words.
            if (IsBlank(text, c.pos, c.len)) continue;
            spanLeft = anyInk ? std::min(spanLeft, l) : l;
            spanRight = anyInk ? std::max(spanRight, rgt) : rgt;
            anyInk = true;
        }
        // The last run is still waiting when the loop ends.
        strip.Draw();

        if (anyInk) {
            const int sl = static_cast<int>(std::lround(spanLeft)),
                      sr = static_cast<int>(std::lround(spanRight));
            // In whole units: size 120 gives 720 / 105 = 6.
            const int strikeT = static_cast<int>(size) * 6 / 105;
            if (GetFontStyle() & FONTSTYLE_UNDERLINE) {
                const int t = underlineCheck == 1 ? strikeT : 3;
                // The rule lies halfway between baseline and bottom: bottom 500 and descent 20 put
                // it at 490.
                DrawRule(dc, sl, sr, r.bottom - std::max(descent, 0) / 2, t, colour,
                         dc->IsPrinting() != FALSE);
            }
            if (GetFontStyle() & FONTSTYLE_ERASELINE)
                DrawRule(dc, sl, sr, r.bottom - static_cast<int>(size) / 2, strikeT, colour, false);
        }
        if (!allRepeats) break;
    }
    fonts.Release();
}

// --- text box -------------------------------------------------------------------------------------

void CMedItemText::DrawItemRect(CDC* dc, CRect rect, int copy, int underlineCheck, int allRepeats) {
    if (dc == nullptr) return;
    const int size = GetFontSize();
    const long pitch = size + static_cast<long>(m_lineSpace);
    const long inner =
        static_cast<long>(GetItmFrame().cy) - static_cast<long>(m_upMargin) - static_cast<long>(m_downMargin);
    // Only whole lines count: a frame of 500 with margins of 20 and 20 leaves 460, and a pitch of
    // 120 + 30 gives 3 lines. A pitch or inner height of 0 or less gives none.
    const long lines = (pitch > 0 && inner > 0) ? inner / pitch : 0;
    const int kind = GetKind();
    if (lines == 0 || m_charWidths.empty()) return;
    if (kind != MEDKIND_ANK && kind != MEDKIND_JPN && kind != MEDKIND_MIX && kind != MEDKIND_LTR) return;
    const CString text = GetDspStr();
    if (text.IsEmpty()) return;

    const Colours colours = DrawColours(dc, GetMedDrawColor(static_cast<BYTE>(GetItemColor())));
    TextState state(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    const BYTE low = GetType() & 0x0F, high = GetType() & 0xF0;
    TextFonts fonts;
    fonts.Create(*this, dc, low != 3, high == 0x40 || high == 0x60 || low == 3, low == 3, 720);
    const bool pitched[2] = {GetFontisspace() && GetCharSpace() != 0,
                             GetFontisspace2() && GetCharSpace2() != 0};
    const double cells[2] = {pitched[0] ? 7200.0 / GetCharSpace() : 0,
                             pitched[1] ? 7200.0 / GetCharSpace2() : 0};
    const int strikeT = size * 6 / 105;
    const int underT = underlineCheck == 1 ? strikeT : 3;

    const int reps = (GetRepcnt() != 0 && GetRepflag()) ? GetRepcnt() : 1;
    int col = 0, row = 0;
    for (int rep = 0; rep < reps; ++rep) {
        CRect r = rect;
        r.OffsetRect(GetRepw() * col, GetReph() * row);
        StepRepeat(GetRepdir(), GetReplim(), col, row);
        const COLORREF colour = (copy != 0 || (rep > 0 && !dc->IsPrinting())) ? colours.pale : colours.colour;
        dc->SetTextColor(colour);
        const long x0 = r.left + static_cast<long>(m_leftMargin);
        const long textRight = r.right - static_cast<long>(m_rightMargin);
        // m_revBaseline moves the line space below the line. With top margin 20, size 120 and
        // pitch 150 the first bottom is at 140 instead of 170.
        long bottom = r.top + static_cast<long>(m_upMargin) + (m_revBaseline ? size : pitch);

        // wi and pos run on from line to line. A line feed moves pos but not wi, so the stored
        // widths must have no entry for it.
        size_t wi = 0;
        int pos = 0;
        bool skipLeading = true;  // the first line and a line after a line feed
        bool stop = false;
        for (long line = 0; line < lines && pos < text.GetLength() && !stop; ++line) {
            double x = static_cast<double>(x0);
            double firstInk = -1, lineWidth = 0, firstDraw = 0;
            bool seenInk = false;
            const bool lineSkips = skipLeading;
            skipLeading = false;
            int descent = -1;
            // The line's characters of one font go out as one text, each at
            // the place it would take drawn alone.
            Strip strip(dc, text, 1, TA_BOTTOM | TA_LEFT, static_cast<int>(bottom), m_charWidths.size() - wi);
            while (pos < text.GetLength()) {
                if (text[pos] == '\n') {
                    ++pos;
                    skipLeading = true;
                    break;
                }
                const size_t len = CharLen(text, pos);
                const int cls = len == 2 ? 1 : 0;
                // Missing or zero widths end the whole text, not just this line.
                if (wi >= m_charWidths.size() || m_charWidths[wi] == 0) {
                    stop = true;
                    break;
                }
                const int w = m_charWidths[wi];
                const double cell = cells[cls] != 0 ? cells[cls] : w;
                // Nothing is consumed, so the next line tries the same character again. One wider
                // than the line leaves every remaining line empty until the line count ends the
                // loop.
                if (x + std::max<double>(w, cell) > textRight) break;  // the character starts the next line
                double drawX = x;
                // A glyph narrower than its cell is moved to the middle: cell 72 and width 50
                // shift it by 11.
                if (pitched[cls] && x + cell / 2 - w / 2.0 > x) drawX = x + cell / 2 - w / 2.0;
                const Placed c{pos, len, cls, drawX, cell, w};
                if (!strip.Takes(c, false)) {
                    strip.Draw();
                    fonts.Select(cls);
                }
                strip.Add(c);
                if (GetFontStyle() & FONTSTYLE_UNDERLINE) {
                    const int d = fonts.Descent(fonts.Have(cls) ? cls : fonts.current);
                    descent = descent < 0 ? d : std::min(descent, d);
                }
                const bool blank = IsBlank(text, pos, len);
                if (x == static_cast<double>(x0)) firstDraw = drawX - x0;
                if (!blank && !seenInk) {
                    seenInk = true;
                    // A wrapped line starts at its start (its first glyph's place in a cell).
                    firstInk = lineSkips ? drawX - x0 : firstDraw;
                }
                // After a line feed, leading blanks leave the width at 0, so a line of blanks gets
                // no rule. Blanks after the first ink do count.
                if (seenInk || !lineSkips) lineWidth = x + cell - x0;
                x += cell;
                ++wi;
                pos += static_cast<int>(len);
            }
            strip.Draw();
            if (lineWidth > 0 && (GetFontStyle() & (FONTSTYLE_UNDERLINE | FONTSTYLE_ERASELINE))) {
                // Going to device units and back puts the start of the rule on a whole device
                // unit.
                CPoint startPt(static_cast<int>(std::lround(x0 + std::max(firstInk, 0.0))), 0);
                dc->LPtoDP(&startPt);
                dc->DPtoLP(&startPt);
                const int sx = startPt.x, ex = static_cast<int>(std::lround(x0 + lineWidth));
                if (GetFontStyle() & FONTSTYLE_UNDERLINE) {
                    // On paper or when thin, the underline is passed on with thickness 1 and a pen
                    // line; only a thicker one on the screen is a band.
                    const bool pen = DeviceThickness(dc, underT) < 2 || dc->IsPrinting();
                    const int top = static_cast<int>(bottom) - std::max(descent, 0) / 2;
                    if (pen)
                        DrawRule(dc, sx, ex, top, 1, colour, true);
                    else
                        DrawRule(dc, sx, ex, top, underT, colour, false);
                }
                if (GetFontStyle() & FONTSTYLE_ERASELINE)
                    DrawRule(dc, sx, ex, static_cast<int>(bottom) - size / 2, strikeT, colour, false);
            }
            bottom += pitch;
        }
        if (!allRepeats) break;
    }
    fonts.Release();
}
