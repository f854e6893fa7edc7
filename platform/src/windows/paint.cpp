// Painting: the invalid region of each window, WM_PAINT, BeginPaint and
// EndPaint, device contexts on a window's backing image, scrolling the image,
// and the window's own scroll bars.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "plat/dc.h"
#include "plat/gdi.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// One entry for each context handed out on a window. The handle is kept beside the pointer because
// the window may be destroyed while its context is still open; Close goes through the handle and
// Find, and never follows the stored pointer.
struct OpenDC {
    Window* window;
    HWND hwnd;
};

// Allocated once and never deleted, so a context released while the program shuts down still finds
// the map.
std::unordered_map<HDC, OpenDC>& OpenDCs() {
    static auto* dcs = new std::unordered_map<HDC, OpenDC>;
    return *dcs;
}

// A RECT excludes its right and bottom edges, while QRect's corner points are inclusive, hence the
// ones taken off here and added back in ToRect. RECT {0, 0, 10, 5} becomes the corners (0, 0) and
// (9, 4), which is 10 wide and 5 high.
QRect ToQ(const RECT& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

QRect ClientQRect(const Window& w) { return QRect(QPoint(0, 0), ClientSize(w)); }

// Opens a context that draws straight on the window's backing image. The image is brought to the
// client size first, because once the context is counted SyncImage no longer replaces it.
HDC OpenOn(Window& w, POINT origin, const RECT* visible) {
    SyncImage(w);
    if (w.image.isNull()) {
        QSize s = ClientSize(w);
        w.image = QImage(std::max(1, s.width()), std::max(1, s.height()), QImage::Format_RGB32);
        w.image.fill(BackgroundColor(w));
    }
    plat::gdi::ImageDCOptions opt;
    opt.origin = origin;
    opt.visible = visible;
    HDC dc = plat::gdi::CreateImageDC(&w.image, opt);
    if (!dc) return nullptr;
    // The count holds off any resize of the image until Close has taken it back to zero.
    ++w.openDCs;
    OpenDCs()[dc] = OpenDC{&w, w.handle()};
    return dc;
}

// A context for a window without a backing image (a Qt-drawn control): it
// measures text and takes drawing that nobody sees.
HDC ScratchDC(Window& w) {
    static auto* scratch = new QImage(64, 64, QImage::Format_RGB32);
    HDC dc = plat::gdi::CreateImageDC(scratch);
    // The context is registered so that WindowFromDC can answer for it, but it is not counted in
    // openDCs. Close matches this by returning before its decrement for windows that are not
    // generic.
    if (dc) OpenDCs()[dc] = OpenDC{&w, w.handle()};
    return dc;
}

// Ends a context from any of the openers above. One that is not in the map, such as the screen
// context from GetDC(nullptr), belongs to no window and is only deleted.
void Close(HDC dc, bool showDamage) {
    auto it = OpenDCs().find(dc);
    if (it == OpenDCs().end()) {
        DeleteDC(dc);
        return;
    }
    OpenDC od = it->second;
    OpenDCs().erase(it);
    Window* w = Find(od.hwnd);
    RECT damage{};
    // The damage has to be read before DeleteDC, since it is asked of the context itself.
    bool damaged = showDamage && plat::gdi::TakeDamage(dc, &damage);
    DeleteDC(dc);
    if (!w || !w->behavior || !w->behavior->IsGeneric()) return;
    if (w->openDCs > 0) --w->openDCs;
    if (damaged && w->client) w->client->update(ToQ(damage));
    // The last context to close carries out the resize that SyncImage put off while the image was
    // in use.
    if (w->openDCs == 0 && w->imageStale) SyncImage(*w);
}

}  // namespace

bool HasUpdate(const Window& w) { return !w.update.isEmpty(); }

