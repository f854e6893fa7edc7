// The class library's drawing objects: thin owners of the handles of
// objects.cpp, region.cpp and font.cpp.
#include "gdi_internal.h"

#include <cmath>

using namespace plat::gdi;

// Wraps drawing-layer handles in class-library objects, each method mostly forwarding to the
// global function of the same name. The create and load methods pass the new handle to Attach,
// which links wrapper and object in both directions and turns a null handle into FALSE. That link
// lets FromHandle find the owning wrapper again, and the destructor deletes whatever handle is
// still held. An object has at most one attached wrapper; a handle without one gets a temporary
// wrapper that the object itself keeps.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

// --- CGdiObject -------------------------------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

HGDIOBJ CGdiObject::GetSafeHandle() const { return m_hObject; }

// Takes a pointer that may be null, which a call to the member GetSafeHandle may not.
HGDIOBJ plat::SafeHandle(const CGdiObject* object) { return object != nullptr ? object->m_hObject : nullptr; }

// Finds the wrapper for a handle: the attached owner first, otherwise the object's temporary
// wrapper, made on the first request and returned again later. The object owns the temporary
// through a unique_ptr, so callers must not delete it or keep it beyond the object's life. An
// unknown handle gives null.
CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
    ObjectRef o = FindObject(hObject);
    if (o == nullptr) return nullptr;
    if (o->attached != nullptr) return o->attached;
    if (o->temp == nullptr) {
        CGdiObject* w = nullptr;
        // The wrapper's class must match the object's type, because the FromHandle of each derived
        // class casts the result with static_cast and no check of its own.
        switch (o->type) {
        case OBJ_PEN: w = new CPen; break;
        case OBJ_BRUSH: w = new CBrush; break;
        case OBJ_FONT: w = new CFont; break;
        case OBJ_BITMAP: w = new CBitmap; break;
        case OBJ_PAL: w = new CPalette; break;
        case OBJ_REGION: w = new CRgn; break;
        default: w = new CGdiObject; break;
        }
        // The handle is set directly and not through Attach, so attached stays null. If a real
        // owner attaches later, FromHandle prefers it to this temporary.
        w->m_hObject = hObject;
        o->temp.reset(w);
    }
    return o->temp.get();
}

// Makes this wrapper the owner of the handle. A null or unknown handle returns FALSE and leaves
// the wrapper as it was, which is how a failed creation reaches the callers of the create methods.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (hObject == nullptr) return FALSE;
    ObjectRef o = FindObject(hObject);
    if (o == nullptr) return FALSE;
    // The previous owner loses its handle, so its destructor finds nothing to delete. Otherwise
    // two wrappers would each delete the same object.
    if (o->attached != nullptr && o->attached != this) o->attached->m_hObject = nullptr;
    o->attached = this;
    m_hObject = hObject;
    return TRUE;
}

// Gives the handle up without deleting it; from then on the caller is responsible for it.
HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h != nullptr) {
        // The link is cleared only if it points here. A temporary wrapper holds a handle without
        // being attached, and must not cut the link of the real owner.
        if (ObjectRef o = FindObject(h); o != nullptr && o->attached == this) o->attached = nullptr;
    }
    m_hObject = nullptr;
    return h;
}

// The leading :: is needed here and in the methods below: the members share their names with the
// global functions and would hide them.
int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return ::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const { return static_cast<UINT>(::GetObjectType(m_hObject)); }

// Attaches a shared object instead of creating one. The later DeleteObject still clears the
// attached link, so the stock object does not keep pointing at a wrapper that is gone.
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

// Detaches before deleting, so neither the wrapper nor the object refers to the other when the
// global function runs. A second call finds a null handle and returns FALSE, so an explicit delete
// followed by the destructor is harmless.
BOOL CGdiObject::DeleteObject() {
    if (m_hObject == nullptr) return FALSE;
    HGDIOBJ h = Detach();
    return ::DeleteObject(h);
}

// --- CPen --------------------------------------------------------------------------------------

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    // A constructor cannot return FALSE, so a failed creation is reported by an exception. The
    // same holds for the other pen and brush constructors that take arguments.
    if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle) {
    if (!CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle)) AfxThrowResourceException();
}

// The cast is unchecked: the handle must really belong to a pen. The FromHandle methods of the
// other classes ask the same of their own types.
CPen* PASCAL CPen::FromHandle(HPEN hPen) { return static_cast<CPen*>(CGdiObject::FromHandle(hPen)); }

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

