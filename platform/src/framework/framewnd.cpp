// CFrameWnd: the frame of a document's views, its command routing, its
// prompts and its idle-time updates.
#include <QGuiApplication>
#include <QWidget>

#include "framework_internal.h"
#include "plat/bars.h"
#include "plat/dialog.h"
#include "plat/view.h"
#include "plat/winapp.h"

// Gives a window its behaviour as a document's frame: it makes the first view, routes commands,
// shows prompts, lays out bars and runs help mode. OnCreate builds the view through
// OnCreateClient, and InitialUpdateFrame later makes it the active one. From then on commands,
// menu, accelerators and caption are looked up through that active view and its document.
// RecalcLayout lets the bars take their edges and gives the rest to the first pane. Delayed work
// collects in m_nIdleFlags until the idle message carries it out. Prompts travel as window
// messages, whose handler records the last and the tracked id along with the text.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// The _EX entries hand the command id to OnBarCheck, so one handler serves both bars and can
// return FALSE to let the command travel on.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(WM_EXITMENULOOP, OnExitMenuLoop)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_WM_DROPFILES()
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SYSCOLORCHANGE, OnSysColorChangeMsg)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() : m_pDockSite(std::make_unique<plat::CDockSite>(this)) {
    // A bar that moves, shows or hides lays the whole frame out again.
    m_pDockSite->SetLayoutHandler([this] { RecalcLayout(); });
}

CFrameWnd::~CFrameWnd() {
    // Menus live apart from windows here: the frame's own goes with it.
    if (m_hMenuDefault && ::IsMenu(m_hMenuDefault)) {
        // A window that still exists must let go of the menu first, or it would be left holding a
        // destroyed handle.
        if (m_hWnd && ::GetMenu(m_hWnd) == m_hMenuDefault) ::SetMenu(m_hWnd, nullptr);
        ::DestroyMenu(m_hMenuDefault);
    }
    // The table belongs to the frame: LoadFrame fills it once and it is released here.
    if (m_hAccelTable) ::DestroyAcceleratorTable(m_hAccelTable);
}

// The object ends with its window, so a frame has to be made with new, and its pointer is dead
// once the window has been destroyed.
void CFrameWnd::PostNcDestroy() { delete this; }

// Create reads the title bits from its own dwStyle, so clearing them in cs does not lose them.
BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = "AfxWnd";
    // The document's title is the frame's business, not the window style's.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE | FWS_PREFIXTITLE | FWS_SNAPTOBARS);
    return TRUE;
}

// Makes the window and records what the later title and menu updates need. The title, menu and
// flags are stored before CreateEx because OnCreate runs inside that call; the MDI frame's
// OnCreateClient, for one, reads m_hMenuDefault there.
BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    HMENU menu = nullptr;
    // A child window has no menu bar: the same argument of the creation call holds its control id,
    // so no menu is loaded for it.
    if (lpszMenuName && !(dwStyle & WS_CHILD)) menu = ::LoadMenu(nullptr, lpszMenuName);
    if (menu) m_hMenuDefault = menu;
    m_bAddToTitle = (dwStyle & FWS_ADDTOTITLE) != 0;
    m_bPrefixTitle = (dwStyle & FWS_PREFIXTITLE) != 0;
    // The default rectangle leaves place and size to the window layer.
    bool byDefault = rect.left == CW_USEDEFAULT;
    // Width and height are worked out only for a real rectangle: 10..210 gives 200. With
    // rectDefault the sum would be 0 minus CW_USEDEFAULT, which overflows an int.
    return CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left,
                          byDefault ? CW_USEDEFAULT : rect.top, byDefault ? CW_USEDEFAULT : rect.right - rect.left,
                          byDefault ? CW_USEDEFAULT : rect.bottom - rect.top, plat::SafeHwnd(pParentWnd),
                          (dwStyle & WS_CHILD) ? nullptr : menu, pContext);
}