// Records damage for a generic window, or passes the request on to Qt for a control that Qt draws,
// which gets no invalid region here and is updated whole.
void InvalidateClient(Window& w, const QRect& rect, bool erase) {
    if (!w.behavior || !w.behavior->IsGeneric()) {
        if (w.host) w.host->update();
        if (w.behavior && w.behavior->inner) w.behavior->inner->update();
        return;
    }
    QRect r = rect.intersected(ClientQRect(w));
    if (r.isEmpty()) return;
    w.update += r;
    // The mark is only raised here, never lowered, so a later call without erase does not cancel
    // an earlier request for it.
    if (erase) w.erase = true;
    // With redraw off the region still grows, but Qt is not asked to paint; LockWindowUpdate
    // relies on this.
    if (w.client && w.redraw) w.client->update(r);
}

// Sends WM_PAINT at once and then clears the region itself, so a handler that never calls
// BeginPaint does not leave the window invalid. The handle is looked up again because the handler
// may have destroyed the window.
void PaintNow(Window& w) {
    if (w.destroyed || !HasUpdate(w)) return;
    HWND h = w.handle();
    SendMessage(h, WM_PAINT, 0, 0);
    if (Find(h)) {
        w.update = QRegion();
        w.erase = false;
    }
}

// Brings the backing image to the client size, keeping the old pixels at the top left and
// invalidating what is new. Growing from 100x80 to 120x80 without the redraw styles adds only the
// 20x80 strip at x = 100; shrinking adds nothing.
void SyncImage(Window& w) {
    if (!w.behavior || !w.behavior->IsGeneric()) return;
    QSize s = ClientSize(w);
    // At least one pixel each way, because a QImage of size zero is null and cannot be painted on.
    QSize want(std::max(1, s.width()), std::max(1, s.height()));
    if (w.image.size() == want) {
        w.imageStale = false;
        return;
    }
    if (w.openDCs > 0) {
        // A context paints on the image now; it is resized when the last one closes.
        w.imageStale = true;
        return;
    }
    QImage next(want, QImage::Format_RGB32);
    next.fill(BackgroundColor(w));
    if (!w.image.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, w.image);
    }
    // Taken before the image is replaced below, as the new area is worked out against the old
    // size.
    QRect old(QPoint(0, 0), w.image.isNull() ? QSize(0, 0) : w.image.size());
    bool redrawAll = (w.cls->style & (CS_HREDRAW | CS_VREDRAW)) != 0 || w.image.isNull();
    w.image = next;
    w.imageStale = false;
    QRegion fresh = redrawAll ? QRegion(QRect(QPoint(0, 0), want)) : QRegion(QRect(QPoint(0, 0), want)) - old;
    if (!fresh.isEmpty()) {
        w.update += fresh;
        w.erase = true;
    }
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (!hWnd) {
        for (Window* w : AllWindows())
            if (!w->IsChild()) InvalidateRect(H(w), nullptr, bErase);
        return TRUE;
    }
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    QRect r = lpRect ? ToQ(*lpRect).normalized() : QRect(QPoint(0, 0), ClientSize(*w));
    // An empty or inverted rectangle succeeds without invalidating anything. The test reads the
    // caller's RECT because normalized() has already turned an inverted one into a real area.
    if (lpRect && (lpRect->right <= lpRect->left || lpRect->bottom <= lpRect->top)) return TRUE;
    InvalidateClient(*w, r, bErase != 0);
    return TRUE;
}

// The region is reduced to its bounding box, so an L-shaped region also invalidates the notch it
// leaves out.
BOOL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    if (!hRgn) return InvalidateRect(hWnd, nullptr, bErase);
    RECT box{};
    if (GetRgnBox(hRgn, &box) == 0) return FALSE;
    return InvalidateRect(hWnd, &box, bErase);
}

BOOL ValidateRect(HWND hWnd, const RECT* lpRect) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    if (!lpRect) {
        w->update = QRegion();
        // Only validating the whole window drops the erase mark; after a partial validation the
        // rest may still need its background.
        w->erase = false;
    } else {
        w->update -= ToQ(*lpRect).normalized();
    }
    return TRUE;
}

BOOL ValidateRgn(HWND hWnd, HRGN hRgn) {
    if (!hRgn) return ValidateRect(hWnd, nullptr);
    RECT box{};
    GetRgnBox(hRgn, &box);
    return ValidateRect(hWnd, &box);
}

