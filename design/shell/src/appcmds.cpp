// The application's commands that need no document, and the services that
// keep every open document in step with a printer or initial-value change.
#include <utility>

#include "cmnpaper.h"
#include "cmnsettings.h"
#include "fontmng.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "mainfrm.h"
#include "plat/print.h"
#include "toolbars.h"

namespace {

// Carries out the commands of the application itself and passes their results on to the open
// documents. A print setup refreshes the colour setting and, when the default printer's name has
// changed, rebuilds the fonts, then the margins, then the views. The initial-value commands pass
// through RunInitDialog, which can copy the edited registry section from m_pInitValue into each
// document. Both paths walk the list from GetAllDocuments, while m_pActiveDoc supplies the overlay
// type, the colour tables and the font mask.
const char kInitSection[] = "Initial Value\\";
const char kOvdPrefix[] = "QOV2-5\\";

// The default printer's device name; empty without one.
CString DefaultPrinterName() {
    // pd borrows the application's own handles, so the block is locked and unlocked here but not
    // freed.
    PRINTDLG pd{};
    if (!AfxGetApp()->GetPrinterDeviceDefaults(&pd) || !pd.hDevNames) return CString();
    auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    if (!names) return CString();
    // The name is copied into the CString while the block is still locked; wDeviceOffset counts
    // from the start of the block.
    CString device = reinterpret_cast<const char*>(names) + names->wDeviceOffset;
    GlobalUnlock(pd.hDevNames);
    return device;
}

// Adds every face the list holds to the font manager.
void AddFaces(CFontMng* fonts, const CStringList& faces) {
    for (POSITION pos = faces.GetHeadPosition(); pos;) fonts->AddFontFace(faces.GetNext(pos));
}

}  // namespace

// Takes a snapshot, template by template, so callers can loop without holding MFC positions. The
// pointers are not owned, and documents of another class are left out.
std::vector<CKladeDoc*> CKladeApp::GetAllDocuments() const {
    std::vector<CKladeDoc*> docs;
    for (POSITION tpos = GetFirstDocTemplatePosition(); tpos;) {
        CDocTemplate* tmpl = GetNextDocTemplate(tpos);
        for (POSITION dpos = tmpl->GetFirstDocPosition(); dpos;)
            if (auto* doc = dynamic_cast<CKladeDoc*>(tmpl->GetNextDoc(dpos))) docs.push_back(doc);
    }
    return docs;
}

// The cast gives null both before the main window exists and when it is not a CMainFrame, so
// callers have to test the result.
CMainStatusBar* CKladeApp::GetStatusBar() const {
    auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd);
    return frame ? frame->GetStatusBar() : nullptr;
}

BOOL CKladeApp::IsToolTipsOn() const {
    CklToolBar* bars = GetToolBarSet();
    return bars ? bars->IsToolTipsOn() : FALSE;
}

COLORREF* CKladeApp::GetMedColorHead() const {
    return m_pActiveDoc ? m_pActiveDoc->GetMedMng()->GetMedColorHead() : nullptr;
}

COLORREF* CKladeApp::GetOvdColorHead() const {
    return m_pActiveDoc ? m_pActiveDoc->GetManageOvdItm()->GetOvdColorHead() : nullptr;
}

// --- printer ----------------------------------------------------------------------------------------

void CKladeApp::OnPrintSetup() {
    // Has to be read before the dialog runs, since the dialog can replace the defaults it is
    // compared with.
    CString before = DefaultPrinterName();
    CWinApp::OnFilePrintSetup();
    // Comes before the name test because colour can be switched on the same printer.
    UpdateColorPrint();
    // Only another printer changes fonts, margins and what the views show.
    if (DefaultPrinterName() == before) return;
    RebuildFontList();
    UpdateDocMargins();
    UpdateAllDocuments(13, nullptr);
    UpdateAllDocuments(16, nullptr);
    UpdateAllDocuments(1, nullptr);
}

void CKladeApp::UpdateColorPrint() {
    PRINTDLG pd{};
    if (!GetPrinterDeviceDefaults(&pd) || !pd.hDevMode) {
        // Without printer settings colour is assumed; settings that are there but do not clearly
        // say colour give 0.
        SetColorPrint(1);
        return;
    }
    int color = 0;
    // A block shorter than DEVMODE would be read past its end, so it counts as not colour.
    if (GlobalSize(pd.hDevMode) >= sizeof(DEVMODE)) {
        auto* mode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
        // dmColor means something only when dmFields carries DM_COLOR.
        if (mode && (mode->dmFields & DM_COLOR) && mode->dmColor == DMCOLOR_COLOR) color = 1;
        GlobalUnlock(pd.hDevMode);
    }
    SetColorPrint(color);
}

void CKladeApp::RebuildFontList() {
    CFontMng* fonts = GetFontMng();
    if (!fonts) return;
    // The list is emptied first, device fonts go in next and the documents' faces last, so a face
    // that a document uses is added even if the printer lacks it.
    fonts->DeteleAll();
    AddDeviceFonts(fonts);
    for (CKladeDoc* doc : GetAllDocuments()) {
        CStringList medFaces, ovdFaces;
        doc->GetMedMng()->CollectFontFace(medFaces);
        AddFaces(fonts, medFaces);
        doc->GetManageOvdItm()->CollectFontFace(ovdFaces);
        AddFaces(fonts, ovdFaces);
    }
    // The format bar's font box offers the faces the active document can use.
    if (CklToolBar* bars = GetToolBarSet(); bars && bars->m_pFmtBar)
        bars->m_pFmtBar->InitFontList(GetFontListMask());
}

