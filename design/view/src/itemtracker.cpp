// The item tracker: handles, hit tests, cursors, the modal loop and the
// limits, snapping and size rules of a track.
#include "itemtracker.h"

#include <algorithm>
#include <cstdlib>

#include "cmndraw.h"
#include "cmnsettings.h"
#include "grid.h"
#include "kladeapp.h"
#include "kladeoptions.h"
#include "mainstatus.h"
#include "plat/gdi.h"
#include "plat/resource.h"
#include "plat/winapp.h"

namespace {

// The process-wide cursor table, loaded once from the program's resources.
struct TrackerCursors {
    HCURSOR resize[8];  // per handle 0-7
    HCURSOR snap[8];    // the move cursor that marks the snapping corner or side
    HCURSOR move;
    HCURSOR copy;
};

// The cursors are the program's: from the current resource module, or
// before one is set, from the program's own.
HCURSOR Load(UINT id) {
    // A missing cursor resource falls back to the system arrow. LoadCursor returns shared cursors,
    // so nothing here has to destroy them.
    HINSTANCE module = AfxGetResourceHandle();
    if (!module) module = plat::res::ModuleHandle("qivdesign");
    HCURSOR c = ::LoadCursor(module, MAKEINTRESOURCE(id));
    return c ? c : ::LoadCursor(nullptr, IDC_ARROW);
}

const TrackerCursors& Cursors() {
    // The table is built at the first call and kept until the program ends, so a resource module
    // set later does not change it. Both arrays are in handle order: corners clockwise from the
    // top left, then sides clockwise from the top.
    static const TrackerCursors table = [] {
        TrackerCursors t{};
        const UINT resize[8] = {IDC_TRACK_SIZENWSE, IDC_TRACK_SIZENESW, IDC_TRACK_SIZENWSE,
                                IDC_TRACK_SIZENESW, IDC_TRACK_SIZENS,   IDC_TRACK_SIZEWE,
                                IDC_TRACK_SIZENS,   IDC_TRACK_SIZEWE};
        const UINT snap[8] = {IDC_TRACK_SNAP_TOPLEFT,    IDC_TRACK_SNAP_TOPRIGHT, IDC_TRACK_SNAP_BOTTOMRIGHT,
                              IDC_TRACK_SNAP_BOTTOMLEFT, IDC_TRACK_SNAP_TOP,      IDC_TRACK_SNAP_RIGHT,
                              IDC_TRACK_SNAP_BOTTOM,     IDC_TRACK_SNAP_LEFT};
        for (int i = 0; i < 8; ++i) {
            t.resize[i] = Load(resize[i]);
            t.snap[i] = Load(snap[i]);
        }
        t.move = Load(IDC_TRACK_MOVE);
        t.copy = Load(IDC_TRACK_COPY);
        return t;
    }();
    return table;
}

// The high bit tells whether the key is down at this moment, whatever key messages still wait in
// the queue. The track can thus ask for Ctrl or Shift at any point.
bool KeyDown(int vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; }

// A coordinate held inside lo..hi (hi wins should the limit be inverted).
int Clamp(int v, int lo, int hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

// Zero counts as positive, so a side set from a zero length opens towards the normal direction.
int Sign(int length) { return length < 0 ? -1 : 1; }

// Which coordinates a handle moves.
bool MovesTop(int h) { return h == 0 || h == 1 || h == 4; }
// Corners are 0 to 3 and sides 4 to 7. A corner answers yes to one vertical and one horizontal
// test, a side to a single test, and the middle, 8, to none.
bool MovesBottom(int h) { return h == 2 || h == 3 || h == 6; }
bool MovesLeft(int h) { return h == 0 || h == 3 || h == 7; }
bool MovesRight(int h) { return h == 1 || h == 2 || h == 5; }
bool IsCorner(int h) { return h >= 0 && h <= 3; }

// Sets the moved side of one axis so that the length becomes 'length',
// keeping the direction. lo and hi are the axis' low and high coordinate.
void SetLength(int& lo, int& hi, bool movesLo, int length) {
    // Inverted axes keep their inversion: with lo 100, hi 40 and length 30 the sign is -1, so a
    // moving lo becomes 70 and hi - lo is -30.
    int sign = Sign(hi - lo);
    if (movesLo)
        lo = hi - sign * length;
    else
        hi = lo + sign * length;
}

// The application's IsBaseBottom option (0 without the designer's application).
int BaseBottomOption() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->IsBaseBottom : 0;
}

// The application's TrackerHandleOption (on without the designer's application).
int SideHandleOption() {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    return app && app->m_pOptions ? app->m_pOptions->TrackerHandleOption : 1;
}

// Moves each side of a rectangle inwards by its margin (outwards for a
// negative sign): a group's frame and its group rectangle.
void Shrink(CRect& r, int top, int bottom, int left, int right, int sign = 1) {
    // Calling again with the opposite sign undoes the change exactly, which Track uses to take a
    // group's margins off and put them back.
    r.top += sign * top;
    r.bottom -= sign * bottom;
    r.left += sign * left;
    r.right -= sign * right;
}

CItemTrackerSite* SiteOf(CWnd* pWnd) { return dynamic_cast<CItemTrackerSite*>(pWnd); }

}  // namespace

