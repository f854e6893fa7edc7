// Window messages, the message queue and command routing.
//
// The queue is our own and runs on Qt's event loop: input that Qt delivers to
// a window is queued as the window system's messages, PostMessage queues, and
// GetMessage / PeekMessage hand the messages out in order (posted and input
// messages first, then the quit request, then paints), so that modal loops
// written in the system's own style (a tracking loop reading WM_MOUSEMOVE with
// GetMessage) work. SendMessage calls the window procedure at once. The queue
// belongs to the thread that runs the windows; PostMessage may be called from
// any thread.
//
// Message maps are static tables built by the BEGIN_MESSAGE_MAP family of
// macros; each entry holds a small function that cracks the message's
// parameters and calls the handler, so handlers keep their own signatures.
#pragma once

#include "plat/geometry.h"
#include "plat/object.h"
#include "plat/types.h"
#include "plat/winstyles.h"

class CWnd;
class CMenu;
class CCmdTarget;
class CCmdUI;

// --- messages ---------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_SETTINGCHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_FONTCHANGE 0x001D
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_GETMINMAXINFO 0x0024
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_COMPAREITEM 0x0039
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_CONTEXTMENU 0x007B
#define WM_STYLECHANGING 0x007C
#define WM_STYLECHANGED 0x007D
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_CTLCOLORMSGBOX 0x0132
#define WM_CTLCOLOREDIT 0x0133
#define WM_CTLCOLORLISTBOX 0x0134
#define WM_CTLCOLORBTN 0x0135
#define WM_CTLCOLORDLG 0x0136
#define WM_CTLCOLORSCROLLBAR 0x0137
#define WM_CTLCOLORSTATIC 0x0138
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSELAST 0x020A
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_CAPTURECHANGED 0x0215
#define WM_MOVING 0x0216
#define WM_DROPFILES 0x0233
#define WM_IME_CHAR 0x0286
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTECHANGED 0x0311
#define WM_HOTKEY 0x0312
#define WM_PRINT 0x0317
#define WM_PRINTCLIENT 0x0318
#define WM_HELP 0x0053
#define WM_USER 0x0400
#define WM_APP 0x8000

// Messages of the class library: reflected notifications come back to the
// control as WM_REFLECT_BASE + the message; WM_IDLEUPDATECMDUI updates
// command states at idle time; WM_KICKIDLE wakes an idle loop.
#define WM_REFLECT_BASE 0xBC00
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_KICKIDLE 0x036A
#define WM_HELPHITTEST 0x0366
#define WM_COMMANDHELP 0x0365

// --- WM_SIZE, WM_ACTIVATE, WM_SHOWWINDOW -------------------------------------------
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// --- mouse key flags (wParam of mouse messages) ---------------------------------------
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))

// --- hit-test codes (WM_NCHITTEST, WM_SETCURSOR) ---------------------------------------
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTBORDER 18

// --- WM_MOUSEACTIVATE results -----------------------------------------------------------
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// --- WM_GETDLGCODE results ------------------------------------------------------------------
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// --- WM_SYSCOMMAND codes --------------------------------------------------------------------
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_CLOSE 0xF060
#define SC_RESTORE 0xF120
#define SC_CONTEXTHELP 0xF180

// --- records ----------------------------------------------------------------------------------
struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
    DWORD lPrivate;  // the layer's own: the text a queued key carried
};
typedef tagMSG MSG;
typedef MSG* LPMSG;
typedef MSG* PMSG;

struct tagNMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef tagNMHDR NMHDR;
typedef NMHDR* LPNMHDR;

struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
typedef tagCREATESTRUCTA CREATESTRUCT;
typedef CREATESTRUCT* LPCREATESTRUCT;

struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};
typedef tagWINDOWPOS WINDOWPOS;
typedef WINDOWPOS* LPWINDOWPOS;

struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
typedef tagMINMAXINFO MINMAXINFO;
typedef MINMAXINFO* LPMINMAXINFO;

struct tagHELPINFO {
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
};
typedef tagHELPINFO HELPINFO;
typedef HELPINFO* LPHELPINFO;

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

// --- the queue ----------------------------------------------------------------------------------
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