// One resource id names the string, menu, icon and accelerator table of the frame, and its help as
// well. The string, icon and table are optional; only a failed Create makes the call fail.
BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    // The title is the first part of the frame's string.
    CString full, title;
    // The parts are separated by line feeds, so "Editor\nText" gives the title "Editor". Without a
    // string the title stays empty.
    if (full.LoadString(nIDResource)) AfxExtractSubString(title, full, 0);
    // A frame whose creation failed may already have deleted itself, so nothing of it is touched
    // after this return.
    if (!Create(nullptr, title, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0, pContext))
        return FALSE;
    if (HICON icon = ::LoadIcon(nullptr, MAKEINTRESOURCE(nIDResource))) SetIcon(icon, TRUE);
    // A table that is already there is kept, so a second call does not leak the first one.
    if (!m_hAccelTable) m_hAccelTable = ::LoadAccelerators(nullptr, MAKEINTRESOURCE(nIDResource));
    // A frame made without a document gets its initial update at once.
    if (!pContext) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

// --- views ------------------------------------------------------------------------------------------------

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

// Changes which view commands, focus and title go through. With bNotify FALSE the pointer changes
// silently, which InitialUpdateFrame uses for a view that has not had its first update.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (pViewNew == old) {
        // Choosing the active view again changes nothing but tells it once more, with itself as
        // both the new and the old view.
        if (pViewNew && bNotify) pViewNew->OnActivateView(TRUE, pViewNew, old);
        return;
    }
    // The pointer changes before the views are told, so a handler that asks GetActiveView gets the
    // new one. The losing view hears first.
    m_pViewActive = pViewNew;
    if (bNotify && old) old->OnActivateView(FALSE, pViewNew, old);
    if (bNotify && pViewNew) pViewNew->OnActivateView(TRUE, pViewNew, old);
}

// Null when there is no active view, or when the view has no document; callers have to check.
CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return CreateClientFromContext(lpcs, pContext);
}

// A missing context or view class is no error here: the frame is made without a view. CreateView
// treats the same case as a failure, so the test has to come first.
BOOL CFrameWnd::CreateClientFromContext(LPCREATESTRUCT, CCreateContext* pContext) {
    if (!pContext || !pContext->m_pNewViewClass) return TRUE;
    return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
}

// Makes the view from its runtime class, as a child with an empty rectangle; the RecalcLayout at
// the end of OnCreate gives it its real size.
CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    if (!pContext || !pContext->m_pNewViewClass) return nullptr;
    CObject* obj = pContext->m_pNewViewClass->CreateObject();
    auto* view = obj ? dynamic_cast<CWnd*>(obj) : nullptr;
    // An object that is not a window would never be deleted by a window's end, so it is deleted
    // here. Deleting null does nothing.
    if (!view) {
        delete obj;
        return nullptr;
    }
    // A view that fails to be made has deleted itself with its window.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext)) return nullptr;
    return view;
}

// Finishes a new frame in a fixed order: choose the active view, send the initial update, show the
// frame, activate the view, then count the frames and set the title.
void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    CView* view = GetActiveView();
    if (!view) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
        view = dynamic_cast<CView*>(pane);
        // No notice yet, because the view has not had its initial update; it is told below, once
        // the frame is shown.
        if (view) SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        ActivateFrame(-1);
        // The active view is read again, since the updates and the showing may have changed it.
        if ((view = GetActiveView()) != nullptr) view->OnActivateView(TRUE, view, view);
    }
    // The counts come before the title because FrameCaption puts the frame's number, m_nWindow,
    // into it.
    if (pDoc) pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    // -1 means that the frame chooses: hidden gives SW_SHOWNORMAL, an icon gives SW_RESTORE. A
    // frame already on view keeps -1, and the show step is skipped so that its size and state
    // stay.
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (nCmdShow != -1) plat::framework::ShowWithState(m_hWnd, nCmdShow);
    if (!(GetStyle() & WS_CHILD)) BringWindowToTop();
}

// --- layout -------------------------------------------------------------------------------------------------

