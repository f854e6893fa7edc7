// Frame windows of the application framework: the frame of a document's
// views, the MDI main frame with its client area and child frames, and the
// small tool frame.
//
// Commands travel from the frame that receives them to the active view (and
// on to its document and the document's template), then to the frame
// itself, then to the application. An MDI main frame first asks its active
// child frame. The menu of an MDI main frame follows the active child: the
// shared menu of the child's document template, or the frame's own menu
// when no child is open. At idle time a frame brings its title, its menu and
// its layout up to date (the changes queued by DelayUpdateFrameTitle,
// DelayUpdateFrameMenu and DelayRecalcLayout) and updates its bars.
//
// The bars' docking lives in a dock site of the frame (see the bars'
// header); the frame forwards its docking calls there.
#pragma once

#include "plat/doc.h"
#include "plat/menu.h"
#include <memory>

#include "plat/wnd.h"

class CView;
class CControlBar;
class CMDIChildWnd;
struct CPrintPreviewState;
namespace plat {
class CDockSite;  // plat/bars.h
}

// --- framework messages and ids ----------------------------------------------------------------------
#ifndef WM_SETMESSAGESTRING
#define WM_SETMESSAGESTRING 0x0362
#endif
#ifndef WM_SIZEPARENT
#define WM_SIZEPARENT 0x0361
#endif
#ifndef WM_INITIALUPDATE
#define WM_INITIALUPDATE 0x0364
#endif
#ifndef WM_POPMESSAGESTRING
#define WM_POPMESSAGESTRING 0x0375
#endif
#ifndef WM_ACTIVATETOPLEVEL
#define WM_ACTIVATETOPLEVEL 0x036E
#endif
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_MDIREFRESHMENU 0x0234
// Message-map entries of the frames' own messages.
#ifndef ON_WM_MENUCHAR
#define ON_WM_MENUCHAR()                                                                                \
    {WM_MENUCHAR, 0, 0, 0,                                                                              \
     QIV_THUNK(c.result = QIV_THIS->OnMenuChar((UINT)LOWORD(c.wParam), (UINT)HIWORD(c.wParam),          \
                                               CMenu::FromHandle(reinterpret_cast<HMENU>(c.lParam)));   \
               return TRUE;)},
#endif
#ifndef ON_WM_MDIACTIVATE
#define ON_WM_MDIACTIVATE()                                                                             \
    {WM_MDIACTIVATE, 0, 0, 0,                                                                           \
     QIV_THUNK(QIV_THIS->OnMDIActivate(reinterpret_cast<HWND>(c.lParam) == QIV_THIS->m_hWnd,             \
                                       CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam)),               \
                                       CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)));              \
               return TRUE;)},
#endif
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif
#ifndef AFX_IDW_PANE_LAST
#define AFX_IDW_PANE_LAST 0xE9FF
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 0xE801
#endif
#ifndef AFX_IDW_TOOLBAR
#define AFX_IDW_TOOLBAR 0xE800
#endif
#ifndef AFX_IDW_PREVIEW_BAR
#define AFX_IDW_PREVIEW_BAR 0xE802
#endif
#define AFX_IDM_FIRST_MDICHILD 0xFF00
// How many children the window menu lists.
#define AFX_MDI_WINDOW_LIST_MAX 9
// Help context ids: a command's id, or a resource's (a frame's or a dialog's), above its base.
#ifndef HID_BASE_COMMAND
#define HID_BASE_COMMAND 0x00010000UL
#endif
#ifndef HID_BASE_RESOURCE
#define HID_BASE_RESOURCE 0x00020000UL
#endif
#define AFX_IDS_MDICHILD 0xEF1F

// LoadFrame's styles: the active document's title goes into the frame's
// caption ("Document - Program", or "Program - Document" with FWS_PREFIXTITLE).
#define FWS_ADDTOTITLE 0x00008000L
#define FWS_PREFIXTITLE 0x00004000L
#define FWS_SNAPTOBARS 0x00002000L

