// The designer's command line and the start request of a partner program.
//
// A partner starts the designer with the framework's DDE switch and the
// switches prj, dir, wiz, name and mode (and ovd or pxd for the kind); the
// request turns them into a new-file or open-file command on a full target
// path and names the new document after the request.
#pragma once

#include "plat/cmdline.h"
#include "plat/cstring.h"
#include "plat/object.h"

class CKladeApp;
class CKladeDoc;

class CKladeCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) override;

    BOOL m_bPrj = FALSE;
    BOOL m_bDir = FALSE;
    BOOL m_bName = FALSE;
    BOOL m_bWiz = FALSE;
    BOOL m_bMode = FALSE;
    BOOL m_bPxd = FALSE;
    BOOL m_bOvd = FALSE;
    CString m_strPrj;
    CString m_strDir;
    CString m_strName;
    CString m_strWiz;
    CString m_strMode;
};

class CStartRequest : public CObject {
public:
    explicit CStartRequest(CKladeApp* pApp = nullptr);

    void Reset();
    BOOL CanStart() const { return TRUE; }
    BOOL ReadCommandLine(CKladeCommandLineInfo& info);
    CString GetFolder() const { return m_strFolder; }
    int IsRequested() const { return m_nState; }
    void SetDocument(CKladeDoc* pDoc) { m_pDocument = pDoc; }
    CString GetTargetPath() const;
    CString GetWizardFile() const { return m_strWizardFile; }
    int GetKind() const { return m_nKind; }
    int GetType() const { return m_nType; }
    CString GetProject() const { return m_strProject; }
    CString GetName() const { return m_strName; }
    void Open();

    // The places where a partner would hear of the designer's document events.
    static BOOL NotifyOpen(LPCTSTR path, BOOL bMedDoc);
    static BOOL NotifyClose(LPCTSTR path, BOOL bMedDoc);
    static BOOL NotifySave(LPCTSTR path, BOOL bMedDoc);
    static BOOL NotifySaveAs(LPCTSTR path, BOOL bMedDoc);
    static BOOL NotifyCloseAll();
    static BOOL NotifyExit();

    // Splits at the last backslash into folder and file.
    static void SplitPath(const CString& path, CString& folder, CString& file);

private:
    void SetTarget(const CString& path);
    void ApplyNewName();

    CString m_strProject;
    CString m_strFolder;
    CString m_strName;
    CString m_strWizardFile;
    CString m_strTargetFolder;
    CString m_strTargetFile;
    int m_nType = 0;   // 0 none, 1 new (S), 2 open (U)
    int m_nKind = 1;   // 1 electronic form, 0 overlay
    int m_nState = 0;  // 1 while the request is being carried out
    CKladeDoc* m_pDocument = nullptr;
};
