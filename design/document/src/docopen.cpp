// Opening a form definition: the work names, the print script, reading the
// definition, normalising what older levels and electronic forms stored
// differently, the overlay beside the definition and the time stamps.
#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnpath.h"
#include "dochost.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medgroup.h"
#include "medrect.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "plat/file.h"
#include "posmng.h"
#include "qivpublish.h"
#include "registrydata.h"

namespace {

// The modification time of a file; FALSE when it cannot be read.
BOOL FileTime(LPCTSTR path, CTime& time) {
    CFileStatus status;
    if (!CFile::GetStatus(path, status)) return FALSE;
    time = status.m_mtime;
    return TRUE;
}

void AddFaces(CStringList& faces) {
    CFontMng* fonts = GetFontMng();
    if (fonts == nullptr) return;
    for (POSITION pos = faces.GetHeadPosition(); pos;) fonts->AddFontFace(faces.GetNext(pos));
}

}  // namespace

BOOL CKladeDoc::OnOpenDocument(LPCTSTR lpszPathName) {
    // The wait cursor ends with every return from here on.
    struct WaitCursor {
        CKladeDoc* doc = nullptr;
        void Begin(CKladeDoc* d) {
            doc = d;
            doc->BeginWaitCursor();
        }
        ~WaitCursor() {
            if (doc) doc->EndWaitCursor();
        }
    } wait;

    TakeEditMask();
    if (!TakeOpenNames(lpszPathName)) return FALSE;
    if (!CDocument::OnOpenDocument(lpszPathName)) return FALSE;
    if (!ProbeOpenFile(lpszPathName)) return FALSE;
    m_bOpenedFromFile = TRUE;
    wait.Begin(this);
    BYTE refType = 0;
    CString refName;
    CGraphItemList graphics;
    if (m_MedMng.LoadFile(lpszPathName, m_Grid, refType, refName, graphics, 1) != 1) {
        SetHostSaveState(2);
        return FALSE;
    }
    const BOOL older = m_MedMng.GetOldLevelFlag();
    if (older) {
        if (frMessageBox(114, 0) != IDOK) return FALSE;
        SetModifiedFlag(TRUE);
    }
    NormaliseNames(older);
    for (POSITION pos = graphics.GetHeadPosition(); pos;) m_OvdMng.AddOvdItem(graphics.GetNext(pos));
    graphics.RemoveAll();
    ApplyAddByte();
    NormaliseRecords();
    if (!MergeScript()) return FALSE;
    ApplyLineStyles();
    ConvertElectronicForm();
    PrepareOpenPages();
    CStringList faces;
    m_MedMng.CollectFontFace(faces);
    AddFaces(faces);
    if (CKladeDocHost* host = GetKladeDocHost()) host->NotifyOpen(lpszPathName, IsMedDoc());
    const BOOL namesOverlay = !refName.IsEmpty();
    if (!OpenOverlayBeside(lpszPathName, refType, namesOverlay)) {
        TellDroppedSideFile();
        return TRUE;
    }
    FinishOpen(older, namesOverlay);
    TakeOverlayPage();
    TellDroppedSideFile();
    return TRUE;
}

// The form and its overlay share one side file: a damaged one was dropped by
// both loads and is named once. The open goes on without it, and the next
// save writes a new one in its place.
void CKladeDoc::TellDroppedSideFile() const {
    CString dropped = m_MedMng.GetDroppedSideFile();
    if (dropped.IsEmpty()) dropped = m_OvdMng.GetDroppedSideFile();
    if (!dropped.IsEmpty()) frMessageBox3(120, dropped);
}

// The form may be edited under the current overlay type only when its mask
// letter allows it; else type 0, and else the mask's first letter opens it.
void CKladeDoc::TakeEditMask() {
    if (IsEditAllowed('M')) return;
    SetOvdTypeAll(0);
    if (!IsEditAllowed('M') && !m_strEditMask.IsEmpty()) m_strEditMask.SetAt(0, 'B');
}

