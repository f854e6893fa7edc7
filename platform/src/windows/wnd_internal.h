// The window layer's own records: the window an HWND points to, window
// classes, the behaviour of each built-in class, and the bridge between Qt's
// events and the message queue.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plat/msg.h"
#include "plat/wnd.h"

class QScrollBar;

// The window layer's access to CWnd's protected state.
struct CWndAccess {
    static WNDPROC& Super(CWnd* w) { return w->m_pfnSuper; }
    static int& ModalResult(CWnd* w) { return w->m_nModalResult; }
    static BOOL& ContinueModalFlag(CWnd* w) { return w->m_bContinueModal; }
    static BOOL& Temporary(CWnd* w) { return w->m_bTemporary; }
};

namespace plat::wnd::detail {

class Behavior;
class HostWidget;

// --- text at the edge --------------------------------------------------------------
QString ToQt(std::string_view sjis);
std::string FromQt(const QString& text);

// --- dropped files -------------------------------------------------------------------
// Files dropped on the window become WM_DROPFILES (or stop doing so).
void AcceptDroppedFiles(HWND hwnd, bool accept);

// --- classes ---------------------------------------------------------------------------
struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    int wndExtra = 0;
    std::string menuName;
    // Built-in classes make the behaviour of each window; registered classes
    // are generic windows with a backing image.
    std::function<std::unique_ptr<Behavior>(DWORD style)> make;
    bool builtin = false;
    bool dialog = false;  // windows of the class are dialogs (DefDlgProc)
};

WindowClass* FindClass(const char* name);
void AddBuiltinClass(WindowClass cls);
// The procedure of the built-in control classes: the behaviour's handling,
// then DefWindowProc.
LRESULT CALLBACK ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The procedure of the dialog class.
LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Registers the built-in classes once.
void EnsureBuiltinClasses();

// --- windows ------------------------------------------------------------------------------
struct ScrollState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int track = 0;
    bool enabled = true;
};

struct Window {
    static constexpr uint32_t kMagic = 0x51495657;  // "QIVW"
    uint32_t magic = kMagic;
    WindowClass* cls = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    Window* parent = nullptr;       // the parent of a child window
    Window* owner = nullptr;        // the owner of a top-level window
    std::vector<Window*> children;  // in z-order, the first on top (creation order)
    std::string text;               // Shift-JIS
    CWnd* cwnd = nullptr;           // the object attached to the window
    CWnd* temp = nullptr;           // the temporary wrapper of FromHandle
    // The temporaries of plat::FromHandleAs, deleted with this record.
    std::vector<std::unique_ptr<CWnd>> typedTemps;
    WNDPROC proc = nullptr;  // the current window procedure
    std::unique_ptr<Behavior> behavior;
    HostWidget* host = nullptr;  // the outer widget (window rectangle)
    QWidget* client = nullptr;   // the client area: parent of child windows
    HFONT font = nullptr;
    QImage image;             // backing image of a generic window's client area
    int openDCs = 0;          // contexts open on the image
    bool imageStale = false;  // resize waits for the contexts to close
    QRegion update;           // invalid part of the client area
    bool erase = false;
    ScrollState scroll[2];
    bool scrollShown[2] = {false, false};
    std::map<std::string, HANDLE> props;
    LONG_PTR userData = 0;
    LONG_PTR dlgResult = 0;
    LONG_PTR dlgUser = 0;
    HMENU menu = nullptr;
    QPointer<QWidget> menuBar;  // top-level windows: the bar that shows menu
    HICON icons[2] = {nullptr, nullptr};
    // Dialogs and top-level windows: the window inside that had the focus
    // last, which gets it back when the dialog takes the focus or the window
    // is activated again.
    HWND lastFocus = nullptr;
    UINT defId = IDOK;         // dialogs: the default push button
    bool isDialog = false;
    DWORD thread = 0;            // the thread that made the window
    HWND spinOfBuddy = nullptr;  // the up-down control whose buddy this is
    INT_PTR(CALLBACK* dlgProc)(HWND, UINT, WPARAM, LPARAM) = nullptr;  // the dialog procedure, if any
    HFONT ownedFont = nullptr;  // dialogs: the template's font, deleted with the window
    bool dlgEnded = false;      // EndDialog was called
    bool dlgModal = false;      // the dialog runs a modal loop
    INT_PTR dlgModalResult = 0;
    bool destroying = false;
    bool destroyed = false;
    bool redraw = true;
    bool sentSize = false;
    QSize lastSize;
    QPoint lastPos;

