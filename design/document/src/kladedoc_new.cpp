// The form document: a new form, the path setter, the save prompt and
// closing, and the toolbar refresh commands.
#include <cstring>

#include "cmnmessage.h"
#include "cmnpath.h"
#include "dochost.h"
#include "fontmng.h"
#include "kladedoc.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "plat/bars.h"
#include "plat/file.h"
#include "plat/frame.h"
#include "plat/msgseam.h"
#include "qivcommon.h"
#include "startname.h"

BEGIN_MESSAGE_MAP(CKladeDoc, CDocument)
    ON_COMMAND_RANGE(229, 232, OnToolBarRefresh)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    // Insert tools
    ON_COMMAND_RANGE(32780, 32796, OnInsertTool)
    ON_COMMAND_RANGE(32799, 32802, OnInsertTool)
    ON_COMMAND_RANGE(32843, 32844, OnInsertTool)
    ON_COMMAND_RANGE(32861, 32869, OnInsertTool)
    ON_COMMAND_RANGE(32880, 32887, OnInsertTool)
    ON_COMMAND_RANGE(32902, 32902, OnInsertTool)
    ON_COMMAND_RANGE(32931, 32932, OnInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32780, 32796, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32799, 32802, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32843, 32844, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32861, 32869, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32880, 32887, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32902, 32902, OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(32931, 32932, OnUpdateInsertTool)
    // Partitions
    ON_COMMAND(32803, OnInsertPartitionCmd)
    ON_UPDATE_COMMAND_UI(32803, OnUpdateInsertPartitionCmd)
    // ID and postal-code items
    ON_COMMAND(32845, OnInsertIdItem)
    ON_COMMAND(32846, OnInsertZipItem)
    ON_UPDATE_COMMAND_UI(32845, OnUpdateInsertIdItem)
    ON_UPDATE_COMMAND_UI(32846, OnUpdateInsertZipItem)
    // Properties and stacking order
    ON_COMMAND(32816, OnSelectionProperty)
    ON_UPDATE_COMMAND_UI(32816, OnUpdateSelectionProperty)
    ON_COMMAND(32908, OnPartitionProperty)
    ON_UPDATE_COMMAND_UI(32908, OnUpdatePartitionProperty)
    ON_COMMAND(32822, OnBringToFront)
    ON_COMMAND(32823, OnSendToBack)
    ON_UPDATE_COMMAND_UI_RANGE(32822, 32823, OnUpdateOvdOrder)
    // Display toggles
    ON_COMMAND(32870, OnGridShow)
    ON_COMMAND(32871, OnGridForce)
    ON_COMMAND(32840, OnOverlayShow)
    ON_COMMAND(32841, OnPartitionLineShow)
    ON_COMMAND(32896, OnLayoutLineShow)
    ON_COMMAND(32909, OnDraftImageShow)
    ON_UPDATE_COMMAND_UI(32870, OnUpdateGridShow)
    ON_UPDATE_COMMAND_UI(32871, OnUpdateGridForce)
    ON_UPDATE_COMMAND_UI(32840, OnUpdateOverlayShow)
    ON_UPDATE_COMMAND_UI(32841, OnUpdatePartitionLineShow)
    ON_UPDATE_COMMAND_UI(32896, OnUpdateLayoutLineShow)
    ON_UPDATE_COMMAND_UI(32909, OnUpdateDraftImageShow)
    // Grouping, overlay files and the underlay image.
    ON_COMMAND(32899, OnGroup)
    ON_UPDATE_COMMAND_UI(32899, OnUpdateGroup)
    ON_COMMAND(32900, OnUngroup)
    ON_UPDATE_COMMAND_UI(32900, OnUpdateUngroup)
    ON_COMMAND(32905, AddOverlayFile)
    ON_COMMAND(32913, AddOverlayFile)
    ON_UPDATE_COMMAND_UI(32905, OnUpdateAddOverlayFile)
    ON_UPDATE_COMMAND_UI(32913, OnUpdateAddOverlayFile)
    ON_COMMAND(32906, OnDraftImage)
    ON_COMMAND(32907, OnDraftImageToOvd)
    ON_UPDATE_COMMAND_UI(32907, OnUpdateDraftImageToOvd)
    // Font commands of the format toolbar.
    ON_COMMAND(32856, OnFontName)
    ON_COMMAND(32857, OnFontSize)
    ON_COMMAND_RANGE(32873, 32875, OnFontToggle)
    ON_COMMAND_RANGE(61480, 61480, OnFontToggle)
    // Colour, hatch and line commands of the format toolbar.
    ON_COMMAND_RANGE(223, 226, OnColorCommand)
    ON_COMMAND(227, OnHatchPattern)
    ON_COMMAND(221, OnLineKind)
    ON_COMMAND(222, OnLineWidth)
    ON_COMMAND(32877, OnRoundCorner)
    // Overlay pattern switch
    ON_COMMAND(32806, OnLoadOvdPattern)
    ON_COMMAND(32895, OnLoadOtherOvdPattern)
    // Document commands and their states (doccmds.cpp, outsidelibs.cpp, cmdstate.cpp)
    ON_COMMAND(32805, EditDocProperties)
    ON_COMMAND(32817, OnItemFontDlg)
    ON_COMMAND(32818, OnOvdFontDlg)
    ON_COMMAND(32819, OnOvdDrawDlg)
    ON_COMMAND(32859, OnLineDrawDlg)
    ON_COMMAND(32820, OnItemPalette)
    ON_COMMAND(32821, OnOvdPalette)
    ON_COMMAND(32860, OnHideAllPartitions)
    ON_COMMAND(32891, OnSucceedAttribute)
    ON_COMMAND(32894, OnBreakList)
    ON_COMMAND(32901, OnColorSplit)
    ON_COMMAND(32910, OnDataDefinition)
    ON_COMMAND(32914, OnLayoutEditor)
    ON_COMMAND_RANGE(32915, 32924, OnChooseBlock)
    ON_COMMAND(32926, OnPrevPage)
    ON_COMMAND(32927, OnNextPage)
    ON_COMMAND(32933, OnPreviewForm)
    ON_UPDATE_COMMAND_UI(32817, OnUpdateItemFontDlg)
    ON_UPDATE_COMMAND_UI_RANGE(32818, 32819, OnUpdateOvdFormatDlg)
    ON_UPDATE_COMMAND_UI(32859, OnUpdateLineDrawDlg)
    ON_UPDATE_COMMAND_UI(32820, OnUpdateNotPrinting)
    ON_UPDATE_COMMAND_UI(32821, OnUpdateOvdPalette)
    ON_UPDATE_COMMAND_UI(32806, OnUpdateNotPrinting)
    ON_UPDATE_COMMAND_UI(32895, OnUpdateNotPrinting)
    ON_UPDATE_COMMAND_UI(32877, OnUpdateRoundCorner)
    ON_UPDATE_COMMAND_UI(32876, OnUpdateHatch)
    ON_UPDATE_COMMAND_UI(33771, OnUpdateZoom)
    ON_UPDATE_COMMAND_UI_RANGE(32772, 32776, OnUpdateZoom)
    ON_UPDATE_COMMAND_UI(32860, OnUpdateHideAllPartitions)
    ON_UPDATE_COMMAND_UI(32891, OnUpdateSucceedAttribute)
    ON_UPDATE_COMMAND_UI(32894, OnUpdateBreakList)
    ON_UPDATE_COMMAND_UI(32901, OnUpdateColorSplit)
    ON_UPDATE_COMMAND_UI(32914, OnUpdateLayoutEditor)
    ON_UPDATE_COMMAND_UI_RANGE(32915, 32924, OnUpdateBlock)
    ON_UPDATE_COMMAND_UI(32926, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(32927, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(233, OnUpdateGridForcePane)
    ON_UPDATE_COMMAND_UI(234, OnUpdateUnitPane)
    ON_UPDATE_COMMAND_UI(235, OnUpdatePositionPane)
    ON_UPDATE_COMMAND_UI(236, OnUpdateObjectPane)
    ON_UPDATE_COMMAND_UI(237, OnUpdateLengthPane)
END_MESSAGE_MAP()

namespace {

// Constants bits a new form hands over to its print script.
constexpr BYTE kPrtMethodMask = 0x0C;
constexpr BYTE kPrtSideMask = 0xC0;
constexpr BYTE kHopperMask = 0xE0;

CString CurrentFormTitle() {
    CKladeDocHost* host = GetKladeDocHost();
    return host ? host->GetCurrentFormTitle() : CString();
}

}  // namespace

// The page defaults of the initial values through a definition-property
// exchange object: constants, overlay paper and barcode settings.
void CKladeDoc::TakePageDefaults(CMedDesInfo& info) {
    LoadPageDefaults(info);
    info.CopyMedConst(m_MedMng.GetMedConst(), TRUE);
    TakeOvdPaper(info);
    m_MedMng.SetBarChkBarcode(info.GetBarChkBarcode());
    m_MedMng.SetBarCharGap(info.GetBarCharGap());
    m_MedMng.SetBarElementProportion(info.GetBarElementProportion());
    m_MedMng.SetBarQuietZone(info.GetBarQuietZone());
    m_MedMng.SetBarDrawQuietZone(info.GetBarDrawQuietZone());
    m_MedMng.SetBarFuncCharFnc1(info.GetBarFuncCharFnc1());
}

// The exchange object with the unit, the form's constants and every page
// value of the initial values.
void CKladeDoc::LoadPageDefaults(CMedDesInfo& info) {
    info.SetUnit(GetUnitCode());
    info.CopyMedConst(m_MedMng.GetMedConst(), FALSE);
    info.ExchangeRegistry(&m_RegData, FALSE);
}

void CKladeDoc::TakeOvdPaper(CMedDesInfo& info) {
    m_OvdMng.SetPrtPaper(info.GetPrtPaper());
    m_OvdMng.SetWidthSize(info.GetWidthSize());
    m_OvdMng.SetHightSize(info.GetHightSize());
    m_OvdMng.SetUlineMode(info.GetUlineMode());
    m_OvdMng.SetPrtMode(info.GetPrtMode());
}

void CKladeDoc::SetOvdPaperFromDefaults() {
    CMedDesInfo info;
    LoadPageDefaults(info);
    TakeOvdPaper(info);
}

// The work names from the command line's file name or, for New over an open
// form, from that form's title. A start name is a plain file name; an open
// form's title is already its target name, so the new form keeps the open
// form's work base path and target name.
BOOL CKladeDoc::SetWorkNames() {
    CKladeDocHost* host = GetKladeDocHost();
    CString base = host ? host->GetCommandLineFile() : CString();
    CString folder = host ? host->GetResourceDir() : CString();
    CString target;
    if (!base.IsEmpty()) {
        if (SplitStartName(base, target)) {
            m_strTargetName = target;
            m_strWorkBase = folder + base;
            return TRUE;
        }
    } else if (CKladeDoc* open = FirstOpenForm()) {
        m_strTargetName = open->m_strTargetName;
        m_strWorkBase = open->m_strWorkBase;
        return TRUE;
    }
    frMessageBox(7004, 0);
    SetHostSaveState(0x10);
    return FALSE;
}

// The first other open form document of the application, the one whose
// title the New command recorded.
CKladeDoc* CKladeDoc::FirstOpenForm() {
    CString title = CurrentFormTitle();
    if (title.IsEmpty()) return nullptr;
    CWinApp* app = AfxGetApp();
    CDocManager* manager = app ? app->m_pDocManager : nullptr;
    if (manager == nullptr) return nullptr;
    for (POSITION t = manager->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* tmpl = manager->GetNextDocTemplate(t);
        for (POSITION d = tmpl->GetFirstDocPosition(); d;) {
            CKladeDoc* doc = dynamic_cast<CKladeDoc*>(tmpl->GetNextDoc(d));
            if (doc && doc != this && doc->IsMedDoc() && doc->GetTitle() == title) return doc;
        }
    }
    return nullptr;
}

void CKladeDoc::TakeScriptSettings(const CString& script, CMedDesInfo& info) {
    CMngScript* s = m_MedMng.GetMngScript();
    s->SetScriptFileName(script);
    s->SetScriptPsize(info.m_nPaperIndex);
    s->SetScriptHopper(info.m_nHopperIndex);
    s->SetScriptPrintside(info.m_nSideIndex);
    s->SetScriptOrient(info.m_nOrientIndex);
    s->SetScriptPkind(info.m_nPaperKind);
    s->SetScriptPrtname(info.m_strPrtPaperName);
    s->SetScriptPreprt(info.m_nPreprint);
    s->SetScriptCmpctPrt(info.m_nCmpctPrint);
    s->SetScriptCmpctType(info.m_nCmpctType);
    // The print script carries these settings from now on.
    tagmedConst* c = m_MedMng.GetMedConst();
    c->SetByte(MDI_PRTMETHOD, static_cast<BYTE>(c->Byte(MDI_PRTMETHOD) & ~kPrtMethodMask));
    if (c->Byte(MEDCONST_PAPERSIZE) & kHopperMask)
        c->SetByte(MEDCONST_PAPERSIZE, static_cast<BYTE>(c->Byte(MEDCONST_PAPERSIZE) & ~kHopperMask));
    if ((c->Byte(MDI_PRTSIDE) & kPrtSideMask) != kPrtSideMask)
        c->SetByte(MDI_PRTSIDE, static_cast<BYTE>(c->Byte(MDI_PRTSIDE) | kPrtSideMask));
}

// The work definition, created empty when missing and never truncated.
BOOL CKladeDoc::CreateWorkFile() {
    CString path = m_strWorkBase + ".pmd";
    CFile file;
    CFileException error;
    if (!file.Open(path,
                   CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite | CFile::shareExclusive,
                   &error)) {
        ReportSaveLoadException(path, &error, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    if (CurrentFormTitle().IsEmpty())
        if (CKladeDocHost* host = GetKladeDocHost()) host->SetWorkFileName(path);
    file.Close();
    CFileStatus status;
    if (CFile::GetStatus(path, status)) m_tmMed = status.m_mtime;
    CFileStatus ovd;
    if (CFile::GetStatus(m_strWorkBase + ".ovd", ovd)) m_OvdMng.SetUpdFlg(1);
    return TRUE;
}

BOOL CKladeDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return FALSE;
    CMedDesInfo info;
    TakePageDefaults(info);
    if (!SetWorkNames()) return FALSE;
    SetPathName(m_strWorkBase + ".pmd", TRUE);
    CString script = m_strWorkBase + ".qiv";
    CFileStatus status;
    if (!CFile::GetStatus(script, status)) {
        frMessageBox(7004, 0);
        SetHostSaveState(0x10);
        return FALSE;
    }
    TakeScriptSettings(script, info);
    if (!CreateWorkFile()) return FALSE;

    CDocStartRequest request;
    CKladeDocHost* host = GetKladeDocHost();
    if (host && host->GetStartRequest(request) && request.requested && !request.formKind) {
        m_bRequestedOvd = TRUE;
        return TRUE;
    }
    if (!RunWizard(request.wizardFile)) {
        if (CurrentFormTitle().IsEmpty()) SetHostSaveState(0x08);
        SetTitle("");
        return FALSE;
    }
    SetFormName(GetTitle());
    // The new form holds what an open of its saved definition gives (the
    // loader's item kinds and header mark, the add-byte setting and record
    // types of the open), so that its first save already writes the bytes of
    // every later one.
    m_MedMng.HoldAsRead();
    ApplyAddByte();
    NormaliseRecords();
    m_MedMng.GetMngScript()->ResetScriptData();
    if (!m_MedMng.GetMedConstMng()->InitPosMng()) return FALSE;
    PreparePages();
    PrepareFonts();
    return TRUE;
}

// The first entry of view 1 current; a form that takes no more partitions
// and has one keeps it locked there.
void CKladeDoc::PreparePages() {
    CPosMng* pos = m_MedMng.GetPosMng();
    pos->SetCurrentPos(pos->GetOutInfoHeadPosition(1, 1), 1);
    if (!m_MedMng.EnableInsertPart() && m_MedMng.GetGroupCount() == 1) pos->SetCurrentLock(1, 1);
}

void CKladeDoc::PrepareFonts() {
    if (m_OvdMng.GetOvdType() != 0) {
        CFontMng* fonts = GetFontMng();
        fonts->AddFontFace(MyLoadString(555));
        fonts->AddFontFace(MyLoadString(556));
    }
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
}

// After an open or a save. A definition of an older level takes its ".pmd"
// name; otherwise the recent-file list and the path name get the path
// itself and the title is the target form name.
void CKladeDoc::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
    if (m_MedMng.GetOldLevelFlag()) {
        CString name = GetFileName(lpszPathName);
        int dot = name.ReverseFind('.');
        if (dot >= 0 && name.GetLength() >= 4 && name.Right(4).CompareNoCase(".smd") == 0) {
            name = name.Left(dot);
            CDocument::SetPathName(MakePmdPath(lpszPathName) + name + ".pmd", bAddToMRU);
            SetFormName(name + ".pmd");
        } else {
            CDocument::SetPathName(lpszPathName, bAddToMRU);
        }
        return;
    }
    // The recent-file list gets the definition's own path, with its
    // extension, so that choosing the entry opens that file again.
    CDocument::SetPathName(lpszPathName, bAddToMRU);
    m_strPathName = lpszPathName;
    CDocument::SetTitle(m_strTargetName);
}

// An edit recorded for undo counts as a change; the prompt names the
// target form name.
BOOL CKladeDoc::SaveModified() {
    if (m_UndoMng.IsChanged()) SetModifiedFlag(TRUE);
    if (!IsModified()) return TRUE;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, m_strTargetName);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL: return FALSE;
    case IDYES: return DoFileSave();
    default: return TRUE;
    }
}

void CKladeDoc::OnCloseDocument() {
    CString name = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    BOOL requestedOvd = IsRequestedOvd();
    int isMedDoc = IsMedDoc();
    CDocument::OnCloseDocument();
    // The document is gone: only the copies above are used.
    if (name.IsEmpty() || requestedOvd) return;
    if (CKladeDocHost* host = GetKladeDocHost()) {
        host->ShowIdlePrompt();
        host->NotifyClose(name, isMedDoc);
    }
}

// 229 and 230 change nothing; 231 gives the standard bar the zoom and the
// preview flag; 232 fills the format bar.
void CKladeDoc::OnToolBarRefresh(UINT nID) {
    CKladeDocHost* host = GetKladeDocHost();
    if (host == nullptr) return;
    if (nID == 231) host->PushStandardBar(m_nZoom, m_bInPreview);
    if (nID == 232) FillFormatBar();
}
