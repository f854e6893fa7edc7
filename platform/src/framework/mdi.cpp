// The MDI main frame, its client area and its child frames.
//
// The client area is a child window of the main frame that holds the child
// frames, knows which one is active and whether the children are shown
// maximised (laid over the whole client area). Activating a child sends
// WM_MDIACTIVATE to the child that loses and to the one that gains the
// activation; the child then puts its document's menu on the main frame.
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "framework_internal.h"
#include "plat/sjis.h"
#include "plat/view.h"
#include "plat/winapp.h"

// Runs a main frame holding several child frames in one client area. The client keeps the children
// in activation order and carries out activating, maximising, minimising and arranging. The main
// frame mostly asks for these by window messages, while a child calls the client directly when it
// is created, shown or destroyed. Activation tells the losing child, then the gaining one, which
// puts its menu and title on the main frame. Commands and accelerators go to the active child
// before the main frame's own, and every child must leave the client's list before its object
// goes.
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

// The client's access to the child frames' own state.
struct MdiClientAccess {
    // These return references, so the client sets the child's state through them as well as
    // reading it.
    static BOOL& Maximized(CMDIChildWnd* c) { return c->m_bMaximized; }
    static BOOL& Minimized(CMDIChildWnd* c) { return c->m_bMinimized; }
    static CRect& RestoreRect(CMDIChildWnd* c) { return c->m_rcRestore; }
};

namespace {

// A maximised child has no caption of its own: its title stands in the main
// frame's, in brackets after the frame's own text, as the window system shows
// it. The frame's window text stays its own.
void ShowFrameCaption(CWnd* frame, CWnd* maximizedChild) {
    // A frame without a window or widget has no caption to set.
    QWidget* host = frame && frame->m_hWnd ? plat::wnd::WidgetOf(frame->m_hWnd) : nullptr;
    if (!host) return;
    CString text;
    frame->GetWindowText(text);
    if (maximizedChild && maximizedChild->m_hWnd) {
        CString child;
        maximizedChild->GetWindowText(child);
        // With the frame's text "Editor" and a child "notes" the caption reads "Editor - [notes]".
        // A child without a title adds nothing, not even the brackets.
        if (!child.IsEmpty()) text += CString(" - [") + child + "]";
    }
    // Only the widget's title changes. GetWindowText still gives the frame's own text, so the
    // comparison in UpdateFrameTitleForDocument is not misled and brackets do not pile up.
    host->window()->setWindowTitle(QString::fromStdString(plat::sjis::ToUtf8Lossy(text.str())));
}

// The client area and the one holder of the activation state. m_active is null or one of
// m_children, and it stands last once Activate has run. Whether children are shown maximised is a
// mode of the whole client, so it passes from child to child as the activation moves.
class MdiClient : public CWnd {
public:
    CMDIChildWnd* Active() const { return m_active; }
    // The mode counts only while there is an active child, so an empty client shows no bracketed
    // title.
    bool MaximizedMode() const { return m_maximized && m_active; }
    void ShowCaption() { ShowFrameCaption(GetParent(), MaximizedMode() ? m_active : nullptr); }
    const std::vector<CMDIChildWnd*>& Children() const { return m_children; }

    // Adding a child twice has no effect. The child does not become active here; that happens when
    // ActivateFrame shows it.
    void Add(CMDIChildWnd* child) {
        if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) m_children.push_back(child);
    }

    // The child leaves the list; the next one becomes active when it was.
    void Forget(CMDIChildWnd* child, bool activateNext) {
        auto it = std::find(m_children.begin(), m_children.end(), child);
        // A child is forgotten twice when it closes, by DestroyWindow and again by OnDestroy; the
        // second call ends here.
        if (it == m_children.end()) return;
        m_children.erase(it);
        if (m_active != child) return;
        // The pointer is cleared before the caption is drawn, so the title of the leaving child
        // drops out of the main frame.
        m_active = nullptr;
        ShowCaption();
        // The last in the list is the child that was active most recently before this one.
        CMDIChildWnd* next = m_children.empty() ? nullptr : m_children.back();
        if (activateNext && next) {
            Activate(next);
        } else if (activateNext) {
            // No child left: the main frame gets its own menu and title back.
            if (auto* frame = dynamic_cast<CMDIFrameWnd*>(GetParent())) {
                frame->OnUpdateFrameMenu(nullptr);
                frame->OnUpdateFrameTitle(TRUE);
            }
        }
    }