// Sends at once: calls the window procedure and returns its result. A handle
// that names no window gives 0 (last error ERROR_INVALID_WINDOW_HANDLE).
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Queues; FALSE for a handle that names no window. A null handle queues a
// message for the thread (GetMessage returns it with hwnd null).
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
// Waits for the next message (runs Qt's event loop meanwhile); FALSE when it is
// WM_QUIT, -1 for a bad filter window.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Queues WM_CHAR for a key press that produces a character.
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
BOOL WaitMessage();
void PostQuitMessage(int nExitCode);
BOOL InSendMessage();
DWORD GetMessagePos();
LONG GetMessageTime();
DWORD GetQueueStatus(UINT flags);
BOOL ReplyMessage(LRESULT lResult);
// Messages named by text: the same name gives the same number (0xC000...).
UINT RegisterWindowMessage(LPCSTR lpString);
#define SendMessageA SendMessage
#define PostMessageA PostMessage
#define GetMessageA GetMessage
#define PeekMessageA PeekMessage
#define DispatchMessageA DispatchMessage
#define RegisterWindowMessageA RegisterWindowMessage

// --- timers ---------------------------------------------------------------------------------------
// A window's timer is known by (window, id); SetTimer with an id in use
// restarts it. WM_TIMER is queued once per timer at a time (a timer that
// fires while its message waits is not queued twice). A null window gets a
// fresh id.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// --- keys ---------------------------------------------------------------------------------------------
// The high bit is set while the key is down; bit 0 toggles with each press.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
BOOL GetKeyboardState(LPBYTE lpKeyState);
UINT MapVirtualKey(UINT uCode, UINT uMapType);
#define MAPVK_VK_TO_VSC 0
#define MAPVK_VSC_TO_VK 1
#define MAPVK_VK_TO_CHAR 2

// --- command routing ------------------------------------------------------------------------------------
// Notification codes of WM_COMMAND from the code's point of view.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<int>(-1))

struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    const void* pEntry;  // the message map entry found
};

namespace plat {
// One message or command on its way to a handler.
struct MsgCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    int nCode = 0;
    void* pExtra = nullptr;
    LRESULT result = 0;
};
// Calls one handler; FALSE when the handler declined (the _EX forms, a
// command update that asks to go on routing).
using MsgThunk = BOOL (*)(CCmdTarget* target, MsgCall& call);
}  // namespace plat

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    plat::MsgThunk pfn;  // null ends the table
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

// The message-map macros open and close braces across macros, which the
// formatter cannot follow: they keep their hand layout.
// clang-format off
#define DECLARE_MESSAGE_MAP()                            \
protected:                                               \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() {                     \
        using ThisClass [[maybe_unused]] = theClass;                             \
        typedef baseClass TheBaseClass;                                          \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                     \
            {0, 0, 0, 0, nullptr}};                                           \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, \
                                              &_messageEntries[0]};          \
        return &messageMap;                                                   \
    }

// The body of an entry: t is the target, c the call.
#define QIV_THUNK(body) [](CCmdTarget* t, plat::MsgCall& c) -> BOOL { (void)t; (void)c; body }
#define QIV_THIS (static_cast<ThisClass*>(t))

// --- commands and control notifications ------------------------------------------------------------------
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), QIV_THUNK(QIV_THIS->memberFxn(); return TRUE;)},
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), QIV_THUNK(return QIV_THIS->memberFxn(c.nID);)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                              \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), QIV_THUNK(QIV_THIS->memberFxn(c.nID); return TRUE;)},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), QIV_THUNK(return QIV_THIS->memberFxn(c.nID);)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                            \
    {WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id),                 \
     QIV_THUNK(QIV_THIS->memberFxn(static_cast<CCmdUI*>(c.pExtra)); return TRUE;)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                              \
    {WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast),             \
     QIV_THUNK(QIV_THIS->memberFxn(static_cast<CCmdUI*>(c.pExtra)); return TRUE;)},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), QIV_THUNK(QIV_THIS->memberFxn(); return TRUE;)},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                 \
    {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast),        \
     QIV_THUNK(QIV_THIS->memberFxn(c.nID); return TRUE;)},
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                   \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(wNotifyCode), 0, 0,                   \
     QIV_THUNK(QIV_THIS->memberFxn(); return TRUE;)},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                \
    {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(wNotifyCode), 0, 0,                   \
     QIV_THUNK(return QIV_THIS->memberFxn();)},

