// The class library's device context: output goes to m_hDC, queries to
// m_hAttribDC, and attributes are set on both (a metafile context keeps its
// reference context in sync that way).
#include "gdi_internal.h"

#include <cmath>

using namespace plat::gdi;

// Lets the class be created by its run-time class, which needs the default constructor; FromHandle
// uses the same constructor for its temporary objects.
IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// Sets an attribute on the output context and, when it differs, on the
// attribute context; returns the attribute context's old value.
template <class F>
auto Both(const CDC* dc, F f) {
    // When both handles are the same, f runs once. That matters for relative changes such as
    // OffsetViewportOrg or ScaleWindowExt, which would otherwise take effect twice. With a
    // separate attribute context the output one goes first and its result is dropped; with none,
    // the output's result is returned.
    if (dc->m_hDC != nullptr && dc->m_hDC != dc->m_hAttribDC) {
        if (dc->m_hAttribDC == nullptr) return f(dc->m_hDC);
        f(dc->m_hDC);
    }
    return f(dc->m_hAttribDC);
}

}  // namespace

// Creates a context for the image and takes it over through Attach, so the destructor deletes it.
// Failure throws instead of leaving an object without a context.
CDC::CDC(QImage* image) {
    HDC h = CreateImageDC(image);
    if (h == nullptr) AfxThrowResourceException();
    Attach(h);
}

// Same ownership and failure rule as the image constructor, for other Qt paint devices.
CDC::CDC(QPaintDevice* device) {
    HDC h = CreatePaintDeviceDC(device);
    if (h == nullptr) AfxThrowResourceException();
    Attach(h);
}

CDC::~CDC() {
    // Detach clears the link back to this object before the context goes. The output context alone
    // is deleted; one given to SetAttribDC stays with whoever made it.
    if (m_hDC != nullptr) ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const { return m_hDC; }

// Lets a caller pass an optional CDC pointer straight on: a null object gives a null handle.
HDC plat::SafeHdc(const CDC* dc) { return dc != nullptr ? dc->m_hDC : nullptr; }

// Prefers the object attached to the handle, then the temporary made earlier, and only then makes
// a new one, so repeated calls give the same pointer. The context owns the temporary; callers must
// not delete it or keep it longer than the context.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr) return nullptr;
    if (dc->attached != nullptr) return dc->attached;
    if (dc->temp == nullptr) {
        auto w = std::make_unique<CDC>();
        // The handles are set directly and not through Attach. This leaves the attached link
        // empty, so a real object can still attach later and is then the one found.
        w->m_hDC = w->m_hAttribDC = hDC;
        w->m_bPrinting = dc->caps.technology == DT_RASPRINTER && dc->kind == DcKind::Printer;
        dc->temp = std::move(w);
    }
    return dc->temp.get();
}

// Links object and context both ways, so FromHandle finds this object again. A handle without a
// context behind it gives FALSE and changes nothing, which is also how the Create functions below
// report failure. Call it on an empty object: a handle already held is overwritten, not deleted.
BOOL CDC::Attach(HDC hDC) {
    DeviceContext* dc = FindDC(hDC);
    if (dc == nullptr) return FALSE;
    m_hDC = m_hAttribDC = hDC;
    dc->attached = this;
    // A printer context is printing from the moment the object holds it.
    m_bPrinting = dc->kind == DcKind::Printer ? TRUE : FALSE;
    return TRUE;
}

// Hands the output context to the caller, who must now delete it. Both handles become null, so the
// destructor has nothing left to do.
HDC CDC::Detach() {
    HDC h = m_hDC;
    // The link is cleared only if it points here, since another object may be the one attached to
    // this context.
    if (DeviceContext* dc = h != nullptr ? FindDC(h) : nullptr; dc != nullptr && dc->attached == this)
        dc->attached = nullptr;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

// These four change one handle each and leave ownership links and the other handle alone. After
// SetAttribDC with a different handle the setters reach both contexts through Both; after
// ReleaseAttribDC they reach just the output.
void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = nullptr; }
void CDC::ReleaseOutputDC() { m_hDC = nullptr; }

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData));
}

