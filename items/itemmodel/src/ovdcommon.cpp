// The common-library, figure-library and limit calls of the overlay objects.
// See ovdcommon.h: calls whose header the common library already has are
// passed on; the rest are small local versions with the same contract.
#include "ovdcommon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "itemlimits.h"

#if __has_include("cmnsettings.h")
#include "cmnsettings.h"
#define OVD_HAVE_CMNSETTINGS 1
#endif
#if __has_include("cmnunit.h")
#include "cmnunit.h"
#define OVD_HAVE_CMNUNIT 1
#endif
#if __has_include("cmnmessage.h")
#include "cmnmessage.h"
#define OVD_HAVE_CMNMESSAGE 1
#endif

namespace plat::ovdcmn {

// --- process settings -------------------------------------------------------------
#ifdef OVD_HAVE_CMNSETTINGS
CSize EditSize() { return ::GetEditSize(); }
int ColorPrint() { return ::GetColorPrint(); }
COLORREF BackColor() { return ::GetBackColor(); }
int ResizeHandle() { return ::GetResizeHandle(); }
#else
CSize EditSize() { return CSize(32400, 32400); }
int ColorPrint() { return 1; }
COLORREF BackColor() { return RGB(255, 255, 255); }
int ResizeHandle() { return 6; }
#endif

// --- units -------------------------------------------------------------------------
#ifdef OVD_HAVE_CMNUNIT
int UnitCmp(int unit, int lp1, int lp2) { return ::UNITCmp(unit, lp1, lp2); }
float LpToUnit(int unit, int lp) { return ::LPtoUNIT(unit, lp); }
int UnitToLp(int unit, float value) { return ::UNITtoLP(unit, value); }
float DataToUnit(int unit, int data) { return ::DATAtoUNIT(unit, data); }
#else
namespace {
// LP per display unit and the number of decimals shown.
double LpPerUnit(int unit) {
    switch (unit) {
    case 1: return 720.0;
    case 2:
    case 3: return 720.0 / 25.4;
    case 12: return 10.0;
    default: return 1.0;
    }
}
int Decimals(int unit) {
    switch (unit) {
    case 1: return 2;
    case 2:
    case 3:
    case 12: return 1;
    default: return 0;
    }
}
long long Steps(int unit, int lp) {
    return std::llround(lp / LpPerUnit(unit) * std::pow(10.0, Decimals(unit)));
}
}  // namespace
int UnitCmp(int unit, int lp1, int lp2) { return Steps(unit, lp1) != Steps(unit, lp2) ? 1 : 0; }
float LpToUnit(int unit, int lp) {
    return static_cast<float>(Steps(unit, lp) / std::pow(10.0, Decimals(unit)));
}
int UnitToLp(int unit, float value) { return static_cast<int>(std::lround(value * LpPerUnit(unit))); }
float DataToUnit(int unit, int data) { return static_cast<float>(data / std::pow(10.0, Decimals(unit))); }
#endif

// --- texts -----------------------------------------------------------------------------
CString LoadText(UINT id) {
#ifdef OVD_HAVE_CMNMESSAGE
    CString text(::MyLoadString(id));
    if (!text.IsEmpty()) return text;
#endif
    // The texts the overlay objects cannot do without.
    switch (id) {
    case 386: return CString("\x95\xb6\x8e\x9a");                    // "文字"
    case 387: return CString("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");    // "ＭＳ 明朝"
    case 388: return CString("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    case 397: return CString("\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");  // "ＭＳ ゴシック"
    case 398: return CString("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    case 556: return CString("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");
    default: return CString();
    }
}

// --- drawing helpers -------------------------------------------------------------------
BOOL IntersectRects(CRect* out, const CRect& a, const CRect& b) {
    CRect na = a, nb = b;
    na.NormalizeRect();
    nb.NormalizeRect();
    // A line's rectangle has no area; count touching edges as overlap so that
    // a rubber band over a horizontal or vertical line finds it.
    CRect r(std::max(na.left, nb.left), std::max(na.top, nb.top), std::min(na.right, nb.right),
            std::min(na.bottom, nb.bottom));
    if (r.left > r.right || r.top > r.bottom) {
        *out = CRect(0, 0, 0, 0);
        return FALSE;
    }
    if (r.left == r.right) r.right++;
    if (r.top == r.bottom) r.bottom++;
    *out = r;
    return TRUE;
}

namespace {
int HandleLogical(CDC* dc) {
    CPoint pts[2] = {CPoint(0, 0), CPoint(ResizeHandle(), 0)};
    dc->DPtoLP(pts, 2);
    return std::max(1, std::abs(pts[1].x - pts[0].x));
}
}  // namespace

void DrawSelect(CDC* dc, const CRect& rect, int mask, int style) {
    if (dc == nullptr) return;
    CRect r = rect;
    r.NormalizeRect();
    const int h = HandleLogical(dc);
    const COLORREF color = style == 2 ? RGB(0, 0, 255) : RGB(0, 0, 0);
    CPen pen(PS_SOLID, 0, color);
    CBrush fill(color);
    CPen* oldPen = dc->SelectObject(&pen);
    CGdiObject* oldBrush = dc->SelectStockObject(style == 0 ? NULL_BRUSH : NULL_BRUSH);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if ((mask & (1 << (3 * row + col))) == 0) continue;
            const int x = r.left + col * (r.Width() - h) / 2;
            const int y = r.top + row * (r.Height() - h) / 2;
            CRect handle(x, y, x + h, y + h);
            if (style == 1) dc->Rectangle(&handle);     // group: hollow handles
            else dc->FillRect(&handle, &fill);
        }
    }
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// --- colour codes ---------------------------------------------------------------------
namespace {
const BYTE kColorCodes[16] = {17, 16, 8, 7, 15, 11, 3, 4, 23, 48, 40, 39, 47, 43, 35, 55};
}
BYTE IndexToColorCode(int index) {
    if (index >= 0 && index < 16) return kColorCodes[index];
    if (index >= 16 && index < 32) return static_cast<BYTE>(0x80 + (index - 16));
    return 17;
}
int ColorCodeToIndex(BYTE code) {
    if (code & 0x80) return 16 + (code & 15);
    for (int i = 0; i < 16; ++i)
        if (kColorCodes[i] == (code & 63)) return i;
    return 0;
}

// --- line styles ------------------------------------------------------------------------
int ExLineKind(int lineKind) { return lineKind; }
int ExEndCap(int endCap) { return endCap; }
int ExRectForm(int subKind) { return subKind; }
int ExHatchPattern(int shade) {
    const int s = static_cast<unsigned char>(shade);
    if (s == 0) return 0;
    if (s <= 6) return s;          // the six hatch styles
    if (s < 16) return 100 + s;    // solid shades, lighter to darker
    return 1000;
}

int LineStyleLengthToAspect(int width, const WORD* lengths, int count, WORD* pattern, int capacity,
                            WORD* styleCount) {
    if (lengths == nullptr || pattern == nullptr || count <= 0) return 0;
    const int w = std::max(1, width);
    const int n = std::min(count, capacity);
    for (int i = 0; i < n; ++i) pattern[i] = static_cast<WORD>(std::max(1, (lengths[i] + w / 2) / w));
    if (styleCount != nullptr) *styleCount = static_cast<WORD>(n);
    return n;
}

namespace {
// Dash patterns of the built-in line kinds, in multiples of the line width.
struct KindPattern {
    int kind;
    int count;
    WORD values[6];
};
const KindPattern kPatterns[] = {
    {2, 2, {6, 3}},        {3, 2, {1, 2}},       {4, 4, {6, 2, 1, 2}},
    {5, 6, {6, 2, 1, 2, 1, 2}}, {9, 2, {12, 4}}, {10, 4, {12, 3, 3, 3}},
};
}  // namespace

int LineStyleAspect(int lineKind, const WORD* pattern, int styleCount, WORD* out, int capacity) {
    if (out == nullptr) return 0;
    if (lineKind == 6) {
        const int n = std::min({styleCount, capacity, 6});
        if (pattern == nullptr || n <= 0) return 0;
        std::copy(pattern, pattern + n, out);
        return n;
    }
    for (const KindPattern& p : kPatterns) {
        if (p.kind != lineKind) continue;
        const int n = std::min(p.count, capacity);
        std::copy(p.values, p.values + n, out);
        return n;
    }
    return 0;
}

int LineStyleAspectToLength(int lineKind, int width, const WORD* pattern, int styleCount, WORD* out,
                            int capacity) {
    WORD aspect[6] = {};
    const int n = LineStyleAspect(lineKind, pattern, styleCount, aspect, std::min(capacity, 6));
    const int w = std::max(1, width);
    for (int i = 0; i < n; ++i) out[i] = static_cast<WORD>(std::min(65535, aspect[i] * w));
    return n;
}

// --- font manager ----------------------------------------------------------------------
int StringCompse(const CString& text) {
    return static_cast<int>(plat::sjis::CharCount(std::string_view(text.c_str(), text.GetLength())));
}

void GetLogFont(CDC* /*dc*/, const CString& face, LOGFONT* lf, int kind) {
    if (lf == nullptr) return;
    std::strncpy(lf->lfFaceName, face.c_str(), LF_FACESIZE - 1);
    lf->lfFaceName[LF_FACESIZE - 1] = 0;
    lf->lfCharSet = kind == 2 ? DEFAULT_CHARSET : SHIFTJIS_CHARSET;
    lf->lfQuality = NONANTIALIASED_QUALITY;
    lf->lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
}

CSize CalcStrlen(CDC* dc, const CString& text, const CString& ankFace, const CString& jpnFace, int size,
                 int space1, int /*space2*/, int scale, int bold, int italic) {
    const int n = StringCompse(text);
    if (dc == nullptr || n == 0) return CSize(0, size);
    CFont fonts[2];
    for (int k = 0; k < 2; ++k) {
        LOGFONT lf{};
        GetLogFont(dc, k == 0 ? jpnFace : ankFace, &lf, k == 0 ? 1 : 2);
        lf.lfHeight = -size;
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfItalic = italic ? 1 : 0;
        fonts[k].CreateFontIndirect(&lf);
    }
    CFont* old = dc->SelectObject(&fonts[0]);
    const std::string_view s(text.c_str(), text.GetLength());
    long long total = 0;
    for (size_t pos = 0; pos < s.size();) {
        const size_t len = plat::sjis::CharLength(s, pos);
        const bool latin = len == 1 && static_cast<unsigned char>(s[pos]) < 0x80;
        dc->SelectObject(&fonts[latin ? 1 : 0]);
        total += std::abs(dc->GetTextExtent(s.data() + pos, static_cast<int>(len)).cx);
        pos += std::max<size_t>(1, len);
    }
    dc->SelectObject(old);
    if (scale != 0 && scale != 100) total = total * scale / 100;
    total += static_cast<long long>(space1) * (n - 1);
    return CSize(static_cast<int>(total), size);
}

void Qov2StringDpi(int s, WORD* h, int /*type*/) {
    if (h != nullptr) *h = static_cast<WORD>(std::clamp(s, 0, 65535));
}
void Qov5StringDpi(int s, WORD* h, int /*type*/) {
    if (h != nullptr) *h = static_cast<WORD>(std::clamp(s, 0, 65535));
}

CSize CalcStrlenQov(int ovdType, const CString& text, int size, int scale, int space, int orientation,
                    int direction) {
    WORD h = 0;
    if (ovdType == 1) Qov5StringDpi(2 * size, &h, 1);
    else Qov2StringDpi(2 * size, &h, ovdType);
    const int n = StringCompse(text);
    const bool upright = orientation == 3 && direction == 0;
    const int w = upright ? h : h * scale / 100;   // 1/1440 inch per character
    const int cx = n == 0 ? 0 : n * w / 2 + space * (n - 1);
    return CSize(cx, (h + 1) / 2);
}

// --- layout checkers ---------------------------------------------------------------------
namespace {
constexpr int kAreaMax = 32400;
}

void RectCheck::SetAttributes(CPoint* s, CPoint* e, int lineWidth, int /*lineDsp*/) {
    m_s = s;
    m_e = e;
    m_width = lineWidth;
}
void RectCheck::SetAttributeRounds(int lup, int ldown, int rup, int rdown, int /*filled*/) {
    m_lup = lup;
    m_ldown = ldown;
    m_rup = rup;
    m_rdown = rdown;
}
int RectCheck::Check() const {
    if (m_s == nullptr || m_e == nullptr) return 0;
    int r = 0;
    const int w = std::abs(m_e->x - m_s->x), h = std::abs(m_e->y - m_s->y);
    const int least = std::max(1, m_width);
    if (w < least) r |= 0x1;
    if (h < least) r |= 0x2;
    if (std::min(m_s->x, m_e->x) < 0 || std::max(m_s->x, m_e->x) > kAreaMax) r |= 0x4;
    if (std::min(m_s->y, m_e->y) < 0 || std::max(m_s->y, m_e->y) > kAreaMax) r |= 0x8;
    if (m_lup + m_ldown > h) r |= 0x100;
    if (m_rup + m_rdown > h) r |= 0x200;
    if (m_lup + m_rup > w) r |= 0x400;
    if (m_ldown + m_rdown > w) r |= 0x800;
    return r;
}
BOOL RectCheck::CorrectWidth() {
    if (m_s == nullptr || m_e == nullptr) return FALSE;
    const int least = std::max({1, m_width, m_lup + m_rup, m_ldown + m_rdown});
    int l = std::min(m_s->x, m_e->x), r = std::max(m_s->x, m_e->x);
    if (r - l < least) r = l + least;
    if (r - l > kAreaMax) return FALSE;
    if (l < 0) { r -= l; l = 0; }
    if (r > kAreaMax) { l -= r - kAreaMax; r = kAreaMax; }
    m_s->x = l;
    m_e->x = r;
    return TRUE;
}
BOOL RectCheck::CorrectHeight() {
    if (m_s == nullptr || m_e == nullptr) return FALSE;
    const int least = std::max({1, m_width, m_lup + m_ldown, m_rup + m_rdown});
    int t = std::min(m_s->y, m_e->y), b = std::max(m_s->y, m_e->y);
    if (b - t < least) b = t + least;
    if (b - t > kAreaMax) return FALSE;
    if (t < 0) { b -= t; t = 0; }
    if (b > kAreaMax) { t -= b - kAreaMax; b = kAreaMax; }
    m_s->y = t;
    m_e->y = b;
    return TRUE;
}

void LineCheck::SetAttributes(CPoint* s, CPoint* e) {
    m_s = s;
    m_e = e;
}
int LineCheck::Check() const {
    if (m_s == nullptr || m_e == nullptr) return 0;
    int r = 0;
    if (std::min(m_s->x, m_e->x) < 0 || std::max(m_s->x, m_e->x) > kAreaMax) r |= 0x4;
    if (std::min(m_s->y, m_e->y) < 0 || std::max(m_s->y, m_e->y) > kAreaMax) r |= 0x8;
    return r;
}
BOOL LineCheck::Correct() {
    if (m_s == nullptr || m_e == nullptr) return FALSE;
    for (CPoint* p : {m_s, m_e}) {
        p->x = std::clamp(static_cast<int>(p->x), 0, kAreaMax);
        p->y = std::clamp(static_cast<int>(p->y), 0, kAreaMax);
    }
    return TRUE;
}

int ChkOvdString(CDC* dc, const StrLayout& l) {
    const CSize size = CalcStrlen(dc, l.text, l.ankFont, l.jpnFont, l.size, l.space, l.space, l.percent,
                                  l.bold, l.italic);
    if (l.mode != 0 && l.mode != 4 && l.area > 0 && size.cx > l.area) return 7;
    const int along = std::max<int>(size.cx, l.mode != 0 ? l.area : 0);
    CRect r;
    switch (l.orientation) {
    case 1: r = CRect(l.pos.x - along, l.pos.y - l.size, l.pos.x, l.pos.y); break;
    case 2: r = CRect(l.pos.x, l.pos.y - along, l.pos.x + l.size, l.pos.y); break;
    case 3: r = CRect(l.pos.x - l.size, l.pos.y, l.pos.x, l.pos.y + along); break;
    default: r = CRect(l.pos.x, l.pos.y, l.pos.x + along, l.pos.y + l.size); break;
    }
    const CSize edit = EditSize();
    if (r.left < 0 || r.top < 0 || r.right > edit.cx || r.bottom > edit.cy) return 6;
    return 0;
}

int ChkOvdStringQOV(const StrLayout& l, int ovdType) {
    const CSize size = CalcStrlenQov(ovdType, l.text, l.size, l.percent, l.space, l.orientation, l.direction);
    const CSize edit = EditSize();
    const bool across = l.orientation == 0 || l.orientation == 1;
    const int reach = across ? (l.orientation == 0 ? l.pos.x + size.cx : l.pos.x - size.cx)
                             : (l.orientation == 3 ? l.pos.y + size.cx : l.pos.y - size.cx);
    const int limit = across ? edit.cx : edit.cy;
    if (reach < 0 || reach > limit) return 6;
    return 0;
}

int ChkOvdRectString(CDC* /*dc*/, const StrLayout& l) {
    const CSize edit = EditSize();
    CRect r(l.pos, l.endPos);
    r.NormalizeRect();
    if (r.left < 0 || r.top < 0 || r.right > edit.cx || r.bottom > edit.cy) return 6;
    return 0;
}

int CheckRectItem(const CRect& box, int fontSize, int lineHeight, int top, int bottom, int left, int right) {
    CRect r = box;
    r.NormalizeRect();
    if (top + bottom >= r.Height() || left + right >= r.Width()) return 3;
    if (r.Width() - left - right < fontSize) return 1;
    if (r.Height() - top - bottom < std::max(fontSize, lineHeight)) return 2;
    return 0;
}

// --- figure drawing ----------------------------------------------------------------------
namespace {

// A pen for the line description: width, end cap and dashes in logical units.
HPEN MakePen(const ExLine* line, bool wave) {
    LOGBRUSH lb{BS_SOLID, static_cast<COLORREF>(line->color), 0};
    DWORD cap = line->endCap == 2 ? PS_ENDCAP_FLAT : line->endCap == 1 ? PS_ENDCAP_SQUARE : PS_ENDCAP_ROUND;
    int width = wave ? std::max(1, line->width) : line->width;
    if (line->kind == 11) width = std::max(width, 10);
    DWORD dashes[6];
    int count = 0;
    if (line->kind == 6) {
        count = std::clamp(static_cast<int>(line->dashCount), 0, 6);
        for (int i = 0; i < count; ++i) dashes[i] = static_cast<DWORD>(std::max(1, line->dash[i]));
    } else if (!wave) {
        WORD out[6];
        count = LineStyleAspectToLength(line->kind, std::max(1, width), nullptr, 0, out, 6);
        for (int i = 0; i < count; ++i) dashes[i] = out[i];
    }
    if (count >= 2)
        return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | cap | PS_JOIN_MITER, std::max(1, width), &lb,
                            static_cast<DWORD>(count), dashes);
    return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | cap | PS_JOIN_MITER, std::max(1, width), &lb, 0, nullptr);
}

// A wave along the segment: amplitude of half the wave width, one period per
// four wave widths.
std::vector<POINT> WavePoints(int x1, int y1, int x2, int y2, int waveWidth) {
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    std::vector<POINT> pts;
    if (len <= 0) return pts;
    const double amp = std::max(1, waveWidth) / 2.0, period = std::max(4.0, 4.0 * std::max(1, waveWidth));
    const double ux = dx / len, uy = dy / len;
    const int steps = std::max(8, static_cast<int>(len / (period / 16)));
    for (int i = 0; i <= steps; ++i) {
        const double t = len * i / steps, off = amp * std::sin(2 * M_PI * t / period);
        pts.push_back(POINT{static_cast<LONG>(std::lround(x1 + ux * t - uy * off)),
                            static_cast<LONG>(std::lround(y1 + uy * t + ux * off))});
    }
    return pts;
}

void StrokeSegment(HDC hdc, int x1, int y1, int x2, int y2, const ExLine* line) {
    const bool wave = line->kind == 12;
    HPEN pen = MakePen(line, wave);
    HGDIOBJ old = SelectObject(hdc, pen);
    if (wave) {
        std::vector<POINT> pts = WavePoints(x1, y1, x2, y2, line->waveWidth);
        if (pts.size() > 1) Polyline(hdc, pts.data(), static_cast<int>(pts.size()));
    } else {
        MoveToEx(hdc, x1, y1, nullptr);
        LineTo(hdc, x2, y2);
    }
    SelectObject(hdc, old);
    DeleteObject(pen);
}

HBRUSH MakeFill(HDC hdc, int fill, bool* own) {
    *own = true;
    const COLORREF color = GetTextColor(hdc);
    if (fill >= 1 && fill <= 6) return CreateHatchBrush(fill - 1, color);
    if (fill > 100 && fill < 116) {
        // Solid shades mix the text colour into the background.
        const COLORREF bk = GetBkColor(hdc);
        const int d = (fill - 100) * 16;
        auto mix = [&](int a, int b) { return (a * d + b * (256 - d)) / 256; };
        return CreateSolidBrush(RGB(mix(GetRValue(color), GetRValue(bk)), mix(GetGValue(color), GetGValue(bk)),
                                    mix(GetBValue(color), GetBValue(bk))));
    }
    if (fill == 1000) return CreateSolidBrush(color);
    if (fill == 1001) {
        *own = false;
        return static_cast<HBRUSH>(GetCurrentObject(hdc, OBJ_BRUSH));
    }
    *own = false;
    return nullptr;
}

void AppendArc(std::vector<POINT>& pts, double cx, double cy, double r, double from, double to) {
    const int steps = std::max(4, static_cast<int>(r / 4));
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        pts.push_back(POINT{static_cast<LONG>(std::lround(cx + r * std::cos(a))),
                            static_cast<LONG>(std::lround(cy + r * std::sin(a)))});
    }
}

}  // namespace