    // Moves the activation, and the maximised state with it, to another child. It does nothing for
    // null or the child already active, which also ends the calls that come back here while focus
    // and messages are passed on.
    void Activate(CMDIChildWnd* child) {
        if (!child || child == m_active) return;
        CMDIChildWnd* old = m_active;
        // Set before any message goes out, so handlers that ask MDIGetActive already see the new
        // child.
        m_active = child;
        // The active child is last in the list and on top of its siblings.
        m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
        m_children.push_back(child);
        ::SetWindowPos(child->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (m_maximized) {
            // The old child goes back to its stored rectangle, but FALSE keeps the client's
            // maximised mode on for the child that follows.
            if (old && old->m_hWnd) RestoreChild(old, false);
            MaximizeChild(child);
        }
        WPARAM losing = reinterpret_cast<WPARAM>(plat::SafeHwnd(old));
        LPARAM gaining = reinterpret_cast<LPARAM>(child->m_hWnd);
        // Both messages carry the same pair of handles; each child compares the gaining one with
        // its own to learn which side it is on.
        if (old && old->m_hWnd) old->SendMessage(WM_MDIACTIVATE, losing, gaining);
        if (child->m_hWnd) child->SendMessage(WM_MDIACTIVATE, losing, gaining);
        // A child not yet shown does not get the focus; children are made hidden.
        if (child->m_hWnd && child->IsWindowVisible()) child->SetFocus();
        ShowCaption();
    }

    // The next child (the one behind the active one), the active one going to
    // the bottom of the stack, so that steps go through every child in turn;
    // or back: the bottom one.
    void Step(bool back) {
        if (m_children.size() < 2) return;
        // From 1, 2, 3 with 3 active, a step forward activates 2 and puts 3 at the front: 3, 1, 2.
        // The next one activates 1. A step back from 3, 1, 2 takes the front child and gives 1, 2,
        // 3 again.
        CMDIChildWnd* old = m_children.back();
        CMDIChildWnd* target = back ? m_children.front() : m_children[m_children.size() - 2];
        Activate(target);
        if (back) return;
        // Activate left the old child next to last, where the following step would pick it again
        // and only swap two children. It goes to the bottom instead.
        m_children.erase(std::remove(m_children.begin(), m_children.end(), old), m_children.end());
        m_children.insert(m_children.begin(), old);
        if (old->m_hWnd)
            ::SetWindowPos(old->m_hWnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }

    // The desktop's keys of a window holding children: Ctrl+F6 or Ctrl+Tab
    // the next child, with Shift the previous one, Ctrl+F4 closes the active
    // child as its close box does (asking about unsaved changes).
    bool TranslateKey(const MSG& msg) {
        // Without an active child the key is not taken and goes on to the accelerators.
        if (msg.message != WM_KEYDOWN || !m_active) return false;
        // A negative key state means held down: Ctrl must be down and Alt up.
        if (::GetKeyState(VK_CONTROL) >= 0 || ::GetKeyState(VK_MENU) < 0) return false;
        switch (msg.wParam) {
        case VK_F6:
        case VK_TAB: Step(::GetKeyState(VK_SHIFT) < 0); return true;
        case VK_F4:
            if (::GetKeyState(VK_SHIFT) < 0) return false;
            // Sent as a system command so that closing takes the child's usual path and can be
            // refused there.
            m_active->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        default: return false;
        }
    }

    // Lays the child over the whole client area. It also runs again for a child already maximised,
    // whenever the client changes size.
    void MaximizeChild(CMDIChildWnd* child) {
        m_maximized = true;
        LeaveIcon(child);
        // A child already maximised keeps its stored rectangle; otherwise a resize of the client
        // would replace the place to go back to with the enlarged one.
        if (!MdiClientAccess::Maximized(child) && !MdiClientAccess::Minimized(child)) {
            CRect r;
            child->GetWindowRect(&r);
            ScreenToClient(&r);
            MdiClientAccess::RestoreRect(child) = r;
        }
        MdiClientAccess::Maximized(child) = TRUE;
        // The frame's borders go outside the client area, so that the child's
        // own client area covers it.
        CRect rc, outer, inner;
        GetClientRect(&rc);
        child->GetWindowRect(&outer);
        child->GetClientRect(&inner);
        child->ClientToScreen(&inner);
        // With borders of 4 and a caption taking the top offset to 24, the child goes to -4, -24.
        // An outer size of 400 by 300 around an inner 392 by 272 makes it 808 by 628 in a client
        // of 800 by 600, so the inner area covers the client exactly.
        child->MoveWindow(rc.left - (inner.left - outer.left), rc.top - (inner.top - outer.top),
                          rc.Width() + outer.Width() - inner.Width(), rc.Height() + outer.Height() - inner.Height());
        if (!child->IsWindowVisible()) child->ShowWindow(SW_SHOW);
        // The move does not say that the child is maximised, so the state is sent explicitly, with
        // the size of the client area.
        child->SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(rc.Width(), rc.Height()));
        ShowCaption();
    }

    // Gives the child its stored rectangle back. With leaveMaximizedMode FALSE only this child
    // changes, as when the activation moves to another one that will be maximised.
    void RestoreChild(CMDIChildWnd* child, bool leaveMaximizedMode) {
        if (leaveMaximizedMode) m_maximized = false;
        bool wasIcon = LeaveIcon(child);
        // A child that is neither maximised nor an icon stays where it is, but the mode above has
        // been switched off by then if that was asked for.
        if (!MdiClientAccess::Maximized(child) && !wasIcon) return;
        MdiClientAccess::Maximized(child) = FALSE;
        CRect r = MdiClientAccess::RestoreRect(child);
        // Without a stored rectangle the child gets the first place of the cascade.
        if (r.IsRectEmpty()) r = DefaultRect(0);
        child->MoveWindow(&r);
        child->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.Width(), r.Height()));
        ShowCaption();
    }

    // The child becomes an icon: its caption alone, in the first free place
    // of the icon rows. The next child that is not an icon becomes active.
    void MinimizeChild(CMDIChildWnd* child, bool activateNext) {
        if (MdiClientAccess::Minimized(child)) return;
        // A maximised child already has its normal rectangle stored, so only the states change.
        // Storing its present one would lose the normal size.
        if (MdiClientAccess::Maximized(child)) {
            MdiClientAccess::Maximized(child) = FALSE;
            m_maximized = false;
        } else {
            CRect r;
            child->GetWindowRect(&r);
            ScreenToClient(&r);
            MdiClientAccess::RestoreRect(child) = r;
        }
        MdiClientAccess::Minimized(child) = TRUE;
        child->ModifyStyle(0, WS_MINIMIZE);
        // The place is looked for among the other icons only; this child is already marked as one
        // and is skipped by FreeSlot.
        child->MoveWindow(IconSlot(FreeSlot(child)));
        if (!child->IsWindowVisible()) child->ShowWindow(SW_SHOWNA);
        child->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
        ShowCaption();
        // Nothing more to do if the caller wants the icon to stay active, or if another child is
        // active anyway.
        if (!activateNext || child != m_active) return;
        // Searched from the end, so the child used most recently takes over. If all are icons, the
        // activation stays here.
        for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
            if (!MdiClientAccess::Minimized(*it)) {
                Activate(*it);
                // Activate reorders the list being walked, so the loop has to end at once.
                break;
            }
    }

    // An icon goes back to being a window (its caller gives it its size);
    // false when it was none.
    bool LeaveIcon(CMDIChildWnd* child) {
        // The return value tells RestoreChild that the child has to be moved even though it was
        // not maximised.
        if (!MdiClientAccess::Minimized(child)) return false;
        MdiClientAccess::Minimized(child) = FALSE;
        child->ModifyStyle(WS_MINIMIZE, 0);
        return true;
    }

    // Icons lie in rows along the client's foot, left to right, the rows
    // going up as one fills.
    CRect IconSlot(int index) const {
        CRect rc;
        GetClientRect(&rc);
        int w = kIconWidth, h = IconHeight();
        // A client narrower than one icon still gets one per row, which also keeps the division
        // below from dividing by zero.
        int perRow = std::max(1, rc.Width() / w);
        // A client 500 wide holds 3 icons of 160 in a row. Index 4 is then row 1, column 1:
        // 160..320 across, in the second row from the foot.
        int row = index / perRow, col = index % perRow;
        return CRect(col * w, rc.bottom - (row + 1) * h, (col + 1) * w, rc.bottom - row * h);
    }

    // A caption with the frame's border above and below it, so that the icon shows its title and
    // nothing else.
    int IconHeight() const { return ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CYFRAME); }

    // The first icon place no other icon covers.
    int FreeSlot(const CMDIChildWnd* self) const {
        // The loop needs no limit: rows may run on above the top of the client, so a place beyond
        // the last icon is found.
        for (int i = 0;; ++i) {
            CRect slot = IconSlot(i);
            bool taken = false;
            for (CMDIChildWnd* c : m_children) {
                // The child being placed is already marked as an icon, and its old position must
                // not block a place.
                if (c == self || !MdiClientAccess::Minimized(c)) continue;
                CRect r, common;
                c->GetWindowRect(&r);
                ScreenToClient(&r);
                // Any overlap counts, since an icon may have been moved off the regular places and
                // cover parts of several.
                if (common.IntersectRect(&r, &slot)) taken = true;
            }
            if (!taken) return i;
        }
    }

    // Arrange Icons: every icon to the next place in the rows, in the order
    // the children were made.
    void ArrangeIcons() {
        std::vector<CMDIChildWnd*> icons;
        for (CMDIChildWnd* c : m_children)
            if (MdiClientAccess::Minimized(c)) icons.push_back(c);
        // The list is in activation order, which changes with every switch, so the window ids give
        // a steadier order.
        std::sort(icons.begin(), icons.end(), [](CMDIChildWnd* a, CMDIChildWnd* b) {
            return ::GetDlgCtrlID(a->m_hWnd) < ::GetDlgCtrlID(b->m_hWnd);
        });
        int i = 0;
        for (CMDIChildWnd* c : icons) c->MoveWindow(IconSlot(i++));
    }

    // The children that are windows, not icons, in activation order.
    std::vector<CMDIChildWnd*> Windows() const {
        // A copy, so callers can move children while the client's own list changes. The active one
        // comes last, if it is not an icon.
        std::vector<CMDIChildWnd*> out;
        for (CMDIChildWnd* c : m_children)
            if (!MdiClientAccess::Minimized(c)) out.push_back(c);
        return out;
    }

    // Where a new child goes: three quarters of the client, moved down the cascade.
    CRect DefaultRect(size_t index) const {
        CRect rc;
        GetClientRect(&rc);
        // Each place is 20 further right and down, and after eight it starts again. In a client of
        // 800 by 600, index 2 gives 40, 40, 640, 490.
        int step = 20 * static_cast<int>(index % 8);
        // A small client still gives a child of at least 100 by 80.
        return CRect(step, step, step + std::max(rc.Width() * 3 / 4, 100), step + std::max(rc.Height() * 3 / 4, 80));
    }

    // Cascade and tile leave the icons where they are.
    void Cascade() {
        // The maximised mode has to end first, or the next resize of the client would lay the
        // active child over the cascade again.
        if (m_active && m_maximized) RestoreChild(m_active, true);
        size_t i = 0;
        // The active child gets the last place, where its caption and those of the children behind
        // it stay in view.
        for (CMDIChildWnd* c : Windows()) c->MoveWindow(DefaultRect(i++));
    }

    // Tiling keeps the icon rows free when there are icons.
    void Tile(bool horizontal) {
        if (m_active && m_maximized) RestoreChild(m_active, true);
        std::vector<CMDIChildWnd*> windows = Windows();
        if (windows.empty()) return;
        CRect rc;
        GetClientRect(&rc);
        // Fewer windows than children means that there are icons; they are put in order first, so
        // that they lie in the rows kept free here.
        if (windows.size() < m_children.size()) {
            ArrangeIcons();
            int icons = static_cast<int>(m_children.size() - windows.size());
            int perRow = std::max(1, rc.Width() / kIconWidth);
            // The number of rows is rounded up: 4 icons at 3 per row give (4 + 2) / 3 = 2. At
            // least one pixel of height is left for tiling.
            rc.bottom = std::max(rc.top + 1, rc.bottom - (icons + perRow - 1) / perRow * IconHeight());
        }
        int n = static_cast<int>(windows.size());
        for (int i = 0; i < n; ++i) {
            // Both edges come from the same formula, so neighbours meet without a gap: a height of
            // 100 in three parts gives 0..33, 33..66 and 66..100, the last one taking the
            // remainder.
            CRect r = horizontal ? CRect(rc.left, rc.top + rc.Height() * i / n, rc.right, rc.top + rc.Height() * (i + 1) / n)
                                 : CRect(rc.left + rc.Width() * i / n, rc.top, rc.left + rc.Width() * (i + 1) / n, rc.bottom);
            windows[static_cast<size_t>(i)]->MoveWindow(&r);
        }
    }

    // Carries out the window system's MDI messages on the client's own list. Handles pass through
    // ChildOf, so a window that is not one of the children is ignored.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_MDIGETACTIVE:
            // The caller may pass no place for the maximised flag and ask only for the child.
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = MaximizedMode() ? TRUE : FALSE;
            return reinterpret_cast<LRESULT>(plat::SafeHwnd(m_active));
        case WM_MDIACTIVATE:
            Activate(ChildOf(wParam));
            return 0;
        case WM_MDIMAXIMIZE:
            if (CMDIChildWnd* c = ChildOf(wParam)) {
                // Activated first, so that the maximised mode is switched on for the child that is
                // active.
                Activate(c);
                MaximizeChild(c);
            }
            return 0;
        case WM_MDIRESTORE:
            if (CMDIChildWnd* c = ChildOf(wParam)) RestoreChild(c, true);
            return 0;
        case WM_MDINEXT: Step(lParam != 0); return 0;
        case WM_MDIDESTROY:
            if (CMDIChildWnd* c = ChildOf(wParam)) c->DestroyWindow();
            return 0;
        case WM_MDICASCADE:
            Cascade();
            return TRUE;
        case WM_MDITILE:
            Tile((wParam & MDITILE_HORIZONTAL) != 0);
            return TRUE;
        case WM_MDIICONARRANGE:
            ArrangeIcons();
            return 0;
        // Returns the menu that was on the main frame. A null menu changes nothing and only asks.
        case WM_MDISETMENU: {
            CWnd* frame = GetParent();
            HMENU old = frame ? ::GetMenu(frame->m_hWnd) : nullptr;
            if (frame && wParam) {
                ::SetMenu(frame->m_hWnd, reinterpret_cast<HMENU>(wParam));
                ::DrawMenuBar(frame->m_hWnd);
            }
            return reinterpret_cast<LRESULT>(old);
        }
        case WM_SIZE:
            // A maximised child has to grow and shrink with the client, so its rectangle is worked
            // out again.
            if (MaximizedMode()) MaximizeChild(m_active);
            ArrangeIcons();  // the icon rows follow the client's foot
            break;
        default:
            break;
        }
        // The MDI messages above return on their own; a resize still reaches the base class.
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // The client is made with new in CreateClient and is deleted by its own window's end.
    void PostNcDestroy() override { delete this; }