CItemTracker::CItemTracker() {
    // Building the table here has the cursors loaded before the first mouse move asks for one.
    Cursors();
    Reset();
}

CItemTracker::~CItemTracker() = default;

// Puts the object-specific settings back to their defaults. The tracked rectangle m_rect, the
// device context and the grid are not touched, so they have to be set separately.
void CItemTracker::Reset() {
    m_rectMoveLimit.SetRectEmpty();
    m_rectSizeLimit.SetRectEmpty();
    m_rectLP.SetRectEmpty();
    m_nHandle = 0;
    m_byKind = TRACKER_NONE;
    m_nInsetLP = m_nInsetDP = 0;
    m_bHandleInset = 1;
    m_nLineDir = 0;
    m_bHatched = 0;
    m_nStyle = resizeInside;
    m_byOrientation = 0;
    m_bOcrB = 0;
    m_byLock = 0;
    m_bNoCursor = 0;
    m_byOvdType = 0;
    m_nMarginTop = m_nMarginTopDP = m_nMarginBottom = m_nMarginBottomDP = 0;
    m_nMarginLeft = m_nMarginLeftDP = m_nMarginRight = m_nMarginRightDP = 0;
    m_bHandles = 1;
}

// A true result also proves that m_pGrid is set; AdjustResize and AdjustMove use the grid on that
// basis without a test of their own.
BOOL CItemTracker::IsForced() const { return m_pGrid && m_pGrid->m_force; }

// --- handles and hit tests ------------------------------------------------------------

UINT CItemTracker::GetKindMask() const {
    if (!m_bHandles) return 0;
    // Bit i stands for handle i, so 0x0F leaves a line the four corners.
    if (m_byKind == TRACKER_LINE) return 0x0F;
    if (m_byKind == TRACKER_IMAGE && m_byOvdType == 1) return 0;
    if (!m_bHatched && m_byKind >= 34 && m_byKind <= 41) {
        // The open frames lose the handles of their missing sides.
        static const UINT open[8] = {239, 127, 223, 191, 110, 55, 205, 155};
        // Kind 34 gives 239, which is 255 without bit 4, so the top handle is gone. Kind 38 gives
        // 110, which lacks bits 0, 4 and 7: the top-left corner, the top and the left.
        return open[m_byKind - 34];
    }
    return 0xFF;
}

UINT CItemTracker::GetHandleMask() const {
    // Only the full set goes on to the platform, which may thin it out for short sides. A
    // restricted set is returned as it stands.
    const UINT mask = GetKindMask();
    return mask == 0xFF ? CRectTracker::GetHandleMask() : mask;
}

void CItemTracker::GetHandleRect(int nHandle, CRect* pHandleRect) const {
    // An invalid number leaves the caller's rectangle unchanged.
    if (!pHandleRect || nHandle < 0 || nHandle >= 8) return;
    CRect r = m_rect;
    r.NormalizeRect();
    // Outside a track m_rect includes the inset or the group's margins, so they come off here to
    // put the handles on the object's own edge. During a track m_rect is already without them.
    if (m_bHandleInset) {
        if (m_byKind == TRACKER_GROUP) {
            Shrink(r, m_nMarginTopDP, m_nMarginBottomDP, m_nMarginLeftDP, m_nMarginRightDP);
        } else {
            r.DeflateRect(m_nInsetDP, m_nInsetDP);
        }
    }
    r.InflateRect(1, 1);
    // The rectangle was normalized above, so for an inverted m_rect the handle number has to be
    // translated to the side it now appears on.
    nHandle = NormalizeHit(nHandle);
    int s = GetResizeHandle();
    if (m_nStyle & resizeOutside) r.InflateRect(s - 1, s - 1);
    int x = r.left, y = r.top;
    switch (nHandle) {
    case hitTopRight: x = r.right - s; break;
    case hitBottomRight:
        x = r.right - s;
        y = r.bottom - s;
        break;
    case hitBottomLeft: y = r.bottom - s; break;
    // With a handle size of 5 and r from -1 to 101 after the inflation, x is -1 + (102 - 5) / 2 =
    // 47, and the handle covers 47 to 52.
    case hitTop: x = r.left + (r.Width() - s) / 2; break;
    case hitRight:
        x = r.right - s;
        y = r.top + (r.Height() - s) / 2;
        break;
    case hitBottom:
        x = r.left + (r.Width() - s) / 2;
        y = r.bottom - s;
        break;
    case hitLeft: y = r.top + (r.Height() - s) / 2; break;
    default: break;
    }
    pHandleRect->SetRect(x, y, x + s, y + s);
}

