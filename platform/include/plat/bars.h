// Control bars of a frame window: the toolbar control ("ToolbarWindow32")
// and its class-library bar, the status bar, the dialog bar, and the docking
// site that lays a frame's bars along its edges, floats them in small tool
// windows of their own and keeps their places in the profile.
//
// A bar's style word (CBRS_*) is kept apart from its window style: the low
// word of a window style belongs to the window class, so Create splits the
// style it is given in two (the CBRS_ALL bits go to the bar).
//
// Command buttons and child controls of a bar report to the bar's owner (the
// frame it was created for, also while it floats): the bar tries its own
// message map first, then passes the message on. At idle time the frame sends
// WM_IDLEUPDATECMDUI to its bars, and each bar runs the update handlers of
// its buttons, panes or controls, its own map first, then the frame's
// routing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plat/controls.h"
#include "plat/wnd.h"

class CControlBar;
namespace plat {
class CDockSite;
}

// --- messages and ids of the framework -----------------------------------------------------
#ifndef WM_SETMESSAGESTRING
// wParam a string id (or 0 with lParam a text): the frame shows the prompt in
// its status bar's message pane.
#define WM_SETMESSAGESTRING 0x0362
#endif
#ifndef WM_POPMESSAGESTRING
#define WM_POPMESSAGESTRING 0x0375
#endif
#ifndef AFX_IDS_IDLEMESSAGE
#define AFX_IDS_IDLEMESSAGE 0xE001
#endif
#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif
// Each is defined once, whichever header of the framework comes first.
#ifndef AFX_IDW_CONTROLBAR_FIRST
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#endif
#ifndef AFX_IDW_CONTROLBAR_LAST
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#endif
#ifndef AFX_IDW_TOOLBAR
#define AFX_IDW_TOOLBAR 0xE800
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 0xE801
#endif
#ifndef AFX_IDW_PREVIEW_BAR
#define AFX_IDW_PREVIEW_BAR 0xE802
#endif
#ifndef AFX_IDW_RESIZE_BAR
#define AFX_IDW_RESIZE_BAR 0xE803
#endif
#ifndef AFX_IDW_DIALOGBAR
#define AFX_IDW_DIALOGBAR 0xE805
#endif
#ifndef AFX_IDW_DOCKBAR_TOP
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#endif
#ifndef AFX_IDW_DOCKBAR_LEFT
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#endif
#ifndef AFX_IDW_DOCKBAR_RIGHT
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#endif
#ifndef AFX_IDW_DOCKBAR_BOTTOM
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#endif
#ifndef AFX_IDW_DOCKBAR_FLOAT
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F
#endif
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif
#ifndef AFX_IDW_PANE_LAST
#define AFX_IDW_PANE_LAST 0xE9FF
#endif
#ifndef ID_VIEW_TOOLBAR
#define ID_VIEW_TOOLBAR 0xE800
#endif
#ifndef ID_VIEW_STATUS_BAR
#define ID_VIEW_STATUS_BAR 0xE801
#endif

// --- bar styles ----------------------------------------------------------------------------------
#define CBRS_NOALIGN 0x00000000L
#define CBRS_FLOATING 0x00000001L
#define CBRS_SIZE_FIXED 0x00000002L
#define CBRS_SIZE_DYNAMIC 0x00000004L
#define CBRS_HIDE_INPLACE 0x00000008L
#define CBRS_TOOLTIPS 0x00000010L
#define CBRS_FLYBY 0x00000020L
#define CBRS_FLOAT_MULTI 0x00000040L
#define CBRS_BORDER_3D 0x00000080L
#define CBRS_BORDER_LEFT 0x00000100L
#define CBRS_BORDER_TOP 0x00000200L
#define CBRS_BORDER_RIGHT 0x00000400L
#define CBRS_BORDER_BOTTOM 0x00000800L
#define CBRS_BORDER_ANY 0x00000F00L
#define CBRS_ALIGN_LEFT 0x00001000L
#define CBRS_ALIGN_TOP 0x00002000L
#define CBRS_ALIGN_RIGHT 0x00004000L
#define CBRS_ALIGN_BOTTOM 0x00008000L
#define CBRS_ALIGN_ANY 0x0000F000L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ALL 0x0040FFFFL
// What CalcDynamicLayout is asked: nLength is a width (or with LM_LENGTHY a
// height) to fit, LM_MRUWIDTH the width the bar had when it last floated,
// LM_HORZDOCK / LM_VERTDOCK the size docked on one row or column; LM_COMMIT
// makes the result the bar's layout.
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// --- the toolbar control ---------------------------------------------------------------------------
#define TOOLBARCLASSNAME "ToolbarWindow32"