private:
    CMDIChildWnd* ChildOf(WPARAM wParam) const {
        auto* c = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam)));
        // A handle of some other window gives a null pointer, which is not in the list either, so
        // null comes back in both cases.
        return std::find(m_children.begin(), m_children.end(), c) != m_children.end() ? c : nullptr;
    }

    static constexpr int kIconWidth = 160;
    std::vector<CMDIChildWnd*> m_children;  // activation order: the active one last
    // The client does not own its children: they delete themselves, so the list and this pointer
    // are good only as long as each child calls Forget before it goes.
    CMDIChildWnd* m_active = nullptr;
    bool m_maximized = false;
};

// Goes by the window handle, not a stored pointer, so it gives null before the client is made and
// after its window has gone. Callers check for that.
MdiClient* ClientOf(const CMDIFrameWnd* frame) {
    return frame ? dynamic_cast<MdiClient*>(CWnd::FromHandlePermanent(frame->m_hWndMDIClient)) : nullptr;
}

}  // namespace

// --- CMDIFrameWnd -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_WM_MENUCHAR()
    ON_WM_INITMENUPOPUP()
    ON_COMMAND_EX_RANGE(AFX_IDM_FIRST_MDICHILD, AFX_IDM_FIRST_MDICHILD + AFX_MDI_WINDOW_LIST_MAX - 1, OnWindowListCmd)