// Reports the bounding box of the invalid region and leaves the region in place. With bErase it
// uses up the erase mark, so a BeginPaint that follows does not send the erase message a second
// time.
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    QRect r = w->update.boundingRect();
    if (lpRect) *lpRect = r.isEmpty() ? RECT{0, 0, 0, 0} : ToRect(r);
    if (bErase && w->erase && !r.isEmpty()) {
        HDC dc = GetDC(hWnd);
        if (dc) {
            SendMessage(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            ReleaseDC(hWnd, dc);
        }
        w->erase = false;
    }
    return r.isEmpty() ? FALSE : TRUE;
}

// Built on GetUpdateRect, so the caller gets one rectangle and SIMPLEREGION even when the invalid
// region has several parts.
int GetUpdateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    RECT r{};
    BOOL any = GetUpdateRect(hWnd, &r, bErase);
    if (hRgn) SetRectRgn(hRgn, r.left, r.top, r.right, r.bottom);
    return any ? SIMPLEREGION : NULLREGION;
}

BOOL UpdateWindow(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    if (w->behavior && w->behavior->IsGeneric()) {
        // The window's own painting comes first, so that Qt's immediate repaint below follows the
        // new content. The handler may destroy the window, hence the second lookup by handle.
        if (HasUpdate(*w)) PaintNow(*w);
        if (Find(hWnd) && w->client) w->client->repaint();
    } else if (w->behavior && w->behavior->inner) {
        w->behavior->inner->repaint();
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    if (!hWnd) hWnd = nullptr;
    Window* w = hWnd ? Lookup(hWnd) : nullptr;
    if (hWnd && !w) return FALSE;
    RECT r{};
    const RECT* area = lprcUpdate;
    // An explicit rectangle wins over the region, and the region counts only by its bounding box.
    if (!area && hrgnUpdate && GetRgnBox(hrgnUpdate, &r)) area = &r;
    // Handles are collected rather than pointers, because the messages sent in the loop below can
    // destroy windows further down the list.
    std::vector<HWND> targets{hWnd};
    if (w && (flags & RDW_ALLCHILDREN)) {
        std::function<void(Window*)> add = [&](Window* p) {
            for (Window* c : p->children) {
                targets.push_back(H(c));
                add(c);
            }
        };
        add(w);
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        HWND h = targets[i];
        if (!Find(h)) continue;
        // The area is in the first window's coordinates, so descendants are treated as a whole.
        const RECT* a = i == 0 ? area : nullptr;
        // Asked for both, the desktop invalidates: the validation is dropped.
        if (flags & RDW_INVALIDATE) InvalidateRect(h, a, (flags & RDW_ERASE) ? TRUE : FALSE);
        else if (flags & RDW_VALIDATE) ValidateRect(h, a);
        if (flags & RDW_UPDATENOW)
            UpdateWindow(h);
        else if ((flags & RDW_ERASENOW) && Find(h)) {
            // The rectangle is not used; the call is made for its side effect of sending the
            // pending erase message.
            RECT dummy;
            GetUpdateRect(h, &dummy, TRUE);
        }
    }
    return TRUE;
}

// Holds at most one window. Each call first lets the previous one draw again, then stops the new
// one; both are found by handle, so a window destroyed in between is skipped.
BOOL LockWindowUpdate(HWND hWndLock) {
    static HWND locked = nullptr;
    if (Window* w = Find(locked)) {
        w->redraw = true;
        if (w->host) w->host->setUpdatesEnabled(true);
    }
    locked = hWndLock;
    if (Window* w = Find(locked)) {
        w->redraw = false;
        if (w->host) w->host->setUpdatesEnabled(false);
    }
    return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT lpPaint) {
    Window* w = Lookup(hwnd);
    if (!w || !lpPaint) return nullptr;
    std::memset(lpPaint, 0, sizeof *lpPaint);
    if (!w->behavior || !w->behavior->IsGeneric()) {
        lpPaint->hdc = ScratchDC(*w);
        return lpPaint->hdc;
    }
    QRect r = w->update.boundingRect();
    lpPaint->rcPaint = r.isEmpty() ? RECT{0, 0, 0, 0} : ToRect(r);
    bool erase = w->erase;
    // The region and the mark are taken before the erase message goes out, so code run by that
    // message finds the old region already gone.
    w->update = QRegion();
    w->erase = false;
    RECT visible = lpPaint->rcPaint;
    HDC dc = OpenOn(*w, POINT{0, 0}, &visible);
    lpPaint->hdc = dc;
    // fErase tells the program whether the background is still its job: TRUE when the erase
    // handler returned zero. Without a pending erase it keeps the zero from memset.
    if (erase && dc)
        lpPaint->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    if (Find(hwnd) && w->client) w->client->update(r);
    return dc;
}

// The window handle is not needed, because Close finds the window through the context.
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    (void)hWnd;
    if (!lpPaint || !lpPaint->hdc) return FALSE;
    Close(lpPaint->hdc, true);
    return TRUE;
}

