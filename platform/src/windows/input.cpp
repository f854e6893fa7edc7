// Input: Qt's mouse, wheel and key events become queued messages of the
// window they are meant for (the capture window, the focus window); the
// default handling of a control delivers them back to its Qt widget. Also the
// focus, the capture, the key state, the cursor, and the input test seams.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <array>
#include <cstring>
#include <deque>
#include <optional>

#include "plat/sjis.h"
#include "plat/trace.h"
#include "windows/cursors.h"
#include "windows/host.h"
#include "windows/wnd_internal.h"

namespace plat::wnd::detail {
namespace {

Window* g_focus = nullptr;
Window* g_capture = nullptr;
Window* g_cursorWindow = nullptr;
HCURSOR g_cursor = nullptr;
int g_reinjecting = 0;
int g_settingQtFocus = 0;
int g_focusChanging = 0;
POINT g_cursorPos{0, 0};

// Keys: what Qt's input said, and what the tests injected.
std::array<BYTE, 256> g_realKeys{};
// The modifiers of the real key message being handled (kKeyModifiersKnown
// set), else 0.
DWORD g_messageModifiers = 0;
std::array<BYTE, 256> g_injectedKeys{};
// Injected keys as they are pressed now (g_injectedKeys follows the queue).
std::array<BYTE, 256> g_injectedAsync{};

struct KeyText {
    DWORD token;
    std::string text;
};
std::deque<KeyText> g_keyTexts;
DWORD g_nextToken = 1;

// The lead byte of a double-byte character typed as two WM_CHAR messages.
std::map<Window*, unsigned char> g_pendingLead;

struct Reinjection {
    Reinjection() { ++g_reinjecting; }
    ~Reinjection() { --g_reinjecting; }
};

void Press(std::array<BYTE, 256>& keys, UINT vk, bool down) {
    vk &= 0xFF;
    if (down && !(keys[vk] & 0x80)) keys[vk] ^= 0x01;
    if (down)
        keys[vk] |= 0x80;
    else
        keys[vk] &= static_cast<BYTE>(~0x80);
}

bool IsMouse(QEvent::Type t) {
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

bool IsNative(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->property("qivNative").toBool()) return true;
        if (p->property("qivHost").toBool()) return false;
        // A window of Qt's own (a message box, a common dialog, a popup)
        // takes its input itself, even when one of ours owns it.
        if (p->isWindow()) return true;
    }
    return true;  // not ours at all (menus, popups, Qt's dialogs)
}

// Input reaches a window only while it and its ancestors (and its owner's
// chain for a top-level window) are enabled.
bool Blocked(const Window* w) {
    for (const Window* p = w; p; p = p->IsChild() ? p->parent : nullptr)
        if (p->style & WS_DISABLED) return true;
    return false;
}

Window* TopLevel(Window* w) {
    while (w && w->IsChild() && w->parent) w = w->parent;
    return w;
}

void SendSetCursor(Window* target, UINT mouseMsg) {
    if (g_capture || !target) return;
    g_cursorWindow = target;
    SendMessage(target->handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(target->handle()),
                MAKELPARAM(HTCLIENT, mouseMsg));
}

// What a message records of the modifiers held at its input event.
DWORD HeldBits(Qt::KeyboardModifiers held) {
    return kKeyModifiersKnown | (held & Qt::ShiftModifier ? kKeyShift : 0) |
           (held & Qt::ControlModifier ? kKeyControl : 0) | (held & Qt::AltModifier ? kKeyAlt : 0);
}

// The mouse flags of a message, with Shift and Ctrl as its event held them.
UINT MouseKeyFlagsHeld(Qt::KeyboardModifiers held) {
    UINT flags = MouseKeyFlags() & ~static_cast<UINT>(MK_SHIFT | MK_CONTROL);
    if (held & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (held & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// A mouse message; `held`, where given, the modifiers of the real input
// event it comes from: the message carries them (MK_SHIFT, MK_CONTROL), and
// while it is handled GetKeyState answers with them, as for a key message.
// A program that is behind its input then sees Ctrl as it was at the click,
// not as the keyboard stands when it gets round to the click.
void QueueMouse(Window* target, UINT msg, QPoint global, UINT extraFlags,
                std::optional<Qt::KeyboardModifiers> held = std::nullopt) {
    QPoint client = global - ClientOrigin(*target);
    g_cursorPos = POINT{global.x(), global.y()};
    if (msg != WM_MOUSEMOVE || !g_capture) SendSetCursor(target, msg);
    if (!Find(target->handle())) return;
    MSG m{};
    m.hwnd = target->handle();
    m.message = msg;
    m.wParam = (held ? MouseKeyFlagsHeld(*held) : MouseKeyFlags()) | extraFlags;
    if (held) m.lPrivate = HeldBits(*held);
    m.lParam = MAKELPARAM(static_cast<WORD>(client.x()), static_cast<WORD>(client.y()));
    m.time = Now();
    m.pt = g_cursorPos;
    Post(m);
}

UINT ButtonMessage(QEvent::Type t, Qt::MouseButton b, bool dblclk) {
    int base = b == Qt::RightButton    ? WM_RBUTTONDOWN
               : b == Qt::MiddleButton ? WM_MBUTTONDOWN
                                       : WM_LBUTTONDOWN;
    if (t == QEvent::MouseButtonRelease) return base + 1;
    if (t == QEvent::MouseButtonDblClick && dblclk) return base + 2;
    return base;
}

UINT ButtonKey(Qt::MouseButton b) {
    return b == Qt::RightButton ? VK_RBUTTON : b == Qt::MiddleButton ? VK_MBUTTON : VK_LBUTTON;
}

// A press asks the window clicked (and, through the default handling, its
// parents) what the click does (WM_MOUSEACTIVATE): a top-level window that
// is not the active one becomes active unless the answer is one of the "no
// activate" codes, and a view becomes the active one and takes the keyboard.
// False when the click is to be eaten.
bool MouseActivate(Window* target, UINT msg) {
    Window* root = TopLevel(target);
    const bool inactive = root && GetActiveWindow() != root->handle();
    if (!target->IsChild() && !inactive) return true;
    HWND h = target->handle();
    HWND top = root ? root->handle() : nullptr;
    LRESULT answer =
        SendMessage(h, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, msg));
    if (inactive && Find(top) && answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT)
        SetActiveWindow(top);
    return Find(h) && answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool FilterMouse(Window* w, QMouseEvent* me) {
    QPoint global = me->globalPosition().toPoint();
    Window* target = g_capture ? g_capture : w;
    if (!g_capture && Blocked(target)) {
        // A click on a window disabled for a modal loop brings its dialog forward.
        if (me->type() == QEvent::MouseButtonPress)
            if (Window* root = TopLevel(target); root && (root->style & WS_DISABLED))
                ActivateOwnedPopup(*root);
        return true;
    }
    if (me->type() == QEvent::MouseMove) {
        QueueMouse(target, WM_MOUSEMOVE, global, 0, me->modifiers());
        return true;
    }
    if (me->button() == Qt::NoButton) return true;
    bool press = me->type() != QEvent::MouseButtonRelease;
    Press(g_realKeys, ButtonKey(me->button()), press);
    bool dbl = (target->cls->style & CS_DBLCLKS) || (target->behavior && !target->behavior->IsGeneric());
    UINT msg = ButtonMessage(me->type(), me->button(), dbl);
    if (me->type() == QEvent::MouseButtonPress && !g_capture && !MouseActivate(target, msg)) return true;
    QueueMouse(target, msg, global, 0, me->modifiers());
    return true;
}

bool FilterWheel(Window* w, QWheelEvent* we) {
    Window* target = w;
    if (g_focus && TopLevel(g_focus) == TopLevel(w)) target = g_focus;
    if (g_capture) target = g_capture;
    if (Blocked(target)) return true;
    int delta = we->angleDelta().y();
    if (delta == 0) delta = we->angleDelta().x();
    QPoint global = we->globalPosition().toPoint();
    MSG m{};
    m.hwnd = target->handle();
    m.message = WM_MOUSEWHEEL;
    // The notch's own modifiers, as for a button (QueueMouse): Ctrl+wheel
    // stays a zoom when the program reads it after Ctrl was let go.
    m.wParam = MAKEWPARAM(MouseKeyFlagsHeld(we->modifiers()), static_cast<WORD>(static_cast<short>(delta)));
    m.lPrivate = HeldBits(we->modifiers());
    m.lParam = MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y()));
    m.time = Now();
    m.pt = POINT{global.x(), global.y()};
    Post(m);
    return true;
}

// Once the keyboard has been used in a window, the control with the focus
// shows it (the style draws its focus frame), as the desktop does: the user
// sees what Enter or Space will press. Qt marks a window so only when it
// moves the focus itself, which the layer's dialog keys do in its place.
void ShowFocusCues(Window* target) {
    Window* root = TopLevel(target);
    QWidget* window = root && root->host ? root->host->window() : nullptr;
    if (!window || window->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window) focus->update();
}

// Alt and a letter or digit is a mnemonic of the window's own, found as the
// window system finds it (a dialog's control, the print preview's bar, else
// the menu bar through WM_SYSCHAR): no shortcut Qt keeps for the menu bar
// takes it before the window hears of the key.
bool TakeMnemonicKey(QKeyEvent* ke) {
    const Qt::KeyboardModifiers held = ke->modifiers() & ~Qt::KeypadModifier;
    const int k = ke->key();
    if (held != Qt::AltModifier && held != (Qt::AltModifier | Qt::ShiftModifier)) return false;
    if (!((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))) return false;
    ke->accept();
    return true;
}

bool FilterKey(Window* w, QKeyEvent* ke) {
    Window* target = g_focus ? g_focus : TopLevel(w);
    if (!target || Blocked(target)) return true;
    if (ke->type() == QEvent::KeyPress) ShowFocusCues(target);
    UINT vk = VirtualKeyOf(ke->key());
    if (ke->modifiers() & Qt::KeypadModifier) {
        if (ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9) vk = VK_NUMPAD0 + (ke->key() - Qt::Key_0);
    }
    if (vk == 0 && !ke->text().isEmpty()) {
        QChar c = ke->text().at(0).toUpper();
        if (c.unicode() < 0x80) vk = c.unicode();
    }
    bool press = ke->type() == QEvent::KeyPress;
    if (vk) Press(g_realKeys, vk, press);
    bool alt = (ke->modifiers() & Qt::AltModifier) != 0;
    UINT msg = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    DWORD flags = 1;
    if (alt) flags |= 1u << 29;
    if (press && ke->isAutoRepeat()) flags |= 1u << 30;
    if (!press) flags |= 3u << 30;
    MSG m{};
    m.hwnd = target->handle();
    m.message = msg;
    m.wParam = vk;
    m.lParam = static_cast<LPARAM>(flags);
    m.time = Now();
    m.pt = g_cursorPos;
    if (press && !ke->text().isEmpty()) m.lPrivate = StoreKeyText(FromQt(ke->text()));
    m.lPrivate |= HeldBits(ke->modifiers());
    Post(m);
    return true;
}

// The character a key press makes when no text came with it (injected keys,
// a US keyboard): 0 for none.
int CharOfKey(UINT vk, bool shift, bool control) {
    if (vk >= 'A' && vk <= 'Z') {
        if (control) return static_cast<int>(vk - 'A' + 1);
        return shift ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
    }
    if (control) return vk == VK_RETURN ? 10 : 0;
    if (vk >= '0' && vk <= '9') {
        static const char shifted[] = ")!@#$%^&*(";
        return shift ? shifted[vk - '0'] : static_cast<int>(vk);
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return 13;
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_ESCAPE: return 27;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case VK_OEM_1: return shift ? ':' : ';';
    case VK_OEM_PLUS: return shift ? '+' : '=';
    case VK_OEM_COMMA: return shift ? '<' : ',';
    case VK_OEM_MINUS: return shift ? '_' : '-';
    case VK_OEM_PERIOD: return shift ? '>' : '.';
    case VK_OEM_2: return shift ? '?' : '/';
    case VK_OEM_3: return shift ? '~' : '`';
    case VK_OEM_4: return shift ? '{' : '[';
    case VK_OEM_5: return shift ? '|' : '\\';
    case VK_OEM_6: return shift ? '}' : ']';
    case VK_OEM_7: return shift ? '"' : '\'';
    default: return 0;
    }
}

Qt::KeyboardModifiers ModifiersOf(WPARAM mouseFlags) {
    Qt::KeyboardModifiers m;
    if (mouseFlags & MK_SHIFT) m |= Qt::ShiftModifier;
    if (mouseFlags & MK_CONTROL) m |= Qt::ControlModifier;
    if (GetKeyState(VK_MENU) & 0x8000) m |= Qt::AltModifier;
    return m;
}

Qt::KeyboardModifiers CurrentModifiers() {
    Qt::KeyboardModifiers m;
    if (GetKeyState(VK_SHIFT) & 0x8000) m |= Qt::ShiftModifier;
    if (GetKeyState(VK_CONTROL) & 0x8000) m |= Qt::ControlModifier;
    if (GetKeyState(VK_MENU) & 0x8000) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButtons ButtonsOf(WPARAM flags) {
    Qt::MouseButtons b;
    if (flags & MK_LBUTTON) b |= Qt::LeftButton;
    if (flags & MK_RBUTTON) b |= Qt::RightButton;
    if (flags & MK_MBUTTON) b |= Qt::MiddleButton;
    return b;
}

void SendKeyEvent(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                  const QString& text) {
    QKeyEvent ev(type, key, mods, text);
    QCoreApplication::sendEvent(target, &ev);
}

bool ReinjectChar(Window& w, QWidget* target, WPARAM wParam) {
    unsigned char ch = static_cast<unsigned char>(wParam & 0xFF);
    auto lead = g_pendingLead.find(&w);
    if (lead != g_pendingLead.end()) {
        char two[2] = {static_cast<char>(lead->second), static_cast<char>(ch)};
        g_pendingLead.erase(lead);
        SendKeyEvent(target, QEvent::KeyPress, 0, Qt::NoModifier, ToQt(std::string_view(two, 2)));
        return true;
    }
    if (plat::sjis::IsLeadByte(ch)) {
        g_pendingLead[&w] = ch;
        return true;
    }
    switch (ch) {
    case 8: SendKeyEvent(target, QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString()); return true;
    case 13:
    case 10: SendKeyEvent(target, QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString()); return true;
    case 27: SendKeyEvent(target, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString()); return true;
    case 9: SendKeyEvent(target, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QString("\t")); return true;
    case ' ':
        SendKeyEvent(target, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "));
        return true;
    default: break;
    }
    if (ch >= 1 && ch <= 26) {
        SendKeyEvent(target, QEvent::KeyPress, Qt::Key_A + (ch - 1), Qt::ControlModifier, QString());
        return true;
    }
    if (ch < 0x20) return true;
    char one = static_cast<char>(ch);
    SendKeyEvent(target, QEvent::KeyPress, 0, Qt::NoModifier, ToQt(std::string_view(&one, 1)));
    return true;
}

}  // namespace

bool Reinjecting() { return g_reinjecting > 0; }

ReinjectionPause::ReinjectionPause() : m_saved(g_reinjecting) { g_reinjecting = 0; }
ReinjectionPause::~ReinjectionPause() { g_reinjecting = m_saved; }

bool ActivateOwnedPopup(Window& root) {
    // The last made of the enabled, visible windows the root owns (through
    // owned windows too): the dialog of the innermost modal loop.
    Window* found = nullptr;
    for (Window* o : AllWindows()) {
        if (o->IsChild() || o->destroyed || o == &root) continue;
        bool owned = false;
        for (Window* p = o->owner; p && !owned; p = p->owner) owned = p == &root;
        if (owned && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED)) found = o;
    }
    if (!found) return false;
    if (found->host) found->host->raise();
    SetActiveWindow(found->handle());
    if (found->host && HaveGui()) found->host->activateWindow();
    return true;
}

void DropFocusFrom(Window& w, Window* fallback) {
    Window* f = FocusWindow();
    for (Window* p = f; p; p = p->IsChild() ? p->parent : nullptr) {
        if (p != &w) continue;
        // A window that dies while the focus is moving away from it just lets go.
        if (g_focusChanging)
            g_focus = nullptr;
        else
            SetFocusTo(fallback, false);
        return;
    }
}
Window* FocusWindow() { return Find(H(g_focus)) ? g_focus : nullptr; }

namespace {

// Whether w can have the keyboard: alive, shown and reachable by input.
bool CanTakeFocus(const Window* w) {
    return w && Find(H(w)) && !w->destroyed && IsVisibleChain(*w) && !Blocked(w);
}

bool FocusInside(const Window& root) {
    for (Window* p = FocusWindow(); p; p = p->IsChild() ? p->parent : nullptr)
        if (p == &root) return true;
    return false;
}

}  // namespace

void GiveFocusBack(Window& root) {
    Window* last = Find(root.lastFocus);
    if (last && TopLevel(last) == &root && CanTakeFocus(last))
        SetFocusTo(last, false);
    else if (!FocusInside(root))
        SetFocus(H(&root));
}

ModalFocusReturn::ModalFocusReturn(HWND owner) : m_owner(owner), m_focus(H(FocusWindow())) {}

ModalFocusReturn::~ModalFocusReturn() {
    Window* before = Find(m_focus);
    if (before && !CanTakeFocus(before)) before = nullptr;
    Window* root = TopLevel(before ? before : Find(m_owner));
    if (!root || !CanTakeFocus(root)) return;
    if (GetActiveWindow() != H(root)) SetActiveWindow(H(root));
    if (!Find(H(root))) return;
    if (before && Find(H(before)))
        SetFocusTo(before, false);
    else if (!FocusInside(*root))
        GiveFocusBack(*root);
}
Window* CaptureWindow() { return Find(H(g_capture)) ? g_capture : nullptr; }

void ForgetWindowInput(Window& w) {
    if (g_focus == &w) g_focus = nullptr;
    if (g_capture == &w) g_capture = nullptr;
    if (g_cursorWindow == &w) g_cursorWindow = nullptr;
    g_pendingLead.erase(&w);
}

namespace {
void PressIn(std::array<BYTE, 256>& keys, UINT vk, bool down) {
    Press(keys, vk, down);
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) Press(keys, VK_SHIFT, down);
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) Press(keys, VK_CONTROL, down);
    if (vk == VK_LMENU || vk == VK_RMENU) Press(keys, VK_MENU, down);
}
}  // namespace