BOOL CDC::CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData) {
    return Attach(::CreateIC(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData));
}

// A null pDC is passed on as a null handle, which in the Windows API asks for a memory context
// compatible with the screen.
BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr));
}

// The object is emptied before the context is deleted, so it holds no stale handle afterwards and
// a second call returns FALSE.
BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) return FALSE;
    return ::DeleteDC(Detach());
}

// The object stays the same on success, so the result is this, with null as the sign of failure.
CDC* CDC::ResetDC(const void* lpDevMode) {
    HDC h = ::ResetDC(m_hDC, lpDevMode);
    return h != nullptr ? this : nullptr;
}

// Saves both contexts when they differ. Their save levels need not be equal, so no single level
// number would fit both; -1, which RestoreDC reads as the latest saved state, does.
int CDC::SaveDC() {
    int n = 0;
    if (m_hAttribDC != nullptr) n = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0) n = -1;  // the window system's convention
    return n;
}

// Gives the same number to both contexts, so with separate ones the -1 from SaveDC is the value to
// pass.
BOOL CDC::RestoreDC(int nSavedDC) {
    BOOL ok = TRUE;
    if (m_hDC != m_hAttribDC) ok = ::RestoreDC(m_hDC, nSavedDC);
    // The call stands before && ok on purpose: the attribute context is restored even when the
    // output one failed, and the result is TRUE only if both worked.
    if (m_hAttribDC != nullptr) ok = ::RestoreDC(m_hAttribDC, nSavedDC) && ok;
    return ok;
}

// Asks the attribute context, so a metafile context answers with the abilities of its reference
// device.
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

// Bounds gather what has been drawn, so they are kept and read on the output context.
UINT CDC::GetBoundsRect(LPRECT lpRectBounds, UINT flags) {
    return ::GetBoundsRect(m_hDC, lpRectBounds, flags);
}

UINT CDC::SetBoundsRect(LPCRECT lpRectBounds, UINT flags) {
    return ::SetBoundsRect(m_hDC, lpRectBounds, flags);
}

// --- objects ---------------------------------------------------------------------------------

CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(::GetCurrentObject(m_hDC, OBJ_PEN)); }
// Current objects are read from the output context, unlike colours and modes. SelectObject puts
// the same handle into both, so the two agree as long as selection goes through this class.
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
CPalette* CDC::GetCurrentPalette() const { return CPalette::FromHandle(::GetCurrentObject(m_hDC, OBJ_PAL)); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT)); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

// The base of the typed overloads below. It selects into each distinct context once; when there is
// an attribute context, its previous object is the one returned. A null object selects nothing and
// returns null.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    if (hObject == nullptr) return nullptr;
    HGDIOBJ old = nullptr;
    if (m_hDC != nullptr && m_hDC != m_hAttribDC) old = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC != nullptr) old = ::SelectObject(m_hAttribDC, hObject);
    return old;
}

// The result wraps the object that was selected before, not the stock object, so it can be given
// back to SelectObject later.
CGdiObject* CDC::SelectStockObject(int nIndex) {
    HGDIOBJ h = ::GetStockObject(nIndex);
    return h != nullptr ? CGdiObject::FromHandle(SelectObject(h)) : nullptr;
}

// The typed overloads share one pattern: a null pointer changes nothing and returns null,
// otherwise the previous object comes back as a wrapper of the same type. Keep it and select it
// again before the new object is destroyed.
CPen* CDC::SelectObject(CPen* pPen) {
    return pPen != nullptr ? CPen::FromHandle(SelectObject(pPen->m_hObject)) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return pBrush != nullptr ? CBrush::FromHandle(SelectObject(pBrush->m_hObject)) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return pFont != nullptr ? CFont::FromHandle(SelectObject(pFont->m_hObject)) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return pBitmap != nullptr ? CBitmap::FromHandle(SelectObject(pBitmap->m_hObject)) : nullptr;
}

