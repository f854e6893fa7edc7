// The overlay document: new, open and save of one overlay file, its save
// question, its properties and the six commands it disables.
#include "cmnmessage.h"
#include "cmnpath.h"
#include "dochost.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "meddesinfo.h"
#include "plat/file.h"
#include "plat/frame.h"
#include "plat/winapp.h"
#include "ppsmeddes.h"
#include "undokinds.h"

// Turns the form document into one whose content is the overlay in m_OvdMng, while the form side
// stays locked. New and open both set the overlay's name and paper, lock the form side and refresh
// the format bar. The file time in m_tmMed is taken at open and renewed after a save, so that
// CheckOvdSave can notice a change on disk in between. The undo manager's changed flag becomes the
// modified flag when the document is asked to close. Entries in this map win over the CKladeDoc
// entries for the same ids, and other ids fall through to that map.
BEGIN_MESSAGE_MAP(CKlOvdDoc, CKladeDoc)
    ON_UPDATE_COMMAND_UI(32806, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(32895, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(32840, OnUpdateOverlayChecked)
    ON_UPDATE_COMMAND_UI(32841, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(32817, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(32820, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

constexpr int kPathLimit = 258;
// Leaves room for the four characters of ".ovd": 254 + 4 = 258.
constexpr int kPathLimitNoExt = 254;

BOOL EndsWithOvd(const CString& text) {
    return text.GetLength() >= 4 && text.Right(4).CompareNoCase(".ovd") == 0;
}

// On failure the caller's time keeps its former value.
BOOL FileTime(LPCTSTR path, CTime& time) {
    CFileStatus status;
    if (!CFile::GetStatus(path, status)) return FALSE;
    time = status.m_mtime;
    return TRUE;
}

}  // namespace

void CKlOvdDoc::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CKlOvdDoc::OnUpdateOverlayChecked(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(1);
    pCmdUI->Enable(FALSE);
}

void CKlOvdDoc::LockFormSide() {
    m_MedMng.GetPosMng()->SetLock(1);
    m_MedMng.SetEditMode(3);
    UpdateStatusText();
}

BOOL CKlOvdDoc::OnNewDocument() {
    // Calls the framework's version directly, so the form's work names, script check and wizard in
    // CKladeDoc::OnNewDocument do not run.
    if (!CDocument::OnNewDocument()) return FALSE;
    CMedDesInfo info;
    info.SetUnit(GetUnitCode());
    info.ExchangeRegistry(&m_RegData, FALSE);
    TakeOvdPaper(info);
    m_OvdMng.SetOvdFileName(GetTitle());
    SetFormName(GetTitle());
    LockFormSide();
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
    return TRUE;
}

BOOL CKlOvdDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
    CFile file;
    CFileException error;
    // Only a probe: it reports an unreadable file with the system's reason. The contents are read
    // later by LoadFile, which takes the path.
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(lpszPathName, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    file.Close();
    // Taken before the load, so a write by another program during or after loading shows up as a
    // different time at the next save.
    FileTime(lpszPathName, m_tmMed);
    BeginWaitCursor();
    m_OvdMng.SetZqOvd(1);
    SetOverlayAvailable(TRUE);
    const CString name = GetFileName(lpszPathName);
    m_OvdMng.SetOvdFileName(name);
    CString path = lpszPathName;
    if (!EndsWithOvd(name)) path += ".ovd";
    // Any result but 0 fails the open here, and the wait cursor has to be ended on this path too.
    if (m_OvdMng.LoadFile(path, 1, &m_RegData) != 0) {
        EndWaitCursor();
        if (m_OvdMng.GetChkTypeFlag())
            if (CKladeDocHost* host = GetKladeDocHost()) host->MarkOpenReported();
        return FALSE;
    }
    // Paper 15 with both sizes 0 gets its paper from SetOvdPaper instead. The uline mode read from
    // the file is held across that call and put back.
    if (m_OvdMng.GetPrtPaper() == 15 && m_OvdMng.GetWidthSize() == 0 && m_OvdMng.GetHightSize() == 0) {
        const BYTE uline = m_OvdMng.GetUlineMode();
        SetOvdPaper(FALSE);
        m_OvdMng.SetUlineMode(uline);
    }
    m_OvdMng.SetLoadFileName(name);
    // CheckOvdSave reads this flag when it decides whether to ask question 205.
    m_OvdMng.SetUpdFlg(1);
    LockFormSide();
    // Cleared after the load, so that opening a file does not by itself lead to a save question.
    m_UndoMng.SetChanged(FALSE);
    CStringList faces;
    m_OvdMng.CollectFontFace(faces);
    if (CFontMng* fonts = GetFontMng())
        for (POSITION pos = faces.GetHeadPosition(); pos;) fonts->AddFontFace(faces.GetNext(pos));
    m_MedMng.GetMngGroupItem()->RemoveUndoAll();
    m_OvdMng.GroupMng.RemoveUndoAll();
    CKladeDocHost* host = GetKladeDocHost();
    if (host) host->InitFormatBar(GetToolBarMode());
    EndWaitCursor();
    if (host) host->NotifyOpen(lpszPathName, 0);
    TellDroppedSideFile();
    return TRUE;
}

BOOL CKlOvdDoc::CheckOvdSave(LPCTSTR lpszPathName) {
    const CString path = lpszPathName;
    // A path of 256 characters passes if it ends in ".ovd", but is refused without it, since 256 +
    // 4 exceeds 258.
    if (path.GetLength() > kPathLimit || (!EndsWithOvd(path) && path.GetLength() > kPathLimitNoExt)) {
        frMessageBox(203, 0);
        return FALSE;
    }
    switch (OvdNameChk(GetFileName(path))) {
    case 0: break;
    case -1: frMessageBox(212, 0); return FALSE;
    case -2: frMessageBox(202, 0); return FALSE;
    case -3: frMessageBox(203, 0); return FALSE;
    // An unknown result refuses the save without a message.
    default: return FALSE;
    }
    // OnSaveDocument clears both flags after writing an overlay of type 0, so the question does
    // not come back at the next save.
    if (m_OvdMng.GetOvdType() == 0 && m_OvdMng.GetUpdFlg() == 1 &&
        (m_OvdMng.GetQov5Flg() == 1 || m_OvdMng.GetQov2Flg() == 1) && frMessageBox(205, 0) == IDCANCEL)
        return FALSE;
    CFileStatus status;
    // IsSameFile also catches another spelling of the document's own path. If that file has since
    // been deleted, GetStatus fails and the save goes on.
    const BOOL same = path.CompareNoCase(GetPathName()) == 0 || IsSameFile(path, GetPathName());
    if (same && CFile::GetStatus(path, status) && status.m_mtime != m_tmMed) {
        frMessageBox(224, 0);
        RequestSaveAs();
        return FALSE;
    }
    return TRUE;
}

// The overlay writer writes beside the file and renames over it, so a
// failed save leaves the file as it was.
BOOL CKlOvdDoc::OnSaveDocument(LPCTSTR lpszPathName) {
    if (!CheckOvdSave(lpszPathName)) return FALSE;
    CFileStatus status;
    // Must be asked before the probe below, which creates a missing file. The answer decides the
    // clean-up after a failure and is passed to the host.
    const BOOL existed = CFile::GetStatus(lpszPathName, status);
    CFile file;
    CFileException error;
    if (!file.Open(lpszPathName,
                   CFile::modeCreate | CFile::modeNoTruncate | CFile::shareExclusive | CFile::modeReadWrite,
                   &error)) {
        ReportSaveLoadException(lpszPathName, &error, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    file.Close();
    if (m_OvdMng.IsZqOvd()) {
        if (!SaveOvdToMemory(lpszPathName)) {
            // The probe made an empty file where there was none: it goes again.
            if (!existed) CFile::Remove(lpszPathName);
            return FALSE;
        }
        if (m_OvdMng.GetOvdType() == 0) {
            m_OvdMng.SetQov5Flg(0);
            m_OvdMng.SetQov2Flg(0);
        }
    }
    // Takes the time of the file just written; with the old one, the next save would take this
    // write for a foreign change.
    FileTime(lpszPathName, m_tmMed);
    SetModifiedFlag(FALSE);
    m_UndoMng.SetChanged(FALSE);
    if (CKladeDocHost* host = GetKladeDocHost()) host->NotifySave(lpszPathName, 0, existed);
    return TRUE;
}

// The form view titles a document by its form name as it opens: the overlay
// document's is the overlay file's name.
void CKlOvdDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    // CKladeDoc::SetPathName would set the title to m_strTargetName, which this document's new and
    // open do not fill.
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    SetFormName(GetTitle());
}

BOOL CKlOvdDoc::SaveModified() {
    if (m_UndoMng.IsChanged()) SetModifiedFlag(TRUE);
    // The framework's own prompt is used, because the one in CKladeDoc names m_strTargetName.
    return CDocument::SaveModified();
}

BOOL CKlOvdDoc::EditDocProperties() {
    CPpsMedDes sheet("", nullptr, 0);
    CMedDesInfo info;
    CStringList faces;
    info.SetUnit(GetUnitCode());
    info.SetOvdType(m_OvdMng.GetOvdType());
    info.SetHorzMargin(m_nMarginX);
    info.SetVertMargin(m_nMarginY);
    info.SetPrtPaper(m_OvdMng.GetPrtPaper());
    info.SetWidthSize(m_OvdMng.GetWidthSize());
    info.SetHightSize(m_OvdMng.GetHightSize());
    info.SetUlineMode(m_OvdMng.GetUlineMode());
    info.SetPrtMode(m_OvdMng.GetPrtMode());
    m_OvdMng.CollectFontFace(faces);
    // The sheet gets the address of the local list, which therefore has to live until DoModal has
    // returned.
    info.SetOvdFontList(&faces);
    if (!sheet.SetOvdPages(&info, nullptr)) return FALSE;
    if (sheet.DoModal() != IDOK) return FALSE;
    SetModifiedFlag(TRUE);
    CUndoRecord* record = NewUndoRecord(UNDO_MEDPROPERTY);
    if (record == nullptr) return FALSE;
    CUndoOvdAttr* before = nullptr;
    TRY { before = new CUndoOvdAttr; }
    CATCH(CMemoryException, e) { before = nullptr; }
    END_CATCH
    if (before == nullptr) {
        frMessageBox(2, 0);
        m_UndoMng.FreeRecord(record, FALSE);
        return FALSE;
    }
    // The old values must be taken before TakeOvdPaper overwrites them, or undo would restore the
    // new ones.
    before->Take(&m_OvdMng);
    TakeOvdPaper(info);
    UpdateAllViews(nullptr, HINT_VIEWALL);
    record->SetOvdAttr(before);
    PushUndoRecord(record);
    return TRUE;
}
