// CWnd: the class library's window object over our window handles, its
// message map dispatch, reflection of notifications to the controls that sent
// them, and the device contexts on windows.
#include <QWidget>

#include <cstring>
#include <functional>

#include "plat/controls.h"
#include "plat/menu.h"
#include "plat/msgseam.h"
#include "plat/profile.h"
#include "plat/wnd.h"
#include "windows/wnd_internal.h"

using namespace plat::wnd::detail;

// Joins window handles to CWnd objects and carries messages between them. AfxWndProcBase finds the
// object of a window and calls its WindowProc; OnWndMsg then looks in the message map, and what
// nobody handles goes to DefWindowProc, which means the replaced procedure of a subclassed window
// or the system default. Commands and notifications from a control are offered to that control's
// own object first and only then routed through OnCmdMsg. The link has two ends, the window's cwnd
// and the object's m_hWnd, which have to be set and cleared together. Many other methods just pass
// m_hWnd to the global function of the same name.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

const CWnd CWnd::wndTop;
// Like the other three, this object has no window; only its address matters, as a marker for
// SetWindowPos.
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

// The insert-after handle a CWnd pointer stands for.
HWND InsertAfterOf(const CWnd* p) {
    // The markers are compared by address before m_hWnd is read, since their own handles are null
    // and would all mean the same position.
    if (p == &CWnd::wndTop) return HWND_TOP;
    if (p == &CWnd::wndBottom) return HWND_BOTTOM;
    if (p == &CWnd::wndTopMost) return HWND_TOPMOST;
    if (p == &CWnd::wndNoTopMost) return HWND_NOTOPMOST;
    return p ? p->m_hWnd : nullptr;
}

// The creations under way on this thread, innermost first: a window made in
// another's WM_CREATE nests.
struct CreationWatch {
    // Links itself in front of the current creation, and the destructor restores the outer one.
    // This relies on watches living on the stack, so that they end in reverse order.
    explicit CreationWatch(CWnd* w) : wnd(w), outer(innermost) { innermost = this; }
    ~CreationWatch() { innermost = outer; }
    CreationWatch(const CreationWatch&) = delete;
    CreationWatch& operator=(const CreationWatch&) = delete;
    CWnd* wnd;
    CreationWatch* outer;
    // Set by NoteObjectEnded. It sits in the watch and not in the CWnd, so CreateEx can still read
    // it after the object has been deleted.
    bool ended = false;
    static thread_local CreationWatch* innermost;
};
thread_local CreationWatch* CreationWatch::innermost = nullptr;

}  // namespace

namespace plat::wnd::detail {

// Walks all nested creations, because the object that ended may belong to an outer one. The
// pointer is only compared, not followed.
void NoteObjectEnded(CWnd* wnd) {
    for (CreationWatch* c = CreationWatch::innermost; c; c = c->outer)
        if (c->wnd == wnd) c->ended = true;
}

// The window procedure of windows that have an object. A handle without a window record yields 0,
// and a window without an object gets default handling.
LRESULT CALLBACK AfxWndProcBase(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    CWnd* obj = w->cwnd;
    if (!obj) return ::DefWindowProc(hwnd, msg, wParam, lParam);
    LRESULT r = obj->WindowProc(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // The object's last message: detach it and let it clean up, unless its
        // handler already did.
        // The main window's end ends the program's loop.
        if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == obj) {
            app->m_pMainWnd = nullptr;
            ::PostQuitMessage(0);
        }
        // Looked up again, because handling the message may have removed the record. If
        // OnNcDestroy already cut the link, the test fails and PostNcDestroy does not run a second
        // time.
        Window* still = Find(hwnd);
        if ((still && still->cwnd == obj) || (!still && obj->m_hWnd == hwnd)) {
            if (still) still->cwnd = nullptr;
            obj->m_hWnd = nullptr;
            // Has to come before PostNcDestroy, which may delete the object, so that a CreateEx
            // still running learns of it.
            NoteObjectEnded(obj);
            obj->PostNcDestroy();
        }
    }
    return r;
}

}  // namespace plat::wnd::detail

// --- construction and handles ------------------------------------------------------------------------

CWnd::CWnd() = default;

