// Property sheets and their pages, and wizards (a sheet in wizard mode).
//
// A sheet is a dialog window that holds a tab control (none in wizard mode),
// its pages as child dialogs over the tab's display area, and the buttons
// OK, Cancel, Apply (unless PSH_NOAPPLYNOW) and Help (when the sheet or a
// page has help), or Back, Next / Finish, Cancel and Help in a wizard.
//
// Pages are made from their templates the first time they are shown and
// kept until the sheet closes. Leaving a page asks it first (OnKillActive,
// which by default runs the page's data exchange and checks: a failed check
// keeps the page, its message shown and the focus on the faulty control).
// OK asks the current page, then applies every page made so far in page
// order (OnApply, which by default calls OnOK); Cancel asks the current page
// (OnQueryCancel), then resets every page made (OnReset). A wizard moves with
// OnWizardNext / OnWizardBack (-1 stays, 0 goes to the next or previous page
// in the sheet, another value is the template id of the page to go to) and
// ends with OnWizardFinish; its DoModal then returns ID_WIZFINISH.
//
// Under test a modal sheet runs through the dialog seam like a dialog: its
// script is the one of the template id of the page it starts on, and the
// script gets a plat::wnd::ScriptedSheet (control ids are looked up on the
// active page first, then on the sheet's own buttons).
#pragma once

#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/dialog.h"

// --- page and header flags ----------------------------------------------------------------
#define PSP_DEFAULT 0x00000000
#define PSP_DLGINDIRECT 0x00000001
#define PSP_USEHICON 0x00000002
#define PSP_USEICONID 0x00000004
#define PSP_USETITLE 0x00000008
#define PSP_RTLREADING 0x00000010
#define PSP_HASHELP 0x00000020
#define PSP_USEREFPARENT 0x00000040
#define PSP_USECALLBACK 0x00000080
#define PSP_PREMATURE 0x00000400
#define PSP_HIDEHEADER 0x00000800
#define PSP_USEHEADERTITLE 0x00001000
#define PSP_USEHEADERSUBTITLE 0x00002000

#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001
#define PSH_USEHICON 0x00000002
#define PSH_USEICONID 0x00000004
#define PSH_PROPSHEETPAGE 0x00000008
#define PSH_WIZARDHASFINISH 0x00000010
#define PSH_WIZARD 0x00000020
#define PSH_USEPSTARTPAGE 0x00000040
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_USECALLBACK 0x00000100
#define PSH_HASHELP 0x00000200
#define PSH_MODELESS 0x00000400
#define PSH_RTLREADING 0x00000800
#define PSH_WIZARDCONTEXTHELP 0x00001000
#define PSH_WIZARD97 0x01000000
#define PSH_NOCONTEXTHELP 0x02000000

// --- wizard buttons -----------------------------------------------------------------------
#define PSWIZB_BACK 0x00000001
#define PSWIZB_NEXT 0x00000002
#define PSWIZB_FINISH 0x00000004
#define PSWIZB_DISABLEDFINISH 0x00000008

// Buttons of PSM_PRESSBUTTON.
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6

// --- messages to the sheet ---------------------------------------------------------------------
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_RESTARTWINDOWS (WM_USER + 105)
#define PSM_REBOOTSYSTEM (WM_USER + 106)
#define PSM_CANCELTOCLOSE (WM_USER + 107)
#define PSM_QUERYSIBLINGS (WM_USER + 108)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_APPLY (WM_USER + 110)
#define PSM_SETTITLE (WM_USER + 111)
#define PSM_SETWIZBUTTONS (WM_USER + 112)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_SETCURSELID (WM_USER + 114)
#define PSM_SETFINISHTEXT (WM_USER + 115)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSM_ISDIALOGMESSAGE (WM_USER + 117)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)
#define PSM_SETTITLEA PSM_SETTITLE
#define PSM_SETFINISHTEXTA PSM_SETFINISHTEXT