// The work base path and target form name of the opened file; the print
// script must be there.
BOOL CKladeDoc::TakeOpenNames(LPCTSTR path) {
    CKladeDocHost* host = GetKladeDocHost();
    m_strWorkBase = (host ? host->GetResourceDir() : CString()) + StripKnownExt(path);
    // A definition saved outside the forms folder keeps its print script
    // beside it (Save As to another folder): it is edited there.
    const CString beside = MakePmdPath(path) + StripKnownExt(path);
    CFileStatus script;
    if (!IsSameFile(MakePmdPath(path), MakePmdPath(m_strWorkBase)) && CFile::GetStatus(beside + ".qiv", script))
        m_strWorkBase = beside;
    m_strTargetName = GetFileName(m_strWorkBase).Mid(1);
    SetFormName(m_strTargetName);
    // A publishing step that a killed save left is finished first, so that
    // the form read here is one whole set.
    qivpublish::Recover(static_cast<LPCTSTR>(MakePmdPath(m_strWorkBase) + m_strTargetName));
    CFileStatus status;
    if (CFile::GetStatus(m_strWorkBase + ".qiv", status)) return TRUE;
    frMessageBox(7004, 0);
    SetHostSaveState(0x10);
    return FALSE;
}

BOOL CKladeDoc::ProbeOpenFile(LPCTSTR path) {
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    file.Close();
    FileTime(path, m_tmMed);
    return TRUE;
}

// Automatic names for items without one; an older level's "[" prefix goes.
void CKladeDoc::NormaliseNames(BOOL older) {
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        const CString name = item->GetItemName();
        const BOOL bracket = !name.IsEmpty() && name[0] == '[';
        if (older && bracket)
            item->SetItemName(name.Mid(1));
        else if (item->GetRectype() == 0x20 || bracket)
            m_MedMng.SetAutoName(item, &m_RegData, 0);
    }
}

// The class-IF mark implies the no-added-byte mark; the mixed items follow.
void CKladeDoc::ApplyAddByte() {
    tagmedConst* c = m_MedMng.GetMedConst();
    if (m_MedMng.IsClassIF() && !(c->Byte(MEDCONST_FLAG29) & MEDC29_CHECKED))
        c->SetByte(MEDCONST_FLAG29, static_cast<BYTE>(c->Byte(MEDCONST_FLAG29) | MEDC29_CHECKED));
    const BOOL noAdded = (c->Byte(MEDCONST_FLAG29) & MEDC29_CHECKED) != 0;
    if (m_MedMng.ResetAddByte(noAdded ? 0 : 1)) SendMixedTextHints();
}

// Record types ' ' and 2 become 0; repeats stay only where they belong.
void CKladeDoc::NormaliseRecords() {
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        if (item->GetRectype() == 0x20 || item->GetRectype() == 2) item->SetRectype(0);
        if (!item->GetRepflag()) continue;
        BOOL keep;
        if (item->GetRectype() == 0x10)
            keep = m_MedMng.IsBodyRgrp(item);
        else
            keep = item->GetParent() == nullptr &&
                   (m_MedMng.GetFormatType() == 1 || (item->GetType() & 0xF0) == 0x40);
        if (keep) continue;
        item->SetRepflag(0);
        item->SetRepcnt(0);
        item->SetRepdir(0);
        item->SetReplim(0);
        item->SetRepw(0);
        item->SetReph(0);
    }
}

// The merge names the script file itself: the work base path with ".qiv",
// which every later write of the script data goes to as well.
BOOL CKladeDoc::MergeScript() {
    int changed = 0;
    if (!m_MedMng.MargeScriptData(m_strWorkBase + ".qiv", changed)) {
        frMessageBox(7004, 0);
        SetHostSaveState(0x10);
        return FALSE;
    }
    if (m_MedMng.GetMngScript()->GetScriptPsize() == 6) {
        tagmedConst* c = m_MedMng.GetMedConst();
        c->SetWord(384, 0);
        c->SetWord(386, 0);
    }
    if (changed) SetModifiedFlag(TRUE);
    return TRUE;
}

