// The overlay font and string pages' sample.
#include "ovdstrpreview.h"

#include <algorithm>
#include <cstdlib>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "fontmng.h"
#include "plat/sjis.h"

namespace {

const char kLatinSample[] = "AaBbYyZz";
const char kJapaneseSample[] = "\x82\xa0\x88\x9f\x83\x41\x82\x60\x82\x81";       // あ亜アＡａ
// The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
// "Aa" would become part of \xb1.
const char kMixedSample[] = "\x82\xa0\x88\x9f\x83\x41\xb1" "AaZz";               // あ亜アｱAaZz
constexpr int kClampLimit = 28000;

// Width of one device pixel in logical units, as the difference of two converted points so that
// the origin cancels out. At 720 units and 96 pixels to the inch it is 7.5 before rounding. The
// lower bound of 1 keeps it usable as a minimum font width.
int PixelLogical(CDC* dc) {
    CPoint points[2] = {CPoint(0, 0), CPoint(1, 1)};
    dc->DPtoLP(points, 2);
    return std::max(1, std::abs(points[1].x - points[0].x));
}

// A coordinate kept within the drawing range; true when it was cut.
bool Clamp(double& value) {
    // A cut value lands on 27999, inside the limit, so it is not reported again unless it moves
    // on.
    if (value > kClampLimit) {
        value = kClampLimit - 1;
        return true;
    }
    if (value < -kClampLimit) {
        value = -(kClampLimit - 1);
        return true;
    }
    return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(OvdStringPreviewWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

OvdStringPreviewWnd::OvdStringPreviewWnd() { SetDefault(); }

void OvdStringPreviewWnd::SetDefault() {
    m_font.SetFontName(MyLoadString(387));
    m_font.SetFontName2(MyLoadString(388));
    m_font.SetStyle(0);
    // In units of 1/720 inch, 105 is 10.5 points.
    m_font.SetFontSize(105);
    m_font.SetStrScal(100);
    m_font.SetFontColor(0);
    m_font.SetSpace(0);
}

CString OvdStringPreviewWnd::SampleText(int kind) {
    if (kind == 1) return kLatinSample;
    if (kind == 2) return kJapaneseSample;
    return kMixedSample;
}

// Takes the font manager's description of the face and overrides size, width, angle and style from
// m_font. FALSE tells DrawSample not to select this font.
BOOL OvdStringPreviewWnd::CreateSampleFont(CDC* dc, CFont& font, const CString& face, int kind) const {
    LOGFONT logFont{};
    if (CFontMng* fonts = GetFontMng()) fonts->GetLogFont(dc, face, &logFont, dc->IsPrinting() ? 0 : kind);
    const int size = m_font.GetFontSize();
    const int scale = m_font.GetStrScal();
    logFont.lfHeight = -size;
    // Width 0 lets GDI choose the face's natural width. Other scales are a percentage of half the
    // size: size 105 at 150 gives 105 * 150 / 200 = 78. The one pixel minimum keeps a tiny result
    // from becoming 0, which would mean natural width again.
    if (scale == 100) logFont.lfWidth = 0;
    else if (scale == 0) logFont.lfWidth = size / 2;
    else logFont.lfWidth = std::max(size * scale / 200, PixelLogical(dc));
    // Angles are in tenths of a degree, counterclockwise. Orientation 3 turns the glyphs only when
    // GetMjhouko is not 0; otherwise they stay upright and DrawSample stacks them.
    switch (m_font.GetOrientation()) {
        case 1: logFont.lfEscapement = 1800; break;
        case 2: logFont.lfEscapement = 900; break;
        case 3: logFont.lfEscapement = m_font.GetMjhouko() != 0 ? 2700 : 0; break;
        default: logFont.lfEscapement = 0; break;
    }
    logFont.lfOrientation = 1800;
    logFont.lfWeight = m_font.GetFontBold() ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = static_cast<BYTE>(m_font.GetFontItalic());
    logFont.lfStrikeOut = 0;
    return font.CreateFontIndirect(&logFont);
}

void OvdStringPreviewWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawSample(&dc, client);
}

void OvdStringPreviewWnd::DrawSample(CDC* dc, const CRect& clientPixels) {
    // Mapping, colours and alignment set below are undone by the RestoreDC at the end.
    const int saved = dc->SaveDC();
    SetDrawDC(dc->GetSafeHdc(), 100, 100, 720);
    CRect client = clientPixels;
    dc->DPtoLP(&client);
    CBrush background;
    background.CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    dc->FillRect(&client, &background);

    m_text = SampleText(m_sampleKind);
    // The margin is taken off in pixels before the conversion, so it stays 15 pixels whatever the
    // mapping.
    CRect inner = clientPixels;
    inner.DeflateRect(15, 15);
    dc->DPtoLP(&inner);
    dc->SetBkMode(TRANSPARENT);
    // The font colour indexes the table directly and must lie within it. Without a table the text
    // is black.
    const COLORREF color = m_colorTable ? static_cast<COLORREF>(m_colorTable[m_font.GetFontColor()]) : RGB(0, 0, 0);
    dc->SetTextColor(color);
    // The reference point is the bottom left of the character cell, descent included. The start
    // positions and the underline offsets both rely on this.
    dc->SetTextAlign(TA_BOTTOM | TA_LEFT);
    dc->SetTextCharacterExtra(0);

    // The two faces of the QOV family are drawn with installed faces.
    CString jpnFace = m_font.GetFontName2();
    if (jpnFace == CString(MyLoadString(556))) jpnFace = MyLoadString(398);
    else if (jpnFace == CString(MyLoadString(555))) jpnFace = MyLoadString(397);
    CFont jpnFont, latinFont;
    const BOOL haveJpn = CreateSampleFont(dc, jpnFont, jpnFace, 1);
    const BOOL haveLatin = CreateSampleFont(dc, latinFont, m_font.GetFontName(), 2);

    const int s = m_font.GetSpace();
    const int z = m_font.GetFontSize();
    const int orientation = m_font.GetOrientation();
    const bool upright = orientation == 3 && m_font.GetMjhouko() == 0;
    // Each orientation has its start corner and direction: 0 runs right from the top left, 1 left
    // from the bottom right, 2 up from the bottom left, 3 down from the top right. The size z is
    // added or subtracted because the position is the cell's bottom edge, not its top.
    double x = inner.left, y = inner.top + z;
    int dx = 1, dy = 0, guideY = inner.top, guideX = inner.left;
    if (orientation == 1) {
        x = inner.right, y = inner.bottom - z, dx = -1, guideY = inner.bottom, guideX = inner.right;
    } else if (orientation == 2) {
        x = inner.left + z, y = inner.bottom, dx = 0, dy = -1, guideY = inner.bottom;
    } else if (orientation == 3) {
        x = upright ? inner.right - z * m_font.GetStrScal() / 100 : inner.right - z;
        y = upright ? inner.top + z : inner.top;
        dx = 0, dy = 1, guideX = inner.right;
    }

    CPen guide;
    guide.CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&guide);
    dc->MoveTo(client.left, guideY);
    dc->LineTo(client.right, guideY);
    dc->MoveTo(guideX, client.top);
    dc->LineTo(guideX, client.bottom);
    dc->SelectObject(oldPen);

    const CPoint start(static_cast<int>(x), static_cast<int>(y));
    // The Japanese font first; a font that could not be made is never
    // selected, so the one in use stays.
    CFont* oldFont = nullptr;
    CFont* current = nullptr;
    // Only the font found at the first switch is remembered, so the one put back at the end is the
    // context's own and neither local font is still selected when it is destroyed.
    auto use = [&](CFont* font) {
        if (font == current) return;
        CFont* previous = dc->SelectObject(font);
        if (!current) oldFont = previous;
        current = font;
    };
    if (haveJpn) use(&jpnFont);
    bool usedJpn = false, usedLatin = false, clampedX = false, clampedY = false;
    TEXTMETRIC jpnMetric{}, latinMetric{};
    for (int i = 0; i < m_text.GetLength();) {
        const auto lead = static_cast<unsigned char>(m_text[i]);
        // A lead byte at the very end of the text counts as a single byte, so the loop never reads
        // past it. Single bytes from 0x80 up, such as the \xb1 of the mixed sample, go to the
        // Japanese font.
        const int bytes = plat::sjis::IsLeadByte(lead) && i + 1 < m_text.GetLength() ? 2 : 1;
        const bool latin = bytes == 1 && lead < 0x80;
        if (latin && haveLatin) use(&latinFont);
        else if (!latin && haveJpn) use(&jpnFont);
        if (current == &jpnFont) {
            usedJpn = true;
            dc->GetTextMetrics(&jpnMetric);
        } else if (current == &latinFont) {
            usedLatin = true;
            dc->GetTextMetrics(&latinMetric);
        }
        const char* glyph = static_cast<LPCSTR>(m_text) + i;
        dc->ExtTextOut(static_cast<int>(x), static_cast<int>(y), 0, nullptr, glyph, bytes, nullptr);
        // Upright vertical text advances by the font size, since the glyph's width says nothing
        // about its height.
        const int w = upright ? z : dc->GetTextExtent(glyph, bytes).cx;
        x += static_cast<double>(w + s) * dx;
        y += static_cast<double>(w + s) * dy;
        // Clamp stands first in the condition so that it runs for every character; after the flag
        // it would be skipped once the flag is set.
        clampedX = Clamp(x) || clampedX;
        clampedY = Clamp(y) || clampedY;
        i += bytes;
    }
    // Takes back the gap added after the last character, so the underline ends with the text. A
    // cut coordinate is no longer the plain sum and stays as it is.
    if (!clampedX) x -= dx * s;
    if (!clampedY) y -= dy * s;
    if (oldFont) dc->SelectObject(oldFont);

    if (m_font.GetFontUnderline()) {
        // With both fonts in use the smaller descent counts; otherwise the metrics of the unused
        // font are still zero and must not enter.
        int descent = std::min(jpnMetric.tmDescent, latinMetric.tmDescent);
        if (!usedJpn) descent = latinMetric.tmDescent;
        else if (!usedLatin) descent = jpnMetric.tmDescent;
        DrawUnderline(dc, start, CPoint(static_cast<int>(x), static_cast<int>(y)), descent, color);
    }
    dc->RestoreDC(saved);
}

void OvdStringPreviewWnd::DrawUnderline(CDC* dc, CPoint start, CPoint end, int descent, COLORREF color) const {
    // In proportion to the font size when m_chkULine is 1: size 105 gives 6, size 210 gives 12.
    const int t = m_chkULine == 1 ? m_font.GetFontSize() * 6 / 105 : 3;
    const int half = descent / 2;
    const int orientation = m_font.GetOrientation();
    const bool across = orientation == 0 || orientation == 1;
    // The line inside the descent, and the bar from it towards the start edge.
    int at = 0, from = 0, to = 0;
    // The offset's sign follows the rotation, because the line must go from the cell's bottom edge
    // into the cell: up for orientation 0, down for 1, left for 2 and right for 3.
    switch (orientation) {
        case 1: at = start.y + half, from = at - t, to = at; break;
        case 2: at = start.x - half, from = at, to = at + t; break;
        case 3: at = start.x + half, from = at - t, to = at; break;
        default: at = start.y - half, from = at, to = at + t; break;
    }
    CPoint thick[2] = {CPoint(0, 0), CPoint(t, t)};
    dc->LPtoDP(thick, 2);
    const int pixels = std::abs(across ? thick[1].y - thick[0].y : thick[1].x - thick[0].x);
    // A bar this thin could round away to nothing when filled; a pen of width 0 draws one pixel
    // under any mapping.
    if (pixels <= 1) {
        CPen pen;
        pen.CreatePen(PS_SOLID, 0, color);
        CPen* old = dc->SelectObject(&pen);
        if (across) {
            dc->MoveTo(start.x, at);
            dc->LineTo(end.x, at);
        } else {
            dc->MoveTo(at, start.y);
            dc->LineTo(at, end.y);
        }
        dc->SelectObject(old);
        return;
    }
    // Orientations 1 and 2 run towards smaller coordinates, so the ends are sorted to give
    // FillRect a proper rectangle.
    CRect bar = across ? CRect(std::min(start.x, end.x), from, std::max(start.x, end.x), to)
                       : CRect(from, std::min(start.y, end.y), to, std::max(start.y, end.y));
    CBrush brush;
    brush.CreateSolidBrush(color);
    dc->FillRect(&bar, &brush);
}