void CFrameWnd::RepositionClient(CRect& rcClient) {
    // The dock site lays the bars (the status bar among them) along the edges.
    m_pDockSite->RepositionBars(rcClient);
    // A status window that is not one of the bars keeps its height at the
    // bottom; the preview's bar takes its height at the top.
    CWnd* status = GetDlgItem(AFX_IDW_STATUS_BAR);
    // A status bar the dock site knows has already been placed by RepositionBars; placing it again
    // would take its height twice.
    if (status && status->IsWindowVisible() && !m_pDockSite->GetControlBar(AFX_IDW_STATUS_BAR)) {
        CRect r;
        status->GetWindowRect(&r);
        // A status window without a height yet gets 20. In a client area ending at 600 it then
        // lies at 580..600, and rcClient ends at 580.
        int h = r.Height() > 0 ? r.Height() : 20;
        status->MoveWindow(rcClient.left, rcClient.bottom - h, rcClient.Width(), h);
        rcClient.bottom -= h;
    }
    CWnd* bar = GetDlgItem(AFX_IDW_PREVIEW_BAR);
    if (bar && bar->IsWindowVisible() && !m_pDockSite->GetControlBar(AFX_IDW_PREVIEW_BAR)) {
        CRect r;
        bar->GetWindowRect(&r);
        bar->MoveWindow(rcClient.left, rcClient.top, rcClient.Width(), r.Height());
        rcClient.top += r.Height();
    }
    // Bars higher than the window must not leave a negative height. In a client 30 high, a status
    // window of 20 and a preview bar of 25 leave top 25 and bottom 10; the bottom becomes 25, a
    // height of 0.
    if (rcClient.bottom < rcClient.top) rcClient.bottom = rcClient.top;
}

void CFrameWnd::RecalcLayout(BOOL bNotify) {
    (void)bNotify;
    // Moving bars and panes can call back here, through the dock site's layout handler for one.
    // The flag ends such a nested call at once, and it must be cleared on the way out or no later
    // layout would run.
    if (m_bInRecalcLayout || !m_hWnd) return;
    m_bInRecalcLayout = TRUE;
    CRect rc;
    GetClientRect(&rc);
    RepositionClient(rc);
    // In an MDI main frame the window with this id is the client area, so the same step sizes it.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST)) pane->MoveWindow(&rc);
    m_bInRecalcLayout = FALSE;
}

// Only marks the work. Requests made before the next idle message are merged into one layout.
void CFrameWnd::DelayRecalcLayout(BOOL bNotify) { m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0); }

// The last menu asked for wins; a null one lets OnUpdateFrameMenu choose.
void CFrameWnd::DelayUpdateFrameMenu(HMENU hMenuAlt) {
    m_hMenuAlt = hMenuAlt;
    m_nIdleFlags |= idleMenu;
}

// The menu is the first one found of hMenuAlt, the active document's default menu and the frame's
// own. A child frame has no menu bar and does nothing.
void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    if (GetStyle() & WS_CHILD) return;
    HMENU menu = hMenuAlt;
    if (!menu) {
        if (CDocument* doc = GetActiveDocument()) menu = doc->GetDefaultMenu();
    }
    if (!menu) menu = m_hMenuDefault;
    // The preview keeps the menu as it has set it, and a menu already in place is not set again,
    // which spares a redraw.
    if (!InPreviewMode() && ::GetMenu(m_hWnd) != menu) ::SetMenu(m_hWnd, menu);
}

// Joins document name, frame number and frame title. With title "Editor", document "notes" and
// m_nWindow 2 the caption is "notes:2 - Editor", or "Editor - notes:2" with m_bPrefixTitle.
CString CFrameWnd::FrameCaption(LPCTSTR lpszDocName) const {
    CString caption;
    CString doc = lpszDocName ? lpszDocName : "";
    if (!doc.IsEmpty() && m_nWindow > 0) {
        CString n;
        n.Format(":%d", m_nWindow);
        doc += n;
    }
    // When one half is empty the other stands alone, without the dash.
    if (doc.IsEmpty()) return m_strTitle;
    if (m_strTitle.IsEmpty()) return doc;
    if (m_bPrefixTitle) return m_strTitle + " - " + doc;
    return doc + " - " + m_strTitle;
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
    CString caption = FrameCaption(lpszDocName);
    CString now;
    GetWindowText(now);
    // Setting the text only when it differs keeps repeated updates from redrawing the caption.
    if (now != caption) SetWindowText(caption);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    if (!m_bAddToTitle) return;
    CDocument* doc = GetActiveDocument();
    // A null name stands for no document, which leaves the frame's own title alone in the caption.
    UpdateFrameTitleForDocument(bAddToTitle && doc ? static_cast<LPCTSTR>(doc->GetTitle()) : nullptr);
}

// --- prompts --------------------------------------------------------------------------------------------------

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
    CString full;
    if (full.LoadString(nID))
        AfxExtractSubString(rMessage, full, 0);
    else
        rMessage.Empty();
}

// The message is sent, not posted, so lpszText need only stay valid for the length of this call.
void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(lpszText));
}

void CFrameWnd::SetMessageText(UINT nID) { SendMessage(WM_SETMESSAGESTRING, nID, 0); }

