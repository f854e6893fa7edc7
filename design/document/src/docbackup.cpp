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

namespace {

BOOL Exists(const CString& path) {
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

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
    if (!OnSaveDocument(name)) return FALSE;
    SetPathName(name, TRUE);
    return TRUE;
}