void CKladeApp::AddDeviceFonts(CFontMng* fonts) {
    BOOL added = FALSE;
    CPrintDialog printer(TRUE);
    if (GetPrinterDeviceDefaults(&printer.m_pd)) {
        if (HDC hdc = printer.CreatePrinterDC()) {
            CDC dc;
            dc.Attach(hdc);
            fonts->AddAllFonts(&dc, 1);
            // CDC's destructor deletes a handle it still holds, so it lets go before DeleteDC.
            dc.Detach();
            ::DeleteDC(hdc);
            added = TRUE;
        }
    }
    // The blocks are the application's own.
    printer.m_pd.hDevMode = printer.m_pd.hDevNames = nullptr;
    printer.m_pd.hDC = nullptr;
    // The screen's fonts stand in only when no printer DC could be made, and need a main window
    // with a handle.
    if (added || !m_pMainWnd || !m_pMainWnd->m_hWnd) return;
    if (CDC* dc = m_pMainWnd->GetDC()) {
        fonts->AddAllFonts(dc, 0);
        m_pMainWnd->ReleaseDC(dc);
    }
}

int CKladeApp::GetFontListMask() const { return m_pActiveDoc ? m_pActiveDoc->GetToolBarMode() : 1; }

void CKladeApp::UpdateDocMargins() {
    int across = GetMargin(0);
    int down = GetMargin(1);
    for (CKladeDoc* doc : GetAllDocuments()) doc->SetDocMargins(across, down);
}

void CKladeApp::UpdateAllDocuments(LPARAM lHint, CObject* pHint) {
    for (CKladeDoc* doc : GetAllDocuments()) doc->UpdateAllViews(nullptr, lHint, pHint);
}

// --- toolbars ---------------------------------------------------------------------------------------

void CKladeApp::OnViewToolBars() {
    if (CklToolBar* bars = GetToolBarSet()) bars->ShowToolBarDialog();
}

// --- initial values ---------------------------------------------------------------------------------

void CKladeApp::CopyInitSectionToDocs(const CString& section) {
    if (!m_pInitValue) return;
    for (CKladeDoc* doc : GetAllDocuments())
        doc->GetRegData()->CopySection(&m_pInitValue->m_regInit, section);
}

void CKladeApp::RunInitDialog(int (CInitValue::*run)(), const char* name, BOOL takesOvdType,
                              BOOL overlaySection) {
    if (!m_pInitValue) return;
    // Set before the dialog runs; with no active document the type set earlier stays.
    if (takesOvdType && m_pActiveDoc)
        m_pInitValue->SetOvdType(
            static_cast<BYTE>(CKladeDoc::ToOvdType(m_pActiveDoc->GetManageOvdItm()->GetOvdType())));
    // A dialog that returns 0 changes no document here, and neither does a null name.
    if (!(m_pInitValue->*run)() || !name) return;
    CString section = kInitSection;
    bool overlayTarget =
        (m_pActiveDoc && m_pActiveDoc->GetManageOvdItm()->GetOvdType() != 0) || IsOvdTarget();
    // With an overlay target OnInitGraph copies "Initial Value\QOV2-5\OverLay", otherwise "Initial
    // Value\OverLay".
    if (overlaySection && overlayTarget) section += kOvdPrefix;
    CopyInitSectionToDocs(section + name);
}

// Takes the overlay type but not the overlay prefix, so the copied section is the same for every
// kind of document.
void CKladeApp::OnInitItem() { RunInitDialog(&CInitValue::OnInitItem, "Item", TRUE, FALSE); }
void CKladeApp::OnInitFloatLine() { RunInitDialog(&CInitValue::OnInitFloatLine, "Float Line", FALSE, FALSE); }
void CKladeApp::OnInitGraph() { RunInitDialog(&CInitValue::OnInitGraph, "OverLay", TRUE, TRUE); }
void CKladeApp::OnInitOvdString() {
    RunInitDialog(&CInitValue::OnInitOvdString, "OverLay String", TRUE, TRUE);
}
void CKladeApp::OnInitPartition() { RunInitDialog(&CInitValue::OnInitPartition, "Partition", FALSE, FALSE); }
// These four only run their dialog: the documents keep their copies.
void CKladeApp::OnInitMedDes() { RunInitDialog(&CInitValue::OnInitMedDes, nullptr, FALSE, FALSE); }
void CKladeApp::OnInitGrid() { RunInitDialog(&CInitValue::OnInitGrid, nullptr, FALSE, FALSE); }
void CKladeApp::OnInitItemColor() { RunInitDialog(&CInitValue::OnInitItemColor, nullptr, FALSE, FALSE); }
void CKladeApp::OnInitOvdColor() { RunInitDialog(&CInitValue::OnInitOvdColor, nullptr, FALSE, FALSE); }

// --- states while no document answers ----------------------------------------------------------------

void CKladeApp::OnUpdatePaneBlank(CCmdUI* pCmdUI) {
    pCmdUI->SetText("");
    pCmdUI->Enable(FALSE);
}

void CKladeApp::OnUpdateOvdInit(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