// A region becomes the clip area instead of replacing a selected object, so the result is the kind
// of region and there is no previous one to return.
int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return pObject != nullptr ? CGdiObject::FromHandle(SelectObject(pObject->m_hObject)) : nullptr;
}

// Palettes need their own path because of the background flag; order and result follow
// SelectObject.
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    if (pPalette == nullptr) return nullptr;
    HPALETTE old = nullptr;
    if (m_hDC != nullptr && m_hDC != m_hAttribDC)
        old = ::SelectPalette(m_hDC, pPalette->m_hObject, bForceBackground);
    if (m_hAttribDC != nullptr) old = ::SelectPalette(m_hAttribDC, pPalette->m_hObject, bForceBackground);
    return CPalette::FromHandle(old);
}

// Realizing acts on the output context alone.
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

COLORREF CDC::GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hAttribDC, crColor); }

// --- attributes -----------------------------------------------------------------------------

COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF c) {
    return Both(this, [&](HDC h) { return ::SetBkColor(h, c); });
}
int CDC::SetBkMode(int m) {
    return Both(this, [&](HDC h) { return ::SetBkMode(h, m); });
}
int CDC::SetPolyFillMode(int m) {
    return Both(this, [&](HDC h) { return ::SetPolyFillMode(h, m); });
}
int CDC::SetROP2(int m) {
    return Both(this, [&](HDC h) { return ::SetROP2(h, m); });
}
int CDC::SetStretchBltMode(int m) {
    return Both(this, [&](HDC h) { return ::SetStretchBltMode(h, m); });
}
COLORREF CDC::SetTextColor(COLORREF c) {
    return Both(this, [&](HDC h) { return ::SetTextColor(h, c); });
}
int CDC::GetArcDirection() const { return ::GetArcDirection(m_hAttribDC); }
int CDC::SetArcDirection(int d) {
    return Both(this, [&](HDC h) { return ::SetArcDirection(h, d); });
}

// The brush origin matters where patterns are painted, so this pair reads and sets it on the
// output context and bypasses the attribute one.
CPoint CDC::GetBrushOrg() const {
    // Starting from zero gives (0, 0) if the call below leaves the point unwritten. The other
    // getters in this file that fill a structure do the same.
    POINT p{0, 0};
    ::GetBrushOrgEx(m_hDC, &p);
    return CPoint(p);
}

CPoint CDC::SetBrushOrg(int x, int y) {
    POINT p{0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &p);
    return CPoint(p);
}

CPoint CDC::SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

// --- mapping ---------------------------------------------------------------------------------

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

// Goes to both contexts, because conversions such as LPtoDP use the attribute context while
// drawing uses the mapping of the output one. The origin and extent setters below follow for the
// same reason.
int CDC::SetMapMode(int nMapMode) {
    return Both(this, [&](HDC h) { return ::SetMapMode(h, nMapMode); });
}

CPoint CDC::GetViewportOrg() const {
    POINT p{0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &p);
    return CPoint(p);
}

CPoint CDC::SetViewportOrg(int x, int y) {
    // The previous origin is collected inside the lambda, so each context fills its own point and
    // Both can return the attribute context's.
    return Both(this, [&](HDC h) {
        POINT p{0, 0};
        ::SetViewportOrgEx(h, x, y, &p);
        return CPoint(p);
    });
}

CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }

// Relative to the current origin, so it relies on Both calling it once per distinct context.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    return Both(this, [&](HDC h) {
        POINT p{0, 0};
        ::OffsetViewportOrgEx(h, nWidth, nHeight, &p);
        return CPoint(p);
    });
}

CSize CDC::GetViewportExt() const {
    SIZE s{0, 0};
    ::GetViewportExtEx(m_hAttribDC, &s);
    return CSize(s);
}

