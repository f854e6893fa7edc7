// Window classes, the default window procedure, the behaviour defaults, and
// the small helpers every control uses (text and fonts at the Qt edge,
// notifications to the parent).
#include <QApplication>

#include <strings.h>
#include <algorithm>
#include <cstring>

#include "plat/dialog.h"
#include "plat/font.h"
#include "plat/gdi.h"
#include "plat/sjis.h"
#include "windows/controls_internal.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

// Holds the registry that registration, lookup and the class queries share, while messages run
// from Call through a window's procedure or ControlProc to its Behavior, and what stays unhandled
// ends in DefWindowProc. Records are heap-allocated one by one, so a WindowClass pointer kept by a
// window stays valid when the vector grows. An atom is 0xC000 plus the record's index, so records
// must not be erased or reordered. The vector itself is never destroyed, which keeps it usable
// during static destruction.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static auto* classes = new std::vector<std::unique_ptr<WindowClass>>;
    return *classes;
}

// Classes named by atom (MAKEINTRESOURCE of the value RegisterClass gave).
std::string AtomName(const char* name) {
    // A real string is its own name; only values in the integer-resource range go on to be read as
    // atoms.
    if (!IS_INTRESOURCE(name)) return name;
    ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    auto& all = Classes();
    // Atom 0xC002 is the record at index 2. An atom below 0xC000 or past the end gives an empty
    // name, which FindClass turns into null.
    if (atom >= 0xC000 && atom - 0xC000u < all.size()) return all[atom - 0xC000u]->name;
    return std::string();
}

// Searches by address, not by name, and returns 0, which is no valid atom, for a record outside
// the registry.
ATOM AtomOf(const WindowClass* cls) {
    auto& all = Classes();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == cls) return static_cast<ATOM>(0xC000 + i);
    return 0;
}

}  // namespace