// --- notifications to the pages (WM_NOTIFY; the class library turns them into
// the pages' virtual functions) ---------------------------------------------------------------------
#define PSN_FIRST (0U - 200U)
#define PSN_SETACTIVE (PSN_FIRST - 0)
#define PSN_KILLACTIVE (PSN_FIRST - 1)
#define PSN_APPLY (PSN_FIRST - 2)
#define PSN_RESET (PSN_FIRST - 3)
#define PSN_HELP (PSN_FIRST - 5)
#define PSN_WIZBACK (PSN_FIRST - 6)
#define PSN_WIZNEXT (PSN_FIRST - 7)
#define PSN_WIZFINISH (PSN_FIRST - 8)
#define PSN_QUERYCANCEL (PSN_FIRST - 9)
#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2

// The ids of a sheet's own controls: IDOK, IDCANCEL and IDHELP (plat/msgseam.h),
// the tab control AFX_IDC_TAB_CONTROL, Apply, Back, Next and Finish the
// ID_APPLY_NOW and ID_WIZ* commands (plat/winstyles.h).

class CPropertySheet;

struct _PROPSHEETPAGEA;
typedef UINT(CALLBACK* LPFNPSPCALLBACKA)(HWND hwnd, UINT uMsg, _PROPSHEETPAGEA* ppsp);

struct _PROPSHEETPAGEA {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    LPCSTR pszTemplate;  // MAKEINTRESOURCE of the page's template
    HICON hIcon;
    LPCSTR pszTitle;  // the tab's text with PSP_USETITLE
    DLGPROC pfnDlgProc;
    LPARAM lParam;
    LPFNPSPCALLBACKA pfnCallback;
    UINT* pcRefParent;
};
typedef _PROPSHEETPAGEA PROPSHEETPAGE;
typedef _PROPSHEETPAGEA* LPPROPSHEETPAGE;
typedef const _PROPSHEETPAGEA* LPCPROPSHEETPAGE;

typedef int(CALLBACK* PFNPROPSHEETCALLBACK)(HWND, UINT, LPARAM);

struct _PROPSHEETHEADERA {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    HICON hIcon;
    LPCSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
    LPCPROPSHEETPAGE ppsp;
    PFNPROPSHEETCALLBACK pfnCallback;
};
typedef _PROPSHEETHEADERA PROPSHEETHEADER;
typedef _PROPSHEETHEADERA* LPPROPSHEETHEADER;

// --- CPropertyPage ------------------------------------------------------------------------------
class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);

    // dwFlags (PSP_USETITLE, PSP_HASHELP ...) and pszTitle are read when the
    // page is added and when it is made.
    PROPSHEETPAGE m_psp;

    // Enables the sheet's Apply button (or, with FALSE, forgets the change).
    void SetModified(BOOL bChanged = TRUE);
    // Sends PSM_QUERYSIBLINGS to the other pages made; the first nonzero answer.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    // Cancel becomes Close and can no longer be pressed (the changes are final).
    void CancelToClose();

    // Called when the page becomes the current page; the first time after its
    // OnInitDialog, later ones transfer the members into the controls again.
    // FALSE: the page is not shown (a wizard goes on to the page after it).
    virtual BOOL OnSetActive();
    // Called before the page is left; FALSE keeps it (runs UpdateData(TRUE)).
    virtual BOOL OnKillActive();
    // OK and Apply: FALSE keeps the sheet open on this page (calls OnOK).
    virtual BOOL OnApply();
    // Cancel (calls OnCancel).
    virtual void OnReset();
    void OnOK() override;
    void OnCancel() override;
    // Cancel pressed: FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The sheet the page is in (null before AddPage).
    CPropertySheet* GetSheet() const { return m_pSheet; }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    UINT SeamTemplateId() const override;
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertySheet;
    void CommonConstruct(LPCTSTR lpszTemplateName, UINT nIDCaption);
    CString m_strCaption;  // the caption given by id (else the template's)
    CString m_strTitle;    // storage of m_psp.pszTitle when set by the class
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
    CPropertySheet* m_pSheet = nullptr;
};