END_MESSAGE_MAP()

CMDIFrameWnd::CMDIFrameWnd() = default;
CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

HMENU CMDIFrameWnd::GetWindowMenuPopup(HMENU hMenuBar) {
    // The popup whose items include the window commands.
    if (!hMenuBar) return nullptr;
    // Searched from the right, so when several popups hold window commands the rightmost one is
    // taken.
    for (int i = ::GetMenuItemCount(hMenuBar) - 1; i >= 0; --i) {
        HMENU sub = ::GetSubMenu(hMenuBar, i);
        if (!sub) continue;
        for (int j = 0; j < ::GetMenuItemCount(sub); ++j) {
            UINT id = ::GetMenuItemID(sub, j);
            if (id >= ID_WINDOW_NEW && id <= ID_WINDOW_SPLIT) return sub;
        }
    }
    return nullptr;
}

namespace {
bool InWindowList(UINT id) { return id >= AFX_IDM_FIRST_MDICHILD && id < AFX_IDM_FIRST_MDICHILD + AFX_MDI_WINDOW_LIST_MAX; }
}  // namespace

// Rebuilds the list of children at the end of the popup each time it opens, so titles, order and
// check mark are current.
void CMDIFrameWnd::FillWindowList(HMENU hWindowMenu) {
    MdiClient* client = ClientOf(this);
    if (!hWindowMenu || !client) return;
    // The old list (and the separator in front of it) goes first: it is
    // always the end of the popup.
    bool hadList = false;
    // Deleting from the end keeps the positions of the items before it valid, and the loop stops
    // at the first item that is not part of the list.
    for (int n = ::GetMenuItemCount(hWindowMenu); n > 0 && InWindowList(::GetMenuItemID(hWindowMenu, n - 1)); --n) {
        ::DeleteMenu(hWindowMenu, static_cast<UINT>(n - 1), MF_BYPOSITION);
        hadList = true;
    }
    int last = ::GetMenuItemCount(hWindowMenu) - 1;
    // The separator goes only when a list stood behind it; one that belongs to the menu itself
    // would otherwise be lost at the first opening.
    if (hadList && last >= 0 && (::GetMenuState(hWindowMenu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
        ::DeleteMenu(hWindowMenu, static_cast<UINT>(last), MF_BYPOSITION);
    // Children in the order they were opened: their window ids.
    std::vector<CMDIChildWnd*> children = client->Children();
    // The client's list is copied before sorting, because its own order is the activation order.
    std::sort(children.begin(), children.end(),
              [](CMDIChildWnd* a, CMDIChildWnd* b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
    // Without children no separator is added either.
    if (children.empty()) return;
    ::AppendMenu(hWindowMenu, MF_SEPARATOR, 0, nullptr);
    CMDIChildWnd* active = client->Active();
    UINT n = 0;
    for (CMDIChildWnd* child : children) {
        // Ids past the limit would fall outside the range that OnWindowListCmd handles, so further
        // children are left out.
        if (n == AFX_MDI_WINDOW_LIST_MAX) break;
        CString title;
        child->GetWindowText(title);
        CString text;
        // The number is the item's mnemonic: the first child appears as "&1 notes" and is chosen
        // with 1.
        text.Format("&%u %s", n + 1, static_cast<LPCTSTR>(title));
        ::AppendMenu(hWindowMenu, MF_STRING | (child == active ? MF_CHECKED : 0), AFX_IDM_FIRST_MDICHILD + n, text);
        ++n;
    }
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    // Filled before the base class sets the items' states, so the new entries are updated with the
    // rest.
    if (!bSysMenu && pPopupMenu && pPopupMenu->m_hMenu == GetWindowMenuPopup(::GetMenu(m_hWnd)))
        FillWindowList(pPopupMenu->m_hMenu);
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

// The id holds only a position in the list, so the children have to be sorted exactly as in
// FillWindowList: the third entry is index 2 here as there.
BOOL CMDIFrameWnd::OnWindowListCmd(UINT nID) {
    MdiClient* client = ClientOf(this);
    if (!client) return FALSE;
    std::vector<CMDIChildWnd*> children = client->Children();
    std::sort(children.begin(), children.end(),
              [](CMDIChildWnd* a, CMDIChildWnd* b) { return a->GetDlgCtrlID() < b->GetDlgCtrlID(); });
    size_t index = nID - AFX_IDM_FIRST_MDICHILD;
    // FALSE for an entry whose child is no longer there.
    if (index >= children.size()) return FALSE;
    CMDIChildWnd* child = children[index];
    MDIActivate(child);
    // Activation alone leaves a minimised child an icon; choosing it from the list opens it as
    // well.
    if (child->IsIconic()) MDIRestore(child);
    return TRUE;
}

// The client takes the id of the first pane, so the layout in CFrameWnd gives it the room between
// the bars.
BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*) {
    auto* client = new MdiClient;
    if (!client->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST)) {
        return FALSE;
    }
    // From here on ClientOf finds the client; before that, requests to the main frame do nothing.
    m_hWndMDIClient = client->m_hWnd;
    m_pClient = client;
    return TRUE;
}

// The context is not used, since views live in the child frames. The menu is already in
// m_hMenuDefault, because Create stores it before making the window.
BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*) {
    HMENU windowMenu = GetWindowMenuPopup(m_hMenuDefault);
    return CreateClient(lpcs, windowMenu ? CMenu::FromHandle(windowMenu) : nullptr);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    MdiClient* client = ClientOf(this);
    // The flag is filled in without a client too, so the caller never reads an unset value.
    if (pbMaximized) *pbMaximized = client && client->MaximizedMode();
    return client ? client->Active() : nullptr;
}

// Sent as a message, so that the client checks the handle: a window that is not one of its
// children has no effect.
void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(plat::SafeHwnd(pWndActivate)), 0);
}
void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(plat::SafeHwnd(pWnd)), 0);
}
void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(plat::SafeHwnd(pWnd)), 0);
}
void CMDIFrameWnd::MDINext() {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}
void CMDIFrameWnd::MDIPrev() {
    // A non-zero lParam asks the client to step backwards.
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}
void CMDIFrameWnd::MDICascade() {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
}
void CMDIFrameWnd::MDITile(int nType) {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDITILE, static_cast<WPARAM>(nType), 0);
}
void CMDIFrameWnd::MDIIconArrange() {
    if (m_hWndMDIClient) ::SendMessage(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu) {
    // While the preview holds the frame its menu must not change, so the call does nothing and
    // gives no old menu.
    if (!m_hWndMDIClient || InPreviewMode()) return nullptr;
    auto old = reinterpret_cast<HMENU>(::SendMessage(m_hWndMDIClient, WM_MDISETMENU,
                                                     reinterpret_cast<WPARAM>(pFrameMenu ? pFrameMenu->m_hMenu : nullptr),
                                                     reinterpret_cast<LPARAM>(pWindowMenu ? pWindowMenu->m_hMenu : nullptr)));
    return old ? CMenu::FromHandle(old) : nullptr;
}

// Falls back to the frame itself when there is no child, so the result is never null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify) { CFrameWnd::RecalcLayout(bNotify); }

// Takes the document from the active child, since the main frame has no document view of its own
// outside the preview.
void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (m_bAddToTitle) {
        CMDIChildWnd* child = MDIGetActive();
        CDocument* doc = child ? child->GetActiveDocument() : nullptr;
        UpdateFrameTitleForDocument(bAddToTitle && doc ? static_cast<LPCTSTR>(doc->GetTitle()) : nullptr);
    }
    // Comes after the text: setting it may have replaced the widget's title, and the bracketed
    // name of a maximised child is put back here.
    if (MdiClient* client = ClientOf(this)) client->ShowCaption();
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    // With a child active the choice of menu is the child's, which knows its document's and its
    // template's menu.
    if (CMDIChildWnd* child = MDIGetActive()) {
        child->OnUpdateFrameMenu(TRUE, child, hMenuAlt);
        return;
    }
    HMENU menu = hMenuAlt ? hMenuAlt : m_hMenuDefault;
    if (menu && !InPreviewMode()) MDISetMenu(CMenu::FromHandle(menu), nullptr);
}

