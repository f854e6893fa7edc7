// Mapping of device contexts, selection marks and rectangle helpers.
#include <algorithm>
#include <cstdlib>

#include "cmndraw.h"
#include "cmnsettings.h"

namespace {

void Map(HDC hdc, int zoomX, int zoomY, int unitsPerInch) {
    if (hdc == nullptr) return;
    if (zoomX < 1) zoomX = 100;
    if (zoomY < 1) zoomY = 100;
    if (unitsPerInch < 1) unitsPerInch = 720;
    int dpiX = GetDeviceCaps(hdc, LOGPIXELSX), dpiY = GetDeviceCaps(hdc, LOGPIXELSY);
    if (dpiX < 1) dpiX = 96;
    if (dpiY < 1) dpiY = 96;
    SetMapMode(hdc, MM_ANISOTROPIC);
    // Extents are 32-bit: one inch at the zoom, as whole numbers on both sides.
    SetWindowExtEx(hdc, unitsPerInch * 100, unitsPerInch * 100, nullptr);
    SetViewportExtEx(hdc, dpiX * zoomX, dpiY * zoomY, nullptr);
}

CRect Normal(const CRect& r) {
    CRect n = r;
    n.NormalizeRect();
    return n;
}

}  // namespace

void SetDrawDC(HDC hdc, int zoomX, int zoomY, int unitsPerInch) { Map(hdc, zoomX, zoomY, unitsPerInch); }

void SetDrawPrintDC(HDC hdc, int zoomX, int zoomY, int unitsPerInch) { Map(hdc, zoomX, zoomY, unitsPerInch); }

void SetDrawPrintEMDC(HDC hdc) { Map(hdc, 100, 100, 1440); }

void DrawSelect(CDC* dc, CRect rect, int mask, int style) {
    if (dc == nullptr || dc->GetSafeHdc() == nullptr || dc->IsPrinting()) return;
    CRect r = Normal(rect);
    // The handle side in logical units.
    CSize side(GetResizeHandle(), GetResizeHandle());
    dc->DPtoLP(&side);
    int h = std::max<int>(std::abs(side.cx), 1), v = std::max<int>(std::abs(side.cy), 1);
    int stepX = (r.Width() - h) / 2, stepY = (r.Height() - v) / 2;
    bool middleColumn = r.Width() > 3 * h, middleRow = r.Height() > 3 * v;

    CPen pen(PS_SOLID, 0, style == SELSTYLE_LOCKED ? RGB(0, 0, 255) : RGB(0, 0, 0));
    CBrush brush(style == SELSTYLE_OBJECT ? RGB(0, 0, 0) : RGB(255, 255, 255));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!(mask & (1 << (3 * row + col)))) continue;
            if ((col == 1 && !middleColumn) || (row == 1 && !middleRow)) continue;
            int x = r.left + col * stepX, y = r.top + row * stepY;
            dc->Rectangle(x, y, x + h, y + v);
        }
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

CRect MyIntersectRect(const CRect& a, const CRect& b) {
    CRect out;
    CRect na = Normal(a), nb = Normal(b);
    if (!out.IntersectRect(&na, &nb)) out.SetRectEmpty();
    return out;
}

CRect MyUnionRect(const CRect& a, const CRect& b) {
    CRect na = Normal(a), nb = Normal(b);
    if (na.IsRectEmpty()) return nb;
    if (nb.IsRectEmpty()) return na;
    CRect out;
    out.UnionRect(&na, &nb);
    return out;
}