// Goes through UTF-16 with an explicit length, so a NUL inside the text does not end it early.
QString ToQt(std::string_view sjis) {
    std::u16string u = plat::sjis::ToUtf16Lossy(sjis);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

// The reverse of ToQt. The units are copied with the length Qt reports, not up to a terminator.
std::string FromQt(const QString& text) {
    std::u16string u(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    return plat::sjis::FromUtf16Lossy(u);
}

// Null stands for the plain window class. Names compare without regard to case, so "afxwnd" finds
// "AfxWnd", and the first match in registration order wins.
WindowClass* FindClass(const char* name) {
    if (!name) name = "AfxWnd";
    std::string n = AtomName(name);
    if (n.empty()) return nullptr;
    for (auto& c : Classes())
        if (strcasecmp(c->name.c_str(), n.c_str()) == 0) return c.get();
    return nullptr;
}

void AddBuiltinClass(WindowClass cls) {
    cls.builtin = true;
    // A record of the same name is overwritten in place, so its address and its atom stay the same
    // for whoever already holds them.
    if (WindowClass* old = FindClass(cls.name.c_str())) {
        *old = std::move(cls);
        return;
    }
    Classes().push_back(std::make_unique<WindowClass>(std::move(cls)));
}

// Builds the Qt font from the LOGFONT behind a handle. Null means the default GUI font, and a
// handle GetObject can't describe falls back to the application's font.
QFont QtFontOf(HFONT font) {
    if (!font) font = DefaultGuiFont();
    LOGFONT lf{};
    if (!font || GetObject(font, sizeof lf, &lf) == 0) return QApplication::font();
    // lfFaceName may fill all its bytes without a terminator; the extra zeroed byte ends the
    // string in that case too.
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    plat::gdi::ResolvedFace rf = plat::gdi::ResolveFace(face, lf.lfCharSet, lf.lfPitchAndFamily);
    QFont f(QString::fromStdString(rf.family));
    // A negative height is a character height and is used as it is: -12 gives 12 pixels. A
    // positive one is a cell height and is scaled: 20 gives 17, and 1 would give 0 but is held at
    // 1. A height of 0 leaves px at 0 and ends as 12, since setPixelSize needs a positive size.
    int px = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (lf.lfHeight > 0) px = std::max(1, px * 85 / 100);  // cell height to character height
    if (px <= 0) px = 12;
    f.setPixelSize(px);
    // Weight 0 means "don't care" and becomes 400, the normal weight. Other values are held to
    // 1..1000, the range QFont accepts.
    int weight = lf.lfWeight <= 0 ? 400 : std::clamp<int>(lf.lfWeight, 1, 1000);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

HFONT DefaultGuiFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

// --- behaviour defaults ---------------------------------------------------------------------------------

LRESULT Behavior::Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled) {
    (void)w;
    (void)msg;
    (void)wParam;
    (void)lParam;
    // Leaving handled false makes ControlProc pass the message on to DefWindowProc; the 0 returned
    // here is then ignored.
    handled = false;
    return 0;
}

// Falls back to the host for a window without an inner widget, as a generic one is after Build.
QWidget* Behavior::FocusWidget(Window& w) { return inner ? inner : w.host; }

// The inner widget covers the whole host, so this has to run again whenever the host's size
// changes.
void Behavior::Layout(Window& w) {
    if (inner && w.host) inner->setGeometry(w.host->rect());
}

// The font goes to one widget only: the inner one if there is one, else the host.
void Behavior::ApplyFont(Window& w, const QFont& font) {
    if (inner)
        inner->setFont(font);
    else if (w.host)
        w.host->setFont(font);
}

void Behavior::ApplyEnabled(Window& w, bool enabled) {
    if (inner) inner->setEnabled(enabled);
    (void)w;
}

// Finds which of the control's own widgets should receive mouse input at a client point. A point
// over none of the children gives the base widget itself.
QWidget* Behavior::InputWidgetAt(Window& w, QPoint clientPoint) {
    QWidget* base = inner ? inner : w.client;
    if (!base) return nullptr;
    // childAt expects coordinates of the widget it is called on, so the client point is first
    // mapped into the base.
    QPoint p = base->mapFrom(w.client, clientPoint);
    // childAt returns the deepest widget, which may lie several levels inside a hosted child
    // window. That is why the loop climbs through all parents up to the base and doesn't test just
    // the first.
    QWidget* child = base->childAt(p);
    // Child windows have their own input; only the control's own widgets count.
    for (QWidget* c = child; c && c != base; c = c->parentWidget())
        if (c->property("qivHost").toBool()) return base;
    return child ? child : base;
}

// Sets only client and leaves inner null, which is what makes the defaults above fall back to the
// host. The explicit show() is needed because a widget created under an already visible parent
// stays hidden.
void GenericBehavior::Build(Window& w) {
    auto* client = new ClientWidget(&w, w.host);
    client->show();
    w.client = client;
}

// Makes a widget tree leave focus and context menus to this layer: Qt neither moves the focus on a
// click or Tab nor opens a menu of its own. Tracking delivers mouse moves with no button held too.
void PrepareWidget(QWidget* widget) {
    widget->setMouseTracking(true);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    // children() also lists layouts and other plain objects, hence the cast. Only widgets that
    // exist now are reached; one created later needs its own call.
    for (QObject* o : widget->children())
        if (auto* c = qobject_cast<QWidget*>(o)) PrepareWidget(c);
}

// Makes a Qt widget the control's inner one. The host and the behavior must already be set, and
// the host owns the widget from here on.
void AdoptWidget(Window& w, QWidget* widget) {
    // setParent hides a widget, so the show() further down is required even for one that was
    // visible before.
    widget->setParent(w.host);
    PrepareWidget(widget);
    widget->setGeometry(w.host->rect());
    widget->show();
    w.behavior->inner = widget;
}

// Sends WM_COMMAND with the id in the low word and the code in the high word: id 5 and code 3 make
// 0x00030005. Top-level windows have nobody to notify.
void NotifyParent(Window& w, UINT code) {
    if (!w.IsChild() || !w.parent) return;
    Call(w.parent, WM_COMMAND, MAKEWPARAM(w.id, code), reinterpret_cast<LPARAM>(w.handle()));
}

// Fills in the header the caller provides, which may be the first member of a larger structure the
// parent reads through the same pointer. The result is the parent's answer, or 0 if there is no
// parent to ask.
LRESULT NotifyParent(Window& w, NMHDR& header, UINT code) {
    header.hwndFrom = w.handle();
    header.idFrom = w.id;
    header.code = code;
    if (!w.IsChild() || !w.parent) return 0;
    return Call(w.parent, WM_NOTIFY, w.id, reinterpret_cast<LPARAM>(&header));
}

// Runs a window's procedure directly, with the message made current for that time. A null or
// already destroyed window answers 0, so callers may pass a parent without checking its state.
LRESULT Call(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!w || w->destroyed) return 0;
    WNDPROC proc = w->proc ? w->proc : ::DefWindowProc;
    // The message is the current one while its window handles it, as for a
    // sent one: a parent reflects a notification that the layer sends in the
    // middle of another message (a control's step during a key press, an
    // owner-drawn row during a paint) back to the control that sent it, and a
    // handler's Default() handles this message, not the one around it (the
    // WM_SIZE of a menu bar that appears inside a WM_CLOSE handler must not
    // close the window a second time).
    const MSG* outer = Current();
    // When this very message is current already, with the same window, number and both parameters,
    // the procedure runs under the existing record and no second one is set up.
    if (outer && outer->hwnd == w->handle() && outer->message == msg && outer->wParam == wParam &&
        outer->lParam == lParam)
        return proc(w->handle(), msg, wParam, lParam);
    MSG m{};
    m.hwnd = w->handle();
    m.message = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    // A nested message takes time and pointer position from the one around it. With none around it
    // the time is read now and the point stays zero.
    m.time = outer ? outer->time : Now();
    if (outer) m.pt = outer->pt;
    CurrentMessage scope(m);
    return proc(w->handle(), msg, wParam, lParam);
}

// The procedure behind the controls: the window's behavior gets the message first, and what it
// leaves unhandled goes to DefWindowProc.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    if (msg == WM_KEYDOWN && (wParam == VK_UP || wParam == VK_DOWN) && w->spinOfBuddy) {
        // The arrow keys of an up-down control's buddy step the control.
        Window* spin = Find(w->spinOfBuddy);
        // The step goes to the up-down control as +1 for Up and -1 for Down. The key is then used
        // up, so the buddy's own behavior doesn't see it. Without UDS_ARROWKEYS the key continues
        // as normal.
        if (spin && (spin->style & UDS_ARROWKEYS) && spin->behavior) {
            bool ignored = false;
            spin->behavior->Handle(*spin, kUpDownStep, wParam == VK_UP ? 1 : static_cast<WPARAM>(-1), 0,
                                   ignored);
            return 0;
        }
    }
    bool handled = false;
    LRESULT r = w->behavior ? w->behavior->Handle(*w, msg, wParam, lParam, handled) : 0;
    if (handled) return r;
    // Passes the handle, not w, since Handle may have led to the window's destruction;
    // DefWindowProc looks it up again and returns 0 if it is gone.
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