int CItemTracker::FindHandle(CPoint point) const {
    CRect r;
    GetTrueRect(&r);
    if (!r.PtInRect(point)) return hitNothing;
    // A lock takes away the handles but not the middle, so a locked object still reports a hit
    // inside.
    if ((m_nStyle & (resizeInside | resizeOutside)) && m_byLock == 0) {
        UINT mask = GetHandleMask();
        for (int i = 0; i < 8; ++i) {
            if (!(mask & (1u << i))) continue;
            GetHandleRect(i, &r);
            if (r.PtInRect(point)) return i;
        }
        // The platform leaves out the side handles of a short side (a text
        // item one line high has none on its left and right), which made a
        // press on the middle of that edge a move. The point between the
        // corners there is the side's handle still; the corners go first.
        const UINT sides = SideHandleOption() ? GetKindMask() & ~mask : 0;
        for (int i = hitTop; i <= hitLeft; ++i) {
            if (!(sides & (1u << i))) continue;
            GetHandleRect(i, &r);
            if (r.PtInRect(point)) return i;
        }
    }
    // The extra pixel on each side gives a horizontal or vertical line some area; PtInRect would
    // find nothing in a rectangle of zero height or width.
    CRect inner = m_rect;
    inner.NormalizeRect();
    inner.InflateRect(1, 1);
    return inner.PtInRect(point) ? hitMiddle : hitNothing;
}

int CItemTracker::HitTestSnap(CPoint point) {
    int handleSize = m_nHandleSize;
    UINT style = m_nStyle;
    // The handle size is tripled for this one test to get wide snapping zones: a size of 5 makes
    // zones of 15. Size and style are members that drawing also reads, so both are put back before
    // returning.
    m_nHandleSize = 3 * GetResizeHandle();
    if (m_byKind == TRACKER_LINE) m_nStyle &= ~static_cast<UINT>(resizeOutside);
    int zone = HitTestHandles(point);
    // An ellipse has no corners to snap.
    if (m_byKind == TRACKER_ELLIPSE && zone >= 0 && zone <= 3) zone = hitMiddle;
    m_nHandleSize = handleSize;
    m_nStyle = style;
    return zone;
}

BOOL CItemTracker::SetTrackCursor(CWnd* pWnd, UINT nHitTest) {
    // FALSE means that no cursor was set, which leaves the choice to the caller.
    if (nHitTest != HTCLIENT || m_bNoCursor || !pWnd) return FALSE;
    CPoint p;
    ::GetCursorPos(&p);
    pWnd->ScreenToClient(&p);
    int h = FindHandle(p);
    if (h < 0) return FALSE;
    h = NormalizeHit(h);
    const TrackerCursors& c = Cursors();
    HCURSOR cursor = c.move;
    // Handles come first, then Ctrl for the copy cursor, then the snapping zone. Ctrl therefore
    // hides the snap mark.
    if (h != hitMiddle) {
        cursor = c.resize[h];
    } else if (KeyDown(VK_CONTROL)) {
        cursor = c.copy;
    } else if (m_pGrid && m_pGrid->m_force == 1) {
        int zone = HitTestSnap(p);
        // A hit in the middle is 8 and keeps the plain move cursor; the test also keeps the index
        // inside the table.
        if (zone >= 0 && zone < 8) cursor = c.snap[zone];
    }
    ::SetCursor(cursor);
    return TRUE;
}

// --- drawing ----------------------------------------------------------------------------