#define QIV_NOTIFY_ARGS static_cast<AFX_NOTIFY*>(c.pExtra)->pNMHDR, static_cast<AFX_NOTIFY*>(c.pExtra)->pResult
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                      \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id),                 \
     QIV_THUNK(QIV_THIS->memberFxn(QIV_NOTIFY_ARGS); return TRUE;)},
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                        \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast),             \
     QIV_THUNK(QIV_THIS->memberFxn(c.nID, QIV_NOTIFY_ARGS); return TRUE;)},
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                   \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id),                 \
     QIV_THUNK(return QIV_THIS->memberFxn(c.nID, QIV_NOTIFY_ARGS);)},
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                     \
    {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast),             \
     QIV_THUNK(return QIV_THIS->memberFxn(c.nID, QIV_NOTIFY_ARGS);)},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                  \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(WORD)(wNotifyCode), 0, 0,                 \
     QIV_THUNK(QIV_THIS->memberFxn(QIV_NOTIFY_ARGS); return TRUE;)},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                               \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(WORD)(wNotifyCode), 0, 0,                 \
     QIV_THUNK(return QIV_THIS->memberFxn(QIV_NOTIFY_ARGS);)},

// Any message by number, with the raw parameters.
#define ON_MESSAGE(message, memberFxn)                                             \
    {(UINT)(message), 0, 0, 0,                                                     \
     QIV_THUNK(c.result = QIV_THIS->memberFxn(c.wParam, c.lParam); return TRUE;)},
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) ON_MESSAGE(nMessageVariable, memberFxn)

// --- window messages --------------------------------------------------------------------------------------
#define QIV_POINT CPoint(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam))
#define QIV_WND(h) CWnd::FromHandle(reinterpret_cast<HWND>(h))
#define QIV_ON_VOID(msg, call) {msg, 0, 0, 0, QIV_THUNK(QIV_THIS->call; return TRUE;)},
#define QIV_ON_RESULT(msg, call) {msg, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)(QIV_THIS->call); return TRUE;)},

#define ON_WM_CREATE() QIV_ON_RESULT(WM_CREATE, OnCreate(reinterpret_cast<LPCREATESTRUCT>(c.lParam)))
#define ON_WM_DESTROY() QIV_ON_VOID(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() QIV_ON_VOID(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_CLOSE() QIV_ON_VOID(WM_CLOSE, OnClose())
#define ON_WM_SIZE() \
    QIV_ON_VOID(WM_SIZE, OnSize((UINT)c.wParam, (int)(short)LOWORD(c.lParam), (int)(short)HIWORD(c.lParam)))
#define ON_WM_MOVE() QIV_ON_VOID(WM_MOVE, OnMove((int)(short)LOWORD(c.lParam), (int)(short)HIWORD(c.lParam)))
#define ON_WM_PAINT() QIV_ON_VOID(WM_PAINT, OnPaint())
#define ON_WM_NCPAINT() QIV_ON_VOID(WM_NCPAINT, OnNcPaint())
#define ON_WM_ERASEBKGND() \
    QIV_ON_RESULT(WM_ERASEBKGND, OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam))))
#define ON_WM_TIMER() QIV_ON_VOID(WM_TIMER, OnTimer((UINT_PTR)c.wParam))
#define ON_WM_MOUSEMOVE() QIV_ON_VOID(WM_MOUSEMOVE, OnMouseMove((UINT)c.wParam, QIV_POINT))
#define ON_WM_LBUTTONDOWN() QIV_ON_VOID(WM_LBUTTONDOWN, OnLButtonDown((UINT)c.wParam, QIV_POINT))
#define ON_WM_LBUTTONUP() QIV_ON_VOID(WM_LBUTTONUP, OnLButtonUp((UINT)c.wParam, QIV_POINT))
#define ON_WM_LBUTTONDBLCLK() QIV_ON_VOID(WM_LBUTTONDBLCLK, OnLButtonDblClk((UINT)c.wParam, QIV_POINT))
#define ON_WM_RBUTTONDOWN() QIV_ON_VOID(WM_RBUTTONDOWN, OnRButtonDown((UINT)c.wParam, QIV_POINT))
#define ON_WM_RBUTTONUP() QIV_ON_VOID(WM_RBUTTONUP, OnRButtonUp((UINT)c.wParam, QIV_POINT))
#define ON_WM_RBUTTONDBLCLK() QIV_ON_VOID(WM_RBUTTONDBLCLK, OnRButtonDblClk((UINT)c.wParam, QIV_POINT))
#define ON_WM_MBUTTONDOWN() QIV_ON_VOID(WM_MBUTTONDOWN, OnMButtonDown((UINT)c.wParam, QIV_POINT))
#define ON_WM_MBUTTONUP() QIV_ON_VOID(WM_MBUTTONUP, OnMButtonUp((UINT)c.wParam, QIV_POINT))
#define ON_WM_MOUSEWHEEL()                                                                        \
    QIV_ON_RESULT(WM_MOUSEWHEEL, OnMouseWheel((UINT)LOWORD(c.wParam), (short)HIWORD(c.wParam), QIV_POINT))