// Destroys the window along with its object. Temporary wrappers only borrow a handle, so they
// leave the window alone.
CWnd::~CWnd() {
    if (m_hWnd && Find(m_hWnd) && !m_bTemporary) {
        HWND h = m_hWnd;
        Window* w = Find(h);
        // The window outlives no object: destroy it, without calling back into
        // a half-destroyed object.
        if (w && w->cwnd == this) {
            w->cwnd = nullptr;
            // The messages of the destruction now go to the replaced procedure, or to the default
            // one, and no longer to this object.
            w->proc = m_pfnSuper ? m_pfnSuper : ::DefWindowProc;
        }
        m_hWnd = nullptr;
        ::DestroyWindow(h);
    }
}

HWND CWnd::GetSafeHwnd() const { return m_hWnd; }

// Finds only an attached object and makes no wrapper, so null also means that the window exists
// but has no object.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->cwnd : nullptr;
}

// Returns the attached object, or else a plain wrapper kept in the window record, so repeated
// calls for an unattached window give the same pointer.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    Window* w = Find(hWnd);
    if (!w) return nullptr;
    if (w->cwnd) return w->cwnd;
    if (!w->temp) {
        w->temp = new CWnd;
        w->temp->m_hWnd = hWnd;
        // Without this flag, deleting the wrapper would destroy the window it only refers to.
        w->temp->m_bTemporary = TRUE;
    }
    return w->temp;
}

// Like FromHandle, but for a wrapper of a given class: one per window and class, owned by the
// window record and made by the callback on first use.
CWnd* plat::wnd::detail::TemporaryOf(HWND hWnd, const std::type_info& type, CWnd* (*make)()) {
    Window* w = Find(hWnd);
    if (!w) return nullptr;
    if (type == typeid(CWnd)) return CWnd::FromHandle(hWnd);
    for (const auto& t : w->typedTemps) {
        const CWnd& obj = *t;
        // typeid on the reference gives the object's real class. The match is exact, so a wrapper
        // of a derived class does not count.
        if (typeid(obj) == type) return t.get();
    }
    std::unique_ptr<CWnd> made(make());
    made->m_hWnd = hWnd;
    CWndAccess::Temporary(made.get()) = TRUE;
    w->typedTemps.push_back(std::move(made));
    return w->typedTemps.back().get();
}

// Links object and window but leaves the window procedure as it is, unlike SubclassWindow. It
// fails if the window already has an object.
BOOL CWnd::Attach(HWND hWndNew) {
    Window* w = Find(hWndNew);
    if (!w || w->cwnd) return FALSE;
    w->cwnd = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    // The link is cut only if it still points here, so another object attached to the window is
    // not disturbed.
    if (Window* w = Find(h); w && w->cwnd == this) w->cwnd = nullptr;
    m_hWnd = nullptr;
    return h;
}

// Takes over an existing window so that its messages reach this object first. Both sides must be
// free: a window with an object, or an object with a window, gives FALSE.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    Window* w = Lookup(hWnd);
    if (!w || w->cwnd || m_hWnd) return FALSE;
    w->cwnd = this;
    m_hWnd = hWnd;
    // Runs when m_hWnd is already valid but the procedure is not yet swapped, so messages sent
    // from here still go to the old one.
    PreSubclassWindow();
    // Storing AfxWndProcBase as the replaced procedure would make DefWindowProc call back into
    // this object without end.
    if (w->proc != AfxWndProcBase) {
        m_pfnSuper = w->proc;
        w->proc = AfxWndProcBase;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return h ? SubclassWindow(h) : FALSE;
}

// Undoes SubclassWindow and returns the handle, leaving the window alive. The old procedure goes
// back only while ours is still in place.
HWND CWnd::UnsubclassWindow() {
    Window* w = Find(m_hWnd);
    if (!w) return nullptr;
    if (w->proc == AfxWndProcBase && m_pfnSuper) w->proc = m_pfnSuper;
    m_pfnSuper = nullptr;
    return Detach();
}

// --- creation ---------------------------------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // Runs before creation, and an override may change any field; a class name is filled in only
    // where none was given.
    if (!cs.lpszClass) cs.lpszClass = "AfxWnd";
    return TRUE;
}

