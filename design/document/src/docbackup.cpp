// Publishing the work files under the target form name as one step, and the
// Save As command.
#include <string>
#include <vector>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "kladedoc.h"
#include "plat/dialog.h"
#include "plat/file.h"
#include "plat/kernel.h"
#include "plat/winapp.h"
#include "qivpublish.h"
#include "startname.h"

namespace {

BOOL Exists(const CString& path) {
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

// The names a failed Save As puts back.
struct SaveAsNames {
    CString workBase;
    CString target;
    CString script;
    BOOL confirmed;
};

}  // namespace

BOOL CKladeDoc::RenameFile(CString from, CString to) {
    DWORD attributes = GetFileAttributesA(from);
    if (attributes == INVALID_FILE_ATTRIBUTES) attributes = 0;
    SetFileAttributesA(from, FILE_ATTRIBUTE_NORMAL);
    // The backup replaces the target in one step: the target is never gone.
    if (!MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return FALSE;
    if (attributes) SetFileAttributesA(to, attributes);
    return TRUE;
}

BOOL CKladeDoc::DeleteFile(CString path) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    return ::DeleteFileA(path);
}

// The work files are published as one step (qivpublish): a killed save
// leaves a journal that the next start, open, save or print run completes
// or rolls back, so the published form is always wholly the old or wholly
// the new one. On failure the targets are as they were.
BOOL CKladeDoc::BackupFiles(BOOL withScript) {
    const CString folder = MakePmdPath(m_strWorkBase);
    std::vector<std::string> kinds = {".pmd"};
    if (Exists(m_strWorkBase + ".ovd")) kinds.push_back(".ovd");
    kinds.push_back(".psf");
    if (withScript) kinds.push_back(".qiv");
    const CString target = folder + m_strTargetName;
    return qivpublish::PublishSet(static_cast<LPCTSTR>(m_strWorkBase), static_cast<LPCTSTR>(target), kinds) ? TRUE
                                                                                                            : FALSE;
}

void CKladeDoc::OnFileSaveAs() {
    CString name = GetPathName();
    if (name.IsEmpty()) {
        name = GetTitle();
        const int cut = name.FindOneOf(" #%;/\\");
        if (cut >= 0) name = name.Left(cut);
        CString ext;
        if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty())
            name += ext;
    }
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !app->DoPromptFileName(name, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                                                 FALSE, m_pDocTemplate))
        return;
    BeginWaitCursor();
    SaveAsTo(name);
    EndWaitCursor();
}

// The save under the chosen name; the path name changes only when it
// succeeded.
BOOL CKladeDoc::SaveAsTo(const CString& name) {
    CFileStatus status;
    if (IsSameFile(name, GetPathName()) && CFile::GetStatus(name, status) && status.m_mtime != m_tmMed) {
        if (frMessageBox(208, 0) != IDYES) {
            RequestSaveAs();
            return FALSE;
        }
        m_tmMed = status.m_mtime;
    }
    const SaveAsNames before{m_strWorkBase, m_strTargetName, m_MedMng.GetMngScript()->GetScriptFileName(),
                             m_bPublishConfirmed};
    BOOL newScript = FALSE;
    if (!TakeSaveAsNames(name, newScript)) return FALSE;
    if (!OnSaveDocument(name)) {
        if (newScript) ::DeleteFileA(m_strWorkBase + ".qiv");
        m_strWorkBase = before.workBase;
        m_strTargetName = before.target;
        m_MedMng.GetMngScript()->SetScriptFileName(before.script);
        m_bPublishConfirmed = before.confirmed;
        SetFormName(m_strTargetName);
        return FALSE;
    }
    SetPathName(name, TRUE);
    return TRUE;
}

// The definition chosen in Save As becomes the form's work file: its folder
// and name give the work base path and the target form name, so that the
// converter and the publishing that follow work on what this save writes,
// and the work print script goes with it. FALSE after a message.
BOOL CKladeDoc::TakeSaveAsNames(const CString& name, BOOL& newScript) {
    newScript = FALSE;
    const CString base = MakePmdPath(name) + StripKnownExt(name);
    if (base == m_strWorkBase) return TRUE;
    CString target;
    if (!SplitStartName(GetFileName(base), target)) {
        frMessageBox(203, 0);
        RequestSaveAs();
        return FALSE;
    }
    const CString script = base + ".qiv";
    if (!IsSameFile(script, m_strWorkBase + ".qiv")) {
        newScript = !Exists(script);
        if (!CopyFileA(m_strWorkBase + ".qiv", script, FALSE)) {
            // The folder refuses the files: said as the save's own access
            // probe says it, with the path the user chose.
            const LONG error = static_cast<LONG>(GetLastError());
            CFileException cause(CFileException::OsErrorToException(error), error, name);
            ReportSaveLoadException(name, &cause, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
            return FALSE;
        }
    }
    m_strWorkBase = base;
    m_strTargetName = target;
    m_MedMng.GetMngScript()->SetScriptFileName(script);
    m_bPublishConfirmed = FALSE;
    SetFormName(m_strTargetName);
    return TRUE;
}