// --- CPropertySheet -----------------------------------------------------------------------------
class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // dwFlags (PSH_NOAPPLYNOW, PSH_HASHELP, PSH_WIZARD ...), nStartPage and
    // pszCaption are read when the sheet is made.
    PROPSHEETHEADER m_psh;

    // Modal run: IDOK, IDCANCEL, ID_WIZFINISH for a finished wizard, or the
    // value given to EndDialog; -1 when the sheet could not be made.
    virtual INT_PTR DoModal();
    // Modeless: the sheet window is made and shown; it ends with DestroyWindow.
    using CWnd::Create;
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1),
                        DWORD dwExStyle = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Makes a page current as a click on its tab would (the current page may
    // refuse); before the sheet exists, chooses the start page.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;

    void SetWizardMode();
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    // Posted to the sheet (PSM_SETWIZBUTTONS), as the system does.
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);
    // Presses one of the sheet's buttons (PSBTN_*).
    void PressButton(int nButton);
    void EndDialog(int nEndID);
    void MapDialogRect(LPRECT lpRect) const;

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CWnd* m_pParentWnd = nullptr;
    CString m_strCaption;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg void OnApplyNow();
    afx_msg void OnHelp();
    afx_msg void OnWizBack();
    afx_msg void OnWizNext();
    afx_msg void OnWizFinish();
    afx_msg void OnClose();
    afx_msg void OnTabChanging(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnTabChange(NMHDR* pNotify, LRESULT* pResult);
    afx_msg LRESULT HandleSetCurSel(WPARAM, LPARAM);
    afx_msg LRESULT HandleSetCurSelId(WPARAM, LPARAM);
    afx_msg LRESULT HandleChanged(WPARAM, LPARAM);
    afx_msg LRESULT HandleUnchanged(WPARAM, LPARAM);
    afx_msg LRESULT HandleCancelToClose(WPARAM, LPARAM);
    afx_msg LRESULT HandleQuerySiblings(WPARAM, LPARAM);
    afx_msg LRESULT HandleApply(WPARAM, LPARAM);
    afx_msg LRESULT HandleSetTitle(WPARAM, LPARAM);
    afx_msg LRESULT HandleSetWizButtons(WPARAM, LPARAM);
    afx_msg LRESULT HandlePressButton(WPARAM, LPARAM);
    afx_msg LRESULT HandleSetFinishText(WPARAM, LPARAM);
    afx_msg LRESULT HandleGetTabControl(WPARAM, LPARAM);
    afx_msg LRESULT HandleGetCurrentPage(WPARAM, LPARAM);
    afx_msg LRESULT HandleIsDialogMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    friend class QivSheetAccess;
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    BOOL MakeWindow(CWnd* pParentWnd, bool modal, DWORD style, DWORD exStyle);
    BOOL MakePage(int index);
    void PlacePage(CPropertyPage* page);
    void LayoutButtons();
    // Switches to page 'index' (direction +1 or -1 for a wizard's skip);
    // 'killed' when the current page already agreed to be left.
    BOOL Activate(int index, int direction, bool killed);
    BOOL KillCurrent();
    BOOL ApplyAll();
    void ResetAll();
    void UpdateHelpButton();
    void ShowWizardButtons();
    void PageModified(CPropertyPage* page, BOOL changed);
    UINT StartTemplateId() const;

    CPtrArray m_pages;
    int m_nActive = -1;
    bool m_bModal = false;
    bool m_bEnded = false;
    bool m_bKilledForTab = false;
    DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    CString m_strFinishText;
    RECT m_rcPage{0, 0, 0, 0};  // where pages sit, in the sheet's client coordinates
};