// Creates the window and attaches this object during creation, so handlers can already run before
// the call returns. The creation uses the fields of cs, not the arguments, so changes made by
// PreCreateWindow take effect.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetResourceHandle();
    cs.lpCreateParams = lpParam;
    // A refusal still ends in PostNcDestroy, so an object that deletes itself there is not leaked.
    // No member may be touched after it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Announces the object that the window about to be made belongs to.
    SetPendingAttach(this);
    CreationWatch watch(this);
    HWND h = CreateWindowImpl(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x,
                              cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Cleared on failure too, so that a later window cannot pick up this object by mistake.
    SetPendingAttach(nullptr);
    // A failed creation whose last message reached the object may have
    // deleted it (PostNcDestroy of frames and views): nothing of it is read.
    if (watch.ended) return FALSE;
    if (!h) {
        // Drops a handle whose window is already gone, leaving the object ready for another
        // attempt.
        if (m_hWnd && !Find(m_hWnd)) m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // The rectangle becomes a position and a size: (10, 20, 110, 70) gives 100 by 50 at 10, 20.
    // The control id travels in the menu parameter, as usual for child windows.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<uintptr_t>(nID)), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // WS_CHILD is added whatever the caller passes, and the context arrives as the creation
    // parameter.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// --- messages
// -------------------------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// Goes depth first: a child gets the message before its own children do. With bOnlyPerm, children
// without an attached object are skipped, yet their descendants are still visited.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    std::function<void(HWND)> send = [&](HWND parent) {
        for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
            if (bOnlyPerm) {
                if (CWnd* p = FromHandlePermanent(c)) p->SendMessage(message, wParam, lParam);
            } else {
                ::SendMessage(c, message, wParam, lParam);
            }
            // The handler may have destroyed the child, so it is checked before descending.
            if (bDeep && ::IsWindow(c)) send(c);
        }
    };
    send(m_hWnd);
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return Current(); }

// Replays the message now being handled with its original parameters; values that a handler
// changed in its own arguments are not used. Outside message handling it returns 0.
LRESULT CWnd::Default() {
    const MSG* m = Current();
    if (!m) return 0;
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

// The one entry for every message of the object: the map first, then default handling if no entry
// took it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control keeps its built-in behaviour because unhandled messages go to the
    // procedure that was replaced.
    if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Returns whether the message was handled and puts the answer in pResult. Commands and
// notifications leave early, since they are matched by id and code and not by message number
// alone.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT local = 0;
    if (!pResult) pResult = &local;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (hdr && OnNotify(wParam, lParam, pResult)) return TRUE;
        return FALSE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (!e) return FALSE;
    plat::MsgCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    BOOL handled = e->pfn(this, call);
    // Written only if the handler accepted the message; otherwise WindowProc takes its result from
    // default handling.
    if (handled) *pResult = call.result;
    return handled;
}