void CItemTracker::DrawTrackerRect(LPCRECT lpRect, CWnd* pWndClipTo, CDC* pDC, CWnd* pWnd) {
    if (!lpRect || !pDC) return;
    bool figure = m_byKind == TRACKER_ELLIPSE || m_byKind == TRACKER_LINE;
    // The platform's band serves plain rectangles. Ellipses, lines and everything in redraw mode
    // are drawn below.
    if (!figure && !m_bRedraw) {
        CRectTracker::DrawTrackerRect(lpRect, pWndClipTo, pDC, pWnd);
        return;
    }
    CPen dashed(PS_DASH, 1, RGB(255, 255, 255));
    CPen solid(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* oldPen = pDC->SelectObject(m_bRedraw ? &solid : &dashed);
    CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
    // XOR drawing makes the same call both draw and erase: a second pass with the same rectangle
    // and shape restores the pixels. TrackLoop relies on this.
    int rop = pDC->SetROP2(R2_XORPEN);
    const RECT& r = *lpRect;
    if (m_byKind == TRACKER_ELLIPSE) {
        pDC->Ellipse(&r);
    } else if (m_byKind == TRACKER_LINE) {
        // A rectangle does not tell which diagonal the line takes. The handle in use decides it
        // when resizing: top-left and bottom-right give the falling line, the others the rising
        // one. A move reads m_nLineDir instead, where 0 is vertical and 1 horizontal.
        CPoint from(r.right, r.top), to(r.left, r.bottom);
        if (m_nHandle == hitTopLeft || m_nHandle == hitBottomRight) {
            from = CPoint(r.left, r.top);
            to = CPoint(r.right, r.bottom);
        } else if (m_nHandle == hitMiddle) {
            switch (m_nLineDir) {
            case 0: to = CPoint(r.left, r.bottom), from = CPoint(r.left, r.top); break;
            case 1: from = CPoint(r.left, r.top), to = CPoint(r.right, r.top); break;
            case 2: from = CPoint(r.left, r.top), to = CPoint(r.right, r.bottom); break;
            default: break;  // rising: top-right to bottom-left
            }
        }
        pDC->MoveTo(from);
        pDC->LineTo(to);
    } else {
        pDC->Rectangle(&r);
    }
    // The old pen must be back in the device context before the local pens are destroyed at the
    // end of the method.
    pDC->SetROP2(rop);
    if (oldBrush) pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CItemTracker::Draw(CDC* pDC) const {
    if (!pDC) return;
    int saved = pDC->SaveDC();
    // m_rect is in pixels, so the view's mapping is set aside for the drawing.
    pDC->SetMapMode(MM_TEXT);
    pDC->SetViewportOrg(0, 0);
    pDC->SetWindowOrg(0, 0);
    CRect r = m_rect;
    r.NormalizeRect();
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    pDC->SelectObject(&dotted);
    pDC->SelectStockObject(NULL_BRUSH);
    // With a black pen this mode inverts the screen, so the dots show on light and dark
    // backgrounds alike. The copy mode returns before the handles are drawn.
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->Rectangle(&r);
    pDC->SetROP2(R2_COPYPEN);
    DrawSelect(pDC, r, SELMASK_ALL, 3);
    // Restoring also takes the dotted pen out of the device context before the pen goes out of
    // scope.
    pDC->RestoreDC(saved);
}

void CItemTracker::InvalidateOutline(CWnd* pWnd) {
    CItemTrackerSite* site = SiteOf(pWnd);
    // Outside redraw mode the XOR band shows the position and there is no outline to invalidate.
    if (!m_bRedraw || !site) return;
    CRect r = m_rectLP;
    r.NormalizeRect();
    CPoint start = r.TopLeft(), end = r.BottomRight();
    site->InvalidateTrackOutline(m_pDC, start, end, m_rectDrawn, m_byKind, FALSE);
}

CRect CItemTracker::RulerExtent() const {
    CRect r = m_rectLP;
    r.NormalizeRect();
    if (m_byKind == TRACKER_GROUP) {
        // Track has taken the margins off m_rectLP, so the ruler adds them again to mark the full
        // extent.
        Shrink(r, m_nMarginTop, m_nMarginBottom, m_nMarginLeft, m_nMarginRight, -1);
    } else {
        r.InflateRect(m_nInsetLP, m_nInsetLP);
    }
    return r;
}

void CItemTracker::ShowExtent(CWnd* pWnd) const {
    if (CItemTrackerSite* site = SiteOf(pWnd)) site->SetRulerSelect(RulerExtent(), FALSE);
}

// --- the track ----------------------------------------------------------------------------

BOOL CItemTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    int h = FindHandle(point);
    if (h < 0) return FALSE;
    m_bAllowInvert = bAllowInvert;
    // The snapping corner or side is settled once from the press and holds for the whole move.
    // Without a forced grid, or when resizing, it is the middle.
    m_nSnapHandle = h == hitMiddle && IsForced() ? HitTestSnap(point) : hitMiddle;
    // From here on the tracked rectangle is the object's own.
    if (m_byKind == TRACKER_GROUP) {
        // Normalizing first makes each margin come off its proper side.
        m_rect.NormalizeRect();
        Shrink(m_rect, m_nMarginTopDP, m_nMarginBottomDP, m_nMarginLeftDP, m_nMarginRightDP);
        m_rectLP.NormalizeRect();
        Shrink(m_rectLP, m_nMarginTop, m_nMarginBottom, m_nMarginLeft, m_nMarginRight);
    } else {
        m_rect.DeflateRect(m_nInsetDP, m_nInsetDP);
        m_rectLP.DeflateRect(m_nInsetLP, m_nInsetLP);
    }
    // The margins are off m_rect now; with the flag still set, GetHandleRect would take them off a
    // second time.
    m_bHandleInset = 0;
    m_rectLast.SetRectEmpty();
    m_sizeLast = CSize(0, 0);
    m_bErase = m_bFinalErase = FALSE;
    m_bRedraw = 0;
    m_rectDrawn.SetRectEmpty();

    BOOL changed = TrackLoop(h, pWnd, point, pWndClipTo);

    m_bRedraw = 0;
    m_rectDrawn.SetRectEmpty();
    if (m_byKind == TRACKER_GROUP) {
        // Only m_rect gets its margins back. m_rectLP still holds the object's own bounds on
        // return, and since the next track shrinks it again, it has to be set anew before that.
        m_rect.NormalizeRect();
        Shrink(m_rect, m_nMarginTopDP, m_nMarginBottomDP, m_nMarginLeftDP, m_nMarginRightDP, -1);
    } else {
        m_rect.InflateRect(m_nInsetDP, m_nInsetDP);
    }
    m_bHandleInset = 1;
    // The pointer may have ended up over another handle, or Ctrl may have changed, so the cursor
    // is chosen again.
    SetTrackCursor(pWnd, HTCLIENT);
    return changed;
}

BOOL CItemTracker::TrackLoop(int nHandle, CWnd* pWnd, CPoint point, CWnd* pWndClipTo) {
    // A capture held by any window refuses the track, since the loop could not count on getting
    // the mouse messages.
    if (!pWnd || !pWnd->m_hWnd || ::GetCapture() != nullptr) return FALSE;
    HWND self = pWnd->m_hWnd;
    CItemTrackerSite* site = SiteOf(pWnd);
    int width = m_rect.Width(), height = m_rect.Height();
    pWnd->SetCapture();
    // Pending painting is finished before the band appears; painting over it later would upset the
    // XOR erasing.
    pWnd->UpdateWindow();
    if (pWndClipTo) pWndClipTo->UpdateWindow();
    CRect saved = m_rect;
    int* px = nullptr;
    int* py = nullptr;
    int startX = 0, startY = 0;
    // The pointers lead to the members of m_rect that the handle moves. One stays null on an axis
    // the handle leaves alone, so a top handle ignores sideways motion.
    GetModifyPointers(nHandle, &px, &py, &startX, &startY);
    // Keeping the distance between pointer and edge prevents a jump at the start: a press at 103
    // on an edge at 100 gives 3, and a pointer at 120 later puts the edge at 117.
    int dx = point.x - startX, dy = point.y - startY;
    CWnd* drawOn = pWndClipTo ? pWndClipTo : pWnd;
    HDC hdc = pWndClipTo ? ::GetDCEx(pWndClipTo->m_hWnd, nullptr, DCX_CACHE) : ::GetDC(self);
    CDC* dc = CDC::FromHandle(hdc);
    bool moved = false;
    bool done = false;
    auto cancel = [&] {
        // The autoscroll is told that the track is over before the band is erased and the
        // rectangle taken back.
        if (site) site->TrackAutoScroll(m_pDC, TRUE);
        if (moved) {
            // Inverting once more removes the band (and the outline the view
            // painted in redraw mode).
            m_bErase = m_bFinalErase = TRUE;
            DrawTrackerRect(&m_rect, pWndClipTo, dc, pWnd);
        }
        m_rect = saved;
        done = true;
    };
    while (!done) {
        MSG msg;
        // Zero means WM_QUIT. It is posted again so that the application's own message loop sees
        // it too.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // The loop gives up once the window is gone or the capture has passed elsewhere, because
        // the button release might not arrive here any more.
        if (!::IsWindow(self) || ::GetCapture() != self) break;
        switch (msg.message) {
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
            bool final = msg.message == WM_LBUTTONUP;
            if (site) site->TrackAutoScroll(m_pDC, final);
            CRect old = m_rect;
            // GET_X_LPARAM keeps the sign, which matters because captured coordinates turn
            // negative left of or above the window.
            if (px) *px = GET_X_LPARAM(msg.lParam) - dx;
            if (py) *py = GET_Y_LPARAM(msg.lParam) - dy;
            if (nHandle == hitMiddle) {
                // A move changes only left and top through the pointers, so the far sides are
                // rebuilt from the size at the start.
                m_rect.right = m_rect.left + width;
                m_rect.bottom = m_rect.top + height;
            }
            AdjustRect(nHandle, &m_rect);
            m_bFinalErase = final;
            bool changed = !old.EqualRect(&m_rect);
            if (changed || final) {
                // A band is on the screen only after a first change. The old one is erased before
                // the new one is drawn, and the release erases it without drawing another.
                if (moved) {
                    m_bErase = TRUE;
                    if (!m_bRedraw) DrawTrackerRect(&old, pWndClipTo, dc, pWnd);
                }
                OnChangedRect(old);
                // The release does not count as movement. A plain click that snapping would have
                // shifted leaves moved false, and the saved rectangle is put back after the loop.
                if (!final) moved = true;
            }
            if (final) {
                done = true;
                break;
            }
            if (changed) {
                m_bErase = FALSE;
                if (!m_bRedraw) DrawTrackerRect(&m_rect, pWndClipTo, dc, pWnd);
            }
            InvalidateOutline(pWnd);
            ShowExtent(pWnd);
            break;
        }
        case WM_TIMER:
            // Other windows' timers go on; the view's scroll the page under
            // the band, which follows the pointer over it.
            if (msg.hwnd != self || !site) {
                ::DispatchMessage(&msg);
                break;
            }
            site->TrackTimer(m_pDC, msg.wParam);
            // After scrolling, the same pixels stand for another place on the page, so the logical
            // rectangle is worked out again although the pointer has not moved.
            AdjustRect(nHandle, &m_rect);
            InvalidateOutline(pWnd);
            ShowExtent(pWnd);
            break;
        case WM_KEYDOWN:
            // Ctrl switches between the move and copy cursors at once, without waiting for the
            // mouse to move.
            if (msg.wParam == VK_CONTROL)
                SetTrackCursor(pWnd, HTCLIENT);
            else if (msg.wParam == VK_ESCAPE)
                cancel();
            break;
        case WM_KEYUP:
            if (msg.wParam == VK_CONTROL) SetTrackCursor(pWnd, HTCLIENT);
            break;
        case WM_RBUTTONDOWN: cancel(); break;
        default: ::DispatchMessage(&msg); break;
        }
    }
    if (hdc) ::ReleaseDC(drawOn->m_hWnd, hdc);
    // The capture is released only if it is still this window's, so one taken by another window is
    // left alone.
    if (::GetCapture() == self) ::ReleaseCapture();
    if (!moved) m_rect = saved;
    m_bErase = m_bFinalErase = FALSE;
    return !saved.EqualRect(&m_rect);
}