// The child's table comes first. PreTranslateMessage does not stop there but tries this frame's
// own table as well.
HACCEL CMDIFrameWnd::GetDefaultAccelerator() {
    if (CMDIChildWnd* child = MDIGetActive())
        if (HACCEL accel = child->GetDefaultAccelerator()) return accel;
    return m_hAccelTable;
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // The active child's accelerators (its document's), then the frame's own;
    // the commands go to this frame, which routes them to the child.
    if (m_bHelpMode && HelpModeMessage(pMsg)) return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        if (plat::framework::PreviewKey(this, pMsg)) return TRUE;
        // The client's own keys come first, as the window system's do; the
        // preview holds the frame's one view.
        if (MdiClient* client = ClientOf(this); client && !InPreviewMode() && client->TranslateKey(*pMsg))
            return TRUE;
        // The child supplies the table, but the command goes to this window, where OnCmdMsg starts
        // the route with the active child.
        if (CMDIChildWnd* child = MDIGetActive()) {
            HACCEL accel = child->GetDefaultAccelerator();
            if (accel && ::TranslateAccelerator(m_hWnd, accel, pMsg)) return TRUE;
        }
        // Tried second, so a key that the document's table does not know still works as the main
        // frame's.
        if (m_hAccelTable && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg)) return TRUE;
        if (HelpModeKey(pMsg)) return TRUE;
    }
    // The base window's version is called directly; CFrameWnd's would go through help mode,
    // preview and accelerators again.
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // While the preview holds the frame its view is first; otherwise the active child.
    if (!InPreviewMode())
        if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    // The child's route ends with the application, so while a child is active the application is
    // asked before this frame's own handlers.
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnDestroy() {
    // The frame's own menu goes with it; a template's menu stays the template's.
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault) ::SetMenu(m_hWnd, m_hMenuDefault);
    // Comes after the menu is put back, while the window still exists to hold it.
    CFrameWnd::OnDestroy();
}

void CMDIFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // A view of the frame's own (the print preview) keeps it.
    CMDIChildWnd* child = GetActiveView() ? nullptr : MDIGetActive();
    // A hidden child, such as one still being made, does not get the focus.
    if (child && child->m_hWnd && child->IsWindowVisible())
        child->SetFocus();
    else
        CFrameWnd::OnSetFocus(pOldWnd);
}

// Zero is the answer that lets the window system drop a character matching no menu item.
LRESULT CMDIFrameWnd::OnMenuChar(UINT, UINT, CMenu*) { return 0; }

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID) {
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        MDIIconArrange();
        return TRUE;
    case ID_WINDOW_CASCADE:
        MDICascade();
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        MDITile(MDITILE_HORIZONTAL);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        MDITile(MDITILE_VERTICAL);
        return TRUE;
    default:
        return FALSE;
    }
}

// One condition for the whole range: without an active child there is nothing to arrange.
void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); }

void CMDIFrameWnd::OnWindowNew() {
    // Another frame on the active document.
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = child ? child->GetActiveDocument() : nullptr;
    CDocTemplate* t = doc ? doc->GetDocTemplate() : nullptr;
    // A missing child, document or template ends the command quietly; only a failed creation is
    // reported.
    if (!t) return;
    CFrameWnd* frame = t->CreateNewFrame(doc, child);
    if (!frame) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return;
    }
    // The new frame is still hidden at this point; the initial update fills its view and shows it.
    t->InitialUpdateFrame(frame, doc);
}