void SetKeyDown(UINT vk, bool down) {
    PressIn(g_injectedKeys, vk, down);
    PressIn(g_injectedAsync, vk, down);
}

void KeyMessageTaken(const MSG& m) {
    // A character made from a key keeps the modifiers of its key.
    if (m.lPrivate & kKeyModifiersKnown) {
        g_messageModifiers = m.lPrivate & (kKeyModifiersKnown | kKeyShift | kKeyControl | kKeyAlt);
    } else if (m.message != WM_CHAR && m.message != WM_SYSCHAR) {
        g_messageModifiers = 0;
    }
    if (!(m.lPrivate & kInjectedKey)) return;
    bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
    PressIn(g_injectedKeys, static_cast<UINT>(m.wParam) & 0xFF, down);
}

UINT MouseKeyFlags() {
    UINT f = 0;
    if (GetKeyState(VK_LBUTTON) & 0x8000) f |= MK_LBUTTON;
    if (GetKeyState(VK_RBUTTON) & 0x8000) f |= MK_RBUTTON;
    if (GetKeyState(VK_MBUTTON) & 0x8000) f |= MK_MBUTTON;
    if (GetKeyState(VK_SHIFT) & 0x8000) f |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) & 0x8000) f |= MK_CONTROL;
    return f;
}