// Looks for a status bar inside this frame first, then climbs from frame to frame. Null when no
// frame on the way has one.
CWnd* CFrameWnd::GetMessageBar() {
    if (CWnd* bar = GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE)) return bar;
    // A child frame shows its prompts in the bar of the frame it lives in.
    if (CFrameWnd* outer = plat::framework::ParentFrameOf(this)) return outer->GetMessageBar();
    return nullptr;
}

// Shows a prompt and returns the id of the one before it. A text in lParam wins over a string id
// in wParam; with both zero the bar is emptied.
LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    UINT last = m_nIDLastMessage;
    if (CWnd* bar = GetMessageBar()) {
        CString text;
        if (lParam != 0)
            text = reinterpret_cast<LPCTSTR>(lParam);
        else if (wParam != 0)
            GetMessageString(static_cast<UINT>(wParam), text);
        bar->SetWindowText(text);
        // The bar may belong to an outer frame. That frame's ids are set too, so that its own menu
        // tracking compares with what the bar now shows.
        if (CFrameWnd* owner = plat::framework::ParentFrameOf(bar); owner && owner != this) {
            owner->m_nIDLastMessage = static_cast<UINT>(wParam);
            owner->m_nIDTracking = static_cast<UINT>(wParam);
        }
    }
    // The ids are recorded even when there is no bar, so F1 on a menu item still finds its
    // command.
    m_nIDLastMessage = static_cast<UINT>(wParam);
    m_nIDTracking = static_cast<UINT>(wParam);
    return static_cast<LRESULT>(last);
}

LRESULT CFrameWnd::OnPopMessageString(WPARAM wParam, LPARAM lParam) {
    return SendMessage(WM_SETMESSAGESTRING, wParam, lParam);
}

LRESULT CFrameWnd::OnSysColorChangeMsg(WPARAM, LPARAM) {
    // Only top-level windows hear of new colours: the frame's bars, views
    // and child frames are told here, all levels at once (a child frame
    // hearing it so passes nothing on), and drawn again in them.
    if (!(GetStyle() & WS_CHILD)) SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE, TRUE);
    Invalidate();
    return 0;
}

// Turns the menu's selection into a prompt id: the item's own id, 0 for a separator, popup or
// nothing, and the idle prompt once the menu has closed. OnCommandHelp reads the same id to find
// the selected command's help.
LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
    UINT item = LOWORD(wParam);
    UINT flags = HIWORD(wParam);
    // Flags of 0xFFFF with a null menu handle are how the window system reports that the menu
    // closed.
    if (flags == 0xFFFF && lParam == 0) {
        m_nIDTracking = AFX_IDS_IDLEMESSAGE;  // the menu closed
    } else if (item == 0 || (flags & (MF_SEPARATOR | MF_POPUP))) {
        m_nIDTracking = 0;
    } else {
        m_nIDTracking = item;
    }
    // Moving within the same prompt sends nothing, so the bar is not rewritten needlessly.
    if (m_nIDTracking != m_nIDLastMessage) SendMessage(WM_SETMESSAGESTRING, m_nIDTracking, 0);
    return 0;
}

LRESULT CFrameWnd::OnExitMenuLoop(WPARAM, LPARAM) {
    // A closed menu leaves the idle prompt, as a menu selection of nothing does.
    return OnMenuSelect(MAKEWPARAM(0, 0xFFFF), 0);
}

// --- idle time ---------------------------------------------------------------------------------------------

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    // The flags are taken and cleared before any work, so a request made by one of these updates
    // is kept for the next idle message.
    UINT flags = m_nIdleFlags;
    m_nIdleFlags = 0;
    if (flags & idleMenu) OnUpdateFrameMenu(m_hMenuAlt);
    if (flags & idleTitle) OnUpdateFrameTitle(TRUE);
    // The layout follows the menu, since a changed menu bar can change the height of the client
    // area.
    if (flags & idleLayout) RecalcLayout((flags & idleNotify) != 0);
    // Buttons, panes and dialog-bar controls of every bar, floating ones too.
    m_pDockSite->SendIdleUpdate(TRUE);
    return 0;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu || !pPopupMenu || !pPopupMenu->m_hMenu) return;
    // The items' states come from the handlers along the command route;
    // with m_bAutoMenuEnable a command that nobody handles is greyed.
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    // The limit is read again after each update because a handler may add or remove items while
    // the menu opens.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (id == 0) continue;
        state.m_pSubMenu = nullptr;
        // An id of -1 marks a popup. Its first item's id stands for it, so a handler can treat the
        // popup as a whole; a popup that starts with a separator or another popup is passed over.
        if (id == static_cast<UINT>(-1)) {
            CMenu* sub = pPopupMenu->GetSubMenu(static_cast<int>(state.m_nIndex));
            if (!sub || (id = sub->GetMenuItemID(0)) == 0 || id == static_cast<UINT>(-1)) continue;
            state.m_pSubMenu = sub;
        }
        state.m_nID = id;
        // Automatic greying leaves out popups and the system commands from 0xF000 up, which have
        // no handler on this route.
        state.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000 && !state.m_pSubMenu);
        // The handler may have destroyed the menu itself; going on would use a dead handle.
        if (!::IsMenu(pPopupMenu->m_hMenu)) return;
        state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    }
}