int foExtLine(HDC hdc, int x1, int y1, int x2, int y2, const ExLine* line, int /*reserved*/) {
    if (hdc == nullptr || line == nullptr || line->kind == 0) return 0;
    StrokeSegment(hdc, x1, y1, x2, y2, line);
    return 1;
}

int foExtRectangle(HDC hdc, int l, int t, int r, int b, int fill, int /*reserved*/, const ExLine* line,
                   const ExForm* form, int /*reserved2*/) {
    if (hdc == nullptr) return 0;
    const int w = r - l, h = b - t;
    const int cap = std::max(0, std::min(w, h) / 2);
    const double lt = std::min<int>(form ? form->lupRound : 0, cap), rt = std::min<int>(form ? form->rupRound : 0, cap);
    const double rb = std::min<int>(form ? form->rdownRound : 0, cap), lb = std::min<int>(form ? form->ldownRound : 0, cap);
    // The outline side by side, clockwise from the top: each side carries the
    // corner arc that follows it.
    std::vector<POINT> sides[4];
    sides[0] = {POINT{static_cast<LONG>(l + lt), t}, POINT{static_cast<LONG>(r - rt), t}};
    if (rt > 0) AppendArc(sides[0], r - rt, t + rt, rt, -M_PI / 2, 0);
    sides[1] = {POINT{r, static_cast<LONG>(t + rt)}, POINT{r, static_cast<LONG>(b - rb)}};
    if (rb > 0) AppendArc(sides[1], r - rb, b - rb, rb, 0, M_PI / 2);
    sides[2] = {POINT{static_cast<LONG>(r - rb), b}, POINT{static_cast<LONG>(l + lb), b}};
    if (lb > 0) AppendArc(sides[2], l + lb, b - lb, lb, M_PI / 2, M_PI);
    sides[3] = {POINT{l, static_cast<LONG>(b - lb)}, POINT{l, static_cast<LONG>(t + lt)}};
    if (lt > 0) AppendArc(sides[3], l + lt, t + lt, lt, M_PI, 1.5 * M_PI);

    bool own = false;
    HBRUSH brush = MakeFill(hdc, fill, &own);
    if (brush != nullptr) {
        std::vector<POINT> all;
        for (auto& s : sides) all.insert(all.end(), s.begin(), s.end());
        HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush = SelectObject(hdc, brush);
        Polygon(hdc, all.data(), static_cast<int>(all.size()));
        SelectObject(hdc, oldBrush);
        SelectObject(hdc, oldPen);
        if (own) DeleteObject(brush);
    }
    if (line == nullptr || line->kind == 0) return 1;
    // Open sides: the high and low four bits of the form code name them
    // (1 top, 2 right, 3 bottom, 4 left).
    const int formCode = form ? form->form : 0;
    const int open1 = (formCode >> 4) & 15, open2 = formCode & 15;
    for (int side = 0; side < 4; ++side) {
        if (open1 == side + 1 || open2 == side + 1) continue;
        std::vector<POINT>& s = sides[side];
        if (line->kind == 12) {
            StrokeSegment(hdc, s.front().x, s.front().y, s[1].x, s[1].y, line);
            continue;
        }
        HPEN pen = MakePen(line, false);
        HGDIOBJ old = SelectObject(hdc, pen);
        Polyline(hdc, s.data(), static_cast<int>(s.size()));
        SelectObject(hdc, old);
        DeleteObject(pen);
    }
    return 1;
}

