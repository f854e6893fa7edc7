// The overlay pattern switch: the form's overlay replaced by another
// overlay file, read for a designer file, only recorded for a file of
// another format. The current overlay may be saved first. What the switch
// records in the overlay manager is what the next save acts on; the switch
// empties the undo history.
#include "cmnmessage.h"
#include "cmnpath.h"
#include "dochost.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "kldialog.h"
#include "ovdgroup.h"
#include "plat/file.h"
#include "plat/kernel.h"

namespace {

constexpr DWORD kDialogFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;

BOOL EndsWithOvd(const CString& text) {
    return text.GetLength() >= 4 && text.Right(4).CompareNoCase(".ovd") == 0;
}

CString WithOvdExt(const CString& text) { return EndsWithOvd(text) ? text : text + ".ovd"; }

// 0 accepted; else the refusal's message shown (none for an unknown one).
BOOL NameRefused(const CString& name, BOOL designer) {
    switch (OvdNameChk(name)) {
    case 0: return FALSE;
    case -1:
        if (!designer) return FALSE;
        frMessageBox(212, 0);
        return TRUE;
    case -2: frMessageBox(202, 0); return TRUE;
    case -3: frMessageBox(203, 0); return TRUE;
    default: return TRUE;
    }
}

}  // namespace

// The name the current overlay is proposed to be saved under.
CString CKladeDoc::ProposedOvdName() {
    if (!m_OvdMng.GetChgFileName().IsEmpty() && m_OvdMng.GetChgOvdFlg() == 1)
        return m_OvdMng.GetChgFileName();
    CString title = GetTitle();
    const CString ext = GetDefaultExt();
    if (!ext.IsEmpty() && title.GetLength() >= 4 && title.Right(4).CompareNoCase(ext) == 0)
        return title.Left(title.GetLength() - 4) + ".ovd";
    return title + ".ovd";
}

// Step 3: the current overlay saved before the switch; FALSE ends the
// command (cancel: *cancelled set, the finish still runs).
BOOL CKladeDoc::SaveOvdBeforePattern(BOOL designer, BOOL& cancelled) {
    if (m_OvdMng.GetQov5Flg() == 1 || m_OvdMng.GetQov2Flg() == 1) {
        if (frMessageBox(205, 0) == IDCANCEL) return FALSE;
    } else if (m_OvdMng.GetUpdFlg() == 1) {
        // The folder of the document's path, whatever its title says.
        CString path;
        if (!m_OvdMng.GetChgOvdPath().IsEmpty() && m_OvdMng.GetChgOvdFlg() == 1) {
            path = m_OvdMng.GetChgOvdPath() + m_OvdMng.GetChgFileName();
        } else {
            const CString name = m_OvdMng.GetOvdFileName();
            path = MakePmdPath(GetPathName()) + (name.IsEmpty() ? ProposedOvdName() : name);
        }
        return CheckOvdFileNames(WithOvdExt(path));
    }
    const CString proposed = ProposedOvdName();
    CKlFileDialog save(FALSE, "ovd", proposed, kDialogFlags, MyLoadString(designer ? 480 : 482), nullptr);
    if (save.DoModal() != IDOK) {
        cancelled = TRUE;
        return FALSE;
    }
    const CString chosen = save.GetPathName();
    if (NameRefused(GetFileName(chosen), TRUE)) return FALSE;
    if (!CheckOvdFileNames(chosen)) return FALSE;
    m_OvdMng.SetQov5Flg(0);
    m_OvdMng.SetQov2Flg(0);
    return TRUE;
}

// Step 6: the chosen file read (designer) or only recorded; FALSE after a
// reading error, with the old objects back.
BOOL CKladeDoc::SwitchOvdPattern(const CString& path, BOOL designer) {
    CManageOvdItm::OvdList& objects = m_OvdMng.OvdItemList;
    objects.RemoveAll();
    m_OvdMng.GroupMng.RecStart();
    m_OvdMng.GroupMng.ReleaseGroupAll();
    if (!designer) {
        SetOverlayAvailable(FALSE);
        m_OvdMng.SetChgZqOvd(0);
        return TRUE;
    }
    switch (m_OvdMng.LoadFile(path, 3, &m_RegData)) {
    case 0: {
        m_OvdMng.SetChgZqOvd(1);
        if (m_OvdMng.GetPrtPaper() == 15 && m_OvdMng.GetWidthSize() == 0 && m_OvdMng.GetHightSize() == 0) {
            const BYTE uline = m_OvdMng.GetUlineMode();
            SetOvdPaper(IsMedDoc());
            m_OvdMng.SetUlineMode(uline);
        }
        SetOverlayAvailable(TRUE);
        m_OvdMng.SetChgCreateFlg(0);
        m_OvdMng.SetUpdFlg(1);
        CFileStatus status;
        if (CFile::GetStatus(path, status)) m_tmOvd = status.m_mtime;
        SetOvdPath(path);
        return TRUE;
    }
    case 2:
        frMessageBox(115, 0);
        SetOvdPaper(IsMedDoc());
        m_OvdMng.SetChgZqOvd(1);
        SetOverlayAvailable(TRUE);
        m_OvdMng.SetChgCreateFlg(1);
        m_OvdMng.SetUpdFlg(0);
        SetOvdPath("");
        return TRUE;
    default: {
        // A reading error the manager has reported: the old overlay comes back.
        objects.RemoveAll();
        CManageOvdItm::OvdList& held = m_OvdMng.HoldOvdItemList;
        for (POSITION pos = held.GetHeadPosition(); pos;) objects.AddTail(held.GetNext(pos));
        const BOOL any = !held.IsEmpty();
        held.RemoveAll();
        if (any) {
            UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &objects);
            UpdateAllViews(nullptr, HINT_ALL);
        }
        m_OvdMng.GroupMng.RecCancel();
        return FALSE;
    }
    }
}