// --- routing ---------------------------------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active view (and its document) first, then the frame, then the application.
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // TRUE from any stage ends the route, so a view's handler hides one of the same id in the
    // frame or the application.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// The document's table replaces the frame's; the two are not merged.
HACCEL CFrameWnd::GetDefaultAccelerator() {
    HACCEL accel = m_hAccelTable;
    if (CDocument* doc = GetActiveDocument())
        if (HACCEL own = doc->GetDefaultAccelerator()) accel = own;
    return accel;
}

// Help mode sees the message first, then the preview, the accelerators and Shift+F1. A key reaches
// the later stages only if the earlier ones left it, so the program's table can give Shift+F1 a
// command of its own.
BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_bHelpMode && HelpModeMessage(pMsg)) return TRUE;
    // A floating bar's frame: help mode is its owner's.
    auto* owner = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER)));
    if (owner && owner->m_bHelpMode && owner->HelpModeMessage(pMsg)) return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        if (plat::framework::PreviewKey(this, pMsg)) return TRUE;
        if (HACCEL accel = GetDefaultAccelerator(); accel && ::TranslateAccelerator(m_hWnd, accel, pMsg)) return TRUE;
        if (HelpModeKey(pMsg)) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CFrameWnd::HelpModeKey(const MSG* pMsg) {
    // Shift+F1 is help mode's key, also where the program's table lacks it.
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_F1 || ::GetKeyState(VK_SHIFT) >= 0) return FALSE;
    // A child frame leaves the key to others, since help mode belongs to the top-level frame.
    if (::GetWindowLong(m_hWnd, GWL_STYLE) & WS_CHILD) return FALSE;
    OnContextHelp();
    return TRUE;
}

// --- messages ------------------------------------------------------------------------------------------------

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    // The creation parameter is the context that Create passed to CreateEx; OnCreateClient accepts
    // a null one.
    auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
    if (!OnCreateClient(lpcs, context)) return -1;
    // The view was made with an empty rectangle and gets its place only now.
    RecalcLayout();
    // The message pane starts with the idle prompt once the frame is made.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return 0;
}

// Closes in stages, each of which can end the call: the preview, the document's consent, the main
// window's documents, then the document or only this window.
void CFrameWnd::OnClose() {
    // While the preview holds the frame, closing it ends the preview.
    if (m_pPreviewState && m_pPreviewState->lpfnCloseProc) {
        m_pPreviewState->lpfnCloseProc(this);
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // The main window asks every document, then closes them all.
        if (!doc && !app->SaveAllModified()) return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may have taken the main window along. This object may then be
        // gone, so only the application is asked, and no member is used before returning.
        if (!app->m_pMainWnd) return;
    }
    // A document that deletes itself is closed with its last frame. As long as another frame shows
    // one of its views, only this frame goes.
    if (doc && doc->m_bAutoDelete) {
        bool otherFrame = false;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos)
            if (doc->GetNextView(pos)->GetParentFrame() != this) otherFrame = true;
        if (!otherFrame) {
            // Closing the document takes its frames with it, so DestroyWindow must not follow.
            doc->OnCloseDocument();
            return;
        }
        doc->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    // The help window is told to quit while m_hWnd is still valid; only the main window does so,
    // so closing another frame leaves help open.
    if (app && app->m_pMainWnd == this) ::WinHelp(m_hWnd, nullptr, HELP_QUIT, 0);
    CWnd::OnDestroy();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimised frame has no room to share out, so the panes keep their last places.
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    // The frame does not keep the focus itself: the view takes it, so that typing goes to the
    // document.
    if (CView* view = GetActiveView(); view && view->m_hWnd)
        view->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // In an MDI main frame this is the active child, so the view told is the child's and not one
    // of the main frame's own.
    CFrameWnd* active = GetActiveFrame();
    if (CView* view = active ? active->GetActiveView() : nullptr) view->OnActivateFrame(nState, active);
}