    HWND handle() const { return reinterpret_cast<HWND>(const_cast<Window*>(this)); }
    bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// The window a handle names, or null (last error ERROR_INVALID_WINDOW_HANDLE).
Window* Lookup(HWND h);
// The same without touching the last error.
Window* Find(HWND h);
inline HWND H(const Window* w) { return w ? w->handle() : nullptr; }
// Every window, in creation order.
const std::vector<Window*>& AllWindows();
// The window of a widget (the host it lies in), or null.
Window* WindowOfWidget(const QWidget* widget);
// Calls the window's procedure.
LRESULT Call(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);
// The window's default font as a Qt font.
QFont QtFontOf(HFONT font);
HFONT DefaultGuiFont();
// Screen rectangle of the window and client origin in screen coordinates.
QRect ScreenRect(const Window& w);
QPoint ClientOrigin(const Window& w);
QSize ClientSize(const Window& w);
// Sets a top-level window's Qt flags from its styles (dialogs are dialogs to
// the window manager, with the frame buttons their styles ask for).
void ApplyTopLevelFlags(Window& w);
// Lays out the host's non-client parts (border, scroll bars) and the client.
void LayoutHost(Window& w);
// Sends WM_SIZE / WM_MOVE when the geometry changed since the last time.
void NotifyGeometry(Window& w);
bool IsVisibleChain(const Window& w);
// Widgets of destroyed windows wait here until no Qt handler is running.
void Bury(QWidget* widget);
void FlushGraveyard();
// Counts Qt callbacks on the stack (a widget is never deleted under them).
struct QtCallback {
    QtCallback();
    ~QtCallback();
};
bool InQtCallback();

// The procedure of windows with an attached CWnd: the object's WindowProc.
LRESULT CALLBACK AfxWndProcBase(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// CWnd::Create hands its object to the next window made.
void SetPendingAttach(CWnd* wnd);
// An object's last message has come (PostNcDestroy may delete it next): a
// CreateEx still running for it must not touch it again.
void NoteObjectEnded(CWnd* wnd);
HWND CreateWindowImpl(DWORD exStyle, const char* className, const char* name, DWORD style, int x, int y,
                      int cx, int cy, HWND hParent, HMENU hMenu, HINSTANCE hInstance, LPVOID param);

// --- painting --------------------------------------------------------------------------------
void InvalidateClient(Window& w, const QRect& rect, bool erase);
bool HasUpdate(const Window& w);
// Sends WM_PAINT when the window has an invalid part.
void PaintNow(Window& w);
// Resizes the backing image to the client size (when no context is open).
void SyncImage(Window& w);
QColor BackgroundColor(const Window& w);

// --- behaviours of the built-in classes --------------------------------------------------------
class Behavior {
public:
    virtual ~Behavior() = default;
    // Makes the widgets of the control inside w.host.
    virtual void Build(Window& w) = 0;
    // Generic windows have a backing image and are drawn by their owner.
    virtual bool IsGeneric() const { return false; }
    // Handles a message of the class; handled stays false for the rest.
    virtual LRESULT Handle(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
    // The widget that keys go to.
    virtual QWidget* FocusWidget(Window& w);
    // Whether a click gives the control the focus.
    virtual bool TakesFocus(const Window& w) const {
        (void)w;
        return true;
    }
    // Places the inner widget after the host was resized (default: all of it).
    virtual void Layout(Window& w);
    virtual void ApplyFont(Window& w, const QFont& font);
    virtual void ApplyEnabled(Window& w, bool enabled);
    virtual void ApplyStyle(Window& w) { (void)w; }
    // The dialog code (WM_GETDLGCODE).
    virtual UINT DlgCode(const Window& w) const {
        (void)w;
        return 0;
    }
    // The widget that mouse input at a client point goes to (the deepest one).
    virtual QWidget* InputWidgetAt(Window& w, QPoint clientPoint);
    // Text stored with WM_SETTEXT reaches the control.
    virtual void TextChanged(Window& w) { (void)w; }

    // The Qt widget that draws the control (it fills the host), or null.
    QWidget* inner = nullptr;
};

class GenericBehavior : public Behavior {
public:
    void Build(Window& w) override;
    bool IsGeneric() const override { return true; }
    bool TakesFocus(const Window& w) const override {
        (void)w;
        return false;
    }
};

// Installs the control's widget as the single child of the host, taking its
// whole area; makes it a part of the window for input and focus.
void AdoptWidget(Window& w, QWidget* widget);
// Marks a widget (and its children) as belonging to a window: mouse tracking,
// no Qt focus changes of its own.
void PrepareWidget(QWidget* widget);

// Sends WM_COMMAND with a notification code to the parent.
void NotifyParent(Window& w, UINT code);
// Sends WM_NOTIFY to the parent; returns its result.
LRESULT NotifyParent(Window& w, NMHDR& header, UINT code);

// --- input ------------------------------------------------------------------------------------------
// Turns a Qt input event of one of our widgets into a queued message.
bool FilterInput(QObject* object, QEvent* event);
// Delivers a mouse, wheel or key message to the control's Qt widget (the
// default handling of input for Qt-drawn controls). For the wheel, true when
// the widget used it.
bool Reinject(Window& w, UINT msg, WPARAM wParam, LPARAM lParam);
bool Reinjecting();
// While a message loop waits for Qt's events, input is the user's again, not
// the reinjected message's: a modal loop that a reinjected click started (a
// button that opens a dialog) gets its keys and clicks as messages.
class ReinjectionPause {
public:
    ReinjectionPause();
    ~ReinjectionPause();
    ReinjectionPause(const ReinjectionPause&) = delete;
    ReinjectionPause& operator=(const ReinjectionPause&) = delete;

private:
    int m_saved;
};
// The focus window changes (sends WM_KILLFOCUS / WM_SETFOCUS).
HWND SetFocusTo(Window* w, bool fromQt);
Window* FocusWindow();
// Takes the focus from w (or a window inside it) before w goes away.
void DropFocusFrom(Window& w, Window* fallback);
Window* CaptureWindow();
void ForgetWindowInput(Window& w);
// Key state kept by the layer (set by Qt input and by injected input).
void SetKeyDown(UINT vk, bool down);
// The window inside the top-level window root that had the focus last gets
// it back, when it still can (visible, enabled, inside root); else root
// itself (a frame hands it on to its view).
void GiveFocusBack(Window& root);
// Held while a modal run (a dialog, a property sheet, a box or a common
// dialog of Qt's own) takes the keyboard from its owner: when the run ends,
// the owner's top-level window is the active one again and the focus goes
// back to the window that had it when the run began, when that one can
// still take it, else to the owner (whose frame hands it on to its view).
// Nothing changes when the owner cannot take the activation (gone, hidden,
// or disabled by the modal loop of another dialog still running).
class ModalFocusReturn {
public:
    explicit ModalFocusReturn(HWND owner);
    ~ModalFocusReturn();
    ModalFocusReturn(const ModalFocusReturn&) = delete;
    ModalFocusReturn& operator=(const ModalFocusReturn&) = delete;

private:
    HWND m_owner;
    HWND m_focus;
};
// A top-level window disabled for a modal loop hands its activation to the
// enabled window it owns (the dialog of the loop); false when it owns none.
bool ActivateOwnedPopup(Window& root);
// Injected key messages carry this mark; when one is taken from the queue the
// key state follows it, as the real state follows the input queue.
constexpr DWORD kInjectedKey = 0x80000000u;
// Real key messages carry the modifiers held when the key was pressed: while
// such a message is handled, GetKeyState answers for Shift, Ctrl and Alt as
// they were then (a quick chord has let go of Ctrl before its key is read).
constexpr DWORD kKeyModifiersKnown = 0x08000000u;
constexpr DWORD kKeyShift = 0x40000000u;
constexpr DWORD kKeyControl = 0x20000000u;
constexpr DWORD kKeyAlt = 0x10000000u;
// The rest of MSG::lPrivate: the token of the key's text.
constexpr DWORD kKeyTextMask = 0x07FFFFFFu;
void KeyMessageTaken(const MSG& m);
// Any other message taken from the queue: the key state is the live one again.
void OtherMessageTaken();
UINT MouseKeyFlags();
// The text a queued key press carries (token in MSG::lPrivate).
DWORD StoreKeyText(const std::string& sjis);
bool TakeKeyText(DWORD token, std::string& sjis);
// Virtual-key codes of Qt keys and back.
UINT VirtualKeyOf(int qtKey);
int QtKeyOf(UINT vk);

// --- the queue -----------------------------------------------------------------------------------------
void Post(const MSG& msg);
// Queues a message to be handled before the others (WM_CHAR after its key).
void PostFront(const MSG& msg);
void RemoveTimerMessages(HWND hwnd, UINT_PTR id);
void RemoveWindowMessages(HWND hwnd);
void KillWindowTimers(HWND hwnd);
DWORD Now();
// The message handled at the moment (for Default, GetMessagePos...).
struct CurrentMessage {
    explicit CurrentMessage(const MSG& msg);
    ~CurrentMessage();
    MSG msg;
    CurrentMessage* outer;
};
const MSG* Current();
// Held while Qt runs a loop of its own for the layer (a popup menu, a message
// box): the layer's queue keeps being pumped from Qt's events meanwhile, so
// timers and posted messages are still delivered.
struct NestedQtLoop {
    NestedQtLoop();
    ~NestedQtLoop();
    NestedQtLoop(const NestedQtLoop&) = delete;
    NestedQtLoop& operator=(const NestedQtLoop&) = delete;
};

// --- Qt bridge ---------------------------------------------------------------------------------------------
// What Qt needs of the environment before the application object is made.
void PrepareQtEnvironment();
class Bridge;
Bridge* TheBridge();
bool HaveGui();

// --- dialogs
// --------------------------------------------------------------------------------------------------- Dialog
// base units of a dialog window's font.
SIZE DialogBaseUnits(HFONT font);

// --- menus (for the window's menu bar)
// ------------------------------------------------------------------------
bool IsMenu(HMENU menu);
// The permanent menu object holding a command of the popup being tracked.
CMenu* MenuObjectOfItem(UINT itemID);
// Shows the window's menu as its menu bar (builds, rebuilds or removes it).
void SyncMenuBar(Window& w);
// Opens the drop-down of the bar item whose mnemonic is the character, as
// Alt and the key do; false when the window's bar has no such item.
bool OpenMenuBarMnemonic(Window& w, int ch);
// Whether the window's system menu has its Close item greyed: the desktop's
// close (the title bar's button, Alt+F4) is then refused.
bool CloseIsGreyed(HWND hWnd);
// F10: the first drop-down of the bar that can open; false without one.
bool OpenMenuBarFirst(Window& w);
// Destroys a window's menu and system menu with the window.
void ForgetWindowMenus(Window& w);
// Closes the clipboard a dying window holds open, and forgets it as the owner.
void ForgetClipboardWindow(HWND hwnd);

// The mnemonic of a menu item's or a control's text (the character after a
// single '&'), upper-cased; 0 for none. "&&" stands for a plain '&'.
int MnemonicOf(const std::string& text);

}  // namespace plat::wnd::detail