// --- adjusting the rectangle ----------------------------------------------------------------

CPoint CItemTracker::ResizeSnapPoint(int nHandle, const CRect& r) const {
    // A side handle borrows one of its corners. The other coordinate of that point does not
    // matter, as AdjustResize takes back just those the handle moves.
    switch (nHandle) {
    case hitTopRight:
    case hitRight: return CPoint(r.right, r.top);
    case hitBottomRight: return CPoint(r.right, r.bottom);
    case hitBottomLeft:
    case hitBottom: return CPoint(r.left, r.bottom);
    default: return CPoint(r.left, r.top);  // top-left, top, left
    }
}

CPoint CItemTracker::MoveSnapPoint(const CRect& r) const {
    switch (m_nSnapHandle) {
    case hitTopRight: return CPoint(r.right, r.top);
    case hitBottomRight: return CPoint(r.right, r.bottom);
    case hitBottomLeft: return CPoint(r.left, r.bottom);
    // A side snaps along one axis; the 0 fills the other, and AdjustMove drops the offset found
    // for it.
    case hitTop: return CPoint(0, r.top);
    case hitRight: return CPoint(r.right, 0);
    case hitBottom: return CPoint(0, r.bottom);
    case hitLeft: return CPoint(r.left, 0);
    case hitMiddle:
        if (m_byKind == TRACKER_MEDITEM && BaseBottomOption()) return CPoint(r.left, r.bottom);
        return CPoint(r.left, r.top);
    default: return CPoint(r.left, r.top);
    }
}