// --- window placement -------------------------------------------------------------------------------
#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
struct tagWINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
typedef tagWINDOWPLACEMENT WINDOWPLACEMENT;
typedef WINDOWPLACEMENT* LPWINDOWPLACEMENT;
static_assert(sizeof(WINDOWPLACEMENT) == 44, "WINDOWPLACEMENT layout");
// showCmd: SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED or SW_SHOWNORMAL as the window
// is now; rcNormalPosition its rectangle when neither (screen coordinates
// for a top-level window, the parent's client coordinates for a child).
BOOL GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl);
// Moves the window to rcNormalPosition and shows it as showCmd asks; a
// rectangle that lies off every screen is moved back onto the screen.
BOOL SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl);

// --- CFrameWnd ------------------------------------------------------------------------------------------
class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    static const CRect rectDefault;

    CFrameWnd();
    ~CFrameWnd() override;

    // Creates the frame from resource nIDResource: its menu, its accelerators,
    // its title (the string's first part) and its icon.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    using CWnd::Create;

    // --- views and documents
    CView* GetActiveView() const;
    // Makes the view active (notifying the views' OnActivateView) and gives it the focus.
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this frame, or the MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame();
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // A view of the context's view class, child id nID, document attached.
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // Shows the frame, makes its first view active and sends the views their initial update.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // --- layout
    // Lays the bars along the client edges and the view (or MDI client) in the rest.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    void DelayUpdateFrameTitle() { m_nIdleFlags |= idleTitle; }
    void DelayUpdateFrameMenu(HMENU hMenuAlt);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }

    // --- prompts
    // The prompt of a command: the text of its string resource up to '\n'.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The status bar (child AFX_IDW_STATUS_BAR), or null.
    virtual CWnd* GetMessageBar();

    // --- bars (forwarded to the dock site)
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x2000L /* CBRS_ALIGN_TOP */);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    CControlBar* GetControlBar(UINT nID);
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    plat::CDockSite* GetDockSite() const { return m_pDockSite.get(); }

    // --- modal state and preview
    virtual void BeginModalState();
    virtual void EndModalState();
    BOOL InModalState() const { return m_cModalStack > 0; }
    virtual BOOL IsFrameWnd() const { return TRUE; }
    // Switches the frame into (and out of) the print preview: the preview
    // view replaces the frame's view and its menu goes while the preview shows.
    virtual void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState);
    BOOL InPreviewMode() const { return m_pPreviewState != nullptr; }
    virtual HACCEL GetDefaultAccelerator();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Frames are made with new (by templates and programs) and delete themselves with their window.
    void PostNcDestroy() override;

    enum { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
    UINT m_nIdleFlags = 0;
    BOOL m_bAutoMenuEnable = TRUE;
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;
    UINT m_nIDTracking = 0;
    UINT m_nIDLastMessage = 0;
    BOOL m_bHelpMode = FALSE;
    CView* m_pViewActive = nullptr;
    int m_nWindow = -1;  // the frame's number among its document's frames (-1: the only one)
    CString m_strTitle;

    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    // Help on what the user is at: the focus window's own (WM_COMMANDHELP),
    // an active dialog's, the highlighted menu command's, else the frame's.
    afx_msg void OnHelp();
    // Help mode (the context-help command, Shift+F1): the pointer asks
    // "what is this?"; the next click tells, through the program's help, the
    // help of what it hit (a button's or menu item's command, a window that
    // answers WM_HELPHITTEST, else the frame's); Esc or the right button leaves.
    afx_msg void OnContextHelp();
    BOOL InHelpMode() const { return m_bHelpMode; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg LRESULT OnMenuSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitMenuLoop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    // Files dropped on the frame (once it accepts them) open as documents.
    afx_msg void OnDropFiles(HDROP hDropInfo);
    // A message while in help mode: true when help mode takes it.
    BOOL HelpModeMessage(MSG* pMsg);
    // Shift+F1 on the top-level frame: help mode starts.
    BOOL HelpModeKey(const MSG* pMsg);
    DWORD_PTR HelpIdAt(HWND hWnd, CPoint ptScreen);
    void EndHelpMode();
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPopMessageString(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSysColorChangeMsg(WPARAM wParam, LPARAM lParam);

    // The area the view (or MDI client) may take once the bars are laid.
    void RepositionClient(CRect& rcClient);
    // Frame's own part of the title update (the caption text).
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    CString FrameCaption(LPCTSTR lpszDocName) const;
    BOOL CreateClientFromContext(LPCREATESTRUCT lpcs, CCreateContext* pContext);

    // The frame's control bars: docked along its sides or floating.
    std::unique_ptr<plat::CDockSite> m_pDockSite;
    CPrintPreviewState* m_pPreviewState = nullptr;
    int m_cModalStack = 0;
    BOOL m_bInRecalcLayout = FALSE;
    HMENU m_hMenuAlt = nullptr;     // the menu a delayed menu update puts up
    BOOL m_bAddToTitle = TRUE;      // FWS_ADDTOTITLE
    BOOL m_bPrefixTitle = FALSE;    // FWS_PREFIXTITLE
    CPtrList m_hiddenForPreview;    // bars hidden while the preview shows

    friend class CView;
    friend class CMDIFrameWnd;
    friend class CMDIChildWnd;
    DECLARE_MESSAGE_MAP()
};

// --- CMDIFrameWnd -----------------------------------------------------------------------------------------
class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // The MDI client area (m_hWndMDIClient) that holds the child frames.
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // The active child frame (null when none); *pbMaximized tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDICascade();
    void MDITile(int nType = MDITILE_VERTICAL);
    void MDIIconArrange();
    CMenu* MDISetMenu(CMenu* pFrameMenu, CMenu* pWindowMenu);
    virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);

    // The active child frame, or this frame when none (its active document
    // stays this frame's own: null, so closing the main frame asks every document).
    CFrameWnd* GetActiveFrame() override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    HACCEL GetDefaultAccelerator() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    afx_msg void OnDestroy();
    // The focus given to the main frame goes on to the active child (and
    // from there to its view).
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // The menu's mnemonics are the menu bar's own business; 0 lets it go on.
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    afx_msg BOOL OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);
    afx_msg void OnWindowNew();
    // The window menu lists the open children (a separator, then "&1 title"
    // and on, the active one checked) each time it opens.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnWindowListCmd(UINT nID);
    void FillWindowList(HMENU hWindowMenu);

    CWnd* m_pClient = nullptr;  // the object of m_hWndMDIClient
    DECLARE_MESSAGE_MAP()
};

