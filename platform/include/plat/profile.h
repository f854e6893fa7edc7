// The application object's profile: settings of the application kept in the
// registry (after SetRegistryKey) or in a profile file.
//
// With a registry key the values of a section live in
//   HKEY_CURRENT_USER\Software\<m_pszRegistryKey>\<m_pszProfileName>\<section>
// ('\' in the key, profile name or section makes nested keys). Without one,
// m_pszProfileName names the INI file (by default "<program>.ini" in the
// settings folder, see plat/inifile.h).
//
// The window layer adds the rest of the application object (InitInstance,
// Run, the main window...) to this class.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/msg.h"
#include "plat/object.h"
#include "plat/registry.h"

class CWnd;
class CDocManager;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CCommandLineInfo;
struct tagPDA;

// The thread part of the application object: the filter every message of
// the loop passes before it is dispatched.
class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;
    ~CWinThread() override = default;
    // Lets the windows from the message's window up to its top-level window
    // take the message (dialog keys, accelerators).
    virtual BOOL PreTranslateMessage(MSG* pMsg);
};

// The application object is a command target (the window layer routes
// commands to it; see plat/winapp.h).
class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // lpszAppName NULL: the program's file name without its extension.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The application's name texts. They are allocated with malloc: code that
    // replaces one frees the old text with free() and stores a strdup'ed one,
    // as the class library lets it; the destructor frees them.
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;

    // Keeps the profile in the registry under Software\<key>; the profile
    // name becomes the application name.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // The same with a key text from the string table.
    void SetRegistryKey(UINT nIDRegistryKey);

    // HKCU\Software\<key>\<profile>, created when missing; NULL without a
    // registry key or when it cannot be created. The caller closes it.
    HKEY GetAppRegistryKey();
    // The key of one section below it, created when missing; the caller
    // closes it.
    HKEY GetSectionKey(LPCTSTR lpszSection);

    // A REG_DWORD value (a REG_SZ holding a decimal number is read too);
    // nDefault when missing or of another type.
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // A REG_SZ value; lpszDefault (NULL: empty) when missing or of another type.
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    // lpszEntry NULL deletes the whole section, lpszValue NULL the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // A REG_BINARY value in a new[] buffer the caller delete[]s; FALSE with
    // *ppData NULL and *pBytes 0 when missing. In a profile file the bytes are
    // stored as two hexadecimal digits each.
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // --- the window side of the application object (plat/winapp.h, ----------
    // --- src/windows/winapp.cpp) -----------------------------------------------
    CWnd* m_pMainWnd = nullptr;       // the main window; closing it ends Run
    HINSTANCE m_hInstance = nullptr;  // the program's instance
    LPTSTR m_lpCmdLine = nullptr;     // the command line after the program's name
    int m_nCmdShow = 1;               // SW_SHOWNORMAL
    MSG m_msgCur{};                   // the message Run handles now

    // Start-up: InitApplication (the window layer), then InitInstance (the
    // program's own; FALSE ends the run), then Run, then ExitInstance.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, then one
    // message at a time through PreTranslateMessage. Returns ExitInstance's value.
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PumpMessage();
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd();
    // AfxMessageBox of the application: the message seam.
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = 0x0001);
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
    // 1 shows the wait cursor, -1 takes it back, 0 restores it.
    void DoWaitCursor(int nCode);
    int m_nWaitCursorCount = 0;

    // --- the application framework (plat/doc.h, src/framework/) -------------
    CDocManager* m_pDocManager = nullptr;        // made by the first AddDocTemplate
    CRecentFileList* m_pRecentFileList = nullptr;  // made by LoadStdProfileSettings
    UINT m_nNumPreviewPages = 0;                 // pages side by side in the preview (0: one)
    // Registers a template; the order of registration is the order of the
    // file dialog's filters, and New makes its document on the first one.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // Opens the file on the template whose filter fits it best (an open
    // document of that path is activated instead); null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // Reads the recent-file list (nMaxMRU entries, 0: none) from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    // Splits m_lpCmdLine into the command-line object's parameters.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // New, open, print or print-to as the command line asks; FALSE on failure.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    int GetOpenDocumentCount();
    // The default printer's settings (the application's, after a print setup).
    BOOL GetPrinterDeviceDefaults(tagPDA* pPrintDlg);
    void EnableShellOpen() {}
    // The window layer's controls always look the same: nothing to switch on.
    BOOL Enable3dControls() { return TRUE; }
    void RegisterShellFileTypes(BOOL bCompat = FALSE);

    // Command handlers the program maps to its commands.
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg void OnHelp();
    afx_msg void OnHelpFinder();
    // Exit and the help index, which every application inherits.
    DECLARE_MESSAGE_MAP()

private:
    // The printer of a print-to command line as the application's printer.
    BOOL UsePrinter(const CCommandLineInfo& rCmdInfo);
    // Deletes the document manager (and its templates) and the recent-file list.
    void ReleaseFramework();
    // The section's key opened for reading only (nothing is created).
    HKEY OpenSectionKeyForRead(LPCTSTR lpszSection) const;
    bool ReadRegistryValue(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD& type, std::string& data) const;
};

// The application object (the one constructed last), or NULL.
CWinApp* AfxGetApp();