#define ON_WM_SETCURSOR()                                                                          \
    QIV_ON_RESULT(WM_SETCURSOR, OnSetCursor(QIV_WND(c.wParam), (UINT)(short)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_KEYDOWN() \
    QIV_ON_VOID(WM_KEYDOWN, OnKeyDown((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_KEYUP() QIV_ON_VOID(WM_KEYUP, OnKeyUp((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_CHAR() QIV_ON_VOID(WM_CHAR, OnChar((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_SYSKEYDOWN() \
    QIV_ON_VOID(WM_SYSKEYDOWN, OnSysKeyDown((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_SYSKEYUP() \
    QIV_ON_VOID(WM_SYSKEYUP, OnSysKeyUp((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_SYSCHAR() \
    QIV_ON_VOID(WM_SYSCHAR, OnSysChar((UINT)c.wParam, (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_SETFOCUS() QIV_ON_VOID(WM_SETFOCUS, OnSetFocus(QIV_WND(c.wParam)))
#define ON_WM_KILLFOCUS() QIV_ON_VOID(WM_KILLFOCUS, OnKillFocus(QIV_WND(c.wParam)))
#define ON_WM_HSCROLL()                                                                          \
    QIV_ON_VOID(WM_HSCROLL, OnHScroll((UINT)LOWORD(c.wParam), (UINT)(short)HIWORD(c.wParam),      \
                                      plat::ScrollBarOf(reinterpret_cast<HWND>(c.lParam))))
#define ON_WM_VSCROLL()                                                                          \
    QIV_ON_VOID(WM_VSCROLL, OnVScroll((UINT)LOWORD(c.wParam), (UINT)(short)HIWORD(c.wParam),      \
                                      plat::ScrollBarOf(reinterpret_cast<HWND>(c.lParam))))
#define ON_WM_CONTEXTMENU() QIV_ON_VOID(WM_CONTEXTMENU, OnContextMenu(QIV_WND(c.wParam), QIV_POINT))
#define ON_WM_DRAWITEM() \
    QIV_ON_VOID(WM_DRAWITEM, OnDrawItem((int)c.wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)))
#define ON_WM_MEASUREITEM() \
    QIV_ON_VOID(WM_MEASUREITEM, OnMeasureItem((int)c.wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)))
#define ON_WM_INITMENUPOPUP()                                                                    \
    QIV_ON_VOID(WM_INITMENUPOPUP, OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), \
                                                  (UINT)LOWORD(c.lParam), (BOOL)HIWORD(c.lParam)))
#define ON_WM_SHOWWINDOW() QIV_ON_VOID(WM_SHOWWINDOW, OnShowWindow((BOOL)c.wParam, (UINT)c.lParam))
#define ON_WM_ACTIVATE() \
    QIV_ON_VOID(WM_ACTIVATE, OnActivate((UINT)LOWORD(c.wParam), QIV_WND(c.lParam), (BOOL)HIWORD(c.wParam)))
#define ON_WM_ENABLE() QIV_ON_VOID(WM_ENABLE, OnEnable((BOOL)c.wParam))
#define ON_WM_GETDLGCODE() QIV_ON_RESULT(WM_GETDLGCODE, OnGetDlgCode())
#define ON_WM_CAPTURECHANGED() QIV_ON_VOID(WM_CAPTURECHANGED, OnCaptureChanged(QIV_WND(c.lParam)))
#define ON_WM_NCHITTEST() QIV_ON_RESULT(WM_NCHITTEST, OnNcHitTest(QIV_POINT))
#define ON_WM_GETMINMAXINFO() QIV_ON_VOID(WM_GETMINMAXINFO, OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(c.lParam)))
#define ON_WM_WINDOWPOSCHANGING() \
    QIV_ON_VOID(WM_WINDOWPOSCHANGING, OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_WINDOWPOSCHANGED() \
    QIV_ON_VOID(WM_WINDOWPOSCHANGED, OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(c.lParam)))
#define ON_WM_SYSCOMMAND() QIV_ON_VOID(WM_SYSCOMMAND, OnSysCommand((UINT)c.wParam, c.lParam))
#define ON_WM_MOUSEACTIVATE()                                                                        \
    QIV_ON_RESULT(WM_MOUSEACTIVATE, OnMouseActivate(QIV_WND(c.wParam), (UINT)LOWORD(c.lParam), (UINT)HIWORD(c.lParam)))
#define ON_WM_CANCELMODE() QIV_ON_VOID(WM_CANCELMODE, OnCancelMode())
#define ON_WM_CTLCOLOR()                                                                               \
    {WM_CTLCOLOREDIT, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->OnCtlColor(                      \
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), QIV_WND(c.lParam), CTLCOLOR_EDIT); return TRUE;)}, \
    {WM_CTLCOLORSTATIC, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->OnCtlColor(                    \
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), QIV_WND(c.lParam), CTLCOLOR_STATIC); return TRUE;)}, \
    {WM_CTLCOLORBTN, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->OnCtlColor(                       \
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), QIV_WND(c.lParam), CTLCOLOR_BTN); return TRUE;)}, \
    {WM_CTLCOLORLISTBOX, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->OnCtlColor(                   \
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), QIV_WND(c.lParam), CTLCOLOR_LISTBOX); return TRUE;)}, \
    {WM_CTLCOLORDLG, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->OnCtlColor(                       \
        CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), QIV_WND(c.lParam), CTLCOLOR_DLG); return TRUE;)},
#define ON_WM_PARENTNOTIFY() QIV_ON_VOID(WM_PARENTNOTIFY, OnParentNotify((UINT)c.wParam, c.lParam))
#define ON_WM_DROPFILES() QIV_ON_VOID(WM_DROPFILES, OnDropFiles(reinterpret_cast<HDROP>(c.wParam)))
#define ON_WM_HELPINFO() QIV_ON_RESULT(WM_HELP, OnHelpInfo(reinterpret_cast<HELPINFO*>(c.lParam)))

// Messages handled by the control that sent them (reflected by its parent).
#define ON_WM_DRAWITEM_REFLECT() \
    {WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, QIV_THUNK(QIV_THIS->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE;)},
#define ON_WM_MEASUREITEM_REFLECT() \
    {WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, QIV_THUNK(QIV_THIS->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)); c.result = TRUE; return TRUE;)},
#define ON_WM_CTLCOLOR_REFLECT() \
    {WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CTLCOLOR_STATIC); return c.result != 0;)}, \
    {WM_REFLECT_BASE + WM_CTLCOLOREDIT, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CTLCOLOR_EDIT); return c.result != 0;)}, \
    {WM_REFLECT_BASE + WM_CTLCOLORBTN, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CTLCOLOR_BTN); return c.result != 0;)}, \
    {WM_REFLECT_BASE + WM_CTLCOLORLISTBOX, 0, 0, 0, QIV_THUNK(c.result = (LRESULT)QIV_THIS->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(c.wParam)), CTLCOLOR_LISTBOX); return c.result != 0;)},