// The low word of wParam is the id and the high word the code: 0x030003E9 is id 1001 with code
// 0x300. lParam holds the sending control, or 0 for menus and accelerators.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    auto hCtl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hCtl) {
        // A menu command or accelerator: a disabled command does nothing.
        CTestCmdUI state;
        state.m_nID = nID;
        // Runs the command's update handler on a test object, so the enabled state is worked out
        // now and does not depend on the menu having been opened.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE counts as handled, so a disabled command does not fall through to default handling.
        if (!state.m_bEnabled) return TRUE;
        // Menus and accelerators put different values in the high word; both are routed as the
        // same code.
        nCode = CN_COMMAND;
    } else {
        if (ReflectLastMsg(hCtl)) return TRUE;
        // The control's handler may have closed this window, in which case there is nothing left
        // to route to.
        if (!::IsWindow(m_hWnd)) return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr) return FALSE;
    // The sender's own object has the first say; the parent's map is searched only if it declines.
    if (hdr->hwndFrom && ReflectLastMsg(hdr->hwndFrom, pResult)) return TRUE;
    AFX_NOTIFY notify{pResult, hdr};
    // The notification code goes in the low word and WM_NOTIFY in the high one, which keeps it
    // apart from a WM_COMMAND code of equal value. A code of -2 becomes 0x004EFFFE.
    return OnCmdMsg(static_cast<UINT>(hdr->idFrom), MAKELONG(static_cast<WORD>(hdr->code), WM_NOTIFY),
                    &notify, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Offers the parent's current message to the child that caused it. It works only while that
// message is being handled, and only for a child with an attached object.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = FromHandlePermanent(hWndChild);
    if (!child) return FALSE;
    return child->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
    const MSG* m = Current();
    if (!m) return FALSE;
    // The message is the one the parent received, so its parameters are those of the parent's
    // handler.
    return OnChildNotify(m->message, m->wParam, m->lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks for a reflected entry in the control's own map. WM_REFLECT_BASE sets such entries apart
// from messages the control receives itself. FALSE hands the message back to the parent.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT local = 0;
    if (!pResult) pResult = &local;
    switch (message) {
    case WM_COMMAND: {
        int code = HIWORD(wParam);
        // The id is 0 because a control handles its own notifications whatever its id. Naming
        // CCmdTarget bypasses overrides of OnCmdMsg that would route the command elsewhere.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(static_cast<WORD>(code), WM_REFLECT_BASE + WM_COMMAND), nullptr,
                                 nullptr)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        if (!hdr) return FALSE;
        AFX_NOTIFY notify{pResult, hdr};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(static_cast<WORD>(hdr->code), WM_REFLECT_BASE + WM_NOTIFY),
                                    &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    // Shifted by the base, a scroll message from the parent cannot be mistaken for one from the
    // control's own scroll bar.
    case WM_CTLCOLORSTATIC: return OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default: return FALSE;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers a message to the objects from its target window upwards until one takes it. Windows
// without an object are passed over.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    if (!pMsg) return FALSE;
    for (HWND h = pMsg->hwnd; h;) {
        Window* w = Find(h);
        if (!w) break;
        if (CWnd* obj = w->cwnd) {
            if (obj->PreTranslateMessage(pMsg)) return TRUE;
        }
        // Tested after the call, so the stop window itself still gets its turn. A window that is
        // not a child ends the walk, so owners are not asked.
        if (h == hWndStop || !w->IsChild()) break;
        h = H(w->parent);
    }
    return FALSE;
}

// --- text, font, menus
// ---------------------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowText(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const {
    int n = ::GetWindowTextLength(m_hWnd);
    // One more than the text length, for the terminating zero; the count actually returned decides
    // how much is kept.
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    int got = ::GetWindowText(m_hWnd, buf.data(), n + 1);
    rString = CString(buf.data(), got);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}
CFont* CWnd::GetFont() const {
    auto h = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0));
    return h ? CFont::FromHandle(h) : nullptr;
}

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert)); }

// --- styles and owner
// ---------------------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

// Removes bits, then adds bits, so a bit named in both ends up set. With style 0x50000000,
// removing 0x10000000 and adding 0x00800000 gives 0x40800000. FALSE means that nothing changed.
BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_STYLE));
    DWORD next = (style & ~dwRemove) | dwAdd;
    if (style == next) return FALSE;
    ::SetWindowLong(hWnd, GWL_STYLE, static_cast<LONG>(next));
    // Only with extra flags is the window repositioned in place, for instance to have its frame
    // recalculated. Size, position and order stay as they are.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = static_cast<DWORD>(::GetWindowLong(hWnd, GWL_EXSTYLE));
    DWORD next = (style & ~dwRemove) | dwAdd;
    // An unchanged style returns before any flags are applied, so nFlags alone has no effect.
    if (style == next) return FALSE;
    ::SetWindowLong(hWnd, GWL_EXSTYLE, static_cast<LONG>(next));
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

CWnd* CWnd::GetOwner() const {
    // The owner is kept as a handle, so once its window is gone the lookup gives null and not a
    // dangling object.
    if (m_hWndOwner) return FromHandle(m_hWndOwner);
    return GetParent();
}
void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr; }

// --- geometry
// -------------------------------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    if (lpRect)
        ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                     lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, InsertAfterOf(pWndInsertAfter), x, y, cx, cy, nFlags);
}
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
void CWnd::ClientToScreen(LPRECT lpRect) const {
    // A RECT is laid out as two points, so its corners are converted together by passing a count
    // of 2.
    if (lpRect) ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const {
    if (lpRect) ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(lpRect), 2);
}