CSize CDC::SetViewportExt(int cx, int cy) {
    return Both(this, [&](HDC h) {
        SIZE s{0, 0};
        ::SetViewportExtEx(h, cx, cy, &s);
        return CSize(s);
    });
}

CSize CDC::SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }

// Multiplies the current extents by xNum / xDenom and yNum / yDenom; like an offset it builds on
// the old value. The denominators must not be 0.
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
    return Both(this, [&](HDC h) {
        SIZE s{0, 0};
        ::ScaleViewportExtEx(h, xNum, xDenom, yNum, yDenom, &s);
        return CSize(s);
    });
}

CPoint CDC::GetWindowOrg() const {
    POINT p{0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &p);
    return CPoint(p);
}

CPoint CDC::SetWindowOrg(int x, int y) {
    return Both(this, [&](HDC h) {
        POINT p{0, 0};
        ::SetWindowOrgEx(h, x, y, &p);
        return CPoint(p);
    });
}

CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    return Both(this, [&](HDC h) {
        POINT p{0, 0};
        ::OffsetWindowOrgEx(h, nWidth, nHeight, &p);
        return CPoint(p);
    });
}

CSize CDC::GetWindowExt() const {
    SIZE s{0, 0};
    ::GetWindowExtEx(m_hAttribDC, &s);
    return CSize(s);
}

CSize CDC::SetWindowExt(int cx, int cy) {
    return Both(this, [&](HDC h) {
        SIZE s{0, 0};
        ::SetWindowExtEx(h, cx, cy, &s);
        return CSize(s);
    });
}

CSize CDC::SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }

CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
    return Both(this, [&](HDC h) {
        SIZE s{0, 0};
        ::ScaleWindowExtEx(h, xNum, xDenom, yNum, yDenom, &s);
        return CSize(s);
    });
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
// A RECT is four consecutive LONGs, the same layout as two POINTs, so its corners convert as an
// array of two. The corners are not sorted afterwards: under a mapping with y pointing up, top and
// bottom can come out swapped.
void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

// Sizes convert as distances: the origins do not take part.
void CDC::DPtoLP(LPSIZE lpSize) const {
    // A null size or an unknown attribute context leaves the call without effect.
    if (lpSize == nullptr) return;
    DeviceContext* dc = FindDC(m_hAttribDC);
    if (dc == nullptr) return;
    // The scale is device units per logical unit, so a scale of 2 turns 10 device units into 5
    // logical ones. RoundDevice makes the quotient a whole number.
    lpSize->cx = RoundDevice(lpSize->cx / dc->ScaleX());
    lpSize->cy = RoundDevice(lpSize->cy / dc->ScaleY());
}

void CDC::LPtoDP(LPSIZE lpSize) const {
    if (lpSize == nullptr) return;
    DeviceContext* dc = FindDC(m_hAttribDC);
    if (dc == nullptr) return;
    // The reverse of DPtoLP: 5 logical units at a scale of 2 become 10. Because of the rounding, a
    // trip there and back need not return the exact start value.
    lpSize->cx = RoundDevice(lpSize->cx * dc->ScaleX());
    lpSize->cy = RoundDevice(lpSize->cy * dc->ScaleY());
}

// HIMETRIC counts hundredths of a millimetre, 2540 to the inch. At 96 dots per inch, 96 pixels
// become MulDiv(96, 2540, 96) = 2540, and 48 become 1270.
void CDC::DPtoHIMETRIC(LPSIZE lpSize) const {
    if (lpSize == nullptr) return;
    int dx = GetDeviceCaps(LOGPIXELSX), dy = GetDeviceCaps(LOGPIXELSY);
    // The resolution is the divisor here, so if it is 0 the size is left as it was.
    if (dx == 0 || dy == 0) return;
    lpSize->cx = MulDiv(lpSize->cx, 2540, dx);
    lpSize->cy = MulDiv(lpSize->cy, 2540, dy);
}