// Despite its name, rectDP arrives in logical units. The order counts: limits, grid, visibility,
// size rules and finally the square. The last two can move a side off its grid point again.
void CItemTracker::AdjustResize(int nHandle, const CRect& rectDP, CRect& rect, CSize sizeGrid) const {
    const CRect& lim = m_rectSizeLimit;
    // The moved side is held between both ends of the limit, not at the opposite side, so a
    // rectangle can be turned over.
    if (MovesTop(nHandle)) rect.top = Clamp(rectDP.top, lim.top, lim.bottom);
    if (MovesBottom(nHandle)) rect.bottom = Clamp(rectDP.bottom, lim.top, lim.bottom);
    if (MovesLeft(nHandle)) rect.left = Clamp(rectDP.left, lim.left, lim.right);
    if (MovesRight(nHandle)) rect.right = Clamp(rectDP.right, lim.left, lim.right);
    if (IsForced()) {
        CPoint p = ResizeSnapPoint(nHandle, rect);
        m_pGrid->Compulsion(p, lim);
        if (MovesTop(nHandle)) rect.top = p.y;
        if (MovesBottom(nHandle)) rect.bottom = p.y;
        if (MovesLeft(nHandle)) rect.left = p.x;
        if (MovesRight(nHandle)) rect.right = p.x;
        KeepVisible(nHandle, rect, sizeGrid, m_pDC);
    }
    LimitSize(nHandle, rect);
    MakeSquare(nHandle, rect);
}

void CItemTracker::AdjustMove(const CRect& rectDP, CRect& rect, CSize sizeGrid) const {
    const CRect prev = rect;
    const CRect& lim = m_rectMoveLimit;
    CRect r(rectDP.TopLeft(), prev.Size());
    // The low side is corrected first and the high side has the last word. With a limit of 0 to
    // 100, a height of 120 and a top of 10, the result is -20 to 100.
    if (r.top < lim.top) r.OffsetRect(0, lim.top - r.top);
    if (r.bottom > lim.bottom) r.OffsetRect(0, lim.bottom - r.bottom);
    if (r.left < lim.left) r.OffsetRect(lim.left - r.left, 0);
    if (r.right > lim.right) r.OffsetRect(lim.right - r.right, 0);
    // The size comes from the internal units, never from the pixels.
    rect = prev;
    rect.OffsetRect(r.left - prev.left, r.top - prev.top);
    if (!IsForced()) return;
    CPoint p = MoveSnapPoint(rect);
    CPoint snapped = p;
    m_pGrid->Compulsion(snapped, lim);
    int ox = snapped.x - p.x, oy = snapped.y - p.y;
    // When a side was gripped, only the axis across it snaps; the other offset came from the
    // placeholder 0.
    if (m_nSnapHandle == hitTop || m_nSnapHandle == hitBottom) ox = 0;
    if (m_nSnapHandle == hitRight || m_nSnapHandle == hitLeft) oy = 0;
    rect.OffsetRect(ox, oy);
    // A snap that left the limit goes one grid step back.
    if (rect.bottom > lim.bottom) rect.OffsetRect(0, -sizeGrid.cy);
    if (rect.right > lim.right) rect.OffsetRect(-sizeGrid.cx, 0);
    if (rect.top < lim.top) rect.OffsetRect(0, sizeGrid.cy);
    if (rect.left < lim.left) rect.OffsetRect(sizeGrid.cx, 0);
}

