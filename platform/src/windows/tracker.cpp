// The rectangle tracker and its modal mouse loop.
#include <cstdlib>

#include "plat/gdi.h"
#include "plat/tracker.h"

namespace {

// What each handle touches: the coordinates it sits on (as indexes into
// left, top, right, bottom), whether it lies at the middle of a side, the
// side of the coordinate it is drawn on (-1: before it), and the handle it
// becomes when the rectangle is inverted across x and across y.
struct HandleInfo {
    int x, y;  // 0 left, 1 top, 2 right, 3 bottom
    int centreX, centreY;
    int drawX, drawY;
    // An entry equal to the handle's own index marks a coordinate the handle does not move: top
    // (4) has invertX 4, and GetModifyPointers then gives no x pointer.
    int invertX, invertY;
};

// The row index is also the bit number in GetHandleMask and the slot in TrackerCursor, so the
// three must keep the same order.
const HandleInfo kHandles[8] = {
    {0, 1, 0, 0, 0, 0, 1, 3},    // top-left
    {2, 1, 0, 0, -1, 0, 0, 2},   // top-right
    {2, 3, 0, 0, -1, -1, 3, 1},  // bottom-right
    {0, 3, 0, 0, 0, -1, 2, 0},   // bottom-left
    {0, 1, 1, 0, 0, 0, 4, 6},    // top
    {2, 1, 0, 1, -1, 0, 7, 5},   // right
    {0, 3, 1, 0, 0, -1, 6, 4},   // bottom
    {0, 1, 0, 1, 0, 0, 5, 7},    // left
};

int* Coord(RECT& r, int which) {
    switch (which) {
    case 0: return &r.left;
    case 1: return &r.top;
    case 2: return &r.right;
    default: return &r.bottom;
    }
}
int CoordOf(const RECT& r, int which) { return *Coord(const_cast<RECT&>(r), which); }

// Rows alternate between 0x5555 and 0xAAAA, a one-pixel checkerboard. The brush is made once and
// shared by later calls, so callers must not delete it; the stock gray brush stands in if creation
// fails.
HBRUSH HalftoneBrush() {
    static HBRUSH brush = [] {
        WORD pattern[8];
        for (int i = 0; i < 8; ++i) pattern[i] = static_cast<WORD>(0x5555 << (i & 1));
        HBITMAP bmp = CreateBitmap(8, 8, 1, 1, pattern);
        HBRUSH b = bmp ? CreatePatternBrush(bmp) : nullptr;
        if (bmp) DeleteObject(bmp);
        return b ? b : static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    }();
    return brush;
}

HBRUSH HatchBrush() {
    static HBRUSH brush = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 0, 0));
    return brush;
}

HPEN DottedPen() {
    static HPEN pen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    return pen;
}

HCURSOR TrackerCursor(int handle) {
    static HCURSOR cursors[10] = {};
    static bool loaded = false;
    if (!loaded) {
        // Slots 0 to 7 follow the handle numbers, 8 is the middle and 9 the hatched border outside
        // the rectangle.
        LPCSTR names[10] = {IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZENS,
                            IDC_SIZEWE,   IDC_SIZENS,   IDC_SIZEWE,   IDC_SIZEALL,  IDC_SIZEALL};
        for (int i = 0; i < 10; ++i) cursors[i] = LoadCursor(nullptr, names[i]);
        loaded = true;
    }
    return handle >= 0 && handle < 10 ? cursors[handle] : nullptr;
}

// The frame of r, 'size' thick (empty for a zero size).
HRGN FrameRegion(const RECT& r, SIZE size) {
    HRGN outer = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    if (size.cx <= 0 && size.cy <= 0) {
        SetRectRgn(outer, 0, 0, 0, 0);
        return outer;
    }
    RECT in{r.left + size.cx, r.top + size.cy, r.right - size.cx, r.bottom - size.cy};
    // A frame too thick to leave a hole fills the rectangle: 10 by 10 with a size of 5 has an
    // empty inner part. The caller must delete the returned region.
    if (in.right > in.left && in.bottom > in.top) {
        HRGN inner = CreateRectRgn(in.left, in.top, in.right, in.bottom);
        CombineRgn(outer, outer, inner, RGN_DIFF);
        DeleteObject(inner);
    }
    return outer;
}

}  // namespace

