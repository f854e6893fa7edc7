// Window handles: creation and destruction, the window tree, geometry, text,
// state, window longs and properties.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "plat/kernel.h"
#include "plat/sjis.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// Holds the windows whose handles are valid. Find compares a handle with these pointers without
// following it, so a handle to a window that is gone is turned down without touching its memory.
// The set is allocated once and not deleted, so it stays usable while other static objects are
// torn down at exit.
std::unordered_set<Window*>& Live() {
    static auto* live = new std::unordered_set<Window*>;
    return *live;
}

// Windows from CreateWindowImpl in the order they were made, children included, until Finish
// unlinks them. The desktop is not in this list. Top-level enumeration and the choice of the next
// active window both depend on the order.
std::vector<Window*>& Ordered() {
    static auto* all = new std::vector<Window*>;
    return *all;
}

// Windows that died wait for the graveyard with their widgets, so that code
// still running on them never touches freed memory.
std::vector<Window*>& DeadWindows() {
    static auto* dead = new std::vector<Window*>;
    return *dead;
}

// QPointer matters here: Qt may delete a waiting widget together with its parent, and the entry
// then reads as null instead of leading to a second delete.
std::vector<QPointer<QWidget>>& DeadWidgets() {
    static auto* dead = new std::vector<QPointer<QWidget>>;
    return *dead;
}

// Counts the nested QtCallback scopes; while it is above zero, FlushGraveyard deletes nothing.
int g_qtCallbacks = 0;

// The object CWnd::Create attaches to the window it makes, before the window
// gets its first message.
thread_local CWnd* g_pendingAttach = nullptr;

// Made on first use, with no host widget. It goes into Live but not into Ordered, so Find accepts
// its handle while loops over the created windows do not meet it. Geometry code falls back to the
// screen for it because host and client are not set.
Window& Desktop() {
    static Window* desktop = [] {
        auto* w = new Window;
        static WindowClass cls;
        cls.name = "#32769";
        cls.builtin = true;
        w->cls = &cls;
        w->style = WS_VISIBLE;
        Live().insert(w);
        return w;
    }();
    return *desktop;
}

// Removes the window from its parent's child list and from the creation order. The window's own
// parent pointer is left as it was.
void Unlink(Window* w) {
    if (w->parent) {
        auto& c = w->parent->children;
        c.erase(std::remove(c.begin(), c.end(), w), c.end());
    }
    auto& all = Ordered();
    all.erase(std::remove(all.begin(), all.end(), w), all.end());
}

// WM_DESTROY goes to the parent first and then down the tree. The loop runs over a copy of the
// children because a handler may add or remove some, and each one is looked up again before its
// turn.
void SendDestroy(Window* w) {
    Call(w, WM_DESTROY, 0, 0);
    std::vector<Window*> kids = w->children;
    for (Window* k : kids)
        if (Find(H(k)) && !k->destroyed) {
            // With this mark set, a DestroyWindow call on the child from inside a handler returns
            // at once instead of starting a second teardown.
            k->destroying = true;
            SendDestroy(k);
        }
}

void Finish(Window* w);

// Works from the bottom up, the reverse of SendDestroy: for a parent P with a child C the messages
// run WM_DESTROY P, WM_DESTROY C, WM_NCDESTROY C, WM_NCDESTROY P. The copy of the list is needed
// because Finish unlinks each child from its parent while the loop runs.
void SendNcDestroy(Window* w) {
    std::vector<Window*> kids = w->children;
    for (Window* k : kids)
        if (Find(H(k)) && !k->destroyed) SendNcDestroy(k);
    Call(w, WM_NCDESTROY, 0, 0);
    Finish(w);
}

// Cuts the links to the window and queues it for deletion. It must run after WM_NCDESTROY, since
// the handle is no longer found once the window leaves Live. The memory stays until
// FlushGraveyard, because callers further up the stack may still hold the pointer.
void Finish(Window* w) {
    HWND h = w->handle();
    KillWindowTimers(h);
    RemoveWindowMessages(h);
    ForgetWindowInput(*w);
    ForgetWindowMenus(*w);
    ForgetClipboardWindow(h);
    if (w->cwnd) {
        // A window whose procedure was replaced never reached AfxWndProc's end.
        w->cwnd->m_hWnd = nullptr;
        w->cwnd = nullptr;
    }
    if (w->temp) {
        // Both links are cut before the delete, so the destructor of the temporary object sees no
        // window handle and the window no longer points at an object being destroyed.
        CWnd* t = w->temp;
        w->temp = nullptr;
        t->m_hWnd = nullptr;
        delete t;
    }
    // The widgets can outlive the window in the graveyard. With win cleared, WindowOfWidget
    // returns null for them, and HoldsOpenForeignDialog relies on that.
    if (w->host) w->host->win = nullptr;
    if (auto* cw = dynamic_cast<ClientWidget*>(w->client)) cw->win = nullptr;
    w->destroyed = true;
    Live().erase(w);
    Unlink(w);
    // Surviving owned windows lose their owner here, so no owner pointer in the list leads to a
    // window that will be freed.
    for (Window* other : Ordered())
        if (other->owner == w) other->owner = nullptr;
    DeadWindows().push_back(w);
}

// Translates window styles into Qt window flags. The tool window style wins over the dialog type,
// so a dialog with WS_EX_TOOLWINDOW becomes Qt::Tool and its box styles are not looked at.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool dialog) {
    Qt::WindowFlags f = Qt::Window;
    if (exStyle & WS_EX_TOOLWINDOW) {
        f = Qt::Tool;
    } else if (dialog) {
        // The dialog window type; minimise and maximise only where the
        // styles ask for them (on top-level windows those bits mean the boxes).
        f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
    }
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the test compares against the
    // whole mask. A popup with WS_BORDER alone has no caption and becomes frameless; a window
    // without WS_POPUP keeps its frame even without a caption.
    if ((style & WS_CAPTION) != WS_CAPTION && (style & WS_POPUP)) f |= Qt::FramelessWindowHint;
    if (exStyle & WS_EX_TOPMOST) f |= Qt::WindowStaysOnTopHint;
    return f;
}

}  // namespace