void CItemTracker::AdjustRect(int nHandle, LPRECT lpRect) {
    if (!lpRect) return;
    // Without a device context there is no conversion to logical units, so the platform's rule
    // alone applies, as it does for an invalid handle.
    if (!m_pDC || nHandle < 0 || nHandle > hitMiddle) {
        CRectTracker::AdjustRect(nHandle, lpRect);
        return;
    }
    CRect rectDP = *lpRect;
    m_pDC->DPtoLP(&rectDP);
    CSize sizeGrid(0, 0);
    if (m_pGrid) {
        CSize unit = m_pGrid->CalcGridUnit();
        // Integer division drops the remainder: a unit of 250 gives a step of 2.
        sizeGrid = CSize(unit.cx / 100, unit.cy / 100);
    }
    // Work starts from the last logical rectangle, so sides the handle does not move are not
    // rounded through pixels and cannot drift during a long track.
    CRect rect = m_rectLP;
    CPoint shown;
    if (nHandle == hitMiddle) {
        AdjustMove(rectDP, rect, sizeGrid);
        shown = rect.TopLeft();
    } else {
        AdjustResize(nHandle, rectDP, rect, sizeGrid);
        switch (nHandle) {
        case hitTop: shown = CPoint(rect.left + rect.Width() / 2, rect.top); break;
        case hitRight: shown = CPoint(rect.right, rect.top + rect.Height() / 2); break;
        case hitBottom: shown = CPoint(rect.left + rect.Width() / 2, rect.bottom); break;
        case hitLeft: shown = CPoint(rect.left, rect.top + rect.Height() / 2); break;
        default: shown = ResizeSnapPoint(nHandle, rect); break;
        }
    }
    // DrawTrackerRect reads the handle to choose a line's diagonal, so it has to be stored before
    // the band is drawn.
    m_nHandle = nHandle;
    m_rectLP = rect;
    CRect pixels = rect;
    m_pDC->LPtoDP(&pixels);
    // The platform keeps the minimum size on m_rect.
    CRect kept = m_rect;
    // The platform's method runs on m_rect itself and the result is copied out. For a caller's own
    // rectangle the former m_rect is put back afterwards; in TrackLoop both are the same and the
    // new value stays.
    m_rect = pixels;
    CRectTracker::AdjustRect(nHandle, &m_rect);
    *lpRect = m_rect;
    if (lpRect != &m_rect) m_rect = kept;
    ShowPosition(shown);
}

void CItemTracker::ShowPosition(POINT point) const {
    auto* app = dynamic_cast<CKladeApp*>(AfxGetApp());
    CMainStatusBar* bar = app ? app->GetStatusBar() : nullptr;
    if (!bar) return;
    CSize edit = ::GetEditSize();
    // The status bar shows a point inside the edit area even if the rectangle reaches beyond it.
    CPoint p(Clamp(point.x, 0, edit.cx), Clamp(point.y, 0, edit.cy));
    bar->SetPosition(&p);
}

void CItemTracker::KeepVisible(int nHandle, CRect& rect, CSize sizeGrid, CDC* pDC) const {
    if (!pDC) return;
    CRect d = rect;
    d.NormalizeRect();
    pDC->LPtoDP(&d);
    d.NormalizeRect();
    int w = d.Width(), h = d.Height();
    // A line keeps its zero thickness: it is pushed out only when both
    // dimensions vanish.
    bool line = m_byKind == TRACKER_LINE;
    bool flatBelow1 = h < 1 && (!line || w < 1);
    bool flatAtMost1 = h <= 1 && (!line || w <= 1);
    bool thinBelow1 = w < 1 && (!line || h < 1);
    if (MovesTop(nHandle) && flatBelow1) rect.top -= sizeGrid.cy;
    if (MovesBottom(nHandle) && flatAtMost1) rect.bottom += sizeGrid.cy;
    if (MovesLeft(nHandle) && thinBelow1) rect.left -= sizeGrid.cx;
    if (MovesRight(nHandle) && thinBelow1) rect.right += sizeGrid.cx;
}