void OtherMessageTaken() { g_messageModifiers = 0; }

DWORD StoreKeyText(const std::string& sjis) {
    DWORD token = g_nextToken++;
    if (g_nextToken > kKeyTextMask) g_nextToken = 1;
    g_keyTexts.push_back(KeyText{token, sjis});
    while (g_keyTexts.size() > 64) g_keyTexts.pop_front();
    return token;
}

bool TakeKeyText(DWORD token, std::string& sjis) {
    for (auto it = g_keyTexts.begin(); it != g_keyTexts.end(); ++it) {
        if (it->token == token) {
            sjis = it->text;
            g_keyTexts.erase(it);
            return true;
        }
    }
    return false;
}

bool FilterInput(QObject* object, QEvent* event) {
    QEvent::Type t = event->type();
    bool input = IsMouse(t) || t == QEvent::Wheel || t == QEvent::KeyPress || t == QEvent::KeyRelease ||
                 t == QEvent::ContextMenu || t == QEvent::ShortcutOverride;
    if (t == QEvent::FocusIn) {
        auto* wgt = qobject_cast<QWidget*>(object);
        if (!wgt || g_settingQtFocus || IsNative(wgt)) return false;
        QtCallback cb;
        Window* w = WindowOfWidget(wgt);
        if (!w || w == g_focus || w->destroyed) return false;
        // A window disabled for a modal loop never takes the focus: its dialog gets it back.
        if (Window* root = TopLevel(w); root && (root->style & WS_DISABLED)) {
            ActivateOwnedPopup(*root);
            return false;
        }
        SetFocusTo(w, true);
        return false;
    }
    if (t == QEvent::WindowDeactivate) {
        // The user went to another program: the window with the focus loses it,
        // so a drop-down that closes on WM_KILLFOCUS closes (Qt names the new
        // active window before the old one hears of it).
        if (QApplication::activeWindow() == nullptr && FocusWindow() && !g_settingQtFocus) {
            QtCallback cb;
            SetFocusTo(nullptr, true);
        }
        return false;
    }
    if (t == QEvent::WindowActivate) {
        // The window manager activated a window disabled for a modal loop (a
        // click on it): the loop's dialog takes the activation back.
        auto* wgt = qobject_cast<QWidget*>(object);
        Window* w = wgt ? WindowOfWidget(wgt) : nullptr;
        if (w && wgt == w->host && !w->IsChild() && (w->style & WS_DISABLED)) {
            HWND h = w->handle();
            QTimer::singleShot(0, QCoreApplication::instance(), [h] {
                if (Window* still = Find(h); still && (still->style & WS_DISABLED))
                    ActivateOwnedPopup(*still);
            });
        } else if (w && wgt == w->host && !w->IsChild()) {
            // The window manager activated the layer's active window after the
            // program had lost the activation (a dialog or box that closed
            // left no window of the program active for a moment): once Qt has
            // given the focus out, a window that was left without it gets it
            // back where it was.
            HWND h = w->handle();
            QTimer::singleShot(0, QCoreApplication::instance(), [h] {
                Window* still = Find(h);
                if (!still || still->destroyed || GetActiveWindow() != h || FocusWindow()) return;
                if (still->host && still->host->isActiveWindow() && CanTakeFocus(still))
                    GiveFocusBack(*still);
            });
        }
        return false;
    }
    if (!input) return false;
    auto* wgt = qobject_cast<QWidget*>(object);
    if (!wgt || IsNative(wgt)) return false;
    Window* w = WindowOfWidget(wgt);
    if (!w || w->destroyed) return false;
    // Also for a key the layer gives back to a control's widget: a button's
    // own mnemonic would press it a second time.
    if (t == QEvent::ShortcutOverride) return TakeMnemonicKey(static_cast<QKeyEvent*>(event));
    if (Reinjecting()) return false;
    QtCallback cb;
    switch (t) {
    case QEvent::ShortcutOverride: return false;
    case QEvent::ContextMenu: return true;
    case QEvent::Wheel: return FilterWheel(w, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return FilterKey(w, static_cast<QKeyEvent*>(event));
    default: return FilterMouse(w, static_cast<QMouseEvent*>(event));
    }
}

namespace {

// The wheel turns the widget under the pointer when it lies in the control,
// else the control's own widget (the wheel follows the focus). True when a
// widget used it.
bool ReinjectWheel(Window& w, WPARAM wParam, LPARAM lParam) {
    QPoint global(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    QPoint client = global - ClientOrigin(w);
    QWidget* target = QRect(QPoint(0, 0), ClientSize(w)).contains(client)
                          ? w.behavior->InputWidgetAt(w, client)
                          : w.behavior->inner;
    if (!target) return false;
    QPoint local = target->mapFromGlobal(global);
    QWheelEvent ev(QPointF(local), QPointF(global), QPoint(), QPoint(0, static_cast<short>(HIWORD(wParam))),
                   ButtonsOf(wParam), ModifiersOf(wParam), Qt::NoScrollPhase, false);
    ev.setAccepted(false);
    QCoreApplication::sendEvent(target, &ev);
    return ev.isAccepted();
}

}  // namespace

bool Reinject(Window& w, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!w.behavior || !w.client) return false;
    Reinjection guard;
    if (msg >= WM_MOUSEFIRST && msg <= WM_MBUTTONDBLCLK) {
        QPoint client(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        QWidget* target = w.behavior->InputWidgetAt(w, client);
        if (!target) return false;
        QPoint local = target->mapFrom(w.client, client);
        QEvent::Type type = QEvent::MouseMove;
        Qt::MouseButton button = Qt::NoButton;
        switch (msg) {
        case WM_LBUTTONDOWN:
            type = QEvent::MouseButtonPress;
            button = Qt::LeftButton;
            break;
        case WM_LBUTTONUP:
            type = QEvent::MouseButtonRelease;
            button = Qt::LeftButton;
            break;
        case WM_LBUTTONDBLCLK:
            type = QEvent::MouseButtonDblClick;
            button = Qt::LeftButton;
            break;
        case WM_RBUTTONDOWN:
            type = QEvent::MouseButtonPress;
            button = Qt::RightButton;
            break;
        case WM_RBUTTONUP:
            type = QEvent::MouseButtonRelease;
            button = Qt::RightButton;
            break;
        case WM_RBUTTONDBLCLK:
            type = QEvent::MouseButtonDblClick;
            button = Qt::RightButton;
            break;
        case WM_MBUTTONDOWN:
            type = QEvent::MouseButtonPress;
            button = Qt::MiddleButton;
            break;
        case WM_MBUTTONUP:
            type = QEvent::MouseButtonRelease;
            button = Qt::MiddleButton;
            break;
        default: break;
        }
        Qt::MouseButtons buttons = ButtonsOf(wParam);
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) buttons |= button;
        if (type == QEvent::MouseButtonRelease) buttons &= ~Qt::MouseButtons(button);
        QMouseEvent ev(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons,
                       ModifiersOf(wParam));
        QCoreApplication::sendEvent(target, &ev);
        return true;
    }
    if (msg == WM_MOUSEWHEEL) return ReinjectWheel(w, wParam, lParam);
    QWidget* target = w.behavior->FocusWidget(w);
    if (!target) return false;
    if (msg == WM_CHAR || msg == WM_SYSCHAR) return ReinjectChar(w, target, wParam);
    if (msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP) {
        UINT vk = static_cast<UINT>(wParam);
        bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
        Qt::KeyboardModifiers mods = CurrentModifiers();
        bool ctrl = (mods & Qt::ControlModifier) != 0;
        if (!down) {
            // Releases carry no text: they go as they are (a button clicks on one).
            if (int key = QtKeyOf(vk)) SendKeyEvent(target, QEvent::KeyRelease, key, mods, QString());
            return true;
        }
        // Characters arrive as WM_CHAR; the key itself only does what is not text.
        if (vk == VK_BACK || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB) return true;
        if (CharOfKey(vk, (mods & Qt::ShiftModifier) != 0, false) != 0 && !(mods & Qt::AltModifier)) {
            if (!ctrl || (vk >= 'A' && vk <= 'Z')) return true;
        }
        int key = QtKeyOf(vk);
        if (key == 0) return true;
        SendKeyEvent(target, down ? QEvent::KeyPress : QEvent::KeyRelease, key, mods, QString());
        (void)lParam;
        return true;
    }
    return false;
}

// The window that has the keyboard, by its class and control id, for the real-window tests.
void TraceFocus(Window* w) {
    char cls[64] = {};
    char parent[64] = {};
    if (w) GetClassName(H(w), cls, sizeof cls);
    if (w && w->parent) GetClassName(H(w->parent), parent, sizeof parent);
    plat::trace::Line(std::string("focus class=") + (w ? cls : "-") + " id=" +
                      std::to_string(w ? GetDlgCtrlID(H(w)) : 0) + " parent=" + (parent[0] ? parent : "-"));
}

HWND SetFocusTo(Window* w, bool fromQt) {
    Window* old = FocusWindow();
    if (w == old) return H(old);
    if (old) {
        ++g_focusChanging;
        Call(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(H(w)), 0);
        --g_focusChanging;
        // The handler moved the focus elsewhere itself.
        if (FocusWindow() != old && FocusWindow() != nullptr) return H(old);
    }
    if (w && !Find(H(w))) w = nullptr;
    g_focus = w;
    if (plat::trace::On()) TraceFocus(w);
    // Dialogs and top-level windows remember the window that had the focus last.
    for (Window* p = w ? w->parent : nullptr; p; p = p->IsChild() ? p->parent : nullptr)
        if (p->isDialog || !p->IsChild()) p->lastFocus = H(w);
    if (w) {
        if (!fromQt && w->behavior) {
            if (QWidget* fw = w->behavior->FocusWidget(*w)) {
                ++g_settingQtFocus;
                fw->setFocus(Qt::OtherFocusReason);
                --g_settingQtFocus;
            }
        }
        Call(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(Find(H(old)) ? H(old) : nullptr), 0);
    }
    return H(Find(H(old)) ? old : nullptr);
}

UINT VirtualKeyOf(int k) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<UINT>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<UINT>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<UINT>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_OEM_PLUS;
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Minus: return VK_OEM_MINUS;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    case Qt::Key_Slash: return VK_OEM_2;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return VK_OEM_1;
    case Qt::Key_QuoteLeft: return VK_OEM_3;
    case Qt::Key_BracketLeft: return VK_OEM_4;
    case Qt::Key_Backslash: return VK_OEM_5;
    case Qt::Key_BracketRight: return VK_OEM_6;
    case Qt::Key_Apostrophe: return VK_OEM_7;
    case Qt::Key_Henkan: return VK_CONVERT;
    case Qt::Key_Muhenkan: return VK_NONCONVERT;
    case Qt::Key_Kanji: return VK_KANJI;
    default: return 0;
    }
}