#define ON_WM_HSCROLL_REFLECT() \
    QIV_ON_VOID(WM_REFLECT_BASE + WM_HSCROLL, HScroll((UINT)LOWORD(c.wParam), (UINT)(short)HIWORD(c.wParam)))
#define ON_WM_VSCROLL_REFLECT() \
    QIV_ON_VOID(WM_REFLECT_BASE + WM_VSCROLL, VScroll((UINT)LOWORD(c.wParam), (UINT)(short)HIWORD(c.wParam)))
// clang-format on

// --- CCmdTarget -------------------------------------------------------------------------------------------
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Finds the handler of a command (nCode CN_COMMAND, CN_UPDATE_COMMAND_UI,
    // a control notification, or MAKELONG(code, WM_NOTIFY) with an AFX_NOTIFY
    // in pExtra) in this object's message maps and calls it. With
    // pHandlerInfo, only reports whether there is one.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The entry of a window message (nCode and nID 0) in the maps, or null.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT nMsg, UINT nCode, UINT nID);
};

// --- CCmdUI
// ------------------------------------------------------------------------------------------------- The state
// of one command's user interface (a menu item, a button, a control) that update handlers set.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;            // position of the menu item
    CMenu* m_pMenu = nullptr;     // the menu of the item, or null
    CMenu* m_pSubMenu = nullptr;  // the popup the item opens, or null
    CMenu* m_pParentMenu = nullptr;
    CWnd* m_pOther = nullptr;  // a window (button, toolbar), or null
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);  // 0 unchecked, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target for the state; with bDisableIfNoHndler a command that
    // has neither an update handler nor a command handler is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// A CCmdUI that only remembers what the handlers asked for.
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1;  // -1 untouched
    BOOL m_bTextSet = FALSE;
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;
};

namespace plat::wnd {
// Pumps the queue without waiting: dispatches every message that is already
// there (input, posted messages, timers that are due, paints) and returns the
// number dispatched. Tests and modal scripts use it to let posted work happen.
int PumpMessages();
// Makes sure a QApplication exists (creating one for tests and libraries that
// run without a program of their own) and installs the window layer's hooks.
void EnsureApplication();
}  // namespace plat::wnd