void CItemTracker::LimitSize(int nHandle, CRect& rect) const {
    if (nHandle < 0 || nHandle >= hitMiddle) return;
    // A side handle changes one dimension only, so a limit on the other one is computed but not
    // applied.
    bool height = nHandle != hitRight && nHandle != hitLeft;
    bool width = nHandle != hitTop && nHandle != hitBottom;
    bool type3 = m_byOvdType == 3;
    auto limitLength = [](int length, int low, int high) {
        // The low bound starts at 1, which lets a zero length stay zero. With bounds of 30 and
        // 3000, 12 becomes 30, 5000 becomes 3000 and 0 stays 0.
        int a = std::abs(length);
        if (a > high) return high;
        if (a >= 1 && a < low) return low;
        return a;
    };
    int h = rect.Height(), w = rect.Width();
    int newH = std::abs(h), newW = std::abs(w);
    bool sidewaysText = m_byKind == TRACKER_OVDTEXT && (m_byOrientation == 2 || m_byOrientation == 3);
    // Text with orientation 2 or 3 has the limit on its width, other text on its height. A
    // TRACKER_MEDITEM with m_bOcrB set takes a height of 120 whatever the drag gave.
    if (sidewaysText) {
        newW = limitLength(w, type3 ? 10 : 30, 3000);
    } else if (m_byKind == TRACKER_OVDTEXT || m_byKind == TRACKER_MEDITEM) {
        if (m_byKind == TRACKER_MEDITEM && m_bOcrB)
            newH = 120;
        else
            newH = limitLength(h, m_byKind == TRACKER_OVDTEXT && type3 ? 10 : 30, 3000);
    }
    if (m_byKind >= TRACKER_MEDITEM && m_byKind <= TRACKER_MEDMEDIA && newW > 16200) newW = 16200;
    // Comparing absolute lengths leaves inverted rectangles inverted. The side that the handle
    // drags gives way and the opposite one stays put.
    if (height && newH != std::abs(h)) SetLength(rect.top, rect.bottom, MovesTop(nHandle), newH);
    if (width && newW != std::abs(w)) SetLength(rect.left, rect.right, MovesLeft(nHandle), newW);
}

BOOL CItemTracker::IsSquareTrack() const {
    BYTE k = m_byKind;
    // An ellipse with type 2 or 3 is held to a circle; the other kinds listed need Shift. The key
    // is read at each adjustment, so pressing it during a drag takes effect with the next one.
    if (k == TRACKER_ELLIPSE) return m_byOvdType == 2 || m_byOvdType == 3 || KeyDown(VK_SHIFT);
    if ((k >= 19 && k <= 27) || (k >= 32 && k <= 41)) return KeyDown(VK_SHIFT);
    return FALSE;
}

void CItemTracker::SetSquareSide(int nMode, CRect& rect, int nLength, int nCenterX, int nCenterY) {
    bool vertical = nMode == sideTop || nMode == sideBottom;
    switch (nMode) {
    case sideTop:
    case sideBottom:
    case sideLeft:
    case sideRight: {
        int& lo = vertical ? rect.top : rect.left;
        int& hi = vertical ? rect.bottom : rect.right;
        // A zero length has no direction to keep and is left alone.
        if (lo != hi) SetLength(lo, hi, nMode == sideTop || nMode == sideLeft, nLength);
        break;
    }
    case spanHorz:
        // The right side is computed from the left, so odd lengths come out exact: centre 100 and
        // length 51 give 75 to 126.
        rect.left = nCenterX - nLength / 2;
        rect.right = rect.left + nLength;
        break;
    case spanVert:
        rect.top = nCenterY - nLength / 2;
        rect.bottom = rect.top + nLength;
        break;
    default: break;
    }
}

void CItemTracker::MakeSquare(int nHandle, CRect& rect) const {
    if (nHandle < 0 || nHandle >= hitMiddle || !IsSquareTrack()) return;
    CRect n = rect;
    n.NormalizeRect();
    CPoint centre = n.CenterPoint();
    const CRect& lim = m_rectSizeLimit;
    if (IsCorner(nHandle)) {
        // The shorter dimension wins, so the square stays within the dragged rectangle and the
        // opposite corner stays fixed.
        int s = std::min(n.Width(), n.Height());
        SetSquareSide(MovesTop(nHandle) ? sideTop : sideBottom, rect, s, centre.x, centre.y);
        SetSquareSide(MovesLeft(nHandle) ? sideLeft : sideRight, rect, s, centre.x, centre.y);
    } else if (nHandle == hitTop || nHandle == hitBottom) {
        // A centre outside the limit leaves no room: the length becomes 0.
        int s = std::max(0, std::min({n.Height(), 2 * (centre.x - lim.left), 2 * (lim.right - centre.x)}));
        // The dragged side takes the new height first, then the width is spread evenly about the
        // old centre. The cap is twice the distance to the nearer limit: a centre at 40 with a
        // left limit of 0 allows at most 80.
        SetSquareSide(nHandle == hitTop ? sideTop : sideBottom, rect, s, centre.x, centre.y);
        SetSquareSide(spanHorz, rect, s, centre.x, centre.y);
    } else {
        // The left and right handles mirror this, with the width leading and the height spread
        // about the centre between the top and bottom limits.
        int s = std::max(0, std::min({n.Width(), 2 * (centre.y - lim.top), 2 * (lim.bottom - centre.y)}));
        SetSquareSide(nHandle == hitLeft ? sideLeft : sideRight, rect, s, centre.x, centre.y);
        SetSquareSide(spanVert, rect, s, centre.x, centre.y);
    }
}
