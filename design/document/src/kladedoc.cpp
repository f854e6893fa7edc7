// The form document: construction, accessors and services.
#include "kladedoc.h"

#include <utility>

#include "cmnpaper.h"
#include "cmnpath.h"
#include "dochost.h"
#include "meddesinfo.h"
#include "plat/profile.h"
#include "posoutinfo.h"

// The framework creates both document classes through their runtime class, with no arguments, so
// whatever a new document needs from the application has to come from the host set through
// SetKladeDocHost.
IMPLEMENT_DYNCREATE(CKladeDoc, CDocument)
IMPLEMENT_DYNCREATE(CKlOvdDoc, CKladeDoc)

namespace {
// Shared by all documents and not owned here: replacing it deletes nothing. Null is a valid state,
// so test it before each use.
CKladeDocHost* g_pHost = nullptr;
}  // namespace

CKladeDocHost* GetKladeDocHost() { return g_pHost; }
// The constructor reads the host's settings only once, so a host set later does not bring them to
// documents that already exist.
void SetKladeDocHost(CKladeDocHost* host) { g_pHost = host; }

// --- construction ------------------------------------------------------------------------------------

CKladeDoc::CKladeDoc() {
    m_Grid.SetGridRect(CRect(0, 0, 32400, 32400), 720);
    ReadProfile();
    // Without a host the document keeps its own registry data and colour tables, and TakeOptions
    // gets null and sets just the edit mask.
    CKladeDocHost* host = GetKladeDocHost();
    if (host) {
        SetInterfaceMode(host->GetInterFaceMode());
        if (CRegistryData* store = host->GetInitRegData()) m_RegData.CopyAll(store);
        host->FillColorTables(m_MedMng.GetMedColorHead(), m_OvdMng.GetOvdColorHead());
    }
    m_Grid.SetRegistry(&m_RegData, 0);
    m_nMarginX = GetMargin(0);
    m_nMarginY = GetMargin(1);
    TakeOptions(host ? host->GetDocOptions() : nullptr);
    m_UndoMng.SetMedGroupMng(m_MedMng.GetMngGroupItem());
    // This is the address of a member of m_OvdMng, so it stays good only as long as that manager
    // does.
    m_UndoMng.SetOvdGroupMng(&m_OvdMng.GroupMng);
    m_UndoMng.SetPosMng(m_MedMng.GetPosMng());
    CopyCatalogue();
}

CKladeDoc::~CKladeDoc() = default;

// An entry missing from the profile reads as 0. Without an application object both modes stay as
// their managers set them.
void CKladeDoc::ReadProfile() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return;
    m_MedMng.SetFloatLineMode(static_cast<int>(app->GetProfileInt("Options", "FloatLineMode", 0)));
    m_MedMng.GetPosMng()->SetDispMode_P(static_cast<int>(app->GetProfileInt("Options", "PreviewMode", 0)));
}

void CKladeDoc::TakeOptions(const CDocOptions* options) {
    if (options == nullptr) {
        m_strEditMask = "BOOO";
        return;
    }
    m_nSucceedAttribute = options->SucceedAttribute;
    m_OvdMng.SetIconvMode(options->NoAdjust ? 2 : 0);
    BYTE type = static_cast<BYTE>(ToOvdType(options->OvdTarget));
    m_OvdMng.SetOvdType(type);
    m_strEditMask = options->EditMaskMode;
    // The host gets the same converted type as m_OvdMng, so font sizes and overlay follow one
    // type.
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetFontSizeOvdType(type);
    m_nBaseBottom = options->IsBaseBottom;
    m_nFitPrint = options->IsFitPrint;
    m_nPrintScale = options->IsPrintScale;
    m_nPrintGrid = options->IsPrintGrid;
    m_nUpSpace = options->UpSpace;
    m_nLeftSpace = options->LeftSpace;
    m_OvdMng.SetOvdOffset(options->OvdOffset);
    m_UndoMng.SetUndoCount(options->UndoCount);
}

// The application's catalogue into the document's; the warning still to be
// shown goes with a copy that succeeded and is dropped with one that failed.
void CKladeDoc::CopyCatalogue() {
    CKladeDocHost* host = GetKladeDocHost();
    CManageEntryItm* from = host ? host->GetEntryItm() : nullptr;
    CString* warning = host ? host->GetEntryWarning() : nullptr;
    if (from == nullptr) return;
    // The lists are copied into the document's own manager, so the source stays with the host.
    if (m_EntryMng.CopyCategoryList(&from->GetCategoryList(), &m_EntryMng.GetCategoryList())) {
        if (warning) m_strEntryWarning = *warning;
    } else if (warning) {
        *warning = m_strEntryWarning;
    }
}

