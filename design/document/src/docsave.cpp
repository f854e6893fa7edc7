// Saving a form definition: the checks that refuse a save before anything
// is written, the writes in their fixed order, the converter, publishing and
// the application's save-state word.
#include <sys/stat.h>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "dochost.h"
#include "kladedoc.h"
#include "plat/file.h"
#include "plat/kernel.h"
#include "plat/view.h"
#include "plat/winapp.h"

namespace {

BOOL Exists(LPCTSTR path) {
    CFileStatus status;
    return CFile::GetStatus(path, status);
}

CTime FileTime(LPCTSTR path) {
    CFileStatus status;
    return CFile::GetStatus(path, status) ? status.m_mtime : CTime();
}

constexpr SIZE_T kOvdBlockSize = 1000000;

}  // namespace

// Two paths name one file when they reach the same file on disk; names are
// never compared, so case and spelling do not matter.
BOOL CKladeDoc::IsSameFile(LPCTSTR a, LPCTSTR b) {
    std::string na, nb;
    if (a == nullptr || b == nullptr || !plat::ToNativePath(a, na) || !plat::ToNativePath(b, nb))
        return FALSE;
    struct stat sa, sb;
    if (stat(na.c_str(), &sa) != 0 || stat(nb.c_str(), &sb) != 0) return FALSE;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The file at path is the one opened before and another program changed it
// since: its time differs from the recorded one.
BOOL CKladeDoc::IsChangedOutside(LPCTSTR path, LPCTSTR known, const CTime& stamp) {
    CFileStatus status;
    return IsSameFile(path, known) && CFile::GetStatus(path, status) && status.m_mtime != stamp;
}

void CKladeDoc::RequestSaveAs() {
    if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_FILE_SAVE_AS);
}

BOOL CKladeDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    CString ovdPath;
    BOOL existed = FALSE;
    // A save that fails publishes nothing, so the name it agreed to is
    // asked again by the next one.
    const BOOL confirmed = m_bPublishConfirmed;
    if (!CheckBeforeSave(lpszPathName, ovdPath, existed)) {
        m_bPublishConfirmed = confirmed;
        return FALSE;
    }
    // Nothing is written before this point, every question of the save has
    // been answered, and no later failure asks for another name.
    m_OvdMng.SetOvdFileName("");
    BOOL wrote = FALSE;
    if (!WriteSave(lpszPathName, ovdPath, wrote)) {
        if (!existed && !wrote) DropProbedFile(lpszPathName);
        m_bPublishConfirmed = confirmed;
        return FALSE;
    }
    if (!RunConverterStep()) {
        m_bPublishConfirmed = confirmed;
        return FALSE;
    }
    Publish();
    m_UndoMng.Trim(0);
    SetModifiedFlag(FALSE);
    m_UndoMng.SetChanged(FALSE);
    SetFormName(m_strTargetName);
    UpdateAllViews(nullptr, HINT_TREE);
    if (CKladeDocHost* host = GetKladeDocHost()) host->NotifySave(lpszPathName, IsMedDoc(), existed);
    return TRUE;
}