int QtKeyOf(UINT vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_APPS: return Qt::Key_Menu;
    default: return 0;
    }
}

void ApplyCursor() {
    Window* w = g_capture ? g_capture : (Find(H(g_cursorWindow)) ? g_cursorWindow : nullptr);
    if (!w || !w->host) return;
    QWidget* target = w->behavior && w->behavior->inner ? w->behavior->inner : w->client;
    if (!target) return;
    if (!g_cursor) {
        target->setCursor(Qt::BlankCursor);
        return;
    }
    target->setCursor(QtCursorOf(g_cursor));
}

}  // namespace plat::wnd::detail

using namespace plat::wnd::detail;

HWND SetFocus(HWND hWnd) {
    if (!hWnd) return SetFocusTo(nullptr, false);
    Window* w = Lookup(hWnd);
    if (!w || w->destroyed) return nullptr;
    return SetFocusTo(w, false);
}

HWND GetFocus() { return H(FocusWindow()); }

HWND SetCapture(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w) return nullptr;
    Window* old = CaptureWindow();
    if (old == w) return hWnd;
    g_capture = w;
    if (old) {
        if (old->client) old->client->releaseMouse();
        Call(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    if (Find(hWnd) && w->client && w->client->isVisible() && HaveGui() &&
        QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->client->grabMouse();
    return H(old);
}

BOOL ReleaseCapture() {
    Window* old = CaptureWindow();
    g_capture = nullptr;
    if (old) {
        if (old->client) old->client->releaseMouse();
        Call(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND GetCapture() { return H(CaptureWindow()); }

SHORT GetKeyState(int nVirtKey) {
    UINT vk = static_cast<UINT>(nVirtKey) & 0xFF;
    BYTE b = static_cast<BYTE>(g_injectedKeys[vk] | g_realKeys[vk]);
    if (HaveGui()) {
        Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
        bool real = false;
        if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT)
            real = m & Qt::ShiftModifier;
        else if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
            real = m & Qt::ControlModifier;
        else if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU)
            real = m & Qt::AltModifier;
        else
            real = (g_realKeys[vk] & 0x80) != 0;
        // While a real key message is handled its own modifiers hold.
        if (g_messageModifiers & kKeyModifiersKnown) {
            if (vk == VK_SHIFT || vk == VK_LSHIFT || vk == VK_RSHIFT)
                real = g_messageModifiers & kKeyShift;
            else if (vk == VK_CONTROL || vk == VK_LCONTROL || vk == VK_RCONTROL)
                real = g_messageModifiers & kKeyControl;
            else if (vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU)
                real = g_messageModifiers & kKeyAlt;
        }
        // Otherwise modifiers are taken from Qt (a release may have gone to another program).
        if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_LSHIFT || vk == VK_RSHIFT ||
            vk == VK_LCONTROL || vk == VK_RCONTROL || vk == VK_LMENU || vk == VK_RMENU)
            b = static_cast<BYTE>((g_injectedKeys[vk] & 0x81) | (real ? 0x80 : 0));
    }
    SHORT r = 0;
    if (b & 0x80) r = static_cast<SHORT>(0x8000 | r);
    if (b & 0x01) r = static_cast<SHORT>(r | 0x0001);
    if (r & 0x8000) return static_cast<SHORT>(0xFF80 | (r & 1));
    return r;
}

SHORT GetAsyncKeyState(int vKey) {
    SHORT s = GetKeyState(vKey);
    bool down = (s & 0x8000) || (g_injectedAsync[static_cast<UINT>(vKey) & 0xFF] & 0x80);
    return static_cast<SHORT>(down ? 0x8000 : 0);
}

BOOL GetKeyboardState(LPBYTE lpKeyState) {
    if (!lpKeyState) return FALSE;
    for (int i = 0; i < 256; ++i) {
        SHORT s = GetKeyState(i);
        lpKeyState[i] = static_cast<BYTE>(((s & 0x8000) ? 0x80 : 0) | (s & 1));
    }
    return TRUE;
}

UINT MapVirtualKey(UINT uCode, UINT uMapType) {
    if (uMapType == MAPVK_VK_TO_CHAR) return static_cast<UINT>(CharOfKey(uCode, false, false));
    return uCode;
}

BOOL TranslateMessage(const MSG* lpMsg) {
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN)) return FALSE;
    std::string text;
    const DWORD token = lpMsg->lPrivate & kKeyTextMask;
    if (!(token && TakeKeyText(token, text))) {
        bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
        int ch = CharOfKey(static_cast<UINT>(lpMsg->wParam), shift, control);
        if (ch == 0) return FALSE;
        text.assign(1, static_cast<char>(ch));
    }
    if (text.empty()) return FALSE;
    // The characters go before any later input, as the window system posts them.
    UINT msg = lpMsg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (size_t i = text.size(); i-- > 0;) {
        MSG m = *lpMsg;
        m.message = msg;
        m.wParam = static_cast<unsigned char>(text[i]);
        m.lPrivate = 0;
        PostFront(m);
    }
    return TRUE;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    HCURSOR old = g_cursor;
    g_cursor = hCursor;
    ApplyCursor();
    return old;
}