void CKladeDoc::Serialize(CArchive& ar) { (void)ar; }

// --- accessors ---------------------------------------------------------------------------------------

void CKladeDoc::SetZoom(int percent) {
    m_nZoom = percent;
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetZoomBox(percent);
}

void CKladeDoc::SetOverlayAvailable(BOOL available) {
    SetDisplayBit(DISPLAY_OVERLAY, available);
    m_bOverlayAvailable = available;
}

CSize CKladeDoc::GetMedPaperSize() {
    const tagmedConst* c = m_MedMng.GetMedConst();
    // The stored words are read as signed 16-bit numbers: 0xFFFF gives -1, not 65535.
    return CSize(static_cast<int16_t>(c->Word(MEDCONST_MEDWIDTH)),
                 static_cast<int16_t>(c->Word(MEDCONST_MEDHEIGHT)));
}

// The margins come off both sides before the mode 1 swap, so m_nMarginX always belongs to the
// stored width. A paper smaller than its margins gives 0, not a negative size.
CSize CKladeDoc::GetOvdPrintSize() {
    int width = m_OvdMng.GetWidthSize() - 2 * m_nMarginX;
    int height = m_OvdMng.GetHightSize() - 2 * m_nMarginY;
    CSize size(width < 0 ? 0 : width, height < 0 ? 0 : height);
    if (m_OvdMng.GetPrtMode() == 1) return CSize(size.cy, size.cx);
    return size;
}

CString CKladeDoc::GetDefaultExt() {
    CString ext;
    if (m_pDocTemplate) m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
    return ext;
}

// Only the last four characters are compared, ignoring case: "Form.OVD" becomes "Form", while
// "Form.txt" stays whole unless the template's extension is ".txt". Without a template the
// extension is empty and only ".ovd" is known.
CString CKladeDoc::StripKnownExt(LPCTSTR path) {
    CString name = GetFileName(path);
    CString tail = name.GetLength() >= 4 ? name.Right(4) : CString();
    CString ext = GetDefaultExt();
    BOOL known = !tail.IsEmpty() &&
                 (tail.CompareNoCase(".ovd") == 0 || (!ext.IsEmpty() && tail.CompareNoCase(ext) == 0));
    if (known) {
        int dot = name.ReverseFind('.');
        if (dot >= 0) name = name.Left(dot);
    }
    return name;
}

// --- services ----------------------------------------------------------------------------------------

int CKladeDoc::GetUnitCode() const {
    switch (m_Grid.GetUnit()) {
    case GRIDUNIT_INCH: return 1;
    case GRIDUNIT_FIXED: return 4;
    default: return 2;
    }
}

// The pane numbers units differently from GetUnitCode: GRIDUNIT_FIXED is 4 there but 3 here, so
// the two results can't be exchanged.
void CKladeDoc::UpdateUnitPane() {
    int unit = m_Grid.GetUnit();
    int mode = unit == GRIDUNIT_INCH ? 0 : unit == GRIDUNIT_CM ? 1 : 3;
    if (CKladeDocHost* host = GetKladeDocHost()) host->SetUnitPane(mode);
}

void CKladeDoc::UpdateToolBars() {
    if (CKladeDocHost* host = GetKladeDocHost()) host->RequestToolBarRefresh();
}

// Returns 0 when all three counts are 0, 1 when the state holds for the whole selection, and -1
// when it is mixed. With 2 items and 1 line in the state out of 2 items and 2 lines selected, 3
// differs from 4 and the result is -1.
int CKladeDoc::GetSelectState(UINT what) {
    int w = static_cast<int>(what);
    int items = m_MedMng.GetStateMedSelect(w);
    int lines = m_MedMng.GetStateGraphSelect(w);
    int ovds = m_OvdMng.GetStateOvdSelect(what);
    if (items == 0 && lines == 0 && ovds == 0) return 0;
    if (what == 0) return 1;
    if (items < 0 || lines < 0 || ovds < 0) return -1;
    int all = m_MedMng.GetStateMedSelect(0) + m_MedMng.GetStateGraphSelect(0) + m_OvdMng.GetStateOvdSelect(0);
    return items + lines + ovds == all ? 1 : -1;
}