// A child is centred in its parent's client area, another window over its owner. pAlternateOwner
// replaces either.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    RECT me{};
    GetWindowRect(&me);
    RECT area{};
    CWnd* around = pAlternateOwner ? pAlternateOwner : (GetStyle() & WS_CHILD ? GetParent() : GetOwner());
    // A window whose owner is not on the screen (not shown yet, or an icon)
    // stands in the middle of the screen.
    if (around && around->m_hWnd && !(GetStyle() & WS_CHILD) &&
        (!around->IsWindowVisible() || around->IsIconic()))
        around = nullptr;
    if (around && around->m_hWnd) {
        // Children are placed in the parent's client coordinates, so that area starts at 0, 0;
        // other windows use screen coordinates.
        if (GetStyle() & WS_CHILD)
            around->GetClientRect(&area);
        else
            around->GetWindowRect(&area);
    } else {
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    int w = me.right - me.left;
    int h = me.bottom - me.top;
    // Half of the space left over goes on each side: 200 wide in an area from 0 to 800 lands at
    // 300. A window wider than its area gets a negative offset, so it overhangs on both sides.
    int x = area.left + ((area.right - area.left) - w) / 2;
    int y = area.top + ((area.bottom - area.top) - h) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

// --- painting
// ---------------------------------------------------------------------------------------------------------

CDC* CWnd::GetDC() {
    HDC h = ::GetDC(m_hWnd);
    return h ? CDC::FromHandle(h) : nullptr;
}
CDC* CWnd::GetWindowDC() {
    HDC h = ::GetWindowDC(m_hWnd);
    return h ? CDC::FromHandle(h) : nullptr;
}
int CWnd::ReleaseDC(CDC* pDC) {
    if (!pDC) return 0;
    // Saved first, because the wrapper gives up its handle before the release.
    HDC h = pDC->m_hDC;
    if (CDC::FromHandle(h) == pDC && pDC->m_hDC) {
        // A temporary wrapper: the handle goes back without the object deleting it.
        pDC->Detach();
    }
    return ::ReleaseDC(m_hWnd, h);
}
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) {
    HDC h = ::BeginPaint(m_hWnd, lpPaint);
    return h ? CDC::FromHandle(h) : nullptr;
}
void CWnd::EndPaint(LPPAINTSTRUCT lpPaint) {
    if (!lpPaint) return;
    // The wrapper has to let go of the handle before EndPaint ends its use.
    if (CDC* dc = CDC::FromHandle(lpPaint->hdc)) dc->Detach();
    ::EndPaint(m_hWnd, lpPaint);
}
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw, 0); }
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
int CWnd::GetUpdateRgn(CRgn* pRgn, BOOL bErase) {
    return ::GetUpdateRgn(m_hWnd, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr, bErase);
}
// A null rectangle stands for the whole client area.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
    ::InvalidateRgn(m_hWnd, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::ValidateRgn(CRgn* pRgn) {
    ::ValidateRgn(m_hWnd, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate,
                          prgnUpdate ? static_cast<HRGN>(prgnUpdate->m_hObject) : nullptr, flags);
}
BOOL CWnd::LockWindowUpdate() { return ::LockWindowUpdate(m_hWnd); }
// Null releases the lock, so this acts on whichever window holds it, not on m_hWnd.
void CWnd::UnlockWindowUpdate() { ::LockWindowUpdate(nullptr); }
void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}
int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                         LPRECT lpRectUpdate, UINT flags) {
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip,
                            prgnUpdate ? static_cast<HRGN>(prgnUpdate->m_hObject) : nullptr, lpRectUpdate,
                            flags);
}

// --- state
// ---------------------------------------------------------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
CWnd* PASCAL CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* PASCAL CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* PASCAL CWnd::GetCapture() { return FromHandle(::GetCapture()); }
// Returns the window that had the capture before, or null if none had it. SetFocus and
// SetActiveWindow likewise return the previous window.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* PASCAL CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* PASCAL CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon, reinterpret_cast<LPARAM>(hIcon)));
}
HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon, 0));
}

// --- dialog items
// ---------------------------------------------------------------------------------------------------------

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
// Returns the first checked id of the range, both ends included, or 0 if none is checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id)) return id;
    return 0;
}
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    if (phWnd) *phWnd = ::GetDlgItem(m_hWnd, nID);
}
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount));
}
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control leaves an empty string and not the caller's old text.
    rString.Empty();
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (!h) return 0;
    FromHandle(h)->GetWindowText(rString);
    return rString.GetLength();
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessage(m_hWnd, nID, message, wParam, lParam);
}
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
// Returns the previous id, which is what SetWindowLong hands back.
int CWnd::SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLong(m_hWnd, GWL_ID, nID)); }