// Unlike BeginPaint, this leaves the invalid region untouched and does not limit drawing to it.
HDC GetDC(HWND hWnd) {
    if (!hWnd) return CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    Window* w = Lookup(hWnd);
    if (!w) return nullptr;
    if (!w->behavior || !w->behavior->IsGeneric()) return ScratchDC(*w);
    return OpenOn(*w, POINT{0, 0}, nullptr);
}

// Of the flags only DCX_WINDOW and DCX_INTERSECTRGN have an effect; hrgnClip is ignored without
// the latter.
HDC GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags) {
    HDC dc = (flags & DCX_WINDOW) ? GetWindowDC(hWnd) : GetDC(hWnd);
    if (dc && hrgnClip && (flags & DCX_INTERSECTRGN)) ExtSelectClipRgn(dc, hrgnClip, RGN_AND);
    return dc;
}

HDC GetWindowDC(HWND hWnd) {
    if (!hWnd) return GetDC(nullptr);
    Window* w = Lookup(hWnd);
    if (!w) return nullptr;
    if (!w->behavior || !w->behavior->IsGeneric()) return ScratchDC(*w);
    // Window coordinates start at the frame; the image covers the client area.
    QPoint inset = w->client ? w->client->pos() : QPoint();
    // With the client area at (4, 24) inside the frame the origin is (-4, -24), so window point
    // (4, 24) falls on the image's first pixel and drawing on the frame falls outside the image.
    return OpenOn(*w, POINT{-inset.x(), -inset.y()}, nullptr);
}

int ReleaseDC(HWND hWnd, HDC hDC) {
    (void)hWnd;
    if (!hDC) return 0;
    Close(hDC, true);
    return 1;
}

HWND WindowFromDC(HDC hDC) {
    auto it = OpenDCs().find(hDC);
    return it == OpenDCs().end() ? nullptr : it->second.hwnd;
}

