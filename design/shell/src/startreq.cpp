// The command-line switches of a start request and the request itself.
#include "startreq.h"

#include "cmnpath.h"
#include "kladeapp.h"
#include "kladedoc.h"

// --- CKladeCommandLineInfo ---------------------------------------------------------------------

void CKladeCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast) {
    // Takes one word of the command line. Switches only set a flag, and a later plain word
    // supplies the value, so the flag has to come before its value.
    CString param = pszParam ? pszParam : "";
    if (bFlag) {
        // The first match wins; "name" alone is recognised in any case.
        if (param == "prj")
            m_bPrj = TRUE;
        else if (param == "dir")
            m_bDir = TRUE;
        else if (param == "wiz")
            m_bWiz = TRUE;
        else if (param.CompareNoCase("name") == 0)
            m_bName = TRUE;
        else if (param == "mode")
            m_bMode = TRUE;
        else if (param == "pxd" || param == "PXD")
            m_bPxd = TRUE;
        else if (param == "ovd" || param == "OVD")
            m_bOvd = TRUE;
    } else {
        // A value belongs to the earliest flagged switch still without one.
        struct Slot {
            BOOL flag;
            CString* value;
        } fields[] = {{m_bPrj, &m_strPrj},
                      {m_bDir, &m_strDir},
                      {m_bWiz, &m_strWiz},
                      {m_bName, &m_strName},
                      {m_bMode, &m_strMode}};
        // Earliest means first in the table, not on the command line: after "dir" and "prj", the
        // next word goes to prj. An empty word leaves its slot open, and a word with no open slot
        // is kept by none of them.
        for (auto& slot : fields) {
            if (slot.flag && slot.value->IsEmpty()) {
                *slot.value = param;
                break;
            }
        }
    }
    // The base class sees every word too, so its own switches keep working.
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
    // Done after ParseLast, so that nothing in that call can turn the splash back on.
    if (bLast && m_nShellCommand == FileDDE) m_bShowSplash = FALSE;
}

// --- CStartRequest ------------------------------------------------------------------------------

CStartRequest::CStartRequest(CKladeApp* /*pApp*/) { Reset(); }

void CStartRequest::Reset() {
    m_strProject.Empty();
    m_strFolder.Empty();
    m_strName.Empty();
    m_strWizardFile.Empty();
    m_strTargetFolder.Empty();
    m_strTargetFile.Empty();
    // m_nType is 0 for no request, 1 for a new document and 2 for an existing one; m_nKind is 0
    // for .ovd and 1 for .pxd.
    m_nType = 0;
    m_nKind = 1;
    m_nState = 0;
    m_pDocument = nullptr;
}

void CStartRequest::SplitPath(const CString& path, CString& folder, CString& file) {
    // Both results are emptied before path is read, so neither may be the same string as path.
    // "C:\a\b.pxd" gives "C:\a" and "b.pxd"; a lone backslash gives two empty strings.
    folder.Empty();
    file.Empty();
    int slash = path.ReverseFind('\\');
    if (slash < 0) {
        file = path;
    } else if (path.GetLength() > 1) {
        folder = path.Left(slash);
        file = path.Mid(slash + 1);
    }
}