// --- scrolling
// ------------------------------------------------------------------------------------------------------------

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}
void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}
void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }
void CWnd::EnableScrollBarCtrl(int nBar, BOOL bEnable) { ::EnableScrollBar(m_hWnd, nBar, bEnable ? 0 : 3); }
BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags) {
    return ::EnableScrollBar(m_hWnd, static_cast<UINT>(nSBFlags), nArrowFlags);
}
// Fills in the size and the mask itself, so the caller only reads the results. SetScrollInfo
// passes the structure on as it is, and there the caller must fill in both.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    if (!lpScrollInfo) return FALSE;
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    if (!lpScrollInfo) return FALSE;
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // The global function returns the scroll position, which may well be 0, so it is not used as a
    // sign of success.
    return TRUE;
}
int CWnd::GetScrollLimit(int nBar) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, nBar, &si)) return 0;
    // The last position at which a full page still shows: a range of 0 to 99 with a page of 10
    // gives 90. With a range of 0 to 5 and a page of 20 the result is -14, which is raised to the
    // minimum, 0.
    int limit = si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
    return limit < si.nMin ? si.nMin : limit;
}

// --- the window tree
// ---------------------------------------------------------------------------------------------------------

CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}
CWnd* PASCAL CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
CWnd* CWnd::GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetNextWindow(UINT nFlag) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd ? ::IsChild(m_hWnd, pWnd->m_hWnd) : FALSE; }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}
// Climbs until it meets a window that is not a child, which may be this window itself.
CWnd* CWnd::GetParentOwner() const {
    HWND h = m_hWnd;
    while (h && (::GetWindowLong(h, GWL_STYLE) & WS_CHILD)) h = ::GetParent(h);
    return FromHandle(h);
}
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
CWnd* CWnd::GetTopLevelOwner() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOTOWNER)); }
// Searches depth first, so a match below an earlier child is found before a later sibling. With
// bOnlyPerm a window without an object is no match, but its children are still searched.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    std::function<HWND(HWND)> find = [&](HWND parent) -> HWND {
        for (HWND c = ::GetWindow(parent, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
            if (::GetDlgCtrlID(c) == nID && (!bOnlyPerm || FromHandlePermanent(c))) return c;
            if (HWND d = find(c)) return d;
        }
        return nullptr;
    };
    HWND h = find(m_hWnd);
    return bOnlyPerm ? FromHandlePermanent(h) : FromHandle(h);
}

// --- timers and modal loops
// ---------------------------------------------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                        void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD)) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

BOOL CWnd::ContinueModal() { return m_bContinueModal; }

// Does not leave the loop itself: RunModalLoop ends when it next tests the flag. The result is
// stored first, ready to be returned.
void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    m_bContinueModal = FALSE;
    // Wakes the loop should it be waiting.
    ::PostMessage(m_hWnd, WM_NULL, 0, 0);
}

// Handles the messages of all the thread's windows, not just this one, until EndModalLoop clears
// the flag, the program quits or the window is destroyed.
int CWnd::RunModalLoop(DWORD) {
    m_bContinueModal = TRUE;
    // Copied because m_hWnd is cleared when the window is destroyed, and the test at the end of
    // each round needs the old handle.
    HWND self = m_hWnd;
    CWinApp* app = AfxGetApp();
    MSG msg;
    while (ContinueModal()) {
        // A result of 0 means WM_QUIT, which this call has removed from the queue, so it is posted
        // again.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            // The program is ending: the quit request goes on to the outer loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // The message is dispatched only if no filter took it. Without an application object the
        // window tree is walked directly, with no stop window.
        BOOL taken = app ? app->PreTranslateMessage(&msg) : WalkPreTranslateTree(nullptr, &msg);
        if (!taken) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        // The window can go away without EndModalLoop being called, and then the flag would never
        // be cleared.
        if (!::IsWindow(self)) break;
    }
    return m_nModalResult;
}

// --- misc
// ------------------------------------------------------------------------------------------------------------------------

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    // A null caption is replaced by the application title; an empty one is kept.
    std::string caption = lpszCaption ? lpszCaption : plat::msgseam::AppTitle();
    return ::MessageBox(m_hWnd, lpszText, caption.c_str(), nType);
}

BOOL CWnd::EnableToolTips(BOOL) { return TRUE; }
void CWnd::DragAcceptFiles(BOOL bAccept) {
    // The style bit shows the setting to anyone reading the styles, and the call after it switches
    // the dropping itself.
    ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
    plat::wnd::detail::AcceptDroppedFiles(m_hWnd, bAccept != FALSE);
}
BOOL CWnd::FlashWindow(BOOL) { return TRUE; }
void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    CWinApp* app = AfxGetApp();
    std::string file =
        app && app->m_pszExeName ? std::string(app->m_pszExeName) + ".hlp" : std::string("help.hlp");
    ::WinHelp(m_hWnd, file.c_str(), nCmd, dwData);
}

