// The designer's application object: start-up, the active document, the
// status word that becomes the exit code, help, and the services other
// parts of the designer reach through AfxGetApp().
#pragma once

#include <vector>

#include <memory>

#include "initvalue.h"
#include "manageentryitm.h"
#include "plat/frame.h"
#include "plat/winapp.h"
#include "startreq.h"

class CKladeDoc;
class CKladeDocTemplate;
class CKladeDocManager;
class CKladeOptions;
class CMainFrame;
class CFontMng;
class CklToolBar;
class CMainStatusBar;
class CKladeAppHost;

// Pending toolbar refreshes.
#define UPDATE_STANDARD 0x01
#define UPDATE_FORMAT 0x02
#define UPDATE_ITEMINSERT 0x04
#define UPDATE_GRAPHINSERT 0x08
#define UPDATE_LINEINSERT 0x10

// Status word bits.
#define SAVESTATE_SAVED 0x01
#define SAVESTATE_SAVEFAILED 0x02
#define SAVESTATE_SCRIPTFAILED 0x04
#define SAVESTATE_WIZCANCEL 0x08
#define SAVESTATE_STARTFAILED 0x10
#define SAVESTATE_BACKUPFAILED 0x20

// Open flags.
#define OPENFLAG_RECENT 0x01
#define OPENFLAG_REPORTED 0x10

class CKladeApp : public CWinApp {
public:
    CKladeApp();
    ~CKladeApp() override;