BOOL CKladeDoc::UpdatePagePos(BOOL keepCurrent) {
    CPosMng* pos = m_MedMng.GetPosMng();
    if (m_MedMng.GetEditMode() == 0) pos->SortDispList(m_MedMng.GetGroupList(), 1);
    // On failure the status text is still refreshed, but the current page and block are left
    // alone.
    if (!pos->UpdateOutInfo(static_cast<BYTE>(POSMODE_CURRENT))) {
        UpdateStatusText();
        return FALSE;
    }
    CPosOutInfo info;
    if (keepCurrent && pos->GetCurrentOutInfo(info, POSMODE_CURRENT)) {
        // Page 0 and negative blocks are not taken over; block 0 is valid.
        if (info.GetPage() > 0) pos->SetCurrentPage(info.GetPage(), POSMODE_CURRENT);
        if (info.GetBlockNo() >= 0) pos->SetCurrentBlock(info.GetBlockNo());
    }
    UpdateStatusText();
    return TRUE;
}

// The result is a bit mask and never 0: a form document gives 1 without an overlay type and 3 with
// one; any other document gives 1 or 2.
int CKladeDoc::GetToolBarMode() { return (IsMedDoc() ? 1 : 0) | (m_OvdMng.GetOvdType() != 0 ? 2 : 1); }

BOOL CKladeDoc::SetOvdTypeAll(BYTE type) {
    m_RegData.SetOvdType(type);
    m_OvdMng.SetOvdType(type);
    // The bar's mode is computed from m_OvdMng, so the type must be set there first.
    if (CKladeDocHost* host = GetKladeDocHost()) host->InitFormatBar(GetToolBarMode());
    return TRUE;
}

BOOL CKladeDoc::IsOvdTypeTarget() {
    if (m_OvdMng.GetOvdType() == 0) return FALSE;
    // An active tool from 28 to 43 decides before the selection is looked at; otherwise any
    // selected form item or line in a form document rules the overlay out.
    if (m_nTool >= 28 && m_nTool <= 43) return TRUE;
    if (IsMedDoc() && (!m_MedMng.GetSelectList().IsEmpty() || !m_MedMng.GetSelectRootList().IsEmpty() ||
                       !m_MedMng.GetSelectGraphList().IsEmpty()))
        return FALSE;
    return !m_OvdMng.SelectItemList.IsEmpty();
}

// The mask holds one letter per overlay type, and 'B' admits every kind. With "BOOO", index 0
// allows any kind and indexes 1 to 3 only 'O'; an index past the end refuses.
BOOL CKladeDoc::IsEditAllowed(char kind) {
    int index = ToOvdType(m_OvdMng.GetOvdType());
    if (index >= m_strEditMask.GetLength()) return FALSE;
    char letter = m_strEditMask[index];
    return letter == 'B' || letter == kind;
}

// The overlay gets the form's paper. From the form: the definition's
// orientation and paper bytes, the size of that paper (or the form's size
// with the printer margins added for a user-sized paper 15).
void CKladeDoc::SetOvdPaper(BOOL fromForm) {
    if (!fromForm) {
        SetOvdPaperFromDefaults();
        return;
    }
    const tagmedConst* c = m_MedMng.GetMedConst();
    BYTE mode = c->Byte(MDI_ORIENT);
    BYTE paper = c->Byte(MEDCONST_PAPERSIZE);
    m_OvdMng.SetPrtMode(mode);
    m_OvdMng.SetPrtPaper(paper);
    int width;
    int height;
    int marginX = 0;
    int marginY = 0;
    if (paper != 15) {
        width = GetPaperWidth(paper, mode);
        height = GetPaperHeight(paper, mode);
    } else {
        CSize size = GetMedPaperSize();
        width = size.cx;
        height = size.cy;
        marginX = 2 * GetMargin(0);
        marginY = 2 * GetMargin(1);
    }
    // The swap comes before the margins are added, so they stay with the final axes. A 1000 by
    // 2000 form on paper 15 with margins 50 and 30 and mode 1 becomes 2000 by 1000, then 2100 by
    // 1060; GetOvdPrintSize with the same margins gets back to 1000 by 2000.
    if (mode != 0) std::swap(width, height);
    m_OvdMng.SetWidthSize(static_cast<short>(width + marginX));
    m_OvdMng.SetHightSize(static_cast<short>(height + marginY));
    m_OvdMng.SetUlineMode((c->Byte(MEDCONST_ULINE) & 0x80) ? 1 : 0);
}

