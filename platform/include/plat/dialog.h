// Dialogs: CDialog from the dialog templates of the module resources,
// modal and modeless, data exchange between controls and members (DDX) with
// its checks (DDV), and the common dialogs over Qt's dialogs.
//
// A dialog that runs modally passes through the modal seam of
// plat/msgseam.h: a test's script for the template fills the controls and
// presses the buttons in place of the user; without a script, in the record
// and log modes, the dialog ends at once with IDCANCEL (nobody is there to
// answer it), and in the show mode it waits for the user.
//
// Dialog units: the base units follow the dialog font's pixel height (y) and
// half of it (x), so a template lays out alike on every machine.
#pragma once

#include <string>

#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"

// --- dialogs by handle ------------------------------------------------------------------
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// A modeless dialog from template lpTemplateName (MAKEINTRESOURCE of its id).
HWND CreateDialogParam(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                       LPARAM dwInitParam);
inline HWND CreateDialog(HINSTANCE hInstance, LPCSTR lpTemplate, HWND hWndParent, DLGPROC lpDialogFunc) {
    return CreateDialogParam(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0);
}
INT_PTR DialogBoxParam(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                       LPARAM dwInitParam);
inline INT_PTR DialogBox(HINSTANCE hInstance, LPCSTR lpTemplate, HWND hWndParent, DLGPROC lpDialogFunc) {
    return DialogBoxParam(hInstance, lpTemplate, hWndParent, lpDialogFunc, 0);
}
BOOL EndDialog(HWND hDlg, INT_PTR nResult);
// Handles the dialog keys of a message meant for the dialog or one of its
// controls: Tab and Shift+Tab, the arrows in a group, Enter (the default
// button), Esc (IDCANCEL), and mnemonics. TRUE when the message was taken.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
LRESULT DefDlgProc(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);
#define CreateDialogParamA CreateDialogParam
#define DialogBoxParamA DialogBoxParam
#define IsDialogMessageA IsDialogMessage
#define DefDlgProcA DefDlgProc

// --- CDialog ---------------------------------------------------------------------------------
class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless.
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Runs the dialog modally (see the seam above); returns the value given to
    // EndDialog, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    // Moves the focus to the next (or previous) control of the tab order.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;
    BOOL IsDialogMessage(LPMSG lpMsg) { return ::IsDialogMessage(m_hWnd, lpMsg); }

    // The template's id (0 for a template given by name) and help context.
    UINT m_nIDHelp = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(CFont* pFont) { (void)pFont; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);
    // Creates the window from the template (modal or not); FALSE on failure.
    BOOL CreateFromTemplate(CWnd* pParentWnd, bool modal);
    // The template id the modal seam knows the dialog by.
    virtual UINT SeamTemplateId() const;
    // Runs the dialog's modal part once its window exists: the test's script,
    // else the modal loop; fills m_nModalResult.
    void RunModal();

    DECLARE_MESSAGE_MAP()
};

// --- data exchange ------------------------------------------------------------------------------
class CDataExchange {
public:
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;
    int m_idLastControl = 0;

    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    // The control's window (the dialog must have it).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Moves the focus to the last control prepared (selecting an edit's
    // text) and ends the exchange: UpdateData returns FALSE.
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The group of radio buttons that starts at nIDC (up to the next WS_GROUP):
// the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
// Subclasses the control onto the object the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Checks after the exchange; nChars counts Shift-JIS bytes.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);

// Sets a window's text only when it differs (no flicker, no EN_CHANGE loop).
void AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew);

// --- common dialogs ----------------------------------------------------------------------------------
#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_ENABLESIZING 0x00800000
#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_PREVENTFULLOPEN 0x00000004
#define CC_SHOWHELP 0x00000008
#define CC_ANYCOLOR 0x00000100
#define CF_SCREENFONTS 0x00000001
#define CF_PRINTERFONTS 0x00000002
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_SHOWHELP 0x00000004
#define CF_INITTOLOGFONTSTRUCT 0x00000040
#define CF_EFFECTS 0x00000100
#define CF_FORCEFONTEXIST 0x00010000
#define CF_NOVERTFONTS 0x01000000

struct tagOFNA {
    DWORD lStructSize;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter;
    LPSTR lpstrCustomFilter;
    DWORD nMaxCustFilter;
    DWORD nFilterIndex;
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
    LPARAM lCustData;
    void* lpfnHook;
    LPCSTR lpTemplateName;
};
typedef tagOFNA OPENFILENAME;
typedef OPENFILENAME* LPOPENFILENAME;

struct tagCHOOSECOLORA {
    DWORD lStructSize;
    HWND hwndOwner;
    HWND hInstance;
    COLORREF rgbResult;
    COLORREF* lpCustColors;
    DWORD Flags;
    LPARAM lCustData;
    void* lpfnHook;
    LPCSTR lpTemplateName;
};
typedef tagCHOOSECOLORA CHOOSECOLOR;

struct tagCHOOSEFONTA {
    DWORD lStructSize;
    HWND hwndOwner;
    HDC hDC;
    LPLOGFONT lpLogFont;
    INT iPointSize;
    DWORD Flags;
    COLORREF rgbColors;
    LPARAM lCustData;
    void* lpfnHook;
    LPCSTR lpTemplateName;
    HINSTANCE hInstance;
    LPSTR lpszStyle;
    WORD nFontType;
    INT nSizeMin;
    INT nSizeMax;
};
typedef tagCHOOSEFONTA CHOOSEFONT;