HCURSOR GetCursor() { return g_cursor; }

BOOL GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) return FALSE;
    *lpPoint = g_cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    g_cursorPos = POINT{X, Y};
    if (HaveGui()) QCursor::setPos(X, Y);
    return TRUE;
}

BOOL ClipCursor(const RECT*) { return TRUE; }

int ShowCursor(BOOL bShow) {
    static int count = 0;
    count += bShow ? 1 : -1;
    return count;
}

// --- the input test seams
// -------------------------------------------------------------------------------------

namespace plat::wnd {

void InjectMouse(HWND hwnd, UINT message, POINT clientPoint, UINT keyFlags) {
    Window* w = Lookup(hwnd);
    if (!w) return;
    QPoint global = ClientOrigin(*w) + QPoint(clientPoint.x, clientPoint.y);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetKeyDown(VK_LBUTTON, true); break;
    case WM_LBUTTONUP: SetKeyDown(VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: SetKeyDown(VK_RBUTTON, true); break;
    case WM_RBUTTONUP: SetKeyDown(VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN: SetKeyDown(VK_MBUTTON, true); break;
    case WM_MBUTTONUP: SetKeyDown(VK_MBUTTON, false); break;
    default: break;
    }
    Window* target = CaptureWindow() ? CaptureWindow() : w;
    if (!CaptureWindow() && Blocked(target)) return;
    bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    if (press && !CaptureWindow() && !MouseActivate(target, message)) return;
    QueueMouse(target, message, global, keyFlags);
}

void InjectWheel(HWND hwnd, int delta, POINT clientPoint, UINT keyFlags) {
    Window* w = Lookup(hwnd);
    if (!w) return;
    QPoint global = ClientOrigin(*w) + QPoint(clientPoint.x, clientPoint.y);
    Window* target = w;
    if (Window* f = FocusWindow(); f && TopLevel(f) == TopLevel(w)) target = f;
    MSG m{};
    m.hwnd = target->handle();
    m.message = WM_MOUSEWHEEL;
    m.wParam = MAKEWPARAM(MouseKeyFlags() | keyFlags, static_cast<WORD>(static_cast<short>(delta)));
    m.lParam = MAKELPARAM(static_cast<WORD>(global.x()), static_cast<WORD>(global.y()));
    m.time = Now();
    m.pt = POINT{global.x(), global.y()};
    Post(m);
}

void InjectKey(UINT vk, bool down, HWND hwnd) {
    Window* target = hwnd ? Lookup(hwnd) : FocusWindow();
    if (!target) {
        SetKeyDown(vk, down);
        return;
    }
    // The state GetKeyState gives follows when the message is taken from the queue.
    PressIn(g_injectedAsync, vk, down);
    bool alt = (g_injectedAsync[VK_MENU] & 0x80) != 0 && vk != VK_MENU;
    MSG m{};
    m.hwnd = target->handle();
    m.message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    m.wParam = vk;
    DWORD flags = 1;
    if (alt) flags |= 1u << 29;
    if (!down) flags |= 3u << 30;
    m.lParam = static_cast<LPARAM>(flags);
    m.time = Now();
    m.pt = g_cursorPos;
    m.lPrivate = kInjectedKey;
    Post(m);
}

void InjectKeyStroke(UINT vk, bool shift, bool control, HWND hwnd) {
    if (shift) InjectKey(VK_SHIFT, true, hwnd);
    if (control) InjectKey(VK_CONTROL, true, hwnd);
    InjectKey(vk, true, hwnd);
    InjectKey(vk, false, hwnd);
    if (control) InjectKey(VK_CONTROL, false, hwnd);
    if (shift) InjectKey(VK_SHIFT, false, hwnd);
}

void InjectText(const char* sjis, HWND hwnd) {
    if (!sjis) return;
    for (const char* p = sjis; *p; ++p) {
        Window* target = hwnd ? Lookup(hwnd) : FocusWindow();
        if (!target) return;
        MSG m{};
        m.hwnd = target->handle();
        m.message = WM_CHAR;
        m.wParam = static_cast<unsigned char>(*p);
        m.lParam = 1;
        m.time = Now();
        m.pt = g_cursorPos;
        Post(m);
    }
}

}  // namespace plat::wnd