// Moves a frame by inverting pixels, without saving the background. The XOR of both regions leaves
// out what they share, so common pixels stay inverted, old ones flip back and new ones flip on.
// This holds only if lpRectLast and sizeLast match what was last drawn. With a zero size the new
// frame is empty and the call just removes the old one.
void DrawDragRect(CDC* pDC, LPCRECT lpRect, SIZE size, LPCRECT lpRectLast, SIZE sizeLast) {
    if (!pDC || !lpRect) return;
    HDC dc = pDC->GetSafeHdc();
    HRGN now = FrameRegion(*lpRect, size);
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    if (lpRectLast) {
        HRGN last = FrameRegion(*lpRectLast, sizeLast);
        CombineRgn(both, now, last, RGN_XOR);
        DeleteObject(last);
    } else {
        CombineRgn(both, now, nullptr, RGN_COPY);
    }
    RECT box{};
    if (GetRgnBox(both, &box) != NULLREGION && box.right > box.left && box.bottom > box.top) {
        int saved = SaveDC(dc);
        SelectClipRgn(dc, both);
        HGDIOBJ old = SelectObject(dc, HalftoneBrush());
        PatBlt(dc, box.left, box.top, box.right - box.left, box.bottom - box.top, PATINVERT);
        SelectObject(dc, old);
        RestoreDC(dc, saved);
    }
    DeleteObject(both);
    DeleteObject(now);
}

// --- CRectTracker
// ----------------------------------------------------------------------------------------------

CRectTracker::CRectTracker() { Construct(); }

CRectTracker::CRectTracker(LPCRECT lpSrcRect, UINT nStyle) {
    Construct();
    if (lpSrcRect) m_rect.CopyRect(lpSrcRect);
    m_nStyle = nStyle;
}

CRectTracker::~CRectTracker() = default;

// The smallest rectangle is two handles wide, 12 by 12. A zero m_sizeLast gives an empty last
// frame, so the first drag drawing has nothing to remove.
void CRectTracker::Construct() {
    m_nHandleSize = 6;
    m_sizeMin.cx = m_sizeMin.cy = m_nHandleSize * 2;
    m_rectLast.SetRectEmpty();
    m_sizeLast.cx = m_sizeLast.cy = 0;
    m_bErase = FALSE;
    m_bFinalErase = FALSE;
}

// Handles that are not outside shrink so that two fit along the shorter side: for 8 by 40, 6 * 2
// exceeds 8 and the size becomes 4.
int CRectTracker::GetHandleSize(LPCRECT lpRect) const {
    const RECT& r = lpRect ? *lpRect : static_cast<const RECT&>(m_rect);
    int size = m_nHandleSize;
    if (!(m_nStyle & resizeOutside)) {
        int most = std::min(std::abs(r.right - r.left), std::abs(r.bottom - r.top));
        if (size * 2 > most) size = most / 2;
    }
    return size;
}

// Corners are bits 0 to 3 and always present. Top and bottom (0x50) need a width of at least 23,
// as 23 - 18 is more than 4; right and left (0xA0) need the same height.
UINT CRectTracker::GetHandleMask() const {
    UINT mask = 0x0F;
    int size = m_nHandleSize * 3;
    if (std::abs(m_rect.Width()) - size > 4) mask |= 0x50;
    if (std::abs(m_rect.Height()) - size > 4) mask |= 0xA0;
    return mask;
}

// Converts between a handle of m_rect as stored and the place where it appears once normalized.
// Applying it twice gives the first number back: with both sides negative, 0 goes to 1 and then 2,
// and 2 goes to 3 and then 0.
int CRectTracker::NormalizeHit(int nHandle) const {
    if (nHandle < 0 || nHandle >= 8) return nHandle;
    if (m_rect.Width() < 0) nHandle = kHandles[nHandle].invertX;
    if (m_rect.Height() < 0) nHandle = kHandles[nHandle].invertY;
    return nHandle;
}

// The outer bounds of all that is drawn, used as the first test for a hit. With handles of 6
// outside and a line, it grows by 5 + 1 on each side.
void CRectTracker::GetTrueRect(LPRECT lpTrueRect) const {
    if (!lpTrueRect) return;
    CRect r = m_rect;
    r.NormalizeRect();
    int grow = 0;
    if (m_nStyle & (resizeOutside | hatchedBorder)) grow += GetHandleSize() - 1;
    if (m_nStyle & (solidLine | dottedLine)) ++grow;
    r.InflateRect(grow, grow);
    *lpTrueRect = r;
}