// The object waits for the next CreateWindowImpl on the same thread, which takes it whether or not
// that creation succeeds.
void SetPendingAttach(CWnd* wnd) { g_pendingAttach = wnd; }

namespace {
// A top-level dialog without a sizing frame keeps the size the program gives
// it: the window manager offers neither resizing nor maximising.
void FixFrameSize(Window& w, QSize size) {
    if (!w.host || w.IsChild() || !w.isDialog || (w.style & WS_THICKFRAME)) return;
    w.host->setFixedSize(size);
}
}  // namespace

void ApplyTopLevelFlags(Window& w) {
    if (!w.host || w.IsChild()) return;
    FixFrameSize(w, w.host->size());
    Qt::WindowFlags f = TopLevelFlags(w.style, w.exStyle, w.isDialog);
    // setWindowFlags hides a visible widget, so unchanged flags return early, and otherwise the
    // visibility is read first and restored afterwards.
    if (w.host->windowFlags() == f) return;
    bool visible = w.host->isVisible();
    w.host->setWindowFlags(f);
    if (visible) w.host->show();
}
// Reads and clears in one step, so a window created from within a message handler of the new one
// does not attach to the same object.
static CWnd* TakePendingAttach() {
    CWnd* w = g_pendingAttach;
    g_pendingAttach = nullptr;
    return w;
}

// Scopes may nest. The destructor only lowers the count; it does not flush the graveyard itself.
QtCallback::QtCallback() { ++g_qtCallbacks; }
QtCallback::~QtCallback() { --g_qtCallbacks; }
bool InQtCallback() { return g_qtCallbacks > 0; }

// A handle is the address of its Window, and membership in Live decides whether it is valid. This
// lookup leaves the last error alone, unlike Lookup, which is for calls that must report a bad
// handle.
Window* Find(HWND h) {
    if (!h) return nullptr;
    auto* w = reinterpret_cast<Window*>(h);
    if (Live().count(w) == 0) return nullptr;
    return w;
}

Window* Lookup(HWND h) {
    Window* w = Find(h);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

const std::vector<Window*>& AllWindows() { return Ordered(); }

// Climbs from any inner widget to the nearest host. The climb ends at the first host even if its
// win is null, so a widget inside a finished window does not resolve to the window around it.
Window* WindowOfWidget(const QWidget* widget) {
    for (const QWidget* p = widget; p; p = p->parentWidget()) {
        if (auto* host = dynamic_cast<const HostWidget*>(p)) return host->win;
    }
    return nullptr;
}

// The widget disappears from the screen at once, but its deletion waits if a Qt callback is still
// running, since that callback may belong to this very widget.
void Bury(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    DeadWidgets().emplace_back(widget);
    if (!InQtCallback()) FlushGraveyard();
}

// A dialog of the toolkit's own (a message box in its modal loop) may have a
// dying window as its parent. The toolkit would delete it with the parent
// while its loop still runs on it, and hiding it would end the loop with an
// answer the user never gave; so the parent waits in the graveyard, hidden,
// until the dialog is closed.
bool HoldsOpenForeignDialog(const QWidget* widget) {
    // WindowOfWidget climbs through the parents of the dialog and reaches the dying host. Its win
    // was cleared by Finish, so the result is null and the dialog counts as foreign. A dialog that
    // is itself the host of a live window gives a window and does not count.
    const auto kids = widget->findChildren<QDialog*>();
    return std::any_of(kids.begin(), kids.end(), [](const QDialog* kid) {
        return kid->isWindow() && kid->isVisible() && WindowOfWidget(kid) == nullptr;
    });
}

void FlushGraveyard() {
    if (InQtCallback()) return;
    // The list is moved out before anything is deleted, because a widget's destructor can run code
    // that buries more widgets. Those land in the emptied list instead of changing the one being
    // walked.
    auto widgets = std::move(DeadWidgets());
    DeadWidgets().clear();
    for (auto& p : widgets) {
        if (p.isNull()) continue;
        if (HoldsOpenForeignDialog(p.data()))
            DeadWidgets().push_back(p);
        else
            delete p.data();
    }
    // Window records are freed even when their host widget was held back above; the host no longer
    // points to them. This list is also moved out first, so additions made during the deletes wait
    // for the next flush.
    auto windows = std::move(DeadWindows());
    DeadWindows().clear();
    for (Window* w : windows) {
        w->behavior.reset();
        w->magic = 0;
        delete w;
    }
}

// The window and each parent up to the top-level one need WS_VISIBLE: a visible button in a hidden
// dialog gives false. The walk stops at the top-level window, so a hidden owner makes no
// difference.
bool IsVisibleChain(const Window& w) {
    for (const Window* p = &w; p; p = p->parent) {
        if (!(p->style & WS_VISIBLE)) return false;
        if (!p->IsChild()) break;
    }
    return true;
}

// A top-level window reports its outer rectangle with the window manager's frame; a child reports
// its host widget in screen coordinates. Without a host, as for the desktop, the primary screen
// counts, or 1024 by 768 when there is no GUI.
QRect ScreenRect(const Window& w) {
    if (!w.host) {
        QScreen* s = HaveGui() ? QGuiApplication::primaryScreen() : nullptr;
        return s ? s->geometry() : QRect(0, 0, 1024, 768);
    }
    if (!w.IsChild()) return w.host->frameGeometry();
    return QRect(w.host->mapToGlobal(QPoint(0, 0)), w.host->size());
}

QPoint ClientOrigin(const Window& w) {
    if (!w.client) return ScreenRect(w).topLeft();
    return w.client->mapToGlobal(QPoint(0, 0));
}

QSize ClientSize(const Window& w) {
    if (!w.client) return ScreenRect(w).size();
    return w.client->size();
}

// Sends WM_SIZE and then WM_MOVE, each only when the value differs from the one last recorded.
// sentSize forces the first WM_SIZE even if the size happens to equal the initial lastSize. The
// new values are stored before each call, so a handler that leads back here does not get the same
// message again.
void NotifyGeometry(Window& w) {
    if (!w.host || w.destroyed) return;
    QSize size = ClientSize(w);
    QPoint pos = w.IsChild() ? w.host->pos() : w.host->geometry().topLeft();
    HWND h = w.handle();
    if (!w.sentSize || size != w.lastSize) {
        w.sentSize = true;
        w.lastSize = size;
        Call(&w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.width(), size.height()));
        // A WM_SIZE handler may destroy the window, and its fields must not be used after that.
        if (!Find(h)) return;
    }
    if (pos != w.lastPos) {
        w.lastPos = pos;
        QPoint c = w.IsChild() ? pos + (w.client ? w.client->pos() : QPoint()) : ClientOrigin(w);
        // The casts keep the low 16 bits of each coordinate, so x = -5 travels as 0xFFFB and a
        // receiver must read it as a signed 16-bit value.
        Call(&w, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(c.x()), static_cast<WORD>(c.y())));
    }
}