namespace {

// Fills the client area with the class brush. The result tells the sender whether the background
// was erased: 0 for a class without a brush, 1 otherwise.
LRESULT EraseBackground(Window& w, HDC hdc) {
    HBRUSH brush = w.cls->background;
    if (!brush) return 0;
    // A class brush may be a system colour index plus one in place of a handle, so a small value
    // is turned back: COLOR_WINDOW + 1 becomes COLOR_WINDOW. The one added keeps index 0 apart
    // from a null brush.
    if (reinterpret_cast<uintptr_t>(brush) <= QIV_SYSCOLOR_BRUSH_LIMIT)
        brush = GetSysColorBrush(static_cast<int>(reinterpret_cast<uintptr_t>(brush)) - 1);
    RECT r{};
    GetClientRect(w.handle(), &r);
    FillRect(hdc, &r, brush);
    return 1;
}

// Copies text out for WM_GETTEXT, always terminated, and returns the bytes copied without the
// terminator. A null or zero-sized buffer is left alone.
size_t CopyText(const std::string& text, WPARAM cap, LPARAM buf) {
    char* out = reinterpret_cast<char*>(buf);
    if (!out || cap == 0) return 0;
    // One byte is held back for the terminator: a buffer of 5 bytes gives CutLength a limit of 4.
    size_t n = plat::sjis::CutLength(text, static_cast<size_t>(cap) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return n;
}

}  // namespace

// Reduces the class brush to one colour for the Qt side. A brush that isn't solid has no single
// colour, so the default for a dialog or a plain window stays in force.
QColor BackgroundColor(const Window& w) {
    HBRUSH brush = w.cls ? w.cls->background : nullptr;
    COLORREF c = GetSysColor(w.isDialog ? COLOR_BTNFACE : COLOR_WINDOW);
    if (brush) {
        if (reinterpret_cast<uintptr_t>(brush) <= QIV_SYSCOLOR_BRUSH_LIMIT) {
            c = GetSysColor(static_cast<int>(reinterpret_cast<uintptr_t>(brush)) - 1);
        } else {
            LOGBRUSH lb{};
            if (GetObject(brush, sizeof lb, &lb) && lb.lbStyle == BS_SOLID) c = lb.lbColor;
        }
    }
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

// The end of the line for messages nobody else handled. Several cases run code that can destroy
// the window, so they call Find again before they go on with w.
LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hWnd);
    if (!w) return 0;
    switch (Msg) {
    case WM_NCCREATE: return TRUE;
    case WM_CREATE: return 0;
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        // Stored before TextChanged runs, so the behavior can read the new text from the window. A
        // null pointer means empty text.
        w->text = text ? text : "";
        if (!w->IsChild() && w->host) w->host->setWindowTitle(ToQt(w->text));
        if (w->behavior) w->behavior->TextChanged(*w);
        return TRUE;
    }
    case WM_GETTEXT: return static_cast<LRESULT>(CopyText(w->text, wParam, lParam));
    // A count of bytes without the terminator; a reader needs a buffer one byte larger.
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
        // The handle is kept as given, so WM_GETFONT returns null after a null was set, although
        // QtFontOf then draws with the default GUI font.
        w->font = reinterpret_cast<HFONT>(wParam);
        if (w->behavior) w->behavior->ApplyFont(*w, QtFontOf(w->font));
        if (LOWORD(lParam)) InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Even with nothing to draw, the BeginPaint and EndPaint pair is needed: it validates the
        // update region, and without it the window would keep being asked to paint.
        if (BeginPaint(hWnd, &ps)) EndPaint(hWnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(*w, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE: DestroyWindow(hWnd); return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are reserved for the system, so they are masked off
        // first: 0xF063 still counts as SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETCURSOR: {
        // The parent is asked first and may set a cursor of its own. As its default handling does
        // the same, the question climbs to the top-level window before a class cursor is used.
        if (w->IsChild() && w->parent && Call(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The class cursor is that of the window under the pointer (wParam),
        // also when a parent's default handling answers for its child.
        Window* under = Lookup(reinterpret_cast<HWND>(wParam));
        WindowClass* cls = under ? under->cls : w->cls;
        // The hit code is a signed 16-bit value with negative members, hence the cast to short
        // before the comparison.
        if (static_cast<short>(LOWORD(lParam)) == HTCLIENT && cls->cursor) {
            ::SetCursor(cls->cursor);
            return TRUE;
        }
        return FALSE;
    }
    case WM_MOUSEWHEEL:
        // A control scrolls with the wheel itself; what it does not use goes
        // to the parent, as for windows without a use for it.
        if (w->behavior && !w->behavior->IsGeneric() && Reinject(*w, Msg, wParam, lParam)) return 0;
        // Reinject may have run handlers that destroyed the window, so the handle is checked
        // before w is read again.
        if (Find(hWnd) && w->IsChild() && w->parent) return Call(w->parent, Msg, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
    case WM_HELP:
        if (w->IsChild() && w->parent) return Call(w->parent, Msg, wParam, lParam);
        return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCACTIVATE: return TRUE;
    case WM_MOUSEACTIVATE:
        if (w->IsChild() && w->parent) {
            // A nonzero answer from the parent decides; otherwise the window lets itself be
            // activated.
            LRESULT r = Call(w->parent, Msg, wParam, lParam);
            if (r) return r;
        }
        return MA_ACTIVATE;
    case WM_WINDOWPOSCHANGED: NotifyGeometry(*w); return 0;
    case WM_GETDLGCODE: return w->behavior ? w->behavior->DlgCode(*w) : 0;
    case WM_ACTIVATE:
        // A window activated again gives the focus back to the window inside
        // it that had it last.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            Window* f = FocusWindow();
            bool inside = false;
            // Climbs from the focus window through child links only, stopping at the first
            // top-level window, so a focus inside another window that w merely owns does not count
            // as inside.
            for (Window* p = f; p; p = p->IsChild() ? p->parent : nullptr)
                if (p == w) inside = true;
            if (!inside) GiveFocusBack(*w);
        }
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hWnd) ReleaseCapture();
        return 0;
    case WM_SETREDRAW:
        w->redraw = wParam != 0;
        // Switching redraw on repaints the host, since whatever changed while it was off has not
        // been drawn.
        if (w->redraw && w->host) w->host->update();
        if (w->behavior && w->behavior->inner) w->behavior->inner->setUpdatesEnabled(w->redraw);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (wParam == VK_APPS || (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000))) {
            // An lParam of -1 marks a menu asked for from the keyboard, where there is no pointer
            // position to pass.
            SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), -1);
            return 0;
        }
        if (wParam == VK_F10) {
            // F10 opens the top-level window's menu bar.
            Window* root = w;
            while (root->IsChild() && root->parent) root = root->parent;
            // If no menu bar opens, F10 goes on to the control like any other key.
            if (OpenMenuBarFirst(*root)) return 0;
        }
        // Alt+F4 closes top-level windows only. The command is posted, not sent, so the window
        // isn't closed in the middle of its own key handling; with a greyed close item the key is
        // still used up.
        if (Msg == WM_SYSKEYDOWN && wParam == VK_F4 && !w->IsChild()) {
            if (!CloseIsGreyed(hWnd)) PostMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        [[fallthrough]];
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
    case WM_SYSCHAR:
        if (Msg == WM_SYSCHAR) {
            // Alt and a mnemonic open the top-level window's menu bar.
            Window* root = w;
            while (root->IsChild() && root->parent) root = root->parent;
            // A character that opens no menu falls through to the control below.
            if (OpenMenuBarMnemonic(*root, static_cast<int>(wParam & 0xFF))) return 0;
        }
        // Non-generic controls have widgets of their own that must see the key; for a generic
        // window the key ends here.
        if (w->behavior && !w->behavior->IsGeneric()) Reinject(*w, Msg, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        if (w->behavior && !w->behavior->IsGeneric()) Reinject(*w, Msg, wParam, lParam);
        // The control gets its button release first, which can destroy the window; only a
        // surviving one is asked for a context menu, at a point converted to screen coordinates.
        if (Find(hWnd)) {
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(hWnd, &p);
            SendMessage(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(p.x, p.y));
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        if (w->behavior && !w->behavior->IsGeneric()) {
            // Focus moves before the click is passed on, so the control already has it when its
            // widget handles the button. A window that has the focus isn't given it again.
            if ((Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_LBUTTONDBLCLK) &&
                w->behavior->TakesFocus(*w) && FocusWindow() != w)
                SetFocus(hWnd);
            // SetFocus sends messages whose handlers may destroy the window, hence the second
            // lookup.
            if (Find(hWnd)) Reinject(*w, Msg, wParam, lParam);
        }
        return 0;
    case WM_SETICON: {
        // There are two slots, 0 for a zero wParam and 1 for any other. The icon replaced is
        // returned to the sender and isn't destroyed here.
        int which = wParam ? 1 : 0;
        HICON old = w->icons[which];
        w->icons[which] = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON: return reinterpret_cast<LRESULT>(w->icons[wParam ? 1 : 0]);
    case WM_QUERYNEWPALETTE: return FALSE;
    default: return 0;
    }
}

// Used by subclassing code to reach the previous procedure. Unlike Call it sets no current
// message, so the one being handled stays current; a null procedure means the default one.
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!lpPrevWndFunc) return DefWindowProc(hWnd, Msg, wParam, lParam);
    return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

// --- class registration ------------------------------------------------------------------------------------

ATOM RegisterClassEx(const WNDCLASSEX* lpwcx) {
    if (!lpwcx || !lpwcx->lpszClassName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Done before the duplicate check, so that a program can't take a built-in name first.
    EnsureBuiltinClasses();
    std::string name = IS_INTRESOURCE(lpwcx->lpszClassName) ? std::string() : lpwcx->lpszClassName;
    if (name.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Names must be unique without regard to case: "AFXWND" fails because "AfxWnd" exists. The
    // existing record is left unchanged.
    if (WindowClass* old = FindClass(name.c_str())) {
        if (old->builtin) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return 0;
        }
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_unique<WindowClass>();
    cls->name = name;
    cls->style = lpwcx->style;
    cls->proc = lpwcx->lpfnWndProc;
    cls->instance = lpwcx->hInstance;
    cls->icon = lpwcx->hIcon;
    cls->cursor = lpwcx->hCursor;
    cls->background = lpwcx->hbrBackground;
    cls->wndExtra = lpwcx->cbWndExtra;
    // The class counts as a dialog class if its procedure is exactly DefDlgProc.
    cls->dialog = lpwcx->lpfnWndProc == DefDlgProc;
    if (lpwcx->lpszMenuName && !IS_INTRESOURCE(lpwcx->lpszMenuName)) cls->menuName = lpwcx->lpszMenuName;
    // The raw pointer is taken before the move empties cls. The record stays at that address, so
    // AtomOf can find it by pointer.
    WindowClass* raw = cls.get();
    Classes().push_back(std::move(cls));
    return AtomOf(raw);
}

// Widens the older structure and hands it on; the fields it lacks stay zero.
ATOM RegisterClass(const WNDCLASS* lpWndClass) {
    if (!lpWndClass) return 0;
    WNDCLASSEX ex{};
    ex.cbSize = sizeof ex;
    ex.style = lpWndClass->style;
    ex.lpfnWndProc = lpWndClass->lpfnWndProc;
    ex.cbClsExtra = lpWndClass->cbClsExtra;
    ex.cbWndExtra = lpWndClass->cbWndExtra;
    ex.hInstance = lpWndClass->hInstance;
    ex.hIcon = lpWndClass->hIcon;
    ex.hCursor = lpWndClass->hCursor;
    ex.hbrBackground = lpWndClass->hbrBackground;
    ex.lpszMenuName = lpWndClass->lpszMenuName;
    ex.lpszClassName = lpWndClass->lpszClassName;
    return RegisterClassEx(&ex);
}

BOOL UnregisterClass(LPCSTR lpClassName, HINSTANCE) {
    WindowClass* cls = FindClass(lpClassName);
    // Built-in classes can't be removed and are reported as if the name were unknown.
    if (!cls || cls->builtin) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // Windows point at their class record, so a class with a living window is refused.
    for (Window* w : AllWindows())
        if (w->cls == cls) {
            SetLastError(ERROR_CLASS_ALREADY_EXISTS);
            return FALSE;
        }
    // The record stays (atoms are indexes); it is only renamed away.
    cls->name = "\x01removed";
    return TRUE;
}

// Both strings handed out point into the registry record. The caller must not free them, and
// should copy them if they have to outlast UnregisterClass.
BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASS lpWndClass) {
    EnsureBuiltinClasses();
    WindowClass* cls = FindClass(lpClassName);
    if (!cls || !lpWndClass) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    lpWndClass->style = cls->style;
    lpWndClass->lpfnWndProc = cls->proc ? cls->proc : DefWindowProc;
    lpWndClass->cbClsExtra = 0;
    lpWndClass->cbWndExtra = cls->wndExtra;
    // Classes without an instance, such as the window classes built in here, report the caller's
    // own.
    lpWndClass->hInstance = cls->instance ? cls->instance : hInstance;
    lpWndClass->hIcon = cls->icon;
    lpWndClass->hCursor = cls->cursor;
    lpWndClass->hbrBackground = cls->background;
    lpWndClass->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
    lpWndClass->lpszClassName = cls->name.c_str();
    return TRUE;
}

int GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    Window* w = Lookup(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0) return 0;
    // Cuts to the buffer, terminator included: with nMaxCount 4, "AfxWnd" becomes "Afx" and 3 is
    // returned.
    size_t n = std::min(w->cls->name.size(), static_cast<size_t>(nMaxCount - 1));
    std::memcpy(lpClassName, w->cls->name.data(), n);
    lpClassName[n] = 0;
    return static_cast<int>(n);
}

// Reads the record shared by all windows of the class. Zero can be a real value here, so only the
// error code tells it from an index that isn't supported.
ULONG_PTR GetClassLongPtr(HWND hWnd, int nIndex) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    WindowClass* c = w->cls;
    switch (nIndex) {
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(c->cursor);
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c->background);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(c->icon);
    case GCL_STYLE: return c->style;
    case GCL_WNDPROC: return reinterpret_cast<ULONG_PTR>(c->proc);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(c->wndExtra);
    case GCL_HMODULE: return reinterpret_cast<ULONG_PTR>(c->instance);
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
}