// The position is computed on the normalized rectangle, so the handle number has to be normalized
// too. For a 100 by 50 rectangle at the origin, with inside handles of 6 and no line, the right
// handle gets left 100 - 6 = 94 and top (50 - 6) / 2 = 22.
void CRectTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    if (!pHandleRect || nHandle < 0 || nHandle >= 8) return;
    CRect r = m_rect;
    r.NormalizeRect();
    if (m_nStyle & (solidLine | dottedLine)) r.InflateRect(1, 1);
    nHandle = NormalizeHit(nHandle);
    int size = GetHandleSize();
    if (m_nStyle & resizeOutside) r.InflateRect(size - 1, size - 1);
    int w = r.Width(), h = r.Height();
    const HandleInfo& hi = kHandles[nHandle];
    CRect out;
    out.left = CoordOf(r, hi.x) + size * hi.drawX + hi.centreX * (w - size) / 2;
    out.top = CoordOf(r, hi.y) + size * hi.drawY + hi.centreY * (h - size) / 2;
    out.right = out.left + size;
    out.bottom = out.top + size;
    *pHandleRect = out;
}

// The number returned refers to m_rect as stored, even when inverted, which is what TrackHandle
// needs to move the right edge. Corners are tested first and win where handles overlap.
int CRectTracker::HitTestHandles(CPoint point) const {
    CRect r;
    GetTrueRect(&r);
    if (!r.PtInRect(point)) return hitNothing;
    UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i) {
        if (!(mask & (1u << i))) continue;
        GetHandleRect(i, &r);
        if (r.PtInRect(point)) return i;
    }
    if (!(m_nStyle & hatchedBorder)) {
        CRect inner = m_rect;
        inner.NormalizeRect();
        inner.InflateRect(1, 1);                        // the frame line counts
        if (!inner.PtInRect(point)) return hitNothing;  // between handles outside the rectangle
    }
    return hitMiddle;
}

int CRectTracker::HitTest(CPoint point) const {
    CRect r;
    GetTrueRect(&r);
    if (!r.PtInRect(point)) return hitNothing;
    if (m_nStyle & (resizeInside | resizeOutside)) return HitTestHandles(point);
    return hitMiddle;
}

BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (nHitTest != HTCLIENT || !pWnd) return FALSE;
    CPoint p;
    ::GetCursorPos(&p);
    pWnd->ScreenToClient(&p);
    int h = HitTestHandles(p);
    if (h < 0) return FALSE;
    // The cursor must suit the place on screen: the stored top-left handle of a rectangle inverted
    // across x appears at the top right.
    h = NormalizeHit(h);
    if (h == hitMiddle && !m_rect.PtInRect(p) && (m_nStyle & hatchedBorder)) h = 9;
    ::SetCursor(TrackerCursor(h));
    return TRUE;
}

// The pointers lead into m_rect itself, so writing through them resizes the tracker. A null
// pointer means that axis stays fixed; px and py then receive the middle of that axis.
void CRectTracker::GetModifyPointers(int nHandle, int** ppx, int** ppy, int* px, int* py) {
    if (nHandle == hitMiddle) nHandle = hitTopLeft;  // a move changes left and top
    if (ppx) *ppx = nullptr;
    if (ppy) *ppy = nullptr;
    if (nHandle < 0 || nHandle >= 8) return;
    const HandleInfo& hi = kHandles[nHandle];
    // A coordinate the handle sits at the middle of is not moved by it.
    if (hi.invertX != nHandle) {
        int* c = Coord(m_rect, hi.x);
        if (ppx) *ppx = c;
        if (px) *px = *c;
    } else if (px) {
        *px = m_rect.left + std::abs(m_rect.Width()) / 2;
    }
    if (hi.invertY != nHandle) {
        int* c = Coord(m_rect, hi.y);
        if (ppy) *ppy = c;
        if (py) *py = *c;
    } else if (py) {
        *py = m_rect.top + std::abs(m_rect.Height()) / 2;
    }
}