// --- bars -------------------------------------------------------------------------------------------------------

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    if (CControlBar* bar = GetControlBar(nID)) {
        // The bar's own WS_VISIBLE bit is tested, not IsWindowVisible, which would also say no
        // when only a parent is hidden.
        ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) == 0, FALSE);
        return TRUE;
    }
    // A child window with the id that is not a bar shows or hides as well.
    CWnd* window = GetDescendantWindow(static_cast<int>(nID), TRUE);
    // FALSE leaves the command unhandled, so it travels on along the route.
    if (!window) return FALSE;
    window->ShowWindow(window->IsWindowVisible() ? SW_HIDE : SW_SHOW);
    // The dock site does not manage this window, so the room it frees or takes has to be shared
    // out by hand.
    RecalcLayout();
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CWnd* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) bar = GetDescendantWindow(static_cast<int>(pCmdUI->m_nID), TRUE);
    if (!bar) {
        // Without a bar of this id another handler on the route may still set the item's state.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle) { m_pDockSite->EnableDocking(dwDockStyle); }
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    m_pDockSite->DockControlBar(pBar, nDockBarID, lpRect);
}
void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    m_pDockSite->FloatControlBar(pBar, point, dwStyle);
}
void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    m_pDockSite->ShowControlBar(pBar, bShow, bDelay);
}
CControlBar* CFrameWnd::GetControlBar(UINT nID) { return m_pDockSite->GetControlBar(nID); }
void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const { m_pDockSite->SaveBarState(lpszProfileName); }
void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName) { m_pDockSite->LoadBarState(lpszProfileName); }

// --- dropped files -------------------------------------------------------------------------------------------

void CFrameWnd::OnDropFiles(HDROP hDropInfo) {
    // The frame comes to the front, then each file opens (or its open frame activates).
    CWnd* top = GetTopLevelParent();
    if (top) top->SetForegroundWindow();
    CWinApp* app = AfxGetApp();
    UINT count = ::DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && app; ++i) {
        // The first query gives the length without its ending zero, so a path of 12 characters
        // gets a buffer of 13. The second returns the characters copied, and the name shrinks to
        // 12.
        std::string name(::DragQueryFile(hDropInfo, i, nullptr, 0) + 1, '\0');
        name.resize(::DragQueryFile(hDropInfo, i, name.data(), static_cast<UINT>(name.size())));
        app->OpenDocumentFile(name.c_str());
    }
    ::DragFinish(hDropInfo);
}

// --- help ---------------------------------------------------------------------------------------------------------

void CFrameWnd::OnHelp() {
    // The focus window, or a window around it, may know its own help.
    for (HWND h = ::GetFocus(); h && h != m_hWnd; h = ::GetParent(h))
        if (::SendMessage(h, WM_COMMANDHELP, 0, 0)) return;
    // An active dialog of the program: the help of its template.
    HWND active = ::GetActiveWindow();
    // Only a dialog the program has an object for is found here; any other active window leaves
    // the request to the frame.
    auto* dialog = active != m_hWnd ? dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(active)) : nullptr;
    if (dialog && dialog->m_nIDHelp) {
        if (CWinApp* app = AfxGetApp()) app->WinHelp(HID_BASE_RESOURCE + dialog->m_nIDHelp, HELP_CONTEXT);
        return;
    }
    // An id of 0 lets OnCommandHelp choose between the tracked menu item and the frame's own help.
    SendMessage(WM_COMMANDHELP, 0, 0);
}