void CKladeDoc::LoadOvdPattern(BOOL designer) {
    ResetEditState(2);
    CManageOvdItm::OvdList& held = m_OvdMng.HoldOvdItemList;
    held.RemoveAll();
    for (POSITION pos = m_OvdMng.OvdItemList.GetHeadPosition(); pos;)
        held.AddTail(m_OvdMng.OvdItemList.GetNext(pos));
    auto finish = [this, &held] {
        held.RemoveAll();
        UpdateAllViews(nullptr, HINT_OVDTEXTFRAME, &m_OvdMng.OvdItemList);
        m_OvdMng.GroupMng.ResetGroupInfo();
        UpdateAllViews(nullptr, HINT_ALL);
    };
    const BOOL changeNamed = !m_OvdMng.GetChgFileName().IsEmpty();
    const BOOL ownOverlay = changeNamed ? m_OvdMng.IsChgZqOvd() : m_OvdMng.IsZqOvd();
    if (ownOverlay && (IsModified() || m_UndoMng.IsChanged())) {
        CString shown;
        if (changeNamed && m_OvdMng.GetChgOvdFlg() == 1)
            shown = WithOvdExt(m_OvdMng.GetChgFileName());
        else if (!m_OvdMng.GetOvdFileName().IsEmpty())
            shown = WithOvdExt(m_OvdMng.GetOvdFileName());
        else
            shown = ProposedOvdName();
        const int answer = frMessageBox2(shown + MyLoadString(481), MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL) return finish();
        if (answer == IDYES) {
            BOOL cancelled = FALSE;
            if (!SaveOvdBeforePattern(designer, cancelled)) {
                if (cancelled) return finish();
                held.RemoveAll();
                return;
            }
        }
    }
    CKlFileDialog open(TRUE, nullptr, designer ? "*.ovd" : "", kDialogFlags,
                       MyLoadString(designer ? 480 : 482), nullptr);
    if (open.DoModal() != IDOK) return finish();
    CString path = open.GetPathName();
    const int dot = path.ReverseFind('.');
    const BOOL threeLetters = dot >= 0 && path.GetLength() - dot - 1 == 3;
    if (path.GetLength() > (threeLetters ? 258 : 254)) {
        frMessageBox(203, 0);
        held.RemoveAll();
        return;
    }
    char full[260] = {};
    LPSTR filePart = nullptr;
    CString name;
    if (GetFullPathNameA(path, sizeof full, full, &filePart) > 0 && filePart != nullptr) name = filePart;
    const CString folder = MakePmdPath(full[0] ? CString(full) : path);
    if (designer && !name.IsEmpty() && !EndsWithOvd(name)) {
        path += ".ovd";
        name += ".ovd";
        if (path.GetLength() > 258) name.Empty();
    }
    if (NameRefused(name, designer)) {
        held.RemoveAll();
        return;
    }
    if (!SwitchOvdPattern(path, designer)) return;
    m_OvdMng.SetChgOvdFlg(1);
    m_OvdMng.SetChgOvd1(1);
    m_OvdMng.SetChgOvd2(0);
    m_OvdMng.SetChgOvd3(0);
    m_OvdMng.SetChgOvdPath(folder);
    CString changeName = name;
    if (designer) {
        const int ext = changeName.ReverseFind('.');
        if (ext >= 0 && changeName.Mid(ext).CompareNoCase(".ovd") != 0)
            changeName = changeName.Left(ext) + ".ovd";
    }
    m_OvdMng.SetChgFileName(changeName);
    m_OvdMng.GroupMng.RecStop();
    m_OvdMng.GroupMng.RemoveUndoAll();
    // The groups went with their release: the other old objects are freed.
    for (POSITION pos = held.GetHeadPosition(); pos;) {
        COvdItem* old = held.GetNext(pos);
        if (dynamic_cast<COvdItemGrp*>(old) == nullptr) delete old;
    }
    held.RemoveAll();
    m_UndoMng.Trim(0);
    if (CFontMng* fonts = GetFontMng()) {
        CStringList faces;
        m_OvdMng.CollectFontFace(faces);
        for (POSITION pos = faces.GetHeadPosition(); pos;) fonts->AddFontFace(faces.GetNext(pos));
    }
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
    finish();
}