// --- CMDIChildWnd -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_MESSAGE(WM_MDIACTIVATE, HandleMDIActivate)
    ON_WM_MOUSEACTIVATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CMDIChildWnd::CMDIChildWnd() = default;
CMDIChildWnd::~CMDIChildWnd() = default;

// The client area lies between the two frames, so the main frame is the parent's parent. Null
// while the child has no window.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    CWnd* client = GetParent();
    return client ? dynamic_cast<CMDIFrameWnd*>(client->GetParent()) : nullptr;
}

// A child frame is a child window whatever style the caller passes.
BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_CHILD;
    cs.dwExStyle |= WS_EX_MDICHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

// Makes the child inside the client of the main frame given, or of the program's main window when
// there is none. The window stays hidden until ActivateFrame.
BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (!pParentWnd) pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    MdiClient* client = ClientOf(pParentWnd);
    if (!client) {
        // The object may be deleted by this call, so nothing but the return may follow.
        PostNcDestroy();  // as a frame whose window failed: the object goes
        return FALSE;
    }
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    m_bAddToTitle = (dwStyle & FWS_ADDTOTITLE) != 0;
    m_bPrefixTitle = (dwStyle & FWS_PREFIXTITLE) != 0;
    CRect r = rect;
    // The number of children picks the place in the cascade: the first child gets index 0.
    if (r.left == CW_USEDEFAULT) r = client->DefaultRect(client->Children().size());
    // Made hidden; ActivateFrame shows it in the state it asks for.
    UINT id = AFX_IDM_FIRST_MDICHILD + static_cast<UINT>(client->Children().size());
    if (!CWnd::CreateEx(0, lpszClassName, lpszWindowName, (dwStyle | WS_CHILD) & ~WS_VISIBLE, r.left, r.top,
                        r.Width(), r.Height(), client->m_hWnd,
                        reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), pContext))
        return FALSE;
    // Stored at once, so a child that opens maximised still has a normal size to go back to.
    m_rcRestore = r;
    // Only a child whose window was made enters the list. While the window is being created, its
    // handlers are not yet known to the client.
    client->Add(this);
    return TRUE;
}

// Unlike the base version it loads no menu or accelerators of its own: the menu comes from the
// document template.
BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    CString full, title;
    if (full.LoadString(nIDResource)) AfxExtractSubString(title, full, 0);
    HMENU shared = nullptr;
    if (pContext && pContext->m_pNewDocTemplate) shared = pContext->m_pNewDocTemplate->m_hMenuShared;
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext))
        return FALSE;
    // Set after Create so that a failed, possibly deleted object is not written to. The menu stays
    // the template's; the child only points to it.
    m_hMenuShared = shared;
    if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(nIDResource))) SetIcon(icon, TRUE);
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

// Shows the child in the state asked for and makes it active, working directly on the client.
void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    CMDIFrameWnd* frame = GetMDIFrame();
    MdiClient* client = ClientOf(frame);
    if (!client) return;
    BOOL maximizedActive = FALSE;
    CMDIChildWnd* active = frame->MDIGetActive(&maximizedActive);
    if (nCmdShow == -1) {
        // A child shown for the first time follows the active one: if that is maximised, so is the
        // new one.
        if (!IsWindowVisible())
            nCmdShow = ((active && maximizedActive) || (GetStyle() & WS_MAXIMIZE)) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        else
            nCmdShow = SW_SHOW;
    }
    switch (nCmdShow) {
    case SW_HIDE:
        ShowWindow(SW_HIDE);
        return;
    case SW_SHOWMAXIMIZED:
        client->Activate(this);
        client->MaximizeChild(this);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        // Minimise alone activates the next window; the others keep the icon active.
        if (nCmdShow == SW_SHOWMINIMIZED) client->Activate(this);
        // With SW_MINIMIZE the activation passes to the next window that is not an icon.
        client->MinimizeChild(this, nCmdShow == SW_MINIMIZE);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        // Restoring ends the maximised mode before Activate runs; the other way round Activate
        // would maximise the child again.
        client->RestoreChild(this, true);
        ShowWindow(SW_SHOW);
        client->Activate(this);
        break;
    default:
        ShowWindow(SW_SHOW);
        // Any other value shows the child as it is, and if the client is in maximised mode
        // Activate maximises it.
        client->Activate(this);
        break;
    }
    frame->OnUpdateFrameTitle(TRUE);
}