// Child windows move along only when the whole client area scrolls, that is, when no rectangle is
// given.
BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect) {
    return ScrollWindowEx(hWnd, XAmount, YAmount, lpRect, lpClipRect, nullptr, nullptr,
                          SW_INVALIDATE | SW_ERASE | (lpRect ? 0 : SW_SCROLLCHILDREN)) != ERROR;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, const RECT* prcScroll, const RECT* prcClip, HRGN hrgnUpdate,
                   LPRECT prcUpdate, UINT flags) {
    Window* w = Lookup(hWnd);
    if (!w) return ERROR;
    QRect client(QPoint(0, 0), ClientSize(*w));
    QRect area = prcScroll ? ToQ(*prcScroll).normalized().intersected(client) : client;
    QRect clip = prcClip ? ToQ(*prcClip).normalized().intersected(client) : client;
    // The destination of the pixels that survive. For a 100x100 client and dy = -10 this is rows 0
    // to 89, copied from rows 10 to 99, and rows 90 to 99 are left as uncovered.
    QRect moved = area.translated(dx, dy).intersected(area).intersected(clip);
    QRegion uncovered = QRegion(area.intersected(clip)) - moved;
    if (w->behavior && w->behavior->IsGeneric()) {
        SyncImage(*w);
        if (!w->image.isNull() && !moved.isEmpty()) {
            // Row by row: a context may be painting on the image right now.
            QImage copy = w->image.copy(moved.translated(-dx, -dy)).convertToFormat(w->image.format());
            int bpp = w->image.depth() / 8;
            for (int row = 0; row < copy.height(); ++row) {
                int y = moved.top() + row;
                // While a resize waits for open contexts the image can be shorter than the client
                // area, so rows past its end are skipped.
                if (y < 0 || y >= w->image.height()) continue;
                std::memcpy(w->image.scanLine(y) + moved.left() * bpp, copy.constScanLine(row),
                            static_cast<size_t>(copy.width()) * bpp);
            }
        }
        // Parts of the invalid region move with the pixels.
        QRegion inside = w->update & area;
        // Damage outside the scrolled area stays put, and damage inside shifts and is cut at the
        // edge: invalid rows 50 to 59 become 40 to 49 for dy = -10.
        w->update = (w->update - area) + (inside.translated(dx, dy) & area);
    }
    if (flags & SW_SCROLLCHILDREN) {
        for (Window* c : w->children)
            if (c->host && (!prcScroll || area.intersects(c->host->geometry())))
                c->host->move(c->host->pos() + QPoint(dx, dy));
    }
    // Comes after the shift above, otherwise the newly uncovered strip would be moved along with
    // the older damage.
    if (flags & SW_INVALIDATE) {
        for (const QRect& r : uncovered) InvalidateClient(*w, r, (flags & SW_ERASE) != 0);
    }
    if (w->client) w->client->update(area);
    // A diagonal scroll uncovers an L shape whose bounding box can be the whole area, and that box
    // is what the caller gets.
    QRect box = uncovered.boundingRect();
    if (prcUpdate) *prcUpdate = box.isEmpty() ? RECT{0, 0, 0, 0} : ToRect(box);
    if (hrgnUpdate) SetRectRgn(hrgnUpdate, box.left(), box.top(), box.right() + 1, box.bottom() + 1);
    return box.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// --- scroll bars -------------------------------------------------------------------------------------------

namespace {

// Finds the state of a window's own bar, with nBar as the index into the scroll array. SB_CTL
// gives null, since a scroll bar control is reached by message instead. The window is stored in
// out even when the result is null.
ScrollState* BarOf(HWND hWnd, int nBar, Window** out) {
    Window* w = Lookup(hWnd);
    if (out) *out = w;
    if (!w) return nullptr;
    if (nBar == SB_CTL) return nullptr;
    if (nBar != SB_HORZ && nBar != SB_VERT) return nullptr;
    return &w->scroll[nBar];
}

// Messages that the functions below send when nBar is SB_CTL, where hWnd is the control itself.
#define SBM_SETPOS_ 0x00E0
#define SBM_GETPOS_ 0x00E1
#define SBM_SETRANGE_ 0x00E2
#define SBM_GETRANGE_ 0x00E3
#define SBM_SETSCROLLINFO_ 0x00E9
#define SBM_GETSCROLLINFO_ 0x00EA

}  // namespace

// Changes only the fields named in the mask, but fits the position again every time, so a new
// range or page can move it. Returns the position actually in force.
int SetScrollInfo(HWND hwnd, int nBar, LPCSCROLLINFO lpsi, BOOL redraw) {
    if (!lpsi) return 0;
    if (nBar == SB_CTL)
        return static_cast<int>(
            SendMessage(hwnd, SBM_SETSCROLLINFO_, redraw, reinterpret_cast<LPARAM>(lpsi)));
    Window* w = nullptr;
    ScrollState* s = BarOf(hwnd, nBar, &w);
    if (!s) return 0;
    if (lpsi->fMask & SIF_RANGE) {
        s->min = lpsi->nMin;
        s->max = lpsi->nMax;
    }
    if (lpsi->fMask & SIF_PAGE) s->page = lpsi->nPage;
    if (lpsi->fMask & SIF_POS) s->pos = lpsi->nPos;
    // The position stays inside the range the page leaves.
    int maxPos = s->page > 0 ? s->max - static_cast<int>(s->page) + 1 : s->max;
    // With a range of 0 to 99 and a page of 10 the last position is 90, so 95 becomes 90. A page
    // larger than the range would put the limit below min, and std::clamp needs its bounds in
    // order.
    if (maxPos < s->min) maxPos = s->min;
    s->pos = std::clamp(s->pos, s->min, maxPos);
    if (w->host) {
        // The bars follow the new state even when redraw is FALSE; the flag governs only the extra
        // update of the host.
        w->host->SyncScrollBars();
        if (redraw) w->host->update();
    }
    return s->pos;
}

BOOL GetScrollInfo(HWND hwnd, int nBar, LPSCROLLINFO lpsi) {
    if (!lpsi) return FALSE;
    if (nBar == SB_CTL)
        return static_cast<BOOL>(SendMessage(hwnd, SBM_GETSCROLLINFO_, 0, reinterpret_cast<LPARAM>(lpsi)));
    ScrollState* s = BarOf(hwnd, nBar, nullptr);
    if (!s) return FALSE;
    if (lpsi->fMask & SIF_RANGE) {
        lpsi->nMin = s->min;
        lpsi->nMax = s->max;
    }
    if (lpsi->fMask & SIF_PAGE) lpsi->nPage = s->page;
    if (lpsi->fMask & SIF_POS) lpsi->nPos = s->pos;
    if (lpsi->fMask & SIF_TRACKPOS) lpsi->nTrackPos = s->track;
    return TRUE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw) {
    if (nBar == SB_CTL)
        return static_cast<int>(SendMessage(hWnd, SBM_SETPOS_, static_cast<WPARAM>(nPos), bRedraw));
    ScrollState* s = BarOf(hWnd, nBar, nullptr);
    if (!s) return 0;
    // Saved first, because SetScrollInfo returns the new position and this function owes the
    // caller the old one.
    int old = s->pos;
    SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return old;
}

int GetScrollPos(HWND hWnd, int nBar) {
    if (nBar == SB_CTL) return static_cast<int>(SendMessage(hWnd, SBM_GETPOS_, 0, 0));
    ScrollState* s = BarOf(hWnd, nBar, nullptr);
    return s ? s->pos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    if (nBar == SB_CTL) {
        SendMessage(hWnd, SBM_SETRANGE_, static_cast<WPARAM>(nMinPos), nMaxPos);
        return TRUE;
    }
    // Checked separately, because a zero from SetScrollInfo may be a real position as well as a
    // failure.
    if (!BarOf(hWnd, nBar, nullptr)) return FALSE;
    SCROLLINFO si{sizeof si, SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos) {
    if (nBar == SB_CTL) {
        SendMessage(hWnd, SBM_GETRANGE_, reinterpret_cast<WPARAM>(lpMinPos),
                    reinterpret_cast<LPARAM>(lpMaxPos));
        return TRUE;
    }
    ScrollState* s = BarOf(hWnd, nBar, nullptr);
    if (!s) return FALSE;
    if (lpMinPos) *lpMinPos = s->min;
    if (lpMaxPos) *lpMaxPos = s->max;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    if (wBar == SB_CTL) {
        ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    // A value other than SB_HORZ or SB_VERT stands for both bars.
    DWORD bits = (wBar == SB_HORZ ? WS_HSCROLL : wBar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL));
    if (bShow)
        w->style |= bits;
    else
        w->style &= ~bits;
    // Runs after the style bits have changed, so the layout works from the new style.
    LayoutHost(*w);
    return TRUE;
}

BOOL EnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    // Only ESB_DISABLE_BOTH disables a bar; a value that names a single arrow leaves it enabled.
    bool enable = wArrows != ESB_DISABLE_BOTH;
    if (wSBflags == SB_HORZ || wSBflags == SB_BOTH) w->scroll[SB_HORZ].enabled = enable;
    if (wSBflags == SB_VERT || wSBflags == SB_BOTH) w->scroll[SB_VERT].enabled = enable;
    if (wSBflags == SB_CTL) EnableWindow(hWnd, enable);
    if (w->host) w->host->SyncScrollBars();
    return TRUE;
}