// --- default handlers
// ------------------------------------------------------------------------------------------------------------

void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
// The simple handlers here ignore their arguments and call Default, so an override that calls its
// base class gets the ordinary handling of the original message.
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    LRESULT r = 0;
    // The control may supply its own brush; only if it declines does the default choose one.
    if (pWnd && ReflectLastMsg(pWnd->m_hWnd, &r)) return reinterpret_cast<HBRUSH>(r);
    return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnDestroy() { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct && lpDrawItemStruct->CtlType == ODT_MENU) {
        // For a menu item, hwndItem carries the menu's handle and not a window's, so this case
        // must come before the reflection below.
        if (CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem))) {
            menu->DrawItem(lpDrawItemStruct);
            return;
        }
    }
    if (lpDrawItemStruct && ReflectLastMsg(lpDrawItemStruct->hwndItem)) return;
    Default();
}
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar) {
    // A scroll bar control gets the message first. With the window's own scroll bars the pointer
    // is null, and default handling follows.
    if (pScrollBar && static_cast<CWnd*>(pScrollBar)->SendChildNotifyLastMsg()) return;
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar && static_cast<CWnd*>(pScrollBar)->SendChildNotifyLastMsg()) return;
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType == ODT_MENU) {
        // The structure carries no menu handle here, so the menu object is found through the item
        // id.
        if (CMenu* menu = MenuObjectOfItem(lpMeasureItemStruct->itemID)) {
            menu->MeasureItem(lpMeasureItemStruct);
            return;
        }
        Default();
        return;
    }
    if (lpMeasureItemStruct) {
        // A control is identified only by its id, which is turned into a window before reflecting.
        HWND child = ::GetDlgItem(m_hWnd, static_cast<int>(lpMeasureItemStruct->CtlID));
        if (child && ReflectLastMsg(child)) return;
    }
    Default();
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMove(int, int) { Default(); }
// Reached through a derived class's message map, as the map below has no entry for it; without
// one, AfxWndProcBase does the same clean-up. PostNcDestroy comes last because it may delete the
// object.
void CWnd::OnNcDestroy() {
    // Runs while the object is still attached, since it needs m_hWnd and perhaps the replaced
    // procedure.
    Default();
    HWND h = m_hWnd;
    if (Window* w = Find(h); w && w->cwnd == this) w->cwnd = nullptr;
    m_hWnd = nullptr;
    NoteObjectEnded(this);
    PostNcDestroy();
}
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }

// Lists just the messages for which the base class does work of its own, such as reflecting them.
// Others find no entry and go straight to DefWindowProc.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

// --- device contexts on windows
// -----------------------------------------------------------------------------------------------

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    // A null window gives the context of the whole screen.
    HDC h = ::GetDC(m_hWnd);
    // Thrown before Attach, so no handle is held; the destructor does not run for an object whose
    // constructor threw.
    if (!h) AfxThrowResourceException();
    Attach(h);
}

CClientDC::~CClientDC() {
    // Detached first, because the context is only borrowed: it must be released to its window, not
    // deleted by the base class.
    HDC h = Detach();
    if (h) ::ReleaseDC(m_hWnd, h);
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    // Covers the whole window, frame and caption included, where CClientDC covers only the client
    // area.
    HDC h = ::GetWindowDC(m_hWnd);
    if (!h) AfxThrowResourceException();
    Attach(h);
}

CWindowDC::~CWindowDC() {
    HDC h = Detach();
    if (h) ::ReleaseDC(m_hWnd, h);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    std::memset(&m_ps, 0, sizeof m_ps);
    // Meant for handling WM_PAINT: BeginPaint clips to the invalid area and marks it valid, and
    // the destructor closes the pair.
    HDC h = ::BeginPaint(m_hWnd, &m_ps);
    if (!h) AfxThrowResourceException();
    Attach(h);
}

CPaintDC::~CPaintDC() {
    HDC h = Detach();
    // EndPaint takes the context from this structure, so the detached handle is put back before
    // the call.
    m_ps.hdc = h;
    if (h) ::EndPaint(m_hWnd, &m_ps);
}