// Validates the request, registers the window, builds and places its widgets, attaches a waiting
// CWnd and only then sends messages. Handlers may destroy the window at each of these messages, so
// the handle is looked up again after them, and null is returned if it is gone.
HWND CreateWindowImpl(DWORD exStyle, const char* className, const char* name, DWORD style, int x, int y,
                      int cx, int cy, HWND hParent, HMENU hMenu, HINSTANCE hInstance, LPVOID param) {
    EnsureApplication();
    EnsureBuiltinClasses();
    // Taken before the checks that can return early; otherwise a failed creation would leave the
    // object waiting for some later, unrelated window.
    CWnd* attach = TakePendingAttach();
    WindowClass* cls = FindClass(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parent = nullptr;
    Window* owner = nullptr;
    // For a child, hParent must name a live window other than the desktop. For the rest it names
    // the owner, which is raised to its top-level window: a popup created with a button's handle
    // is owned by the window around the button. An unknown owner handle simply means no owner.
    if (style & WS_CHILD) {
        parent = Lookup(hParent);
        if (!parent || parent == &Desktop()) {
            SetLastError(parent ? ERROR_TLW_WITH_WSCHILD : ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
    } else if (hParent) {
        owner = Find(hParent);
        while (owner && owner->IsChild() && owner->parent) owner = owner->parent;
        if (owner == &Desktop()) owner = nullptr;
    }

    auto* w = new Window;
    w->cls = cls;
    // The visible bit is held back so that the ShowWindow call at the end finds a hidden window
    // and goes through the full change, including WM_SHOWWINDOW.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    // For a child window the menu argument carries the control id instead, so just one of id and
    // menu is filled from it.
    w->id = (style & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(hMenu)) : 0;
    w->menu = (style & WS_CHILD) ? nullptr : hMenu;
    w->parent = parent;
    w->owner = owner;
    w->thread = GetCurrentThreadId();
    w->isDialog = cls->dialog;
    w->text = name ? name : "";
    w->proc = cls->proc ? cls->proc : ::DefWindowProc;
    w->behavior = cls->make ? cls->make(style) : std::make_unique<GenericBehavior>();
    // Registration comes before the first message, so that handlers can already use the new handle
    // with other window functions.
    Live().insert(w);
    Ordered().push_back(w);
    if (parent) parent->children.push_back(w);

    // A child's host is placed inside the parent's client widget, which makes its position
    // relative to the parent's client area.
    QWidget* qparent = parent ? parent->client : nullptr;
    w->host = new HostWidget(w, qparent);
    // A child stays hidden until ShowWindow shows it: Qt would otherwise
    // show every child not hidden explicitly together with its parent,
    // also one made without WS_VISIBLE.
    if (parent) w->host->hide();
    if (!parent) {
        w->host->setWindowFlags(TopLevelFlags(style, exStyle, cls->dialog));
        w->host->setWindowTitle(ToQt(w->text));
    }
    w->client = w->host;
    w->behavior->Build(*w);
    SyncMenuBar(*w);

    if (x == CW_USEDEFAULT) x = parent ? 0 : 80;
    if (y == CW_USEDEFAULT) y = parent ? 0 : 60;
    // A top-level window of the default size reaches three quarters across
    // and down the screen's free area, as the window system sizes it, and is
    // never smaller than 640 by 480.
    if (cx == CW_USEDEFAULT || cy == CW_USEDEFAULT) {
        QRect area(0, 0, 1024, 768);
        if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
        // With a free area of 1920 by 1040 at the origin and the default position 80, 60, the
        // width is 1920 * 3 / 4 - 80 = 1360 and the height 1040 * 3 / 4 - 60 = 720. The position
        // must be settled first because it is subtracted here.
        if (cx == CW_USEDEFAULT) cx = parent ? 0 : std::max(640, area.left() + area.width() * 3 / 4 - x);
        if (cy == CW_USEDEFAULT) cy = parent ? 0 : std::max(480, area.top() + area.height() * 3 / 4 - y);
    }
    {
        OwnGeometry own;
        w->host->setGeometry(x, y, std::max(0, cx), std::max(0, cy));
        FixFrameSize(*w, w->host->size());
    }
    LayoutHost(*w);
    // Recording the starting position means that NotifyGeometry, after WM_CREATE, sends the first
    // WM_SIZE but no WM_MOVE unless the window has moved in between.
    w->lastPos = parent ? w->host->pos() : w->host->geometry().topLeft();

    HWND h = w->handle();
    // The window's own procedure is saved in the object before AfxWndProcBase takes its place.
    // This must happen before WM_NCCREATE so that the object sees the first message.
    if (attach) {
        w->cwnd = attach;
        attach->m_hWnd = h;
        CWndAccess::Super(attach) = w->proc;
        w->proc = AfxWndProcBase;
    }

    // Position and size are the resolved values, with CW_USEDEFAULT already replaced, while the
    // style is the one requested and may still include WS_VISIBLE.
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hParent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = name;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // A zero result from WM_NCCREATE refuses the window, and so does -1 from WM_CREATE below. If
    // the handler has already destroyed it, DestroyWindow is skipped. The last error is set after
    // the cleanup, which could otherwise overwrite it.
    if (!Call(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !Find(h)) {
        if (Find(h)) DestroyWindow(h);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (Call(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !Find(h)) {
        if (Find(h)) DestroyWindow(h);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The first size message follows WM_CREATE, so child windows made in that handler exist by the
    // time the parent lays them out.
    NotifyGeometry(*w);
    if (!Find(h)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
    return Find(h) ? h : nullptr;
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

// --- creation and destruction ---------------------------------------------------------------------

HWND CreateWindowEx(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                    LPVOID lpParam) {
    return CreateWindowImpl(dwExStyle, lpClassName, lpWindowName, dwStyle, X, Y, nWidth, nHeight, hWndParent,
                            hMenu, hInstance, lpParam);
}

namespace {

// A disabled window is passed over, so one that is blocked behind a modal dialog does not become
// active.
bool CanTakeActivation(const Window* w) {
    return w && Find(w->handle()) && !w->IsChild() && !w->destroying && (w->style & WS_VISIBLE) &&
           !(w->style & WS_DISABLED) && w->host;
}

// The active window goes away: its owner takes the activation, else the
// top-level window made last that can, else no window is active.
void ActivateInPlaceOf(const Window& gone) {
    Window* next = CanTakeActivation(gone.owner) ? gone.owner : nullptr;
    const auto& all = Ordered();
    for (auto it = all.rbegin(); !next && it != all.rend(); ++it)
        if (*it != &gone && CanTakeActivation(*it)) next = *it;
    SetActiveWindow(next ? next->handle() : nullptr);
}

}  // namespace

// Takes down owned windows, then capture, activation, focus and visibility, and after that sends
// the destroy messages to the whole subtree. The widgets go last.
BOOL DestroyWindow(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w || w == &Desktop()) return FALSE;
    // A handler may ask again for the destruction of a window that is already going down; that
    // counts as success and does nothing.
    if (w->destroying) return TRUE;
    w->destroying = true;
    // Owned windows go first, as the window system destroys them.
    std::vector<Window*> owned;
    for (Window* o : Ordered())
        if (o->owner == w && !o->destroying) owned.push_back(o);
    for (Window* o : owned)
        if (Find(H(o))) DestroyWindow(H(o));
    // Capture is released when it is held by the window itself or by a descendant, found by
    // climbing from the capturing window.
    if (Window* cap = CaptureWindow()) {
        for (Window* p = cap; p; p = p->parent)
            if (p == w) {
                ReleaseCapture();
                break;
            }
    }
    // When an owner takes its owned windows down, it is already marked as destroying, so the
    // activation of an owned window does not go back to it.
    if (!w->IsChild() && GetActiveWindow() == hWnd) ActivateInPlaceOf(*w);
    DropFocusFrom(*w, w->IsChild() && w->parent ? w->parent : nullptr);
    if (w->style & WS_VISIBLE) {
        w->style &= ~WS_VISIBLE;
        if (w->host) w->host->hide();
    }
    // The host is saved because w is in the graveyard once SendNcDestroy returns. Only this top
    // widget is buried: the hosts of child windows sit below it and are deleted with it by Qt.
    QWidget* root = w->host;
    SendDestroy(w);
    if (Find(hWnd)) SendNcDestroy(w);
    Bury(root);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) { return Find(hWnd) != nullptr; }

// --- state ---------------------------------------------------------------------------------------------

BOOL IsWindowVisible(HWND hWnd) {
    Window* w = Find(hWnd);
    return w && IsVisibleChain(*w);
}

BOOL IsWindowEnabled(HWND hWnd) {
    Window* w = Find(hWnd);
    return w && !(w->style & WS_DISABLED);
}

// Returns whether the window was disabled before, not whether the call worked.
BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // An unchanged state ends here without WM_ENABLE: enabling an enabled window compares true
    // with true and returns FALSE. Past this point the style bit changes first and the message
    // goes last, so its handler sees the new state.
    if (static_cast<bool>(bEnable) == !wasDisabled) return wasDisabled;
    if (bEnable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    if (w->behavior) w->behavior->ApplyEnabled(*w, bEnable != 0);
    if (w->host) w->host->SyncScrollBars();
    if (!bEnable && CaptureWindow() == w) ReleaseCapture();
    Call(w, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

namespace {
// A top-level window takes the maximised, minimised or normal state that the
// show command names (child windows have no such state here).
void ApplyShowState(Window& w, int nCmdShow) {
    if (!w.host || w.IsChild()) return;
    switch (nCmdShow) {
    case SW_SHOWMAXIMIZED:
        if (!w.host->isMaximized()) w.host->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!w.host->isMinimized()) w.host->showMinimized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        if (w.host->isMaximized() || w.host->isMinimized()) w.host->showNormal();
        break;
    // Other commands, such as SW_SHOW and SW_SHOWNA, leave a maximised or minimised window in that
    // state.
    default: break;
    }
}
}  // namespace

// Returns whether the window had WS_VISIBLE before the call. The bit is the window's own and says
// nothing about its parents.
BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    Window* w = Lookup(hWnd);
    if (!w || !w->host) return FALSE;
    BOOL was = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = nCmdShow != SW_HIDE;
    // The visible bit does not change, so no WM_SHOWWINDOW is sent, but the command can still
    // matter: SW_RESTORE on a visible, minimised window activates it and brings it back to normal
    // size.
    if (show == static_cast<bool>(was)) {
        if (show && !w->IsChild() && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE)
            SetActiveWindow(hWnd);
        if (show) ApplyShowState(*w, nCmdShow);
        return was;
    }
    // Sent while the style still has the old state. The handler may destroy the window, so the
    // handle is checked before the bit is changed.
    Call(w, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!Find(hWnd)) return was;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    if (show && !w->IsChild() && w->owner && w->owner->host) {
        // An owned window stays above its owner: transient for it.
        w->host->winId();
        w->owner->host->winId();
        if (QWindow* wh = w->host->windowHandle()) wh->setTransientParent(w->owner->host->windowHandle());
    }
    w->host->setVisible(show);
    if (show) {
        LayoutHost(*w);
        NotifyGeometry(*w);
        if (!w->IsChild() && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && Find(hWnd))
            SetActiveWindow(hWnd);
        if (Find(hWnd)) ApplyShowState(*w, nCmdShow);
    } else {
        DropFocusFrom(*w, w->IsChild() ? w->parent : nullptr);
    }
    return was;
}

BOOL IsIconic(HWND hWnd) {
    Window* w = Find(hWnd);
    // A child window (an MDI child) is an icon by its style alone.
    if (w && w->IsChild()) return (w->style & WS_MINIMIZE) ? TRUE : FALSE;
    return w && w->host && w->host->isMinimized();
}

BOOL IsZoomed(HWND hWnd) {
    Window* w = Find(hWnd);
    return w && w->host && w->host->isMaximized();
}

// --- text -------------------------------------------------------------------------------------------------

BOOL SetWindowText(HWND hWnd, LPCSTR lpString) {
    // The text is set through a message, so a replaced window procedure can see or change it. A
    // null string is sent as an empty one.
    Window* w = Lookup(hWnd);
    if (!w) return FALSE;
    return Call(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString ? lpString : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND hWnd, LPSTR lpString, int nMaxCount) {
    // The buffer is emptied before the handle is checked, so the caller has a terminated string
    // even when the call fails.
    if (lpString && nMaxCount > 0) lpString[0] = 0;
    Window* w = Lookup(hWnd);
    if (!w || !lpString || nMaxCount <= 0) return 0;
    return static_cast<int>(
        Call(w, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLength(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    return static_cast<int>(Call(w, WM_GETTEXTLENGTH, 0, 0));
}

// --- geometry ---------------------------------------------------------------------------------------------

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    Window* w = Lookup(hWnd);
    if (!w || !w->host) return FALSE;
    // The handler gets a pointer to this structure and may change the request. From here on the
    // code uses wp and not the original arguments.
    WINDOWPOS wp{hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
    if (!(uFlags & SWP_NOSENDCHANGING)) Call(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
    if (!Find(hWnd)) return FALSE;
    {
        OwnGeometry own;
        if (!(wp.flags & SWP_NOMOVE)) w->host->move(wp.x, wp.y);
        if (!(wp.flags & SWP_NOSIZE)) {
            QSize size(std::max(0, wp.cx), std::max(0, wp.cy));
            // The fixed size has to change before the resize, since Qt would hold the widget to
            // the old fixed size and ignore the new one.
            FixFrameSize(*w, size);
            w->host->resize(size);
        }
        // The parent's child list runs from top to bottom and must change together with the Qt
        // stacking, because GetWindow, ChildWindowFromPoint and the dialog tab order follow the
        // list. HWND_TOP is the null handle, so a caller that passes null without SWP_NOZORDER
        // raises the window.
        if (!(wp.flags & SWP_NOZORDER)) {
            if (wp.hwndInsertAfter == HWND_TOP || wp.hwndInsertAfter == HWND_TOPMOST) {
                // (The offscreen platform stacks no top-level windows.)
                if (w->parent || QGuiApplication::platformName() != QLatin1String("offscreen"))
                    w->host->raise();
                if (w->parent) {
                    auto& c = w->parent->children;
                    c.erase(std::remove(c.begin(), c.end(), w), c.end());
                    c.insert(c.begin(), w);
                }
            } else if (wp.hwndInsertAfter == HWND_BOTTOM) {
                w->host->lower();
                if (w->parent) {
                    auto& c = w->parent->children;
                    c.erase(std::remove(c.begin(), c.end(), w), c.end());
                    c.push_back(w);
                }
            } else if (Window* after = Find(wp.hwndInsertAfter);
                       after && after->parent == w->parent && after != w) {
                if (after->host) w->host->stackUnder(after->host);
                if (w->parent) {
                    // The window is erased before the position of after is searched, because
                    // erasing shifts the entries. With A, B, C and A placed after C, the list
                    // becomes B, C and then B, C, A.
                    auto& c = w->parent->children;
                    c.erase(std::remove(c.begin(), c.end(), w), c.end());
                    c.insert(std::find(c.begin(), c.end(), after) + 1, w);
                }
            }
        }
    }
    LayoutHost(*w);
    // Showing comes after the move and resize, so the window appears in its final place.
    if (wp.flags & SWP_SHOWWINDOW) ShowWindow(hWnd, (wp.flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (wp.flags & SWP_HIDEWINDOW) ShowWindow(hWnd, SW_HIDE);
    if (!Find(hWnd)) return TRUE;
    Call(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (!(wp.flags & SWP_NOREDRAW) && w->host) w->host->update();
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    Window* w = Lookup(hWnd);
    if (!w || !lpRect) return FALSE;
    // Right and bottom are computed from left plus width and top plus height because a RECT
    // excludes its far edge, while QRect::right gives the last pixel inside. A window at 10 with
    // width 100 gets right = 110, not 109.
    QRect r = ScreenRect(*w);
    *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    Window* w = Lookup(hWnd);
    if (!w || !lpRect) return FALSE;
    QSize s = ClientSize(*w);
    *lpRect = RECT{0, 0, s.width(), s.height()};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    Window* w = Lookup(hWnd);
    if (!w || !lpPoint) return FALSE;
    QPoint o = ClientOrigin(*w);
    lpPoint->x -= o.x();
    lpPoint->y -= o.y();
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    Window* w = Lookup(hWnd);
    if (!w || !lpPoint) return FALSE;
    QPoint o = ClientOrigin(*w);
    lpPoint->x += o.x();
    lpPoint->y += o.y();
    return TRUE;
}

// Moves points from one client area to another; a null handle stands for the screen with origin 0,
// 0. From origin 100, 50 to origin 30, 20, each point gains 70 and 30.
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    QPoint from, to;
    if (hWndFrom) {
        Window* w = Lookup(hWndFrom);
        if (!w) return 0;
        from = ClientOrigin(*w);
    }
    if (hWndTo) {
        Window* w = Lookup(hWndTo);
        if (!w) return 0;
        to = ClientOrigin(*w);
    }
    int dx = from.x() - to.x();
    int dy = from.y() - to.y();
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    // A result of 0 is also correct when both origins coincide. Clearing the last error lets the
    // caller tell that from a bad handle.
    SetLastError(0);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (!lpRect) return FALSE;
    // Only child windows have frames of their own; top-level frames belong to
    // the desktop's window manager. A top-level window's menu bar (one row)
    // lies inside the window rectangle.
    if (!(dwStyle & WS_CHILD)) {
        if (bMenu) lpRect->top -= GetSystemMetrics(SM_CYMENU);
        return TRUE;
    }
    // The same width is added on all four sides. A child with WS_BORDER and WS_EX_CLIENTEDGE gets
    // 2 + 1 = 3, so 0, 0, 100, 50 becomes -3, -3, 103, 53. A full caption counts 1 and skips the
    // separate tests for its two bits.
    int n = 0;
    if (dwExStyle & WS_EX_CLIENTEDGE) n += 2;
    if (dwExStyle & WS_EX_STATICEDGE) n += 1;
    if ((dwStyle & WS_CAPTION) == WS_CAPTION)
        n += 1;
    else {
        if (dwStyle & WS_BORDER) n += 1;
        if ((dwStyle & WS_DLGFRAME) || (dwExStyle & WS_EX_DLGMODALFRAME)) n += 3;
    }
    if (dwStyle & WS_THICKFRAME) n += 3;
    lpRect->left -= n;
    lpRect->top -= n;
    lpRect->right += n;
    lpRect->bottom += n;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

HWND WindowFromPoint(POINT Point) {
    if (!HaveGui()) return nullptr;
    QWidget* wgt = QApplication::widgetAt(QPoint(Point.x, Point.y));
    Window* w = WindowOfWidget(wgt);
    return H(w);
}

// The point is in client coordinates, and only direct children are tested, hidden ones included.
// Outside the client area the result is null; inside it but over no child, it is the parent
// itself.
HWND ChildWindowFromPoint(HWND hWndParent, POINT Point) {
    Window* w = Lookup(hWndParent);
    if (!w) return nullptr;
    QSize s = ClientSize(*w);
    if (Point.x < 0 || Point.y < 0 || Point.x >= s.width() || Point.y >= s.height()) return nullptr;
    for (Window* c : w->children) {
        if (!c->host) continue;
        QRect r = c->host->geometry();
        if (r.contains(Point.x, Point.y)) return H(c);
    }
    return hWndParent;
}

// --- the window tree
// ----------------------------------------------------------------------------------------

HWND GetParent(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w) return nullptr;
    if (w->IsChild()) return H(w->parent);
    return H(w->owner);
}

// Returns the former parent or owner, so null can also mean that there was none. The style bits
// are not changed here.
HWND SetParent(HWND hWndChild, HWND hWndNewParent) {
    Window* w = Lookup(hWndChild);
    if (!w || !w->host) return nullptr;
    Window* np = hWndNewParent ? Lookup(hWndNewParent) : nullptr;
    if (hWndNewParent && !np) return nullptr;
    HWND old = w->IsChild() ? H(w->parent) : H(w->owner);
    if (w->parent) {
        auto& c = w->parent->children;
        c.erase(std::remove(c.begin(), c.end(), w), c.end());
    }
    // Visibility and position are read before the move because QWidget::setParent hides the widget
    // and resets its position; both are restored at the end.
    bool visible = w->host->isVisibleTo(w->host->parentWidget() ? w->host->parentWidget() : w->host);
    QPoint pos = w->host->pos();
    if (np && np != &Desktop()) {
        w->parent = np;
        np->children.push_back(w);
        w->host->setParent(np->client);
    } else {
        w->parent = nullptr;
        w->host->setParent(nullptr);
        w->host->setWindowFlags(TopLevelFlags(w->style, w->exStyle, w->isDialog));
    }
    w->host->move(pos);
    if (w->style & WS_VISIBLE || visible) w->host->show();
    return old;
}

// Siblings are the parent's children, or for a window without a parent the other such windows in
// creation order. The list for the second case is declared outside the branch because siblings
// points into it through the whole switch.
HWND GetWindow(HWND hWnd, UINT uCmd) {
    Window* w = Lookup(hWnd);
    if (!w) return nullptr;
    const std::vector<Window*>* siblings = nullptr;
    std::vector<Window*> tops;
    if (w->parent) {
        siblings = &w->parent->children;
    } else {
        for (Window* o : Ordered())
            if (!o->parent) tops.push_back(o);
        siblings = &tops;
    }
    switch (uCmd) {
    case GW_CHILD: return w->children.empty() ? nullptr : H(w->children.front());
    case GW_OWNER: return w->IsChild() ? nullptr : H(w->owner);
    case GW_HWNDFIRST: return siblings->empty() ? nullptr : H(siblings->front());
    case GW_HWNDLAST: return siblings->empty() ? nullptr : H(siblings->back());
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
        auto it = std::find(siblings->begin(), siblings->end(), w);
        if (it == siblings->end()) return nullptr;
        if (uCmd == GW_HWNDNEXT) return (it + 1) == siblings->end() ? nullptr : H(*(it + 1));
        return it == siblings->begin() ? nullptr : H(*(it - 1));
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

// GA_ROOT climbs through parents only, while GA_ROOTOWNER also follows owners. For a button in a
// dialog owned by a main window, the first gives the dialog and the second the main window.
HWND GetAncestor(HWND hwnd, UINT gaFlags) {
    Window* w = Lookup(hwnd);
    if (!w) return nullptr;
    switch (gaFlags) {
    case GA_PARENT: return w->IsChild() ? H(w->parent) : GetDesktopWindow();
    case GA_ROOT: {
        Window* p = w;
        while (p->IsChild() && p->parent) p = p->parent;
        return H(p);
    }
    case GA_ROOTOWNER: {
        Window* p = w;
        for (;;) {
            while (p->IsChild() && p->parent) p = p->parent;
            if (!p->owner) break;
            p = p->owner;
        }
        return H(p);
    }
    default: return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd) {
    if (!hWnd) {
        for (Window* o : Ordered())
            if (!o->parent && o != &Desktop()) return H(o);
        return nullptr;
    }
    return GetWindow(hWnd, GW_CHILD);
}

// True at any depth below the parent, but not for the window itself. The climb stops at a
// top-level window, so an owned window is not a child of its owner.
BOOL IsChild(HWND hWndParent, HWND hWnd) {
    Window* p = Find(hWndParent);
    Window* w = Find(hWnd);
    if (!p || !w) return FALSE;
    for (Window* q = w; q && q->IsChild(); q = q->parent)
        if (q->parent == p) return TRUE;
    return FALSE;
}

HWND GetDesktopWindow() { return Desktop().handle(); }

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    Window* p = hWndParent ? Lookup(hWndParent) : nullptr;
    if (!lpEnumFunc) return FALSE;
    // Handles are gathered before the first callback, each child directly ahead of its own
    // descendants. The callback may therefore create or destroy windows; those gone by their turn
    // are skipped.
    std::vector<HWND> list;
    std::function<void(Window*)> walk = [&](Window* w) {
        for (Window* c : w->children) {
            list.push_back(H(c));
            walk(c);
        }
    };
    if (p)
        walk(p);
    else
        for (Window* o : Ordered())
            if (!o->parent && o != &Desktop()) list.push_back(H(o));
    for (HWND h : list)
        if (Find(h) && !lpEnumFunc(h, lParam)) break;
    return TRUE;
}

BOOL BringWindowToTop(HWND hWnd) { return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// --- longs and properties
// -------------------------------------------------------------------------------------

LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    switch (nIndex) {
    // The cast through LONG keeps the sign of the 32-bit value, so a style with WS_POPUP, the
    // highest bit, reads as a negative number.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    // Going through int lets an id stored as 0xFFFFFFFF come back as -1, the value the program
    // gave, and not as 4294967295.
    case GWL_ID: return static_cast<LONG_PTR>(static_cast<int>(w->id));
    case GWL_USERDATA: return w->userData;
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->IsChild() ? H(w->parent) : H(w->owner));
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->cls->instance);
    default: break;
    }
    // These two slots exist only for dialogs; on another window the same index ends in
    // ERROR_INVALID_INDEX.
    if (w->isDialog) {
        if (nIndex == DWLP_MSGRESULT) return w->dlgResult;
        if (nIndex == DWLP_USER) return w->dlgUser;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    LONG_PTR old = GetWindowLongPtr(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE: {
        DWORD ns = static_cast<DWORD>(dwNewLong);
        bool vis = (w->style & WS_VISIBLE) != 0;
        bool dis = (w->style & WS_DISABLED) != 0;
        // The visible and disabled bits keep their current values here. EnableWindow and
        // ShowWindow compare a request with these bits and do nothing when they already match, so
        // setting them directly would lose the messages and widget updates.
        w->style = (ns & ~(WS_VISIBLE | WS_DISABLED)) | (w->style & (WS_VISIBLE | WS_DISABLED));
        if (((ns & WS_DISABLED) != 0) != dis) EnableWindow(hWnd, (ns & WS_DISABLED) ? FALSE : TRUE);
        if (((ns & WS_VISIBLE) != 0) != vis) ShowWindow(hWnd, (ns & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
        // The two calls above run handlers that may destroy the window.
        if (!Find(hWnd)) return old;
        if (w->behavior) w->behavior->ApplyStyle(*w);
        LayoutHost(*w);
        if (w->host) w->host->update();
        return old;
    }
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(dwNewLong);
        if (w->behavior) w->behavior->ApplyStyle(*w);
        LayoutHost(*w);
        if (w->host) w->host->update();
        return old;
    case GWL_ID: w->id = static_cast<UINT>(dwNewLong); return old;
    case GWL_USERDATA: w->userData = dwNewLong; return old;
    case GWL_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(dwNewLong);
        // Falling back to DefWindowProc keeps the procedure callable, as in CreateWindowImpl.
        if (!w->proc) w->proc = ::DefWindowProc;
        return old;
    case GWL_HWNDPARENT:
        // This changes the owner of a window that is not a child; a child's parent is left alone
        // and changes through SetParent.
        if (!w->IsChild()) w->owner = Find(reinterpret_cast<HWND>(dwNewLong));
        return old;
    default: break;
    }
    if (w->isDialog) {
        if (nIndex == DWLP_MSGRESULT) {
            w->dlgResult = dwNewLong;
            return old;
        }
        if (nIndex == DWLP_USER) {
            w->dlgUser = dwNewLong;
            return old;
        }
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

// The LONG forms carry 32 bits, so values that hold a pointer, such as the procedure or user data,
// need the Ptr forms in a 64-bit program.
LONG GetWindowLong(HWND hWnd, int nIndex) { return static_cast<LONG>(GetWindowLongPtr(hWnd, nIndex)); }
LONG SetWindowLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    return static_cast<LONG>(SetWindowLongPtr(hWnd, nIndex,
                                              nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE
                                                  ? static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong))
                                                  : dwNewLong));
}

BOOL SetProp(HWND hWnd, LPCSTR lpString, HANDLE hData) {
    Window* w = Lookup(hWnd);
    if (!w || !lpString) return FALSE;
    w->props[lpString] = hData;
    return TRUE;
}

// Null can mean a bad handle, an unknown name or a stored null. The last error is not set in any
// of these cases.
HANDLE GetProp(HWND hWnd, LPCSTR lpString) {
    Window* w = Find(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(lpString);
    return it == w->props.end() ? nullptr : it->second;
}

HANDLE RemoveProp(HWND hWnd, LPCSTR lpString) {
    Window* w = Find(hWnd);
    if (!w || !lpString) return nullptr;
    auto it = w->props.find(lpString);
    if (it == w->props.end()) return nullptr;
    // The handle is handed back and only the entry is dropped; what it refers to is not released
    // here.
    HANDLE h = it->second;
    w->props.erase(it);
    return h;
}

// --- dialog items
// ---------------------------------------------------------------------------------------------------

HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
    Window* w = Lookup(hDlg);
    if (!w) return nullptr;
    // Searches direct children only and returns the first match, so with duplicate ids the one
    // nearer the front of the child list wins. Comparing as UINT lets -1 match an id stored as
    // 0xFFFFFFFF.
    for (Window* c : w->children)
        if (c->id == static_cast<UINT>(nIDDlgItem)) return H(c);
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    Window* w = Lookup(hWnd);
    return w ? static_cast<int>(w->id) : 0;
}

BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    return h ? SetWindowText(h, lpString) : FALSE;
}

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    if (!h) {
        // GetWindowText is not reached without a control, so the buffer has to be emptied here.
        if (lpString && cchMax > 0) lpString[0] = 0;
        return 0;
    }
    return static_cast<UINT>(GetWindowText(h, lpString, cchMax));
}

BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
    char buf[32];
    if (bSigned)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(uValue));
    else
        std::snprintf(buf, sizeof buf, "%u", uValue);
    return SetDlgItemText(hDlg, nIDDlgItem, buf);
}

// Accepts blanks, one sign, digits and blanks again. A return of 0 is ambiguous, so lpTranslated
// becomes TRUE only after the last check. A minus sign is refused when bSigned is false, while a
// plus sign is accepted in both modes.
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned) {
    if (lpTranslated) *lpTranslated = FALSE;
    char buf[64];
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    if (!h) return 0;
    GetWindowText(h, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ' || *p == '\t') ++p;
    bool neg = false;
    if (bSigned && *p == '-') {
        neg = true;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + static_cast<unsigned>(*p - '0');
        // Checked after each digit, so v stays within 32 bits between rounds and v * 10 + 9 cannot
        // overflow 64 bits, however many digits follow.
        if (v > 0xFFFFFFFFull) return 0;
        ++p;
    }
    while (*p == ' ' || *p == '\t') ++p;
    // Anything after the trailing blanks spoils the number: "12 " gives 12, "12a" gives 0 and no
    // translation.
    if (*p) return 0;
    // The negative range reaches one further: -2147483648 is accepted, while 2147483648 as a
    // signed value is refused.
    if (bSigned && (neg ? v > 0x80000000ull : v > 0x7FFFFFFFull)) return 0;
    if (lpTranslated) *lpTranslated = TRUE;
    // Negated in 64 bits, where even the lowest value fits; -5 is returned as 0xFFFFFFFB for the
    // caller to cast back to int.
    return neg ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
    HWND h = GetDlgItem(hDlg, nIDDlgItem);
    return h ? SendMessage(h, Msg, wParam, lParam) : 0;
}

#define BM_GETCHECK_ 0x00F0
#define BM_SETCHECK_ 0x00F1

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    HWND h = GetDlgItem(hDlg, nIDButton);
    if (!h) return FALSE;
    SendMessage(h, BM_SETCHECK_, uCheck, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    HWND h = GetDlgItem(hDlg, nIDButton);
    return h ? static_cast<UINT>(SendMessage(h, BM_GETCHECK_, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    Window* w = Lookup(hDlg);
    if (!w) return FALSE;
    // The range is inclusive and ids without a control are skipped. For 101 to 103 with 102
    // chosen, the buttons get 0, 1, 0; if the chosen id lies outside the range, the whole group is
    // cleared.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        HWND h = GetDlgItem(hDlg, id);
        if (h) SendMessage(h, BM_SETCHECK_, id == nIDCheckButton ? 1 : 0, 0);
    }
    return TRUE;
}

namespace {

bool TabStoppable(Window* c) {
    return (c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED);
}

// The controls of a dialog in tab order; a control with DS_CONTROL's
// children (a page inside a sheet) takes part with its own controls.
void Flatten(Window* dlg, std::vector<Window*>& out) {
    for (Window* c : dlg->children) {
        // The page itself is not listed; its controls take its place in the order. The controls of
        // a hidden page are left out altogether, since their own visible bits would still make
        // them look reachable.
        if (c->isDialog && (c->exStyle & WS_EX_CONTROLPARENT || c->style & DS_CONTROL)) {
            if (c->style & WS_VISIBLE) Flatten(c, out);
            continue;
        }
        out.push_back(c);
    }
}

}  // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    Window* d = Lookup(hDlg);
    if (!d) return nullptr;
    std::vector<Window*> list;
    // Controls that are no tab stops are listed too, so the search can start from one of them.
    Flatten(d, list);
    if (list.empty()) return nullptr;
    int n = static_cast<int>(list.size());
    int start = -1;
    Window* c = Find(hCtl);
    for (int i = 0; i < n; ++i)
        if (list[i] == c) start = i;
    // With no known starting control, start is set one step before the wanted end: forward, (n - 1
    // + 1) % n gives the first entry; backward, 0 - 1 wraps to the last.
    if (start < 0) start = bPrevious ? 0 : n - 1;
    for (int k = 1; k <= n; ++k) {
        // k goes up to n, so the search can come round to the starting control itself. Adding n *
        // 2 keeps the left side positive: with n = 4, start = 0 and k = 1 going back, (0 - 1 + 8)
        // % 4 = 3.
        int i = bPrevious ? (start - k + n * 2) % n : (start + k) % n;
        if (TabStoppable(list[i])) return H(list[i]);
    }
    return c ? H(c) : nullptr;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    Window* d = Lookup(hDlg);
    Window* c = Find(hCtl);
    if (!d || !c || c->parent != d) return nullptr;
    auto& kids = d->children;
    int n = static_cast<int>(kids.size());
    int at = static_cast<int>(std::find(kids.begin(), kids.end(), c) - kids.begin());
    // The group: from the last control with WS_GROUP at or before c, to the
    // control before the next WS_GROUP.
    int first = at;
    while (first > 0 && !(kids[first]->style & WS_GROUP)) --first;
    int last = at + 1;
    while (last < n && !(kids[last]->style & WS_GROUP)) ++last;
    --last;
    int size = last - first + 1;
    for (int k = 1; k <= size; ++k) {
        // Steps within the group and wraps at its ends. In a group at 2 to 4, going forward from 4
        // gives 2 + (3 % 3 + 3) % 3 = 2, and back from 2 gives 2 + (-1 % 3 + 3) % 3 = 4. The extra
        // size is needed because the remainder of a negative number is negative in C++.
        int i = first + ((at - first + (bPrevious ? -k : k)) % size + size) % size;
        Window* x = kids[i];
        if ((x->style & WS_VISIBLE) && !(x->style & WS_DISABLED)) return H(x);
    }
    return hCtl;
}

// --- bridge helpers
// -----------------------------------------------------------------------------------------------

namespace plat::wnd {

// Gives the outer host widget, not the client widget. The result is null for an unknown handle and
// for the desktop, which has no host.
QWidget* WidgetOf(HWND hwnd) {
    Window* w = Find(hwnd);
    return w ? w->host : nullptr;
}

HWND WindowOf(const QWidget* widget) { return H(WindowOfWidget(widget)); }

}  // namespace plat::wnd