// Steps that refuse the save with nothing written.
BOOL CKladeDoc::CheckBeforeSave(LPCTSTR path, CString& ovdPath, BOOL& existed) {
    if (!m_MedMng.GetMedConstMng()->CheckPrintLine(GetUnitCode())) return FALSE;
    existed = Exists(path);
    if (m_OvdMng.GetUpdFlg() == 1 && m_OvdMng.GetOvdType() == 0 &&
        (m_OvdMng.GetQov5Flg() == 1 || m_OvdMng.GetQov2Flg() == 1) && frMessageBox(205, 0) == IDCANCEL)
        return FALSE;
    if (!CheckSaveName(path, ovdPath)) {
        RequestSaveAs();
        return FALSE;
    }
    if (IsChangedOutside(path, GetPathName(), m_tmMed)) {
        frMessageBox(224, 0);
        RequestSaveAs();
        return FALSE;
    }
    if (frCheckDiskFreeSpace(path, 0x40000)) {
        frMessageBox(214, 0);
        RequestSaveAs();
        return FALSE;
    }
    if (IsOverlayToWrite() && IsChangedOutside(ovdPath, m_strOvdPath, m_tmOvd) &&
        frMessageBox(226, 0) != IDYES) {
        SetHostSaveState(2);
        return FALSE;
    }
    if (m_nBackupFlag == 1 && !ConfirmPublishName()) return FALSE;
    CFile probe;
    CFileException error;
    if (!probe.Open(path,
                    CFile::modeCreate | CFile::modeNoTruncate | CFile::shareExclusive | CFile::modeReadWrite,
                    &error)) {
        ReportSaveLoadException(path, &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    probe.Close();
    return TRUE;
}

// The empty file the access probe made for a save that wrote nothing there.
void CKladeDoc::DropProbedFile(LPCTSTR path) {
    CFileStatus status;
    if (CFile::GetStatus(path, status) && status.m_size == 0) ::DeleteFileA(path);
}

// The print-script data, the definition with its side file and the overlay.
BOOL CKladeDoc::WriteSave(LPCTSTR path, const CString& ovdPath, BOOL& wrote) {
    const BOOL ordinary = m_nBackupFlag == 1;
    if (ordinary) SetHostSaveState(0);
    if (!m_MedMng.WriteScriptData()) {
        SetHostSaveState(GetHostSaveState() | (ordinary ? 2u : 4u));
        frMessageBox(ordinary ? 7002 : m_bPreviewSave ? 7015 : 7001, 0);
        return FALSE;
    }
    m_MedMng.SetDspSaveMessageFlag(m_nBackupFlag);
    tagmedConst* c = m_MedMng.GetMedConst();
    const BYTE paper = c->Byte(MEDCONST_PAPERSIZE);
    const CString printer = m_MedMng.GetMngScript()->GetScriptPrtname();
    CString noName;
    const int saved = m_MedMng.SaveFile(path, m_Grid, 0, noName, 1);
    c->SetByte(MEDCONST_PAPERSIZE, paper);
    m_MedMng.GetMngScript()->SetScriptPrtname(printer);
    if (!saved) {
        if (m_MedMng.GetErrDetail() == 11) ShowFirstSelected();
        SetHostSaveState(2);
        return FALSE;
    }
    wrote = TRUE;
    m_tmMed = FileTime(path);
    return WriteOverlay(ovdPath);
}

// The first view scrolls to the first selected item (the item that stopped
// the save).
void CKladeDoc::ShowFirstSelected() {
    POSITION pos = GetFirstViewPosition();
    if (CView* view = pos ? GetNextView(pos) : nullptr) {
        view->Invalidate();
        view->SendMessage(WM_COMMAND, 109);
    }
}

// The overlay is written when it belongs to the form and was changed,
// made, or holds something.
BOOL CKladeDoc::IsOverlayToWrite() {
    const BOOL empty = m_OvdMng.OvdItemList.IsEmpty() && m_OvdMng.GetOvdType() != 1;
    const BOOL write =
        m_OvdMng.GetUpdFlg() == 1 || m_OvdMng.GetChgCreateFlg() == 1 || (m_OvdMng.GetUpdFlg() == 0 && !empty);
    return m_OvdMng.IsZqOvd() && write;
}

// Whether to replace an overlay another program changed was asked before
// the save wrote anything.
BOOL CKladeDoc::WriteOverlay(const CString& ovdPath) {
    if (!IsOverlayToWrite()) return TRUE;
    if (!SaveOvdToMemory(ovdPath)) {
        SetHostSaveState(2);
        return FALSE;
    }
    m_tmOvd = FileTime(ovdPath);
    SetOvdPath(ovdPath);
    m_OvdMng.SetQov5Flg(0);
    m_OvdMng.SetQov2Flg(0);
    return TRUE;
}

// FALSE only when the user cancelled the save in the converter's message.
BOOL CKladeDoc::RunConverterStep() {
    m_nConvFlag[1] = 0;
    const UINT before = GetHostSaveState();
    if (!RunConverter() && m_nConvFlag[1] == 1) {
        SetHostSaveState(before);
        return FALSE;
    }
    return TRUE;
}

// An ordinary save publishes the work files. Success keeps the converter's
// bit 4, so that a form that was not converted never ends as a plain
// success; a failure to publish is 0x20 alone.
void CKladeDoc::Publish() {
    if (m_nBackupFlag != 1) return;
    if (!BackupFiles(TRUE)) {
        SetHostSaveState(0x20);
        return;
    }
    SetHostSaveState(1 | (GetHostSaveState() & 4));
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetWorkFileName("");
}

// Publishing writes under the target name, which the user did not choose:
// a new form whose target already exists asks before it replaces that
// published form (208), and an opened form whose target does not exist yet
// (a published form opened as a work file) names the new form first (7031).
// Asked before the save writes anything: an answer other than Yes or OK
// cancels the whole save, every file as it was.
BOOL CKladeDoc::ConfirmPublishName() {
    if (m_bPublishConfirmed) return TRUE;
    const BOOL exists = Exists(MakePmdPath(m_strWorkBase) + m_strTargetName + ".pmd");
    int answer = IDOK;
    if (!m_bOpenedFromFile && exists)
        answer = frMessageBox(208, 0);
    else if (m_bOpenedFromFile && !exists)
        answer = frMessageBox3(7031, m_strTargetName);
    if (answer != IDOK && answer != IDYES) return FALSE;
    m_bPublishConfirmed = TRUE;
    return TRUE;
}

BOOL CKladeDoc::SaveOvdToMemory(LPCTSTR lpszPathName) {
    HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kOvdBlockSize);
    if (handle == nullptr) return FALSE;
    auto* block = static_cast<unsigned char*>(GlobalLock(handle));
    if (block == nullptr) {
        GlobalFree(handle);
        return FALSE;
    }
    m_OvdMng.SetMemoryHandle(handle);
    m_OvdMng.SetMemorySize(kOvdBlockSize);
    const int result = m_OvdMng.SaveFile(block, lpszPathName);
    // The manager may have grown the block: free the one it holds now.
    HGLOBAL held = static_cast<HGLOBAL>(m_OvdMng.GetMemoryHandle());
    if (held) {
        GlobalUnlock(held);
        GlobalFree(held);
    }
    m_OvdMng.SetMemoryHandle(nullptr);
    m_OvdMng.SetMemorySize(0);
    return result == 1;
}