// Leaves the client's list, destroys the window and only then passes the activation on.
BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    MdiClient* client = ClientOf(GetMDIFrame());
    // The object deletes itself while its window is destroyed, so all that follows uses locals,
    // not members.
    HWND self = m_hWnd;
    if (client) client->Forget(this, false);
    BOOL destroyed = ::DestroyWindow(self);
    // The next child takes over once this one is gone.
    if (client && !client->Active() && !client->Children().empty()) {
        // Only when the closed child was the active one; closing another leaves the activation
        // where it is.
        client->Activate(client->Children().back());
    } else if (client && client->Children().empty()) {
        if (auto* frame = dynamic_cast<CMDIFrameWnd*>(client->GetParent())) {
            // The last child is gone, so the main frame returns to its own menu and title.
            frame->OnUpdateFrameMenu(nullptr);
            frame->OnUpdateFrameTitle(TRUE);
        }
    }
    return destroyed;
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
    // Accelerators are the main frame's business (it asks the active child's).
    return CWnd::PreTranslateMessage(pMsg);
}

// Sets the child's own text first, since the main frame's caption may quote it in brackets.
void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    if (m_bAddToTitle) UpdateFrameTitleForDocument(bAddToTitle && doc ? static_cast<LPCTSTR>(doc->GetTitle()) : nullptr);
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(bAddToTitle);
}

// An active child puts up hMenuAlt, else its document's default menu, else the template's shared
// one. When no child takes over, the main frame's default menu comes back.
void CMDIChildWnd::OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt) {
    CMDIFrameWnd* frame = GetMDIFrame();
    if (!frame) return;
    if (!hMenuAlt && bActive) {
        if (CDocument* doc = GetActiveDocument()) hMenuAlt = doc->GetDefaultMenu();
    }
    if (!hMenuAlt && bActive) hMenuAlt = m_hMenuShared;
    if (hMenuAlt && bActive) {
        frame->MDISetMenu(CMenu::FromHandle(hMenuAlt), nullptr);
    } else if (!bActive && !pActivateWnd && frame->m_hMenuDefault) {
        frame->MDISetMenu(CMenu::FromHandle(frame->m_hMenuDefault), nullptr);
    }
}

LRESULT CMDIChildWnd::HandleMDIActivate(WPARAM wParam, LPARAM lParam) {
    CWnd* gaining = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    CWnd* losing = CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
    // The child is the gaining side when the handle in lParam is its own; the same handler serves
    // both sides.
    OnMDIActivate(reinterpret_cast<HWND>(lParam) == m_hWnd, gaining, losing);
    return 0;
}

// The losing child leaves menu and title alone if another gains the activation, because that one
// sets them itself. This avoids putting up the default menu between the two.
void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd) {
    (void)pDeactivateWnd;
    if (bActivate) {
        OnUpdateFrameMenu(TRUE, pActivateWnd, nullptr);
        if (CMDIFrameWnd* frame = GetMDIFrame()) frame->OnUpdateFrameTitle(TRUE);
    } else if (!pActivateWnd) {
        OnUpdateFrameMenu(FALSE, nullptr, nullptr);
    }
    if (CView* view = GetActiveView()) view->OnActivateView(bActivate, view, view);
}

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    int result = CFrameWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    // A click anywhere in the child activates it, unless the answer from below forbids activation.
    if (result != MA_NOACTIVATE && result != MA_NOACTIVATEANDEAT) MDIActivate();
    return result;
}

void CMDIChildWnd::OnSize(UINT nType, int cx, int cy) { CFrameWnd::OnSize(nType, cx, cy); }

void CMDIChildWnd::OnChildActivate() {}

void CMDIChildWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    // The window system uses the low four bits itself, so they are masked off: 0xF032 is then
    // handled as SC_MAXIMIZE, 0xF030.
    switch (nID & 0xFFF0) {
    case SC_MINIMIZE:
        ActivateFrame(SW_MINIMIZE);
        return;
    case SC_MAXIMIZE:
        MDIMaximize();
        return;
    case SC_RESTORE:
        // A child in its normal state has nothing to restore here, and the command goes on to the
        // base class.
        if (m_bMinimized || m_bMaximized) {
            ActivateFrame(SW_RESTORE);
            return;
        }
        break;
    default:
        break;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}

// Goes through the child's own DestroyWindow, so the next child is activated as well. The object
// must not be used afterwards.
void CMDIChildWnd::MDIDestroy() { DestroyWindow(); }

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIMaximize(this);
}

void CMDIChildWnd::MDIRestore() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->MDIRestore(this);
}

void CMDIChildWnd::OnDestroy() {
    // A child destroyed with its main frame leaves the client's list here.
    if (MdiClient* client = ClientOf(GetMDIFrame())) client->Forget(this, false);
    CFrameWnd::OnDestroy();
}