// Writes to the shared record, so the change concerns every window of that class, not just hWnd. A
// new GCL_WNDPROC doesn't redirect Call for existing windows, since Call reads the procedure from
// the window.
ULONG_PTR SetClassLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    Window* w = Lookup(hWnd);
    if (!w) return 0;
    // Read before the switch overwrites it. An index that can be read but not set, such as
    // GCL_CBWNDEXTRA, ends in the error branch and returns 0.
    ULONG_PTR old = GetClassLongPtr(hWnd, nIndex);
    WindowClass* c = w->cls;
    switch (nIndex) {
    case GCL_HCURSOR: c->cursor = reinterpret_cast<HCURSOR>(dwNewLong); break;
    case GCL_HBRBACKGROUND: c->background = reinterpret_cast<HBRUSH>(dwNewLong); break;
    case GCL_HICON: c->icon = reinterpret_cast<HICON>(dwNewLong); break;
    case GCL_STYLE: c->style = static_cast<UINT>(dwNewLong); break;
    case GCL_WNDPROC: c->proc = reinterpret_cast<WNDPROC>(dwNewLong); break;
    default: SetLastError(ERROR_INVALID_INDEX); return 0;
    }
    return old;
}

// Keeps only the low 32 bits: enough for a style, but a handle or procedure address on a 64-bit
// system needs the Ptr form.
DWORD GetClassLong(HWND hWnd, int nIndex) { return static_cast<DWORD>(GetClassLongPtr(hWnd, nIndex)); }
DWORD SetClassLong(HWND hWnd, int nIndex, LONG dwNewLong) {
    return static_cast<DWORD>(SetClassLongPtr(hWnd, nIndex, dwNewLong));
}

// Builds the name from the four arguments, so asking again with the same values finds the same
// class instead of registering another.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    EnsureBuiltinClasses();
    // The longest name takes 63 characters: 4 for the prefix, 8 for the style, three times 16 for
    // the handles and 3 colons. The buffer therefore can't cut it.
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%llx:%llx:%llx", nClassStyle,
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hCursor)),
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hbrBackground)),
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(hIcon)));
    // Returns the string held by the registry; the local buffer is gone once the function returns.
    if (WindowClass* c = FindClass(name)) return c->name.c_str();
    WNDCLASSEX wc{};
    wc.cbSize = sizeof wc;
    wc.style = nClassStyle;
    wc.lpfnWndProc = DefWindowProc;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = name;
    RegisterClassEx(&wc);
    WindowClass* c = FindClass(name);
    return c ? c->name.c_str() : "AfxWnd";
}