#define TBSTATE_CHECKED 0x01
#define TBSTATE_PRESSED 0x02
#define TBSTATE_ENABLED 0x04
#define TBSTATE_HIDDEN 0x08
#define TBSTATE_INDETERMINATE 0x10
#define TBSTATE_WRAP 0x20
#define TBSTATE_ELLIPSES 0x40
#define TBSTATE_MARKED 0x80

#define TBSTYLE_BUTTON 0x0000
#define TBSTYLE_SEP 0x0001
#define TBSTYLE_CHECK 0x0002
#define TBSTYLE_GROUP 0x0004
#define TBSTYLE_CHECKGROUP (TBSTYLE_GROUP | TBSTYLE_CHECK)
#define TBSTYLE_DROPDOWN 0x0008
#define TBSTYLE_AUTOSIZE 0x0010
#define TBSTYLE_NOPREFIX 0x0020
// Window styles of the control.
#define TBSTYLE_TOOLTIPS 0x0100
#define TBSTYLE_WRAPABLE 0x0200
#define TBSTYLE_ALTDRAG 0x0400
#define TBSTYLE_FLAT 0x0800
#define TBSTYLE_LIST 0x1000
#define TBSTYLE_CUSTOMERASE 0x2000
#define TBSTYLE_TRANSPARENT 0x8000
#define CCS_TOP 0x0001
#define CCS_NOMOVEY 0x0002
#define CCS_BOTTOM 0x0003
#define CCS_NORESIZE 0x0004
#define CCS_NOPARENTALIGN 0x0008
#define CCS_ADJUSTABLE 0x0020
#define CCS_NODIVIDER 0x0040
// Buttons laid out in a column (a bar docked at the left or right).
#define CCS_VERT 0x0080