// Partition lines take the dash style of the initial values.
void CKladeDoc::ApplyLineStyles() {
    const CString prefix = GetSection(21, m_OvdMng.GetOvdType()) + "\\";
    unsigned short count = 0;
    unsigned char bytes[2 * OVD_STYLE_MAX] = {};
    if (!m_RegData.GetData(prefix + "Style Count", count) ||
        !m_RegData.GetData(prefix + "Style Pattern", bytes, static_cast<int>(sizeof bytes)))
        return;
    unsigned short values[OVD_STYLE_MAX];
    for (int i = 0; i < OVD_STYLE_MAX; ++i)
        values[i] = static_cast<unsigned short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    const unsigned short used = count < OVD_STYLE_MAX ? count : OVD_STYLE_MAX;
    CMedGroupList& parts = m_MedMng.GetGroupList();
    for (POSITION p = parts.GetHeadPosition(); p;) {
        CGraphItemList& lines = parts.GetNext(p)->GetGraphItemList();
        for (POSITION l = lines.GetHeadPosition(); l;) {
            COvdItemGraph* line = lines.GetNext(l);
            if (line->GetLineKind() == 6) continue;
            line->SetStyleCount(count);
            line->SetStyle(values, used);
        }
    }
}

// An electronic form opens as a plain form definition.
void CKladeDoc::ConvertElectronicForm() {
    tagmedConst* c = m_MedMng.GetMedConst();
    if (!(c->Byte(10) & 1)) return;
    frMessageBox(133, 0);
    c->SetByte(10, static_cast<BYTE>(c->Byte(10) & ~1));
    m_MedMng.SetPrtOvd(0);
    m_MedMng.SetTitle("");
    m_MedMng.SetMediaDir("");
    m_MedMng.SetDRootName("");
    m_MedMng.SetAccent(0);
    m_MedMng.SetAllBackColorFlag(0);
    m_MedMng.SetPaperColor(0);
    m_MedMng.SetDataOpenSave(0);
    m_MedMng.SetPopupZoom(0);
    m_MedMng.SetTransData(0);
    c->SetByte(26, 0);
    c->SetByte(418, 0);
    c->SetByte(419, 0);
    m_MedMng.GetMngScript()->SetScriptPkind(1);
    CMedItemList& items = m_MedMng.GetItemList();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        PlainItemSettings(item);
        CString name = item->GetItemName();
        OldPrgNameChange2(name);
        const BOOL taken = m_MedMng.SearchItem(item, name) != nullptr;
        item->SetItemName(name);
        if (taken)
            m_MedMng.SetAutoName(item, &m_RegData, 1);
        else if (name.IsEmpty())
            m_MedMng.SetAutoName(item, &m_RegData, 0);
    }
}

void CKladeDoc::PlainItemSettings(CMedItem* item) {
    item->SetViewFlag(1);
    item->SetPrintFlag(1);
    item->SetBackColorFlag(0);
    item->SetEditStyle(0);
    item->SetTabOrder(0);
    item->SetChipHelp("");
    switch (item->GetKind()) {
    case MEDKIND_LTR:
        if (auto* ltr = dynamic_cast<CMedItemLtr*>(item)) {
            ltr->SetHyperLinkFlag(0);
            ltr->SetUrl("");
        }
        break;
    case MEDKIND_MEDIA:
        if (auto* media = dynamic_cast<CMedItemMedia*>(item)) media->SetInitFileName("");
        break;
    case MEDKIND_BAR:
        if (auto* bar = dynamic_cast<CMedItemBar*>(item)) bar->SetInitBcData("");
        break;
    case MEDKIND_RADIO:
        if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) {
            radio->SetInitSelectFlag(0);
            radio->SetRdoInputChk(0);
            m_MedMng.SetAutoNameRGroup(item, &m_RegData, 0);
        }
        break;
    case MEDKIND_CHECK:
        if (auto* check = dynamic_cast<CMedItemCheck*>(item)) check->SetInitSelectFlag(0);
        break;
    default: break;
    }
}

// View 1 starts at the first entry of page 1; a form that takes no further
// partition shows its only one there and stays locked on it.
void CKladeDoc::PrepareOpenPages() {
    CPosMng* pos = m_MedMng.GetPosMng();
    POSITION first = pos->GetOutInfoHeadPosition(1, 1);
    pos->SetCurrentPos(first, 1);
    if (m_MedMng.EnableInsertPart() || m_MedMng.GetGroupCount() != 1) return;
    if (first == nullptr) {
        CMedGroup* only = m_MedMng.GetGroupList().GetHead();
        pos->SetCurrentPos(pos->ShowGroup(only->GetName(), 1, 0, 1), 1);
    }
    pos->SetCurrentLock(1, 1);
}

