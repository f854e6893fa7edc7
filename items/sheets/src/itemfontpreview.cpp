// The item font page's sample.
#include "itemfontpreview.h"

#include <algorithm>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "fontmng.h"
#include "plat/sjis.h"

namespace {

constexpr int kMaxSize = 3000;  // 300.0 points
constexpr int kMaxScale = 200;

// The sample texts by font usage (Shift-JIS).
const char kLatinSample[] = "AaBbYyZz";
// The byte B1 is a half-width katakana, a character of one byte. DrawSample therefore treats it as
// not wide and gives it the Latin font and pitch when there is a Latin font.
const char kJapaneseSample[] = "\x82\xa0\x88\x9f\x83\x41\xb1\x82\x60\x82\x81";  // あ亜アｱＡａ
// The literal is split after B1 because a hex escape takes in the hex digits that follow it, and A
// and a are such digits.
const char kMixedSample[] = "\x82\xa0\x88\x9f\x83\x41\xb1" "AaZz";              // あ亜アｱAaZz

bool IsSpreadAlignment(BYTE alignment) { return alignment == 0x20 || alignment == 0x30; }

// Logical width of one device pixel, at least 1.
int PixelLogical(CDC* dc) {
    // The difference of two converted points cancels the origin of the mapping, and std::abs
    // allows for an axis that runs the other way.
    CPoint points[2] = {CPoint(0, 0), CPoint(1, 1)};
    dc->DPtoLP(points, 2);
    return std::max(1, std::abs(points[1].x - points[0].x));
}

int PixelLogicalY(CDC* dc) {
    CPoint points[2] = {CPoint(0, 0), CPoint(1, 1)};
    dc->DPtoLP(points, 2);
    return std::max(1, std::abs(points[1].y - points[0].y));
}

}  // namespace