#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_CHECKBUTTON (WM_USER + 2)
#define TB_PRESSBUTTON (WM_USER + 3)
#define TB_HIDEBUTTON (WM_USER + 4)
#define TB_INDETERMINATE (WM_USER + 5)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_ISBUTTONPRESSED (WM_USER + 11)
#define TB_ISBUTTONHIDDEN (WM_USER + 12)
#define TB_ISBUTTONINDETERMINATE (WM_USER + 13)
#define TB_SETSTATE (WM_USER + 17)
#define TB_GETSTATE (WM_USER + 18)
#define TB_ADDBITMAP (WM_USER + 19)
#define TB_ADDBUTTONS (WM_USER + 20)
#define TB_INSERTBUTTON (WM_USER + 21)
#define TB_DELETEBUTTON (WM_USER + 22)
#define TB_GETBUTTON (WM_USER + 23)
#define TB_BUTTONCOUNT (WM_USER + 24)
#define TB_COMMANDTOINDEX (WM_USER + 25)
#define TB_GETITEMRECT (WM_USER + 29)
#define TB_BUTTONSTRUCTSIZE (WM_USER + 30)
#define TB_SETBUTTONSIZE (WM_USER + 31)
#define TB_SETBITMAPSIZE (WM_USER + 32)
#define TB_AUTOSIZE (WM_USER + 33)
#define TB_GETTOOLTIPS (WM_USER + 35)
#define TB_SETTOOLTIPS (WM_USER + 36)
#define TB_SETPARENT (WM_USER + 37)
#define TB_SETROWS (WM_USER + 39)
#define TB_GETROWS (WM_USER + 40)
#define TB_SETCMDID (WM_USER + 42)
#define TB_CHANGEBITMAP (WM_USER + 43)
#define TB_GETBITMAP (WM_USER + 44)
#define TB_SETINDENT (WM_USER + 47)
#define TB_SETIMAGELIST (WM_USER + 48)
#define TB_GETIMAGELIST (WM_USER + 49)
#define TB_GETRECT (WM_USER + 51)
#define TB_SETSTYLE (WM_USER + 56)
#define TB_GETSTYLE (WM_USER + 57)
#define TB_GETBUTTONSIZE (WM_USER + 58)
#define TB_GETBUTTONINFO (WM_USER + 65)
#define TB_SETBUTTONINFO (WM_USER + 66)
#define TB_HITTEST (WM_USER + 69)
#define TB_GETHOTITEM (WM_USER + 71)
#define TB_SETHOTITEM (WM_USER + 72)
#define TB_GETMAXSIZE (WM_USER + 83)
#define TB_SETEXTENDEDSTYLE (WM_USER + 84)
#define TB_GETEXTENDEDSTYLE (WM_USER + 85)
#define TB_ADDBUTTONSA TB_ADDBUTTONS
#define TB_INSERTBUTTONA TB_INSERTBUTTON
#define TB_GETBUTTONINFOA TB_GETBUTTONINFO
#define TB_SETBUTTONINFOA TB_SETBUTTONINFO

#define TBIF_IMAGE 0x00000001
#define TBIF_TEXT 0x00000002
#define TBIF_STATE 0x00000004
#define TBIF_STYLE 0x00000008
#define TBIF_LPARAM 0x00000010
#define TBIF_COMMAND 0x00000020
#define TBIF_SIZE 0x00000040
#define TBIF_BYINDEX 0x80000000
#define HINST_COMMCTRL (reinterpret_cast<HINSTANCE>(static_cast<intptr_t>(-1)))

struct _TBBUTTON {
    int iBitmap;  // image index; the width in pixels of a separator
    int idCommand;
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[sizeof(void*) - 2];
    DWORD_PTR dwData;
    INT_PTR iString;
};
typedef _TBBUTTON TBBUTTON;
typedef TBBUTTON* LPTBBUTTON;
typedef const TBBUTTON* LPCTBBUTTON;

// hInst null: nID is an HBITMAP; otherwise the bitmap resource nID of that module.
struct tagTBADDBITMAP {
    HINSTANCE hInst;
    UINT_PTR nID;
};
typedef tagTBADDBITMAP TBADDBITMAP;
typedef TBADDBITMAP* LPTBADDBITMAP;

struct TBBUTTONINFOA {
    UINT cbSize;
    DWORD dwMask;
    int idCommand;
    int iImage;
    BYTE fsState;
    BYTE fsStyle;
    WORD cx;
    DWORD_PTR lParam;
    LPSTR pszText;
    int cchText;
};
typedef TBBUTTONINFOA TBBUTTONINFO;
typedef TBBUTTONINFO* LPTBBUTTONINFO;