    BOOL InitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = 0x0001) override;
    // Ends as File > Exit does when every save question is answered No;
    // FALSE while the start is still running or a modal box, a save's
    // converter or the print preview holds the main frame (see quitsignal.h).
    BOOL EndWithoutSaving();

    CKladeDoc* GetActiveDoc() const { return m_pActiveDoc; }
    void AddUpdateFlags(UINT flags) { m_nUpdateFlags |= flags; }
    // The main frame's toolbar set, or null before the frame exists.
    CklToolBar* GetToolBarSet() const;
    // The main frame's status bar, or null before the frame exists.
    CMainStatusBar* GetStatusBar() const;
    UINT GetUpdateFlags() const { return m_nUpdateFlags; }
    BOOL GetRulerShow() const { return m_bRulerShow; }
    void SetRulerShow(BOOL show) { m_bRulerShow = show; }
    UINT GetSaveState() const { return m_nSaveState; }
    void SetSaveState(UINT state);
    CString GetResourceDir() const { return m_strResourceDir; }
    CString GetInstallPath() const { return m_strInstallPath; }
    CString GetPrevTitle() const { return m_strPrevTitle; }
    void SetWorkFile(const CString& path) { m_strWorkFile = path; }
    CString GetWorkFile() const { return m_strWorkFile; }
    UINT GetOpenFlags() const { return m_nOpenFlags; }
    void SetOpenFlags(UINT flags) { m_nOpenFlags = flags; }
    void SetChildMaximized(BOOL maximized) { m_bChildMaximized = maximized; }
    BOOL IsChildMaximized() const { return m_bChildMaximized; }
    void SetClipItemData(HGLOBAL h) { m_hClipData[0] = h; }
    void SetClipLineData(HGLOBAL h) { m_hClipData[1] = h; }
    void SetClipOvdData(HGLOBAL h) { m_hClipData[2] = h; }
    // The clipboard owns the blocks once they are on it: only forget them.
    void FreeClipboardData();
    CSize GetEditSize() const;
    UINT GetMedItemCBFormat() const { return m_nClipFormat[0]; }
    UINT GetGraphItemCBFormat() const { return m_nClipFormat[1]; }
    UINT GetOvdItemCBFormat() const { return m_nClipFormat[2]; }
    // Whether the toolbars show tool tips (the standard bar's CBRS_TOOLTIPS).
    BOOL IsToolTipsOn() const;
    int GetExitCode() const { return m_nExitCode; }
    BOOL HasExited() const { return m_bExited; }

    // The resource folder from the installation settings; FALSE (after
    // message 7004, status word 16) when it is not set.
    BOOL SetResourceDirFromScript(const CString& formName);
    // The help file call HtmlHelpA gets for a WinHelp request, or FALSE for none.
    BOOL MapHelp(DWORD_PTR& dwData, UINT& nCmd) const;
    void AddDocTemplate(CDocTemplate* pTemplate);
    CKladeDocManager* GetDocManager() const;
    void MoveToKindTemplate(CKladeDoc* pDoc);
    CString GetRecentFile(int index);
    // A path the designer cannot open: no room left for a three-letter extension.
    static BOOL IsPathTooLong(const CString& path);
    // Whether new files are overlays by the options.
    BOOL IsOvdTarget() const;
    int GetInterfaceMode() const { return m_nInterfaceMode; }

    // --- services that keep every open document in step -----------------------------
    // The outside colour-print flag from the default printer: 1 for a colour
    // printer or none, 0 for a monochrome one.
    void UpdateColorPrint();
    // The font manager emptied and refilled from the printer (else the
    // screen) and the faces every open document uses.
    void RebuildFontList();
    // The mask the format bar's font list is refilled with after RebuildFontList.
    int GetFontListMask() const;
    // The printer margins across and down, into every open document.
    void UpdateDocMargins();
    // UpdateAllViews(NULL, hint, object) on every document of every template.
    void UpdateAllDocuments(LPARAM lHint, CObject* pHint);
    // One section of the initial-value store into every open document's copy.
    void CopyInitSectionToDocs(const CString& section);
    // The active document's colour tables, or NULL without one.
    COLORREF* GetMedColorHead() const;
    COLORREF* GetOvdColorHead() const;
    // The open documents, template by template, each in its template's order.
    std::vector<CKladeDoc*> GetAllDocuments() const;

    // The profile sections: each reads (FALSE) or writes (TRUE) and says whether it could.
    BOOL ProfileOptions(BOOL bSave);
    BOOL ProfileWindow(BOOL bSave);
    BOOL ProfileToolBar(BOOL bSave);
    BOOL ProfileStatusBar(BOOL bSave);
    BOOL ProfileRuler(BOOL bSave);
    BOOL ProfileInitValues(BOOL bSave);
    // The machine value "InterFaceMode"; 0 when missing or not a DWORD.
    static int InterFaceMode();

    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnFileRecreate();
    afx_msg void OnAppAbout();
    afx_msg void OnCloseAll();
    afx_msg void OnOptions();
    afx_msg void OnNoCommand() {}
    afx_msg void OnNoCommandRange(UINT) {}
    afx_msg void OnUpdateDisable(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePaneBlank(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOvdInit(CCmdUI* pCmdUI);
    afx_msg void OnPrintSetup();
    afx_msg void OnViewToolBars();
    afx_msg void OnInitMedDes();
    afx_msg void OnInitItem();
    afx_msg void OnInitFloatLine();
    afx_msg void OnInitGraph();
    afx_msg void OnInitOvdString();
    afx_msg void OnInitPartition();
    afx_msg void OnInitGrid();
    afx_msg void OnInitItemColor();
    afx_msg void OnInitOvdColor();

    // Members, in their declared order.
    CKladeDocTemplate* m_pFormTemplate = nullptr;
    CKladeDocTemplate* m_pPxdTemplate = nullptr;
    CKladeDocTemplate* m_pOvdTemplate = nullptr;
    CKladeDoc* m_pActiveDoc = nullptr;
    UINT m_nUpdateFlags = 0;
    BOOL m_bRulerShow = TRUE;
    UINT m_nClipFormat[3] = {};
    HGLOBAL m_hClipData[3] = {};
    UINT m_nSaveState = 0;
    CString m_strResourceDir;
    CString m_strInstallPath;
    CString m_strPrevTitle;
    CString m_strWorkFile;
    BOOL m_bChildMaximized = FALSE;
    CInitValue* m_pInitValue = nullptr;
    CKladeOptions* m_pOptions = nullptr;
    CStartRequest* m_pStartRequest = nullptr;
    UINT m_nOpenFlags = 0;
    WINDOWPLACEMENT m_wndPlacement{};
    CManageEntryItm m_entryItm;
    // The form documents' host, installed while the application lives.
    std::unique_ptr<CKladeAppHost> m_pDocHost;

private:
    // Reads the interface mode and registers the templates in its order.
    void RegisterTemplates();
    void ReadInstallPath();
    // Turns a form-name start into the file to open; FALSE when the start fails.
    BOOL ResolveFormName(CKladeCommandLineInfo& info);
    void DeleteWorkFiles();
    void SetUpFonts();
    // The printer's fonts, or the screen's when no printer context can be made.
    void AddDeviceFonts(CFontMng* fonts);
    // The initial-value commands that copy their section into the documents.
    void RunInitDialog(int (CInitValue::*run)(), const char* name, BOOL takesOvdType, BOOL overlaySection);
    CFontMng* m_pFontMng = nullptr;

    int m_nInterfaceMode = 0;
    // Any status word with bit 1 or 32 has kept the work file once: a later
    // failed save must not delete the form that was saved.
    BOOL m_bSavedOnce = FALSE;
    int m_nExitCode = 0;
    BOOL m_bExited = FALSE;

    DECLARE_MESSAGE_MAP()
};

inline CKladeApp* KladeApp() { return static_cast<CKladeApp*>(AfxGetApp()); }