int foExtEllipse(HDC hdc, int cx, int cy, int rx, int ry, int fill, int /*reserved*/, const ExLine* line,
                 int /*reserved2*/) {
    if (hdc == nullptr) return 0;
    bool own = false;
    HBRUSH brush = MakeFill(hdc, fill, &own);
    HPEN pen = line != nullptr && line->kind != 0 ? MakePen(line, false) : nullptr;
    HGDIOBJ oldPen = SelectObject(hdc, pen != nullptr ? pen : GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(hdc, brush != nullptr ? brush : GetStockObject(NULL_BRUSH));
    Ellipse(hdc, cx - rx, cy - ry, cx + rx, cy + ry);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    if (pen != nullptr) DeleteObject(pen);
    if (own && brush != nullptr) DeleteObject(brush);
    return 1;
}

// --- bitmaps -------------------------------------------------------------------------------
int DibColorCount(const BITMAPINFOHEADER* h) {
    if (h == nullptr) return 0;
    switch (h->biBitCount) {
    case 1:
    case 4:
    case 8: return h->biClrUsed != 0 ? static_cast<int>(std::min<DWORD>(h->biClrUsed, 256u)) : 1 << h->biBitCount;
    default: return static_cast<int>(std::min<DWORD>(h->biClrUsed, 256u));
    }
}
void* DibAlloc(size_t bytes) { return std::calloc(1, std::max<size_t>(1, bytes)); }
void DibFree(void* header, void* bits) {
    std::free(bits);
    std::free(header);
}

// --- form item limits ------------------------------------------------------------------------
// The value limits of the form items belong to this library's limit tables.
int GetMinSpace(int size, int scale) { return ::GetMinSpace(size, scale); }
int GetPropScal(int which, int kind) { return ::GetPropScal(which, kind); }
int GetOvdPropPos(int unit, int which, int reserved) { return ::GetOvdPropPos(unit, which, reserved); }
void GetRoundFlg(BYTE code, int& first, int& second, int& third, int& fourth) {
    ::GetRoundFlg(code, first, second, third, fourth);
}

}  // namespace plat::ovdcmn