// --- button and pane styles of the class library ------------------------------------------------------
// The low word is the button's style, the high word its state (TBBS_DISABLED
// is the enabled state bit, in the other sense).
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP MAKELONG(TBSTYLE_CHECKGROUP, 0)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_AUTOSIZE MAKELONG(TBSTYLE_AUTOSIZE, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS 0x0100
#define SBPS_POPOUT 0x0200
#define SBPS_OWNERDRAW 0x1000
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

// --- CControlBar ------------------------------------------------------------------------------------
class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    DWORD m_dwStyle = 0;      // the bar style (CBRS_*)
    DWORD m_dwDockStyle = 0;  // the sides it may dock at (CBRS_ALIGN_*), 0: none
    CWnd* m_pDockSite = nullptr;           // the frame the bar belongs to
    plat::CDockSite* m_pDockBar = nullptr;  // that frame's docking site, once it knows the bar
    BOOL m_bAutoDelete = FALSE;              // delete the object with its window
    int m_cxLeftBorder = 6, m_cxRightBorder = 0, m_cyTopBorder = 2, m_cyBottomBorder = 2;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    // The sides the bar may dock at; the frame must accept them too.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const { return (m_dwStyle & CBRS_FLOATING) != 0; }
    BOOL IsHorizontal() const { return (m_dwStyle & CBRS_ORIENT_VERT) == 0; }
    BOOL IsVisible() const;
    CWnd* GetDockingFrame() const { return m_pDockSite; }
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    int GetCount() const;

    // The size the bar wants along (bHorz) or across a side; bStretch: as
    // long as the side.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The size for a length (LM_* above); a bar of one size answers
    // CalcFixedLayout whatever the length.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // Runs the update handlers of the bar's buttons, panes or controls: the
    // bar's own message map first, then pTarget's routing.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

protected:
    // The window and bar styles from one style word; registers with the
    // parent's docking site when it has one (plat::CDockSite::Find).
    BOOL CreateBarWindow(LPCTSTR lpszClassName, DWORD dwStyle, CWnd* pParentWnd, UINT nID,
                         DWORD dwCtrlStyle = 0);
    // Update handlers of the child controls (the bar's own map first, then
    // the target); only push buttons are disabled for want of a handler.
    void UpdateChildControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // Leaves the docking site, then destroys the window (the destructors of
    // the bars: a floating bar is first taken out of its floating window).
    void DestroyBar();
    // The frame that shows the bar's prompts.
    CWnd* PromptFrame() const;
    // The inside of the bar, less its borders and gripper.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // The bar's tip for a button or control of its own (TTN_NEEDTEXT), while
    // it has CBRS_TOOLTIPS.
    LRESULT AnswerTip(NMHDR* pHeader);
    // The text after '\n' of the command's string (its tip), else the whole text.
    static CString TipOfCommand(UINT nID);

    // Dragging a docked bar by its gripper: dropped near an edge of the frame
    // that takes it, it docks there, elsewhere it floats; a double-click on
    // the gripper floats it where it is.
    BOOL InGripper(CPoint point) const;
    void EndDrag();
    BOOL m_bDragging = FALSE;
    CPoint m_ptGrab;
    // A grey box of the bar's size that follows the pointer while it drags.
    std::unique_ptr<CWnd> m_dragGhost;

    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);

    friend class plat::CDockSite;
    DECLARE_MESSAGE_MAP()
};

