// The system's metrics, beeps, help requests, the active window, and the
// screenshot and backing-image seams.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

#include <cstring>
#include <string>
#include <vector>

#include "plat/font.h"
#include "plat/kernel.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// Holds a top-level window or null, as SetActiveWindow climbs out of child windows before it
// stores one. It is passed through Find before use, since the window may have been destroyed in
// the meantime.
Window* g_active = nullptr;
int g_beeps = 0;
UINT g_doubleClick = 500;
std::vector<plat::wnd::HelpRequest>& Helps() {
    static auto* h = new std::vector<plat::wnd::HelpRequest>;
    return *h;
}

// The style can be asked only when there is a QApplication; without one a fixed 16 stands in.
int ScrollExtent() {
    if (!HaveGui()) return 16;
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Falls back to 1280 by 1024 when there is no GUI or no screen, so metrics and layouts still get a
// usable size.
QRect Screen() {
    QScreen* s = HaveGui() ? QGuiApplication::primaryScreen() : nullptr;
    return s ? s->geometry() : QRect(0, 0, 1280, 1024);
}

}  // namespace

SIZE DialogBaseUnits(HFONT font) {
    // The base units follow the dialog font's pixel height: y is the height,
    // x half of it (the width of a single-byte character), so layouts do not
    // depend on which font the machine happens to resolve.
    LOGFONT lf{};
    int height = 12;
    // LOGFONT gives a character height as a negative number, so the sign is dropped: -13 counts as
    // 13. A font that cannot be read, or a height of 0, leaves 12.
    if (font && GetObject(font, sizeof lf, &lf)) height = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (height <= 0) height = 12;
    // The half is rounded up: height 12 gives 6 by 12, height 13 gives 7 by 13.
    return SIZE{(height + 1) / 2, height};
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

// Screen sizes come from the primary screen and scroll bar sizes from the Qt style; the others are
// constants, and an index not listed gives 0.
int GetSystemMetrics(int nIndex) {
    QRect s = Screen();
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXMAXIMIZED: return s.width();
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CYMAXIMIZED: return s.height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return ScrollExtent();
    case SM_CYCAPTION: return 22;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return 3;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_MOUSEPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_SWAPBUTTON: return 0;
    case SM_CMONITORS: return 1;
    case SM_DBCSENABLED: return 1;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    default: return 0;
    }
}

LONG GetMenuCheckMarkDimensions() {
    return MAKELONG(GetSystemMetrics(SM_CXMENUCHECK), GetSystemMetrics(SM_CYMENUCHECK));
}

// Answers two questions, the work area and the non-client metrics; anything else, or a null
// pvParam, returns FALSE and writes nothing.
BOOL SystemParametersInfo(UINT uiAction, UINT, void* pvParam, UINT) {
    if (!pvParam) return FALSE;
    if (uiAction == SPI_GETWORKAREA) {
        QScreen* s = HaveGui() ? QGuiApplication::primaryScreen() : nullptr;
        // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last
        // pixel itself. Adding the width gives the right edge: a 1280 wide area at 0 ends at 1280,
        // where right() would say 1279.
        QRect r = s ? s->availableGeometry() : Screen();
        *static_cast<RECT*>(pvParam) = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TRUE;
    }
    if (uiAction != SPI_GETNONCLIENTMETRICS) return FALSE;
    auto* m = static_cast<NONCLIENTMETRICS*>(pvParam);
    // The caller must fill in cbSize first. A larger structure is accepted, and what lies beyond
    // the known fields is left as it was.
    if (m->cbSize < sizeof(NONCLIENTMETRICS)) return FALSE;
    LOGFONT font{};
    GetObject(DefaultGuiFont(), sizeof font, &font);
    LOGFONT bold = font;
    bold.lfWeight = FW_BOLD;
    m->iBorderWidth = GetSystemMetrics(SM_CXBORDER);
    m->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    m->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    m->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
    m->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
    m->lfCaptionFont = bold;
    m->iSmCaptionWidth = GetSystemMetrics(SM_CXSIZE);
    m->iSmCaptionHeight = GetSystemMetrics(SM_CYSIZE);
    m->lfSmCaptionFont = bold;
    m->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
    m->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
    m->lfMenuFont = font;
    m->lfStatusFont = font;
    m->lfMessageFont = font;
    return TRUE;
}

BOOL GetVersionEx(LPOSVERSIONINFO lpVersionInformation) {
    if (!lpVersionInformation || lpVersionInformation->dwOSVersionInfoSize < sizeof(OSVERSIONINFO)) return FALSE;
    // Saved because the assignment below clears the whole common part, the caller's size included.
    DWORD size = lpVersionInformation->dwOSVersionInfoSize;
    // Only the common part is filled: a larger structure keeps its tail.
    *lpVersionInformation = OSVERSIONINFO{};
    lpVersionInformation->dwOSVersionInfoSize = size;
    lpVersionInformation->dwMajorVersion = 5;
    lpVersionInformation->dwMinorVersion = 0;
    lpVersionInformation->dwPlatformId = VER_PLATFORM_WIN32_NT;
    return TRUE;
}

// The count goes up even when no sound is made, as without a GUI or on the offscreen platform;
// TakeBeeps reads it.
BOOL MessageBeep(UINT) {
    ++g_beeps;
    if (HaveGui() && QGuiApplication::platformName() != QLatin1String("offscreen")) QApplication::beep();
    return TRUE;
}