// Keeps the minimum size by moving the dragged edge and leaving the opposite one. With left at
// 100, a minimum of 12 and right dragged to 95, right becomes 88 if inverting is allowed. If not,
// the negative width itself is compared, the sign comes out as 1 and right becomes 112.
void CRectTracker::AdjustRect(int nHandle, LPRECT) {
    if (nHandle == hitMiddle) return;
    int* px = nullptr;
    int* py = nullptr;
    GetModifyPointers(nHandle, &px, &py, nullptr, nullptr);
    int w = m_rect.Width();
    int absW = m_bAllowInvert ? std::abs(w) : w;
    if (px && absW < m_sizeMin.cx) {
        int sign = absW != 0 ? w / absW : 1;
        if (px == &m_rect.left)
            *px = m_rect.right - sign * m_sizeMin.cx;
        else
            *px = m_rect.left + sign * m_sizeMin.cx;
    }
    int h = m_rect.Height();
    int absH = m_bAllowInvert ? std::abs(h) : h;
    if (py && absH < m_sizeMin.cy) {
        int sign = absH != 0 ? h / absH : 1;
        if (py == &m_rect.top)
            *py = m_rect.bottom - sign * m_sizeMin.cy;
        else
            *py = m_rect.top + sign * m_sizeMin.cy;
    }
}

// TrackHandle calls this with the previous rectangle when m_rect already holds the new one, before
// the new frame is drawn.
void CRectTracker::OnChangedRect(const CRect&) {}

// The flags select the step: m_bErase alone only records lpRect as the last frame, both clear
// draws the change from the last frame to this one, and m_bFinalErase uses a zero size so that the
// last frame is removed. The rectangle is in pWnd's client coordinates and is converted when the
// drawing goes to pWndClipTo.
void CRectTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) {
    CRect r = *lpRect;
    r.NormalizeRect();
    if (pWndClipTo && pWnd) {
        pWnd->ClientToScreen(&r);
        pWndClipTo->ScreenToClient(&r);
    }
    CSize size(0, 0);
    if (!m_bFinalErase) {
        if (m_nStyle & hatchedBorder) {
            size.cx = size.cy = std::max(1, GetHandleSize(&r) - 1);
            r.InflateRect(size.cx, size.cy);
        } else {
            size.cx = GetSystemMetrics(SM_CXBORDER);
            size.cy = GetSystemMetrics(SM_CYBORDER);
        }
    }
    if (m_bFinalErase || !m_bErase) DrawDragRect(pDC, &r, size, &m_rectLast, m_sizeLast);
    m_rectLast = r;
    m_sizeLast = size;
}

void CRectTracker::Draw(CDC* pDC) const {
    if (!pDC) return;
    // Mapping and origins are reset because m_rect is in device pixels; RestoreDC at the end also
    // undoes the objects selected below.
    int saved = pDC->SaveDC();
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect r = m_rect;
    r.NormalizeRect();
    HDC dc = pDC->GetSafeHdc();
    if (m_nStyle & (dottedLine | solidLine)) {
        SelectObject(dc,
                     (m_nStyle & dottedLine) ? DottedPen() : static_cast<HPEN>(GetStockObject(BLACK_PEN)));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        int rop = SetROP2(dc, R2_COPYPEN);
        CRect f = r;
        f.InflateRect(1, 1);
        Rectangle(dc, f.left, f.top, f.right, f.bottom);
        SetROP2(dc, rop);
    }
    if (m_nStyle & hatchInside) {
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, HatchBrush());
        SetBkMode(dc, TRANSPARENT);
        int rop = SetROP2(dc, R2_MASKNOTPEN);
        Rectangle(dc, r.left + 1, r.top + 1, r.right, r.bottom);
        SetROP2(dc, rop);
    }
    if (m_nStyle & hatchedBorder) {
        SelectObject(dc, HatchBrush());
        SetBkMode(dc, OPAQUE);
        CRect t;
        GetTrueRect(&t);
        const DWORD kPn = 0x000F0001;  // the pattern, inverted
        PatBlt(dc, t.left, t.top, t.Width(), r.top - t.top, kPn);
        PatBlt(dc, t.left, r.bottom, t.Width(), t.bottom - r.bottom, kPn);
        PatBlt(dc, t.left, r.top, r.left - t.left, r.Height(), kPn);
        PatBlt(dc, r.right, r.top, t.right - r.right, r.Height(), kPn);
    }
    if (m_nStyle & (resizeInside | resizeOutside)) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (!(mask & (1u << i))) continue;
            CRect hr;
            GetHandleRect(i, &hr);
            pDC->FillSolidRect(&hr, RGB(0, 0, 0));
        }
    }
    pDC->RestoreDC(saved);
}

BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    int h = HitTestHandles(point);
    if (h < 0) return FALSE;
    m_bAllowInvert = bAllowInvert;
    return TrackHandle(h, pWnd, point, pWndClipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* pWnd, CPoint point, BOOL bAllowInvert) {
    m_bAllowInvert = bAllowInvert;
    // Starts from an empty rectangle at the point and drags its bottom-right corner, so the grab
    // offset is 0 and the point stays the fixed corner.
    m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, pWnd, point, nullptr);
}

BOOL CRectTracker::TrackHandle(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    if (!pWnd || !pWnd->m_hWnd || ::GetCapture() != nullptr) return FALSE;
    HWND self = pWnd->m_hWnd;
    int width = m_rect.Width(), height = m_rect.Height();
    pWnd->SetCapture();
    // Pending paints are done now; painting over the inverted frame later would spoil its removal.
    pWnd->UpdateWindow();
    if (pWndClipTo) pWndClipTo->UpdateWindow();
    CRect saved = m_rect;
    int* px = nullptr;
    int* py = nullptr;
    int startX = 0, startY = 0;
    GetModifyPointers(nHandle, &px, &py, &startX, &startY);
    // Keeps the distance between mouse and edge: an edge at 200 grabbed at 203 gives dx 3, and a
    // mouse at 250 puts it at 247.
    int dx = point.x - startX, dy = point.y - startY;
    CWnd* drawOn = pWndClipTo ? pWndClipTo : pWnd;
    HDC hdc = pWndClipTo ? ::GetDCEx(pWndClipTo->m_hWnd, nullptr, DCX_CACHE) : ::GetDC(self);
    CDC* dc = CDC::FromHandle(hdc);
    bool moved = false;
    for (;;) {
        MSG msg;
        // A quit message ends the drag and is posted again, so the outer message loop receives it
        // too.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!::IsWindow(self) || ::GetCapture() != self) break;
        bool done = false;
        switch (msg.message) {
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
            CRect old = m_rect;
            if (px) *px = GET_X_LPARAM(msg.lParam) - dx;
            if (py) *py = GET_Y_LPARAM(msg.lParam) - dy;
            if (nHandle == hitMiddle) {
                // A move changes left and top only, so the far edges follow from the size taken at
                // the start.
                m_rect.right = m_rect.left + width;
                m_rect.bottom = m_rect.top + height;
            }
            AdjustRect(nHandle, &m_rect);
            m_bFinalErase = msg.message == WM_LBUTTONUP;
            bool changed = !old.EqualRect(&m_rect);
            if (changed || m_bFinalErase) {
                if (moved) {
                    // On a move this only records the old frame for the drawing below; on a button
                    // release m_bFinalErase makes it remove the frame.
                    m_bErase = TRUE;
                    DrawTrackerRect(&old, pWndClipTo, dc, pWnd);
                }
                OnChangedRect(old);
                // A release does not count as movement, so a click without a preceding change
                // falls to the restore after the loop and reports FALSE.
                if (msg.message != WM_LBUTTONUP) moved = true;
            }
            if (m_bFinalErase) {
                done = true;
                break;
            }
            if (changed) {
                m_bErase = FALSE;
                DrawTrackerRect(&m_rect, pWndClipTo, dc, pWnd);
            }
            break;
        }
        case WM_KEYDOWN:
            if (msg.wParam != VK_ESCAPE) break;
            [[fallthrough]];
        case WM_RBUTTONDOWN:
            // Escape and the right button cancel: a visible frame is removed first, then the
            // starting rectangle comes back. Other keys are dropped during the drag.
            if (moved) {
                m_bErase = m_bFinalErase = TRUE;
                DrawTrackerRect(&m_rect, pWndClipTo, dc, pWnd);
            }
            m_rect = saved;
            done = true;
            break;
        default: ::DispatchMessage(&msg); break;
        }
        if (done) break;
    }
    if (hdc) ::ReleaseDC(drawOn->m_hWnd, hdc);
    if (::GetCapture() == self) ::ReleaseCapture();
    if (!moved) m_rect = saved;
    m_bFinalErase = FALSE;
    m_bErase = FALSE;
    // Compares positions, not movement: dragging away and back to the start also gives FALSE.
    return !saved.EqualRect(&m_rect);
}