// --- CToolBarCtrl --------------------------------------------------------------------------------------
// The toolbar control by messages; it adds no data to CWnd.
class CToolBarCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    CToolBarCtrl() = default;
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL PressButton(int nID, BOOL bPress = TRUE);
    BOOL HideButton(int nID, BOOL bHide = TRUE);
    BOOL Indeterminate(int nID, BOOL bIndeterminate = TRUE);
    BOOL IsButtonEnabled(int nID) const;
    BOOL IsButtonChecked(int nID) const;
    BOOL IsButtonPressed(int nID) const;
    BOOL IsButtonHidden(int nID) const;
    BOOL IsButtonIndeterminate(int nID) const;
    BOOL SetState(int nID, UINT nState);
    int GetState(int nID) const;
    BOOL GetButton(int nIndex, LPTBBUTTON lpButton) const;
    int GetButtonCount() const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    BOOL GetRect(int nID, LPRECT lpRect) const;
    void SetButtonStructSize(int nSize);
    BOOL SetButtonSize(CSize size);
    BOOL SetBitmapSize(CSize size);
    CSize GetButtonSize() const;
    void AutoSize();
    // The first image index of the added images, -1 on failure.
    int AddBitmap(int nNumButtons, UINT nBitmapID);
    int AddBitmap(int nNumButtons, CBitmap* pBitmap);
    BOOL AddButtons(int nNumButtons, LPTBBUTTON lpButtons);
    BOOL InsertButton(int nIndex, LPTBBUTTON lpButton);
    BOOL DeleteButton(int nIndex);
    UINT CommandToIndex(UINT nID) const;
    CToolTipCtrl* GetToolTips() const;
    void SetToolTips(CToolTipCtrl* pTip);
    void SetOwner(CWnd* pWnd);
    BOOL SetCmdID(int nIndex, UINT nID);
    int GetBitmap(int nID) const;
    BOOL ChangeBitmap(int nID, int iBitmap);
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    HIMAGELIST GetImageListHandle() const;
    int GetButtonInfo(int nID, TBBUTTONINFO* ptbbi) const;
    BOOL SetButtonInfo(int nID, TBBUTTONINFO* ptbbi);
    // The index of the button at the point (client coordinates); a negative
    // number when none (-1 - index of the separator under it, or -1).
    int HitTest(LPPOINT ppt) const;
    int GetHotItem() const;
    int SetHotItem(int nHot);
    void GetMaxSize(LPSIZE pSize) const;
};
static_assert(sizeof(CToolBarCtrl) == sizeof(CWnd));

// --- CToolBar -------------------------------------------------------------------------------------------
class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;
    using CWnd::Create;
    using CWnd::CreateEx;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);

    // Button and image sizes (the defaults: 23 x 22 around 16 x 15 images).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);
    // A strip of images of the image size, one per button (a bitmap resource).
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // The buttons: ID_SEPARATOR makes a separator; the others take the
    // images in order. A null array makes nIDCount empty buttons.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    // A separator with iImage as its width makes room for a child control
    // (a placeholder): the control is created over GetItemRect of it.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    CToolBarCtrl& GetToolBarCtrl() const;

    // On one row (docked, or floating before its window was resized).
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A floating bar's buttons wrapped into the rows a width or a height
    // allows; docked modes take the breaks out again.
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    HBITMAP m_hbmImageWell = nullptr;
    // The width of the bar's last committed floating layout (32767: one row).
    int m_nMRUWidth = 32767;
    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};
    UINT m_nFlyById = 0;  // the button whose prompt shows, 0 for none

    void SyncOrientation();
    void SetFlyBy(UINT nID);
    // The control's buttons, and the breaks of a copy of them handed back to it.
    std::vector<TBBUTTON> Buttons() const;
    void CommitWraps(const std::vector<TBBUTTON>& buttons);
    // The bar's size round buttons laid out on their rows.
    CSize SizeOfRows(const std::vector<TBBUTTON>& buttons) const;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    // Buttons added, removed or resized change the bar's size: the frame is
    // laid out again at the next idle time.
    afx_msg LRESULT OnButtonsChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// --- CStatusBar -----------------------------------------------------------------------------------------
class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;
    using CWnd::Create;
    using CWnd::CreateEx;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; a pane's text and width come from the string of its id
    // (ID_SEPARATOR: an empty pane that stretches). FALSE when a string is missing.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneText(int nIndex, CString& rString) const;
    CString GetPaneText(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    struct Pane {
        UINT id = 0;
        UINT style = 0;
        int cx = 0;
        std::string text;
    };
    std::vector<Pane> m_panes;
    HFONT m_hFont = nullptr;

    // The panes' rectangles in client coordinates, laid out from the right.
    std::vector<CRect> PaneRects() const;
    void InvalidatePane(int nIndex);

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// --- CDialogBar -----------------------------------------------------------------------------------------
// A bar made from a dialog template: the template's controls on a child
// window, their notifications to the owner, their update handlers at idle.
class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    ~CDialogBar() override;
    using CWnd::Create;

    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);

    CSize m_sizeDefault{0, 0};  // the template's size in pixels

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) override;
};