BEGIN_MESSAGE_MAP(ItemFontPreviewWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

ItemFontPreviewWnd::ItemFontPreviewWnd() { SetDefault(); }

void ItemFontPreviewWnd::SetDefault() {
    m_font.SetFontName(MyLoadString(387));
    m_font.SetFontName2(MyLoadString(388));
    m_font.SetFontStyle(0);
    // Sizes are in tenths of a point, which equal the 1/720 inch units of the drawing, so
    // DrawSample needs no conversion.
    m_font.SetFontSize(105);
    m_font.SetXScal(100);
    m_font.SetCharSpace(100);
    m_font.SetCharSpace2(50);
    m_font.SetFontisspace(1);
    m_font.SetFontisspace2(1);
}

CString ItemFontPreviewWnd::SampleText() const {
    // A usage other than 1 or 2 gets the mixed text, but DrawSample creates fonts only for 1 to 3;
    // beyond those the text appears in the font the DC already has.
    if (m_fontUsage == 1) return kLatinSample;
    if (m_fontUsage == 2) return kJapaneseSample;
    return kMixedSample;
}

BOOL ItemFontPreviewWnd::CreateSampleFont(CDC* dc, CFont& font, const CString& face, int kind) const {
    LOGFONT logFont{};
    GetFontMng()->GetLogFont(dc, face, &logFont, kind);
    const int size = std::min<int>(m_font.GetFontSize(), kMaxSize);
    const int scale = std::min<int>(m_font.GetXScal(), kMaxScale);
    // A negative height asks GDI for the character height without internal leading, which is what
    // a point size means.
    logFont.lfHeight = -size;
    // Width 0 lets GDI take the natural width of the face. Otherwise it is half the size times the
    // scale: 105 at 150 percent gives 78. The lower limit of one pixel stops a tiny result from
    // becoming 0 and thus the natural width again.
    logFont.lfWidth = scale == 100 ? 0 : std::max(size * scale / 200, PixelLogical(dc));
    logFont.lfOrientation = 0;
    logFont.lfWeight = m_font.GetFontBold() ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = static_cast<BYTE>(m_font.GetFontItalic());
    logFont.lfStrikeOut = 0;
    return font.CreateFontIndirect(&logFont);
}

// Walks from the start of the text because in Shift-JIS a trail byte can look like a lead byte or
// a single character when read backwards. In a text of two double-byte characters, offset 4 gives
// 2. Offset 0 gives 0, so the caller must detect the start itself.
int ItemFontPreviewWnd::PrevChar(const CString& text, int offset) {
    int previous = 0;
    for (int i = 0; i < offset;) {
        previous = i;
        i += plat::sjis::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < offset ? 2 : 1;
    }
    return previous;
}

void ItemFontPreviewWnd::DrawRule(CDC* dc, int left, int right, int top, int thickness) const {
    // A pen of width 0 is one device pixel wide under any mapping, so a thin rule does not vanish
    // through rounding as a filled rectangle could.
    if (thickness <= PixelLogicalY(dc)) {
        CPen pen(PS_SOLID, 0, m_textColor);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(left, top);
        dc->LineTo(right, top);
        dc->SelectObject(old);
        return;
    }
    dc->FillSolidRect(CRect(left, top, right, top + thickness), m_textColor);
}

void ItemFontPreviewWnd::DrawSample(CDC* dc, const CRect& clientPixels) {
    const int saved = dc->SaveDC();
    SetDrawDC(dc->m_hDC, 100, 100, 720);
    CRect client = clientPixels;
    dc->DPtoLP(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    CRect inner = clientPixels;
    // The margins are pixels, so they come off before the conversion to logical units.
    inner.DeflateRect(10, 15, 10, 10);
    dc->DPtoLP(&inner);
    m_textRect = inner;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_textColor);

    // Spread alignments switch the fixed pitch off for both fonts, whatever the item's pitch flags
    // say.
    const bool spread = IsSpreadAlignment(m_font.GetAlignment());
    const int latinPitched = spread ? 0 : m_font.GetFontisspace();
    const int japanesePitched = spread ? 0 : m_font.GetFontisspace2();
    // Declared here so that RestoreDC takes the fonts out of the DC before their destructors
    // delete them.
    CFont latin, japanese;
    const bool hasLatin = (m_fontUsage == 1 || m_fontUsage == 3) &&
                          CreateSampleFont(dc, latin, m_font.GetFontName(), FONTKIND_LATIN);
    const bool hasJapanese = (m_fontUsage == 2 || m_fontUsage == 3) &&
                             CreateSampleFont(dc, japanese, m_font.GetFontName2(), FONTKIND_JAPANESE);
    if (hasLatin) dc->SelectObject(&latin);
    else if (hasJapanese) dc->SelectObject(&japanese);
    const CString text = SampleText();

    // A numeric item is drawn right-aligned from its last character.
    const int d = m_itemType == 0x21 ? -1 : 1;
    const UINT align = TA_BOTTOM | (d > 0 ? TA_LEFT : TA_RIGHT);
    dc->SetTextAlign(align);
    // The pitch is in tenths of a character per inch: 100 gives 7200 / 100 = 72 units a cell, 50
    // gives 144. A cell of 0 means natural widths, and a pitch of 0 also ends there instead of
    // dividing by zero.
    const int latinCell = hasLatin && latinPitched && m_font.GetCharSpace() ? 7200 / m_font.GetCharSpace() : 0;
    const int japaneseCell =
        hasJapanese && japanesePitched && m_font.GetCharSpace2() ? 7200 / m_font.GetCharSpace2() : 0;

    double x = d > 0 ? inner.left : inner.right;
    // Despite the name this is the bottom of the character cell, since the text is drawn with
    // TA_BOTTOM; the rules below are measured up from it.
    const int baseline = inner.bottom;
    int lineStart = 0, lineEnd = 0;
    const CFont* current = hasLatin ? &latin : (hasJapanese ? &japanese : nullptr);
    const int length = text.GetLength();
    int offset = d > 0 ? 0 : PrevChar(text, length);
    for (int n = 0; offset >= 0 && offset < length; ++n) {
        const bool wide = plat::sjis::IsLeadByte(static_cast<unsigned char>(text[offset])) && offset + 1 < length;
        const int bytes = wide ? 2 : 1;
        CFont* want = wide ? (hasJapanese ? &japanese : nullptr) : (hasLatin ? &latin : nullptr);
        if (want && want != current) {
            dc->SelectObject(want);
            current = want;
        }
        // Measured only after the font change above, or the width would belong to the previous
        // character's font.
        const int w = dc->GetTextExtent(static_cast<LPCSTR>(text) + offset, bytes).cx;
        const int cell = wide ? japaneseCell : latinCell;
        const double a = cell ? d * cell : d * w;
        int start, end;
        // A cell wider than the character centres it: with x 100, cell 144 and width 105 the
        // centre is 172 and the character runs from 119 to 224. A character that fills or exceeds
        // its cell starts at x, yet x still advances by the cell, so neighbours may overlap.
        if (d * a > w) {
            dc->SetTextAlign(TA_BOTTOM | TA_CENTER);
            dc->ExtTextOut(static_cast<int>(x + a / 2), baseline, 0, nullptr, static_cast<LPCSTR>(text) + offset,
                           static_cast<UINT>(bytes), nullptr);
            dc->SetTextAlign(align);
            start = static_cast<int>(x + a / 2 - d * w / 2.0);
            end = static_cast<int>(x + a / 2 + d * w / 2.0);
        } else {
            dc->ExtTextOut(static_cast<int>(x), baseline, 0, nullptr, static_cast<LPCSTR>(text) + offset,
                           static_cast<UINT>(bytes), nullptr);
            start = static_cast<int>(x);
            end = static_cast<int>(x + d * w);
        }
        if (n == 0) lineStart = start;
        lineEnd = std::min(end, 32767);
        x += a;
        // Going backwards, offset 0 must become -1 here; PrevChar would return 0 again and the
        // loop would not end.
        if (d > 0) offset += bytes;
        else offset = offset == 0 ? -1 : PrevChar(text, offset);
    }

    // These are the metrics of the font selected last. In the mixed sample that is the Latin one
    // when drawn from the left, but the Japanese one for a numeric item, whose last drawn
    // character is the first of the text.
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    const int size = std::min<int>(m_font.GetFontSize(), kMaxSize);
    // Right-aligned drawing runs leftwards, so lineEnd can be the smaller of the two.
    const int left = std::min(lineStart, lineEnd), right = std::max(lineStart, lineEnd);
    if (m_font.GetFontUnderline()) {
        // Proportional to the size when the flag is 1: 105 gives 6 units and 210 gives 12.
        // Otherwise 3 units at any size.
        const int thickness = m_chkULine == 1 ? size * 6 / 105 : 3;
        DrawRule(dc, left, right, baseline - metrics.tmDescent / 2, thickness);
    }
    if (m_font.GetFontEraseline()) DrawRule(dc, left, right, baseline - metrics.tmHeight / 2, size * 6 / 105);
    dc->RestoreDC(saved);
}

void ItemFontPreviewWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawSample(&dc, client);
}