// The resolution is the factor and 2540 the divisor, so no check for 0 is needed; 1270 at 96 dots
// per inch gives 48.
void CDC::HIMETRICtoDP(LPSIZE lpSize) const {
    if (lpSize == nullptr) return;
    int dx = GetDeviceCaps(LOGPIXELSX), dy = GetDeviceCaps(LOGPIXELSY);
    lpSize->cx = MulDiv(lpSize->cx, dx, 2540);
    lpSize->cy = MulDiv(lpSize->cy, dy, 2540);
}

// Goes by way of device units: the mapping turns logical into device units, and the resolution
// turns those into lengths. Both steps round.
void CDC::LPtoHIMETRIC(LPSIZE lpSize) const {
    LPtoDP(lpSize);
    DPtoHIMETRIC(lpSize);
}

// The same two steps backwards; the order matters because DPtoLP expects device units.
void CDC::HIMETRICtoLP(LPSIZE lpSize) const {
    HIMETRICtoDP(lpSize);
    DPtoLP(lpSize);
}

// --- clipping -----------------------------------------------------------------------------

int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
// Visibility is asked of the output context, the one that drawing is clipped on.
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::PtVisible(POINT point) const { return ::PtVisible(m_hDC, point.x, point.y); }
BOOL CDC::RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

// A null region is passed on as a null handle, which removes the clip region in the Windows API.
// Both contexts get the same clip.
int CDC::SelectClipRgn(CRgn* pRgn) {
    HRGN h = pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr;
    return Both(this, [&](HDC dc) { return ::SelectClipRgn(dc, h); });
}