// Pseudo template ids the modal seam knows the common dialogs by, and the
// ids of their controls for a test's script.
#define QIV_IDD_FILEOPEN 0xFF01
#define QIV_IDD_FILESAVE 0xFF02
#define QIV_IDD_COLOR 0xFF03
#define QIV_IDD_FONT 0xFF04
#define QIV_IDD_FOLDER 0xFF05
#define QIV_IDD_PRINT 0xFF06
#define QIV_IDD_PRINTSETUP 0xFF07
#define QIV_IDC_PATH 1152    // file dialogs, folder browse: the path (Shift-JIS)
#define QIV_IDC_COLOR 710    // colour dialog: the colour as "RRGGBB" in hexadecimal
#define QIV_IDC_FACE 1136    // font dialog: the face name
#define QIV_IDC_POINTS 1138  // font dialog: the size in tenths of a point
#define QIV_IDC_COPIES 1154  // print dialog: the number of copies

namespace plat::dlg {
// The filters of an OPENFILENAME ("Forms (*.pmd)\0*.pmd\0All\0*.*\0\0") as
// the name filters of Qt's file dialog, in UTF-8 with ";;" between them. Qt
// reads a filter's patterns from its last parentheses, separated by spaces:
// each filter shows its description with the patterns of its pattern column,
// split at ";", in those parentheses ("*.*" matches every file).
std::string QtNameFilters(LPCSTR filter);
}  // namespace plat::dlg

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) : CDialog(static_cast<UINT>(0), pParentWnd) {}
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter as the class library writes it: "Forms (*.pmd)|*.pmd|All (*.*)|*.*||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    OPENFILENAME m_ofn;
    BOOL m_bOpenFileDialog;

    INT_PTR DoModal() override;
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }

private:
    std::string m_filter;  // the filter with NUL separators, as m_ofn points at it
    std::string m_file;    // the file buffer m_ofn points at
    std::string m_defExt;
    std::string m_title;
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    CHOOSECOLOR m_cc;
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr) { m_cc.rgbResult = clr; }
    static COLORREF* PASCAL GetSavedCustomColors();
};

class CFontDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFontDialog)
public:
    explicit CFontDialog(LPLOGFONT lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                         CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
    CHOOSEFONT m_cf;
    LOGFONT m_lf;
    INT_PTR DoModal() override;
    void GetCurrentFont(LPLOGFONT lplf);
    CString GetFaceName() const;
    int GetSize() const { return m_cf.iPointSize; }
    COLORREF GetColor() const { return m_cf.rgbColors; }
    int GetWeight() const { return m_lf.lfWeight; }
    BOOL IsItalic() const { return m_lf.lfItalic != 0; }
    BOOL IsBold() const { return m_lf.lfWeight >= 600; }
};

BOOL GetOpenFileName(LPOPENFILENAME lpofn);
BOOL GetSaveFileName(LPOPENFILENAME lpofn);
BOOL ChooseColor(CHOOSECOLOR* lpcc);
BOOL ChooseFont(CHOOSEFONT* lpcf);

// --- folder browse -------------------------------------------------------------------------------------
typedef struct _ITEMIDLIST* LPITEMIDLIST;
typedef const struct _ITEMIDLIST* LPCITEMIDLIST;
typedef int(CALLBACK* BFFCALLBACK)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
#define BIF_RETURNONLYFSDIRS 0x0001
#define BIF_DONTGOBELOWDOMAIN 0x0002
#define BIF_EDITBOX 0x0010
#define BIF_NEWDIALOGSTYLE 0x0040
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSELECTION (WM_USER + 102)
struct _browseinfoA {
    HWND hwndOwner;
    LPCITEMIDLIST pidlRoot;
    LPSTR pszDisplayName;
    LPCSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK lpfn;
    LPARAM lParam;
    int iImage;
};
typedef _browseinfoA BROWSEINFO;
typedef BROWSEINFO* LPBROWSEINFO;
// The chosen folder as an item list (free it with CoTaskMemFree), null when cancelled.
LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi);
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPSTR pszPath);
void CoTaskMemFree(void* pv);
#define SHBrowseForFolderA SHBrowseForFolder
#define SHGetPathFromIDListA SHGetPathFromIDList

namespace plat::wnd {
// What a dialog script can do beyond the seam's interface (dynamic_cast the
// ModalDialog it gets to this): the dialog's window and object, the
// control that has the focus, and typing into a control as the user would.
class ScriptedDialog : public plat::msgseam::ModalDialog {
public:
    virtual HWND Hwnd() const = 0;
    virtual CWnd* Object() const = 0;
    // The id of the control with the focus (0 for none).
    virtual int FocusId() const = 0;
    // Lets the dialog run its posted work (PumpMessages).
    virtual void Pump() = 0;
};
// A property sheet's script can also switch pages as the user would (the
// page being left may refuse).
class ScriptedSheet : public ScriptedDialog {
public:
    virtual int PageCount() const = 0;
    virtual int ActivePage() const = 0;
    virtual UINT ActivePageTemplate() const = 0;
    virtual bool ClickTab(int index) = 0;
};
}  // namespace plat::wnd