namespace plat {
// The bars of one frame: docked along its four sides in rows, or floating.
class CDockSite {
public:
    explicit CDockSite(CWnd* pFrame);
    ~CDockSite();
    CDockSite(const CDockSite&) = delete;
    CDockSite& operator=(const CDockSite&) = delete;

    void EnableDocking(DWORD dwDockStyle);  // CBRS_ALIGN_* sides that accept bars
    // nDockBarID AFX_IDW_DOCKBAR_TOP ... (0: the bar's own side, else the
    // first side both accept); lpRect, in screen coordinates, puts the bar on
    // the row that holds its top (left) edge, at that place; without it the
    // bar starts a new row.
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = CBRS_ALIGN_TOP);
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // A bar dragged with the mouse and let go at ptScreen (ptGrab: where the
    // bar was held, in its own coordinates): near an edge of the frame that
    // both take, it docks there on the row under the point; elsewhere it
    // floats there when bFloatElsewhere (else it stays as it is).
    void DropControlBar(CControlBar* pBar, CPoint ptScreen, CPoint ptGrab, BOOL bFloatElsewhere);
    void AddBar(CControlBar* pBar);  // every bar created with the frame as parent
    void RemoveBar(CControlBar* pBar);
    CControlBar* GetControlBar(UINT nID) const;
    // Every bar of the frame, in the order they joined it.
    std::vector<CControlBar*> GetControlBars() const;
    // Lays the docked bars (and the status bar, and any CBRS_ALIGN bar not docked) along the frame's
    // client edges; shrinks rcClient to what is left for the view or MDI client.
    void RepositionBars(CRect& rcClient);
    void SaveBarState(LPCTSTR lpszProfileName) const;  // through AfxGetApp()'s profile
    void LoadBarState(LPCTSTR lpszProfileName);        // damaged entries skipped one by one
    void SendIdleUpdate(BOOL bDisableIfNoHndler);      // WM_IDLEUPDATECMDUI to every bar, floating too

    // What lays the frame out again after a bar moved, showed or hid (the
    // frame's RecalcLayout). Without one, the site lays the frame's client
    // area out itself: the bars, then the pane AFX_IDW_PANE_FIRST in the rest.
    void SetLayoutHandler(std::function<void()> handler);
    void RecalcLayout();
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    CWnd* GetFrame() const { return m_pFrame; }
    // The side a bar is docked at (AFX_IDW_DOCKBAR_*), 0 when it is not docked.
    UINT GetDockSide(const CControlBar* pBar) const;
    // The row of the bar on its side (0 along the frame's edge), -1 when not docked.
    int GetDockRow(const CControlBar* pBar) const;
    // The window a floating bar lives in, null for others.
    CWnd* GetFloatingWindow(const CControlBar* pBar) const;
    // The site of a frame window, null when it has none.
    static CDockSite* Find(const CWnd* pFrame);

    struct Entry;

private:
    Entry* EntryOf(const CControlBar* pBar) const;
    void Undock(Entry& e);
    void DockAt(Entry& e, int side, LPCRECT lpRect);
    void PlaceSide(int side, CRect& rc);
    // The strip behind one side's rows, in the bars' face colour, so that the
    // rest of a row does not show the frame's background.
    void PlaceBand(int side, const CRect& band);

    CWnd* m_pFrame;
    HWND m_bands[4] = {nullptr, nullptr, nullptr, nullptr};
    DWORD m_dwDockStyle = 0;
    bool m_bDelayedLayout = false;
    std::function<void()> m_layout;
    std::vector<std::unique_ptr<Entry>> m_entries;
};
}  // namespace plat