// Combines the region with the current clip by nMode. In the Windows API a null region is valid
// just with RGN_COPY, where it removes the clip.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    HRGN h = pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr;
    return Both(this, [&](HDC dc) { return ::ExtSelectClipRgn(dc, h, nMode); });
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return Both(this, [&](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}

// A null rectangle gives ERROR, the failure value of the region functions, instead of being
// dereferenced. The rectangle form of IntersectClipRect does the same.
int CDC::ExcludeClipRect(LPCRECT r) {
    return r != nullptr ? ExcludeClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    return Both(this, [&](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}

int CDC::IntersectClipRect(LPCRECT r) {
    return r != nullptr ? IntersectClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}

// Moves the clip relative to where it is, so here too one call per distinct context is essential.
int CDC::OffsetClipRgn(int x, int y) {
    return Both(this, [&](HDC h) { return ::OffsetClipRgn(h, x, y); });
}
int CDC::OffsetClipRgn(SIZE size) { return OffsetClipRgn(size.cx, size.cy); }

// --- lines ----------------------------------------------------------------------------------

CPoint CDC::GetCurrentPosition() const {
    POINT p{0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &p);
    return CPoint(p);
}

// Moves both contexts: lines start from the output context's position, while GetCurrentPosition
// reads the attribute one's.
CPoint CDC::MoveTo(int x, int y) {
    return Both(this, [&](HDC h) {
        POINT p{0, 0};
        ::MoveToEx(h, x, y, &p);
        return CPoint(p);
    });
}

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }

BOOL CDC::LineTo(int x, int y) {
    // The line is drawn on the output context alone, so a separate attribute context is moved to
    // the end point by hand. Without this GetCurrentPosition would still report the start of the
    // line.
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point) { return LineTo(point.x, point.y); }
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
// The rectangle is read without a null check, here and in the rectangle forms of the shapes below,
// so r must point to a valid one.
BOOL CDC::Arc(LPCRECT r, POINT s, POINT e) {
    return ::Arc(m_hDC, r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
BOOL CDC::ArcTo(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::ArcTo(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Polyline(const POINT* p, int n) { return ::Polyline(m_hDC, p, n); }
BOOL CDC::PolylineTo(const POINT* p, int n) { return ::PolylineTo(m_hDC, p, static_cast<DWORD>(n)); }
// c holds the number of points of each line and n the number of lines; p holds the points of all
// lines one after another.
BOOL CDC::PolyPolyline(const POINT* p, const DWORD* c, int n) {
    return ::PolyPolyline(m_hDC, p, c, static_cast<DWORD>(n));
}
BOOL CDC::PolyBezier(const POINT* p, int n) { return ::PolyBezier(m_hDC, p, static_cast<DWORD>(n)); }
BOOL CDC::PolyBezierTo(const POINT* p, int n) { return ::PolyBezierTo(m_hDC, p, static_cast<DWORD>(n)); }

// --- simple drawing ----------------------------------------------------------------------------

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, pBrush != nullptr ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, pBrush != nullptr ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr);
}

void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    // An opaque text call with no text fills the rectangle with the background colour, so no brush
    // has to be made. The colour is changed and restored on the output context directly; the
    // attribute context never sees it.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // cx and cy may be negative, which puts right before left or bottom before top; Draw3dRect
    // uses this to reach a far edge.
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}

// Turns the corners into a width and height for the overload below; r must not be null.
void CDC::Draw3dRect(LPCRECT r, COLORREF tl, COLORREF br) {
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, tl, br);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF tl, COLORREF br) {
    // The first two strips stop one pixel short, so the top right and bottom left corners belong
    // to the other colour. With x = y = 0, cx = 10 and cy = 5, the top strip covers columns 0 to 8
    // and the left one rows 0 to 3.
    FillSolidRect(x, y, cx - 1, 1, tl);
    FillSolidRect(x, y, 1, cy - 1, tl);
    // A width of -1 from x + cx denotes the last column inside the frame: in the example the edges
    // are 10 and 9, which is column 9. The bottom strip does the same with row 4.
    FillSolidRect(x + cx, y, -1, cy, br);
    FillSolidRect(x, y + cy, cx, -1, br);
}

BOOL CDC::DrawEdge(LPRECT r, UINT e, UINT f) { return ::DrawEdge(m_hDC, r, e, f); }
BOOL CDC::DrawFrameControl(LPRECT r, UINT t, UINT s) { return ::DrawFrameControl(m_hDC, r, t, s); }

// A missing region or brush gives FALSE without a call, because && stops at the first null
// pointer. The other region functions below guard their arguments the same way.
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return pRgn != nullptr && pBrush != nullptr && ::FillRgn(m_hDC, pRgn->m_hObject, pBrush->m_hObject);
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int w, int h) {
    return pRgn != nullptr && pBrush != nullptr &&
           ::FrameRgn(m_hDC, pRgn->m_hObject, pBrush->m_hObject, w, h);
}

BOOL CDC::InvertRgn(CRgn* pRgn) { return pRgn != nullptr && ::InvertRgn(m_hDC, pRgn->m_hObject); }
BOOL CDC::PaintRgn(CRgn* pRgn) { return pRgn != nullptr && ::PaintRgn(m_hDC, pRgn->m_hObject); }

// --- shapes ---------------------------------------------------------------------------------------

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Chord(LPCRECT r, POINT s, POINT e) {
    return ::Chord(m_hDC, r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Pie(LPCRECT r, POINT s, POINT e) {
    return ::Pie(m_hDC, r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
BOOL CDC::Polygon(const POINT* p, int n) { return ::Polygon(m_hDC, p, n); }
BOOL CDC::PolyPolygon(const POINT* p, const INT* c, int n) { return ::PolyPolygon(m_hDC, p, c, n); }
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
// p gives the width and height of the ellipse that rounds the corners, not a position.
BOOL CDC::RoundRect(LPCRECT r, POINT p) {
    return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, p.x, p.y);
}

// --- bitmaps and pixels -----------------------------------------------------------------------------

BOOL CDC::PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }

// A null pSrcDC becomes a null handle, which is fine for operations that read no source, such as
// PATCOPY; one that does read a source needs a real context. Pixels are taken from the source's
// output context.
BOOL CDC::BitBlt(int x, int y, int w, int h, CDC* pSrcDC, int xs, int ys, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xs, ys, rop);
}

BOOL CDC::StretchBlt(int x, int y, int w, int h, CDC* pSrcDC, int xs, int ys, int ws, int hs, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, w, h, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xs, ys, ws, hs, rop);
}

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT p) const { return ::GetPixel(m_hDC, p.x, p.y); }
// In the Windows API this returns the colour actually set, which can differ from c on a device
// with few colours; SetPixelV below reports just success.
COLORREF CDC::SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
COLORREF CDC::SetPixel(POINT p, COLORREF c) { return ::SetPixel(m_hDC, p.x, p.y, c); }
BOOL CDC::SetPixelV(int x, int y, COLORREF c) { return ::SetPixelV(m_hDC, x, y, c); }
BOOL CDC::SetPixelV(POINT p, COLORREF c) { return ::SetPixelV(m_hDC, p.x, p.y, c); }
BOOL CDC::FloodFill(int x, int y, COLORREF c) { return ::FloodFill(m_hDC, x, y, c); }
// t decides what c means in the Windows API: the border at which the fill stops, or the colour of
// the area that is filled.
BOOL CDC::ExtFloodFill(int x, int y, COLORREF c, UINT t) { return ::ExtFloodFill(m_hDC, x, y, c, t); }