void CFrameWnd::OnContextHelp() {
    // Override cursors are stacked, so entering twice would need two restores. This test and the
    // one in EndHelpMode keep them in pairs.
    if (m_bHelpMode) return;
    m_bHelpMode = TRUE;
    if (QGuiApplication::instance()) QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CFrameWnd::EndHelpMode() {
    if (!m_bHelpMode) return;
    m_bHelpMode = FALSE;
    if (QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

// TRUE means the message is used up. Help mode ends with Esc, a right click, or a left click that
// asks for help.
BOOL CFrameWnd::HelpModeMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Esc leaves; other keys (a menu's Alt) go on as usual.
        if (pMsg->wParam != VK_ESCAPE) return FALSE;
        EndHelpMode();
        return TRUE;
    case WM_RBUTTONDOWN:
        EndHelpMode();
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN: {
        CPoint pt(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        // A click in the client area comes in client coordinates, one on the caption or border
        // already in screen coordinates; HelpIdAt expects the latter.
        if (pMsg->message == WM_LBUTTONDOWN) ::ClientToScreen(pMsg->hwnd, &pt);
        DWORD_PTR id = HelpIdAt(pMsg->hwnd, pt);
        // The mode ends before help opens, so the special cursor does not stay on.
        EndHelpMode();
        if (CWinApp* app = AfxGetApp(); app && id) app->WinHelp(id, HELP_CONTEXT);
        return TRUE;
    }
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return TRUE;  // the rest of the click that asked
    default:
        return FALSE;
    }
}

// Goes from the particular to the general: the toolbar button, then a window's own answer, then
// the nearest frame with a help id, and last this frame's. 0 means no help.
DWORD_PTR CFrameWnd::HelpIdAt(HWND hWnd, CPoint ptScreen) {
    // A toolbar button: the help of its command.
    if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(hWnd))) {
        CPoint pt = ptScreen;
        bar->ScreenToClient(&pt);
        int index = static_cast<int>(bar->GetToolBarCtrl().HitTest(&pt));
        if (index >= 0) {
            UINT id = bar->GetItemID(index);
            if (id && id != ID_SEPARATOR) return HID_BASE_COMMAND + id;
        }
    }
    // A window that knows its help, or one around it, up to its frame.
    for (HWND h = hWnd; h; h = ::GetParent(h)) {
        // The point is converted afresh for each window on the way up, since each expects its own
        // client coordinates.
        CPoint pt = ptScreen;
        ::ScreenToClient(h, &pt);
        if (LRESULT id = ::SendMessage(h, WM_HELPHITTEST, 0, MAKELPARAM(pt.x, pt.y))) return static_cast<DWORD_PTR>(id);
        if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(h)); frame && frame->m_nIDHelp)
            return HID_BASE_RESOURCE + frame->m_nIDHelp;
        if (h == m_hWnd) break;
    }
    return m_nIDHelp ? HID_BASE_RESOURCE + m_nIDHelp : 0;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // In help mode a command chosen (a menu item) is not carried out: its help is shown.
    UINT id = LOWORD(wParam);
    // A zero lParam marks a menu item or an accelerator; a control passes its window handle. The
    // help command itself is let through, or it would show help on itself.
    if (m_bHelpMode && lParam == 0 && id != ID_CONTEXT_HELP) {
        EndHelpMode();
        if (CWinApp* app = AfxGetApp()) app->WinHelp(HID_BASE_COMMAND + id, HELP_CONTEXT);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// Takes the id given, else the tracked menu command, else the frame's resource. FALSE tells OnHelp
// to ask the next window outwards.
LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam) {
    DWORD_PTR id = static_cast<DWORD_PTR>(lParam);
    if (id == 0) {
        // The idle prompt is recorded as a tracked id as well, but it is no command, so it does
        // not count.
        bool tracking = m_nIDTracking != 0 && m_nIDTracking != AFX_IDS_IDLEMESSAGE;
        id = tracking ? HID_BASE_COMMAND + m_nIDTracking : (m_nIDHelp ? HID_BASE_RESOURCE + m_nIDHelp : 0);
    }
    CWinApp* app = AfxGetApp();
    if (!id || !app) return FALSE;
    app->WinHelp(id, HELP_CONTEXT);
    return TRUE;
}

// --- modal state ------------------------------------------------------------------------------------------------

void CFrameWnd::BeginModalState() {
    // Calls nest: two Begins and two Ends count 1, 2, 1, 0. The window is disabled on the first
    // step and enabled on the last.
    if (m_cModalStack++ == 0) EnableWindow(FALSE);
}

void CFrameWnd::EndModalState() {
    // An End without a Begin is ignored, so the count cannot fall below zero.
    if (m_cModalStack == 0) return;
    if (--m_cModalStack == 0) EnableWindow(TRUE);
}