// The overlay beside the definition. FALSE when the open ends here (no file
// to read, or one not read): the form then stands without its overlay.
BOOL CKladeDoc::OpenOverlayBeside(LPCTSTR path, BYTE refType, BOOL namesOverlay) {
    const CString base = GetFileName(m_strWorkBase);
    m_OvdMng.SetOvdFileName(base);
    const BOOL designer = (refType & 0x0F) == 0;
    m_OvdMng.SetZqOvd(designer);
    SetOverlayAvailable(designer);
    if (!designer) return TRUE;
    const CString ovdPath = MakePmdPath(path) + base + ".ovd";
    CFile file;
    if (!file.Open(ovdPath, CFile::modeRead | CFile::shareDenyWrite)) {
        SetOvdPaper(IsMedDoc());
        return FALSE;
    }
    file.Close();
    CTime stamp;
    FileTime(ovdPath, stamp);
    const BYTE previous = m_OvdMng.GetOvdType();
    int type = 0;
    if (m_OvdMng.ReadOvdType(ovdPath, &type, nullptr) != 1) type = 0;
    BOOL allowed = TRUE;
    const int index = ToOvdType(type);
    if (index < m_strEditMask.GetLength() && m_strEditMask[index] == 'B') {
        if (type != previous) SetOvdTypeAll(static_cast<BYTE>(index));
    } else if (type != 0) {
        frMessageBox(178, 0);
        allowed = FALSE;
    } else if (previous != 0) {
        SetOvdTypeAll(0);
    }
    if (m_OvdMng.GetOvdType() != 0) {
        GetFontMng()->AddFontFace(MyLoadString(555));
        GetFontMng()->AddFontFace(MyLoadString(556));
    }
    if (!allowed || m_OvdMng.LoadFile(ovdPath, 1, &m_RegData) != 0) {
        if (m_OvdMng.GetOvdType() != 0) {
            SetOvdTypeAll(0);
            if (previous != 0)
                if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(1);
        }
        m_OvdMng.SetOvdFileName("");
        if (namesOverlay) SetModifiedFlag(TRUE);
        SetOvdPaper(IsMedDoc());
        return FALSE;
    }
    if (m_OvdMng.GetPrtPaper() == 15 && m_OvdMng.GetWidthSize() == 0 && m_OvdMng.GetHightSize() == 0) {
        const BYTE uline = m_OvdMng.GetUlineMode();
        SetOvdPaper(IsMedDoc());
        m_OvdMng.SetUlineMode(uline);
    }
    m_tmOvd = stamp;
    SetOvdPath(ovdPath);
    return TRUE;
}

void CKladeDoc::FinishOpen(BOOL older, BOOL namesOverlay) {
    m_OvdMng.SetFileNameBk(m_OvdMng.GetOvdFileName());
    m_OvdMng.SetUpdFlg(1);
    SetModifiedFlag(older);
    m_UndoMng.SetChanged(FALSE);
    CStringList faces;
    m_OvdMng.CollectFontFace(faces);
    AddFaces(faces);
    m_MedMng.GetMngGroupItem()->RemoveUndoAll();
    m_OvdMng.GroupMng.RemoveUndoAll();
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
    // The overlay is known by its path beside the definition from now on;
    // the next save writes the definition without the stored reference.
    m_OvdMng.SetOvdFileName("");
    if (namesOverlay) SetModifiedFlag(TRUE);
}

// The overlay takes the form's paper, turned as the print script says.
void CKladeDoc::TakeOverlayPage() {
    const tagmedConst* c = m_MedMng.GetMedConst();
    const int orient = m_MedMng.GetMngScript()->GetScriptOrient();
    const short height = static_cast<short>(c->Word(MEDCONST_MEDHEIGHT));
    const short width = static_cast<short>(c->Word(MEDCONST_MEDWIDTH));
    m_OvdMng.SetPrtPaper(c->Byte(MEDCONST_PAPERSIZE));
    m_OvdMng.SetWidthSize(orient == 0 ? width : height);
    m_OvdMng.SetHightSize(orient == 0 ? height : width);
    m_OvdMng.SetUlineMode((c->Byte(MEDCONST_ULINE) & 0x80) ? 1 : 0);
    m_OvdMng.SetPrtMode(static_cast<BYTE>(orient));
}