// --- text ---------------------------------------------------------------------------------------------

BOOL CDC::TextOut(int x, int y, LPCSTR s, int n) {
    BOOL ok = ::TextOut(m_hDC, x, y, s, n);
    // A context that moves its current position moves the attribute one's too.
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC && (::GetTextAlign(m_hDC) & TA_UPDATECP)) {
        // With TA_UPDATECP the drawing call moves the output context's position past the text, so
        // the new position is read back from there and copied over.
        POINT p{0, 0};
        ::GetCurrentPositionEx(m_hDC, &p);
        ::MoveToEx(m_hAttribDC, p.x, p.y, nullptr);
    }
    return ok;
}

// Passes the string's own length, so the text does not end at an embedded null character.
BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }

BOOL CDC::ExtTextOut(int x, int y, UINT o, LPCRECT r, LPCSTR s, UINT n, LPINT dx) {
    return ::ExtTextOut(m_hDC, x, y, o, r, s, n, dx);
}

BOOL CDC::ExtTextOut(int x, int y, UINT o, LPCRECT r, const CString& str, LPINT dx) {
    return ::ExtTextOut(m_hDC, x, y, o, r, str, static_cast<UINT>(str.GetLength()), dx);
}

CSize CDC::TabbedTextOut(int x, int y, LPCSTR s, int n, int nTabs, LPINT tabs, int origin) {
    LONG r = ::TabbedTextOut(m_hDC, x, y, s, n, nTabs, tabs, origin);
    // Width and height come packed in one 32-bit value, width in the low word. Going through SHORT
    // keeps the sign: a word of 0xFFFF becomes -1, not 65535.
    return CSize(static_cast<SHORT>(LOWORD(r)), static_cast<SHORT>(HIWORD(r)));
}

CSize CDC::TabbedTextOut(int x, int y, const CString& str, int nTabs, LPINT tabs, int origin) {
    return TabbedTextOut(x, y, str, str.GetLength(), nTabs, tabs, origin);
}

// r is handed on as it is, so with DT_CALCRECT the call changes the caller's rectangle to fit the
// text instead of drawing.
int CDC::DrawText(LPCSTR s, int n, LPRECT r, UINT f) { return ::DrawText(m_hDC, s, n, r, f); }
int CDC::DrawText(const CString& str, LPRECT r, UINT f) {
    return ::DrawText(m_hDC, str, str.GetLength(), r, f);
}

// Measures with the attribute context, which is what layout should be based on when output goes to
// a metafile.
CSize CDC::GetTextExtent(LPCSTR s, int n) const {
    SIZE sz{0, 0};
    ::GetTextExtentPoint32(m_hAttribDC, s, n, &sz);
    return CSize(sz);
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }

// The counterpart that measures with the output context. The two answers can differ when the
// handles do.
CSize CDC::GetOutputTextExtent(LPCSTR s, int n) const {
    SIZE sz{0, 0};
    ::GetTextExtentPoint32(m_hDC, s, n, &sz);
    return CSize(sz);
}

CSize CDC::GetOutputTextExtent(const CString& str) const { return GetOutputTextExtent(str, str.GetLength()); }

// Unpacked like TabbedTextOut, but measured on the attribute context and without drawing.
CSize CDC::GetTabbedTextExtent(LPCSTR s, int n, int nTabs, LPINT tabs) const {
    DWORD r = ::GetTabbedTextExtent(m_hAttribDC, s, n, nTabs, tabs);
    return CSize(static_cast<SHORT>(LOWORD(r)), static_cast<SHORT>(HIWORD(r)));
}

CSize CDC::GetTabbedTextExtent(const CString& str, int nTabs, LPINT tabs) const {
    return GetTabbedTextExtent(str, str.GetLength(), nTabs, tabs);
}

UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
// Sets both contexts. TextOut looks at the alignment of the output one to decide whether a
// position has to be copied.
UINT CDC::SetTextAlign(UINT f) {
    return Both(this, [&](HDC h) { return ::SetTextAlign(h, f); });
}
int CDC::GetTextFace(int n, LPSTR face) const { return ::GetTextFace(m_hAttribDC, n, face); }

int CDC::GetTextFace(CString& rString) const {
    // Zeroed, so rString becomes empty if the call writes nothing. The size passed below is the
    // full buffer, twice LF_FACESIZE.
    char buf[LF_FACESIZE * 2] = {};
    int n = ::GetTextFace(m_hAttribDC, sizeof(buf), buf);
    rString = buf;
    return n;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hAttribDC, tm); }
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC tm) const { return ::GetTextMetrics(m_hDC, tm); }

// e is the extra space to share out and c the number of break characters that share it. Both
// contexts get it, so measured and drawn widths keep in step.
int CDC::SetTextJustification(int e, int c) {
    return Both(this, [&](HDC h) { return ::SetTextJustification(h, e, c); });
}

int CDC::GetTextCharacterExtra() const { return ::GetTextCharacterExtra(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int e) {
    return Both(this, [&](HDC h) { return ::SetTextCharacterExtra(h, e); });
}
BOOL CDC::GetCharWidth(UINT a, UINT b, LPINT buf) const { return ::GetCharWidth(m_hAttribDC, a, b, buf); }
BOOL CDC::GetOutputCharWidth(UINT a, UINT b, LPINT buf) const { return ::GetCharWidth(m_hDC, a, b, buf); }
DWORD CDC::SetMapperFlags(DWORD f) {
    return Both(this, [&](HDC h) { return ::SetMapperFlags(h, f); });
}

// --- printing --------------------------------------------------------------------------------------------

int CDC::StartDoc(LPDOCINFO lpDocInfo) { return ::StartDoc(m_hDC, lpDocInfo); }

int CDC::StartDoc(LPCSTR lpszDocName) {
    // Zeroing leaves the fields not set here null, so no output file is named and the job goes to
    // the device the context was made for.
    DOCINFO di{};
    di.cbSize = sizeof(di);
    // The name is borrowed, not copied, so it must stay valid during the call.
    di.lpszDocName = lpszDocName;
    return ::StartDoc(m_hDC, &di);
}

// The printing calls go to the output context alone. The order the Windows API expects is
// StartDoc, then StartPage and EndPage around each page, then EndDoc; AbortDoc ends the job early
// instead.
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
// The callback is a plain function pointer, so it cannot carry an object along. It is normally set
// before StartDoc, so that it is in place while the job is spooled.
int CDC::SetAbortProc(BOOL(CALLBACK* lpfn)(HDC, int)) { return ::SetAbortProc(m_hDC, lpfn); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