UINT GetDoubleClickTime() { return g_doubleClick; }
BOOL SetDoubleClickTime(UINT uInterval) {
    // An interval of 0 restores the default of 500.
    g_doubleClick = uInterval ? uInterval : 500;
    return TRUE;
}

LONG GetDialogBaseUnits() {
    SIZE s = DialogBaseUnits(DefaultGuiFont());
    return MAKELONG(s.cx, s.cy);
}

// Turns dialog units into pixels in place: a horizontal unit is a quarter of the base width, a
// vertical one an eighth of the base height. With a font 12 high the base is 6 by 12, so x 40
// becomes 60 and y 16 becomes 24.
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect) {
    Window* w = Lookup(hDlg);
    if (!w || !lpRect) return FALSE;
    SIZE b = DialogBaseUnits(w->font);
    lpRect->left = MulDiv(lpRect->left, b.cx, 4);
    lpRect->right = MulDiv(lpRect->right, b.cx, 4);
    lpRect->top = MulDiv(lpRect->top, b.cy, 8);
    lpRect->bottom = MulDiv(lpRect->bottom, b.cy, 8);
    return TRUE;
}

// Opens no viewer: the request is recorded until TakeHelpRequests collects it. A null file name is
// stored as an empty one.
BOOL WinHelp(HWND, LPCSTR lpszHelp, UINT uCommand, ULONG_PTR dwData) {
    Helps().push_back(plat::wnd::HelpRequest{lpszHelp ? lpszHelp : "", uCommand, dwData});
    return TRUE;
}

HWND GetActiveWindow() { return H(Find(H(g_active)) ? g_active : nullptr); }

// Windows a top-level window owns stay above it when it comes to the front
// (a splash or a tool window made before its owner was shown).
static void RaiseOwnedWindows(const Window& owner) {
    for (Window* other : AllWindows())
        if (other->owner == &owner && !other->IsChild() && other->host && other->host->isVisible())
            other->host->raise();
}

// Activates the top-level window that hWnd belongs to and returns the one active before, or null
// if there was none or it did not survive. A null hWnd only deactivates; an unknown handle changes
// nothing.
HWND SetActiveWindow(HWND hWnd) {
    Window* w = hWnd ? Lookup(hWnd) : nullptr;
    if (hWnd && !w) return nullptr;
    while (w && w->IsChild() && w->parent) w = w->parent;
    Window* old = Find(H(g_active)) ? g_active : nullptr;
    // The window is active already, so no messages are sent.
    if (old == w) return H(old);
    // Stored before any message goes out, so a handler that asks for the active window gets the
    // new one.
    g_active = w;
    // Each side hears of the change in its frame (WM_NCACTIVATE) before its
    // client does (WM_ACTIVATE); both go through the window procedure.
    if (old) {
        Call(old, WM_NCACTIVATE, FALSE, 0);
        // Any of these calls can run code that destroys a window, so each window is looked up
        // again before its next message.
        if (Find(H(old))) Call(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(H(w)));
    }
    if (w && Find(H(w))) {
        if (w->host && w->host->isVisible() && HaveGui()) {
            w->host->activateWindow();
            RaiseOwnedWindows(*w);
        }
        Call(w, WM_NCACTIVATE, TRUE, 0);
        if (Find(H(w))) Call(w, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), reinterpret_cast<LPARAM>(H(old)));
    }
    return H(Find(H(old)) ? old : nullptr);
}

HWND GetForegroundWindow() { return GetActiveWindow(); }
// A null result from SetActiveWindow can also mean that no window was active before, so the second
// test checks whether the activation took hold.
BOOL SetForegroundWindow(HWND hWnd) { return SetActiveWindow(hWnd) != nullptr || GetActiveWindow() == hWnd; }

// The user interface runs on one thread: attaching two threads' input joins
// nothing and succeeds, as long as both threads made windows.
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL) {
    // Looks for at least one live window made by each of the two threads; one window is enough for
    // both if the ids are equal.
    bool from = false, to = false;
    for (Window* w : AllWindows()) {
        if (w->destroyed) continue;
        from = from || w->thread == idAttach;
        to = to || w->thread == idAttachTo;
    }
    if (from && to) return TRUE;
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    // The windows belong to this process, so its own id is the answer; a null pointer means the
    // caller wants just the thread.
    if (lpdwProcessId) *lpdwProcessId = GetCurrentProcessId();
    return w->thread;
}

namespace plat::wnd {

QImage GrabWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !w->host) return QImage();
    // Paint what waits first, so the picture is what a user would see.
    PumpMessages();
    // Pumping runs handlers that may destroy the window, so it is looked up again before the grab.
    if (!Find(hwnd)) return QImage();
    return w->host->grab().toImage();
}

// The pointer leads into the window's own image: the caller must not free it, nor use it after the
// window is gone. Null means an unknown window or one whose behavior is not generic.
const QImage* BackingImage(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !w->behavior || !w->behavior->IsGeneric()) return nullptr;
    SyncImage(*w);
    return &w->image;
}

std::vector<HelpRequest> TakeHelpRequests() {
    std::vector<HelpRequest> out;
    // The swap hands over the list and leaves an empty one behind, so each request is reported
    // once.
    out.swap(Helps());
    return out;
}

// Reading resets the count, so a call tells the beeps since the one before.
int TakeBeeps() {
    int n = g_beeps;
    g_beeps = 0;
    return n;
}

}  // namespace plat::wnd