BOOL CStartRequest::ReadCommandLine(CKladeCommandLineInfo& info) {
    // The state becomes 1 even when the request is refused below; Open and Reset put it back to 0.
    m_nState = 1;
    if (info.m_strMode.IsEmpty()) return FALSE;
    switch (info.m_strMode[0]) {
    case 'S':
    case 's': m_nType = 1; break;
    case 'U':
    case 'u': m_nType = 2; break;
    default: return FALSE;
    }
    // A switch that was given without its value refuses the whole request.
    if ((info.m_bPrj && info.m_strPrj.IsEmpty()) || (info.m_bDir && info.m_strDir.IsEmpty()) ||
        (info.m_bWiz && info.m_strWiz.IsEmpty()) || (info.m_bName && info.m_strName.IsEmpty()))
        return FALSE;
    m_strProject = info.m_strPrj;
    m_strFolder = info.m_strDir;

    CString wizFolder, wizFile;
    SplitPath(info.m_strWiz, wizFolder, wizFile);
    // A bare wizard file name is looked for in the project folder, so m_strFolder must be set by
    // now.
    m_strWizardFile =
        wizFolder.IsEmpty() && !info.m_strWiz.IsEmpty() ? m_strFolder + "\\" + info.m_strWiz : info.m_strWiz;
    m_strName = info.m_strName;
    m_nKind = info.m_bOvd ? 0 : 1;
    const char* ext = m_nKind == 0 ? ".ovd" : ".pxd";
    // "Order" becomes "Order.pxd", while "ORDER.PXD" stays as it is. With the ovd switch,
    // "Order.pxd" becomes "Order.pxd.ovd".
    if (!m_strName.IsEmpty() && m_strName.Right(4).CompareNoCase(ext) != 0) m_strName += ext;
    if (m_nType == 2 && m_strName.IsEmpty()) return FALSE;

    // A new document drops any folder in its name and goes to m_strFolder; an existing one keeps
    // it. "D:\x\A.pxd" is thus m_strFolder plus "A.pxd" for type 1 and the path itself for type 2.
    if (m_nType == 1) {
        CString folder, file;
        SplitPath(m_strName, folder, file);
        SetTarget(file);
    } else {
        SetTarget(m_strName);
    }
    // The outcome goes back to the caller through info, replacing the file name and command that
    // parsing left there.
    info.m_strFileName = m_strTargetFolder + "\\" + m_strTargetFile;
    info.m_nShellCommand = m_nType == 1 ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
    return TRUE;
}

void CStartRequest::SetTarget(const CString& path) {
    m_strTargetFile.Empty();
    int slash = path.ReverseFind('\\');
    if (path.IsEmpty()) {
        m_strTargetFolder = m_strFolder;
    } else if (slash < 0) {
        m_strTargetFolder = m_strFolder;
        m_strTargetFile = path;
    } else {
        m_strTargetFolder = path.Left(slash);
        if (path.GetLength() > 1) m_strTargetFile = path.Mid(slash + 1);
    }
}

CString CStartRequest::GetTargetPath() const {
    // Without a file name there is no path, not even the folder.
    if (m_strTargetFile.IsEmpty()) return CString();
    return m_strTargetFolder + "\\" + m_strTargetFile;
}

void CStartRequest::Open() {
    if (m_nType == 1) ApplyNewName();
    m_nState = 0;
}

void CStartRequest::ApplyNewName() {
    if (!m_pDocument) return;
    CString name;
    // A request without a name takes the document's title, which also becomes the target file, so
    // GetTargetPath is no longer empty.
    if (m_strTargetFile.IsEmpty()) {
        name = m_pDocument->GetTitle();
        m_strTargetFile = name;
    } else if (m_strTargetFile.Right(4).CompareNoCase(".ovd") == 0 ||
               DscExtChk(m_strTargetFile) != DSCEXT_NONE) {
        // Cuts a dot and three letters: "Order.pxd" becomes "Order".
        name = m_strTargetFile.Left(m_strTargetFile.GetLength() - 4);
    } else {
        name = m_strTargetFile;
    }
    m_pDocument->SetTitle(name);
    m_pDocument->SetFormName(name);
    m_pDocument->GetManageOvdItm()->SetOvdFileName(name);
    m_pDocument->UpdateAllViews(nullptr, 8);
}

BOOL CStartRequest::NotifyOpen(LPCTSTR, BOOL) { return FALSE; }
BOOL CStartRequest::NotifyClose(LPCTSTR, BOOL) { return FALSE; }
BOOL CStartRequest::NotifySave(LPCTSTR, BOOL) { return FALSE; }
BOOL CStartRequest::NotifySaveAs(LPCTSTR, BOOL) { return FALSE; }
BOOL CStartRequest::NotifyCloseAll() { return FALSE; }
BOOL CStartRequest::NotifyExit() { return FALSE; }