// --- CMDIChildWnd -----------------------------------------------------------------------------------------
class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // A child of the MDI client of pParentWnd (the main window when null).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    using CFrameWnd::Create;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW |
                                                            FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    BOOL IsMaximized() const { return m_bMaximized; }
    // Minimised: an icon (its caption alone) in a row at the client's foot.
    BOOL IsMinimized() const { return m_bMinimized; }
    // Its rectangle in the client when neither maximised nor minimised.
    CRect GetRestoreRect() const { return m_rcRestore; }
    void SetRestoreRect(const RECT& rc) { m_rcRestore = rc; }

    void ActivateFrame(int nCmdShow = -1) override;
    BOOL DestroyWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    virtual void OnUpdateFrameMenu(BOOL bActive, CWnd* pActivateWnd, HMENU hMenuAlt);
    using CFrameWnd::OnUpdateFrameMenu;
    CFrameWnd* GetActiveFrame() override { return this; }

    HMENU m_hMenuShared = nullptr;  // the menu of the child's document template

protected:
    afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    afx_msg LRESULT HandleMDIActivate(WPARAM wParam, LPARAM lParam);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnChildActivate();
    // Minimise, maximise and restore from the system menu or the caption.
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

    BOOL m_bMaximized = FALSE;
    BOOL m_bMinimized = FALSE;
    CRect m_rcRestore;  // its rectangle before it was maximised or minimised
    friend class CMDIFrameWnd;
    friend struct MdiClientAccess;
    DECLARE_MESSAGE_MAP()
};

// --- CMiniFrameWnd -----------------------------------------------------------------------------------------
// A small frame with a thin caption (a tool window) that floats over its
// owner; floating bars and palettes live in one.
#define MFS_SYNCACTIVE 0x00000100L
#define MFS_4THICKFRAME 0x00000200L
#define MFS_THICKFRAME 0x00000400L
#define MFS_MOVEFRAME 0x00000800L
#define MFS_BLOCKSYSMENU 0x00001000L
class CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd)
public:
    CMiniFrameWnd();
    // With a child id (a child mini frame); without one the frame's own Create
    // makes it, as a tool window all the same.
    BOOL Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID);
    using CFrameWnd::Create;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                LPCTSTR lpszMenuName = nullptr, DWORD dwExStyle = 0, CCreateContext* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;

private:
    void PlaceFromOwner(DWORD dwStyle, CWnd* pOwner);
};
