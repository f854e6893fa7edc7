// Publishing the work files under the target form name with ".bak" copies
// that put every replaced target back when a later kind fails, and the Save
// As command.
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "kladedoc.h"
#include "plat/dialog.h"
#include "plat/file.h"
#include "plat/kernel.h"
#include "plat/winapp.h"

namespace {

BOOL Exists(const CString& path) {
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

// A symbolic link planted where a copy goes is removed, so that the copy
// replaces the link instead of writing where it points.
void DropLink(const CString& path) {
    std::string native;
    struct stat st;
    if (plat::ToNativePath(static_cast<LPCTSTR>(path), native) && lstat(native.c_str(), &st) == 0 &&
        S_ISLNK(st.st_mode))
        unlink(native.c_str());
}

BOOL CopyOver(const CString& from, const CString& to) {
    DropLink(to);
    return CopyFileA(from, to, FALSE);
}

struct Published {
    CString target;
    CString backup;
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

BOOL CKladeDoc::BackupFiles(BOOL withScript) {
    const CString folder = MakePmdPath(m_strWorkBase);
    std::vector<CString> kinds = {".pmd"};
    if (Exists(m_strWorkBase + ".ovd")) kinds.push_back(".ovd");
    kinds.push_back(".psf");
    if (withScript) kinds.push_back(".qiv");
    std::vector<Published> done;
    // Every kind already published goes back to what it was; a target that
    // did not exist before is removed again.
    auto restore = [this, &done] {
        for (const Published& p : done) {
            if (p.backup.IsEmpty())
                DeleteFile(p.target);
            else
                RenameFile(p.backup, p.target);
        }
    };
    for (const CString& ext : kinds) {
        const CString source = m_strWorkBase + ext;
        const CString target = folder + m_strTargetName + ext;
        Published step{target, CString()};
        if (Exists(target)) {
            step.backup = source + ".bak";
            if (!CopyOver(target, step.backup)) {
                restore();
                return FALSE;
            }
        }
        if (!CopyOver(source, target)) {
            restore();
            if (!step.backup.IsEmpty()) DeleteFile(step.backup);
            return FALSE;
        }
        done.push_back(step);
    }
    for (const Published& p : done)
        if (!p.backup.IsEmpty()) DeleteFile(p.backup);
    return TRUE;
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