// Goes through ExtCreatePen, so nPenStyle is the whole style word: type, end cap, join and line
// style combined. lpStyle holds nStyleCount lengths for a user-defined style.
BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
                     const DWORD* lpStyle) {
    return Attach(::ExtCreatePen(static_cast<DWORD>(nPenStyle), static_cast<DWORD>(nWidth), pLogBrush,
                                 static_cast<DWORD>(nStyleCount), lpStyle));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

int CPen::GetLogPen(LOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(LOGPEN), pLogPen); }

int CPen::GetExtLogPen(EXTLOGPEN* pLogPen) { return ::GetObject(m_hObject, sizeof(EXTLOGPEN), pLogPen); }

// --- CBrush ------------------------------------------------------------------------------------

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor) {
    if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap) {
    if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}

CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    return Attach(::CreateHatchBrush(nIndex, crColor));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return Attach(::CreateBrushIndirect(lpLogBrush));
}

// A null bitmap pointer is passed on as a null handle rather than dereferenced.
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    return Attach(
        ::CreatePatternBrush(pBitmap != nullptr ? static_cast<HBITMAP>(pBitmap->m_hObject) : nullptr));
}

BOOL CBrush::CreateDIBPatternBrush(const void* lpPackedDIB, UINT nUsage) {
    return Attach(::CreateDIBPatternBrushPt(lpPackedDIB, nUsage));
}

// Creates a private solid brush in the system colour. Attaching the shared system brush would take
// it away from any other wrapper that had it attached.
BOOL CBrush::CreateSysColorBrush(int nIndex) {
    // Fetched only to test the index: without a system brush there is nothing to copy, and
    // GetSysColor's result alone could not tell a bad index from black.
    HBRUSH stock = ::GetSysColorBrush(nIndex);
    if (stock == nullptr) return FALSE;
    return Attach(::CreateSolidBrush(::GetSysColor(nIndex)));
}

int CBrush::GetLogBrush(LOGBRUSH* pLogBrush) { return ::GetObject(m_hObject, sizeof(LOGBRUSH), pLogBrush); }

// --- CFont ---------------------------------------------------------------------------------------

CFont* PASCAL CFont::FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirect(lpLogFont)); }

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                               cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                               lpszFacename));
}

// nPointSize is in tenths of a point, so 120 means 12 points. It travels in lfHeight, where
// CreatePointFontIndirect expects that unit.
BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC) {
    LOGFONT lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    if (lpszFaceName != nullptr) {
        // Copies at most LF_FACESIZE - 1 bytes. The structure was zeroed, so even a name cut short
        // stays terminated.
        size_t n = strnlen(lpszFaceName, LF_FACESIZE - 1);
        std::memcpy(lf.lfFaceName, lpszFaceName, n);
    }
    return CreatePointFontIndirect(&lf, pDC);
}

// Reads lfHeight as tenths of a point and replaces it, in a copy, with a height in the context's
// logical units. The resulting font fits the resolution and mapping the context has at this
// moment; later changes to the mapping do not adjust it.
BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC) {
    if (lpLogFont == nullptr) return FALSE;
    // Measurements come from the attribute context when there is one, else from the output
    // context. With neither, 96 dpi is assumed and a logical unit equals a pixel.
    HDC hdc = pDC != nullptr ? (pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->m_hDC) : nullptr;
    LOGFONT lf = *lpLogFont;
    // Tenths of a point to logical units of the context: through device units.
    int dpi = hdc != nullptr ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    // 720 is 72 points per inch times ten. For 120 at 96 dpi this gives 120 * 96 / 720 = 16 device
    // pixels.
    POINT pt{0, static_cast<LONG>(std::lround(lf.lfHeight * dpi / 720.0))};
    POINT org{0, 0};
    if (hdc != nullptr) {
        ::DPtoLP(hdc, &pt, 1);
        ::DPtoLP(hdc, &org, 1);
    }
    // Subtracting the converted origin leaves a pure length. With MM_TEXT and a viewport origin of
    // y = 10, the points 16 and 0 become 6 and -10, and the difference is still 16. std::abs
    // covers mappings whose y axis points up; the minus sign asks for character height rather than
    // cell height, here -16.
    lf.lfHeight = -std::abs(pt.y - org.y);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) { return ::GetObject(m_hObject, sizeof(LOGFONT), pLogFont); }

// --- CBitmap ---------------------------------------------------------------------------------------

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) {
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName) { return Attach(::LoadBitmap(nullptr, lpszResourceName)); }

// MAKEINTRESOURCE carries the number in the pointer argument, so both overloads end in the same
// global LoadBitmap.
BOOL CBitmap::LoadBitmap(UINT nIDResource) {
    return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nIDResource)));
}

BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) {
    return Attach(::LoadBitmap(nullptr, MAKEINTRESOURCE(nIDBitmap)));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize) {
    return Attach(
        ::CreateMappedBitmap(nullptr, static_cast<INT_PTR>(nIDBitmap), nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }

// Uses the output context m_hDC, not the attribute context. A null pDC returns FALSE before
// anything is created.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    return pDC != nullptr && Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

// Treated as an ordinary compatible bitmap.
BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) {
    return CreateCompatibleBitmap(pDC, nWidth, nHeight);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) { return ::GetObject(m_hObject, sizeof(BITMAP), pBitMap); }

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits) {
    return static_cast<DWORD>(::SetBitmapBits(m_hObject, dwCount, lpBits));
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
    return static_cast<DWORD>(::GetBitmapBits(m_hObject, static_cast<LONG>(dwCount), lpBits));
}

// Returns the previous dimension, or 0 x 0 if the call fails and leaves old untouched. The
// dimension is a note kept with the bitmap and does not resize its pixels.
CSize CBitmap::SetBitmapDimension(int nWidth, int nHeight) {
    SIZE old{0, 0};
    ::SetBitmapDimensionEx(m_hObject, nWidth, nHeight, &old);
    return CSize(old);
}

CSize CBitmap::GetBitmapDimension() const {
    SIZE s{0, 0};
    ::GetBitmapDimensionEx(m_hObject, &s);
    return CSize(s);
}

// --- CPalette ---------------------------------------------------------------------------------------

CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) {
    return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }

// Ignores the context and builds the same 216 colours each time.
BOOL CPalette::CreateHalftonePalette(CDC*) {
    // A 6 x 6 x 6 colour cube.
    std::vector<BYTE> buf(sizeof(LOGPALETTE) + 215 * sizeof(PALETTEENTRY));
    // LOGPALETTE already contains one entry, so room for 215 more makes 216.
    auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = 216;
    int i = 0;
    // Blue runs fastest, so a colour sits at index r * 36 + g * 6 + b. The step of 51 spreads six
    // levels over 0 to 255: r = 5, g = 0, b = 2 lands at index 182 as (255, 0, 102).
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                lp->palPalEntry[i++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                                    static_cast<BYTE>(b * 51), 0};
    return CreatePalette(lp);
}

// For a palette, GetObject delivers the entry count as a WORD, not a structure. If it writes
// nothing, the result is 0.
int CPalette::GetEntryCount() {
    WORD n = 0;
    ::GetObject(m_hObject, sizeof(n), &n);
    return n;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
    return ::GetPaletteEntries(m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) {
    return ::SetPaletteEntries(m_hObject, nStartIndex, nNumEntries, lpPaletteColors);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
    return ::GetNearestPaletteIndex(m_hObject, crColor);
}

BOOL CPalette::ResizePalette(UINT nNumEntries) { return ::ResizePalette(m_hObject, nNumEntries); }

// --- CRgn ---------------------------------------------------------------------------------------------

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }

BOOL CRgn::CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode) {
    return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}

BOOL CRgn::CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount, int nPolyFillMode) {
    return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}

// Changes the existing region in place, so a region must have been created first; the handle stays
// the same.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(m_hObject, x1, y1, x2, y2); }

// A null rectangle leaves the region unchanged.
void CRgn::SetRectRgn(LPCRECT lpRect) {
    if (lpRect != nullptr) ::SetRectRgn(m_hObject, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// Stores the result in this region, which must already exist as it is the destination and is not
// created here. The return value is the kind of the resulting region, or ERROR.
int CRgn::CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(m_hObject, pRgn1 != nullptr ? pRgn1->m_hObject : nullptr,
                        pRgn2 != nullptr ? pRgn2->m_hObject : nullptr, nCombineMode);
}

// RGN_COPY reads only the first source, hence the null second one. As with CombineRgn, this region
// must already exist.
int CRgn::CopyRgn(CRgn* pRgnSrc) {
    return ::CombineRgn(m_hObject, pRgnSrc != nullptr ? pRgnSrc->m_hObject : nullptr, nullptr, RGN_COPY);
}

// A null argument compares as unequal.
BOOL CRgn::EqualRgn(CRgn* pRgn) const { return pRgn != nullptr && ::EqualRgn(m_hObject, pRgn->m_hObject); }

int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(m_hObject, x, y); }

int CRgn::OffsetRgn(POINT point) { return ::OffsetRgn(m_hObject, point.x, point.y); }

int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(m_hObject, lpRect); }

BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }

BOOL CRgn::PtInRegion(POINT point) const { return ::PtInRegion(m_hObject, point.x, point.y); }

// True as soon as part of the rectangle lies in the region; it need not be fully inside.
BOOL CRgn::RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(m_hObject, lpRect); }
