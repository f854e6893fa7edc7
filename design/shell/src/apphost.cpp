// The form document's host served by the designer's application object.
#include "apphost.h"

#include "fmtcombo.h"
#include "kladeapp.h"
#include "kladeoptions.h"
#include "mainstatus.h"
#include "textcmb.h"
#include "toolbars.h"

namespace {

// Answers a form document's requests from the application object m_app. Toolbar calls go through
// FormatBar or StandardBar, which yield null while the bar set or the bar is missing; the methods
// then do nothing or return an empty, zero or FALSE value. Options are copied into m_options,
// whereas registry data and entry items are handed out as pointers into the application. Open,
// save and close notices go to static functions of CStartRequest.
CFormatToolBar* FormatBar(CKladeApp& app) {
    CklToolBar* bars = app.GetToolBarSet();
    return bars ? bars->m_pFmtBar : nullptr;
}

CStandardToolBar* StandardBar(CKladeApp& app) {
    CklToolBar* bars = app.GetToolBarSet();
    return bars ? bars->m_pStandardBar : nullptr;
}

}  // namespace

// Refreshes the host's single copy on each call and returns its address, so the next call
// overwrites what an earlier caller still points to. Null means the application has no options,
// and m_options then keeps its old values.
const CDocOptions* CKladeAppHost::GetDocOptions() {
    const CKladeOptions* from = m_app.m_pOptions;
    if (!from) return nullptr;
    // The two option types are copied field by field: an option added to both reaches the
    // documents only once it has a line here.
    m_options.SucceedAttribute = from->SucceedAttribute;
    m_options.NoAdjust = from->NoAdjust;
    m_options.OvdTarget = from->OvdTarget;
    m_options.EditMaskMode = from->EditMaskMode;
    m_options.IsBaseBottom = from->IsBaseBottom;
    m_options.IsFitPrint = from->IsFitPrint;
    m_options.IsPrintScale = from->IsPrintScale;
    m_options.IsPrintGrid = from->IsPrintGrid;
    m_options.UpSpace = from->UpSpace;
    m_options.LeftSpace = from->LeftSpace;
    m_options.OvdOffset = from->OvdOffset;
    m_options.UndoCount = from->UndoCount;
    // Colour-split display
    m_options.MedChangeColorCheck = from->MedChangeColorCheck;
    m_options.MedChangeColor = from->MedChangeColor;
    m_options.OvdChangeColorCheck = from->OvdChangeColorCheck;
    m_options.OvdChangeColor = from->OvdChangeColor;
    return &m_options;
}

CString CKladeAppHost::GetResourceDir() { return m_app.GetResourceDir(); }

CString CKladeAppHost::GetCurrentFormTitle() { return m_app.GetPrevTitle(); }

CString CKladeAppHost::GetCommandLineFile() {
    CKladeCommandLineInfo info;
    m_app.ParseCommandLine(info);
    return info.m_strFileName;
}

UINT CKladeAppHost::GetSaveState() { return m_app.GetSaveState(); }

void CKladeAppHost::SetSaveState(UINT state) { m_app.SetSaveState(state); }

void CKladeAppHost::SetWorkFileName(const CString& path) { m_app.SetWorkFile(path); }

int CKladeAppHost::GetInterFaceMode() { return CKladeApp::InterFaceMode(); }

CRegistryData* CKladeAppHost::GetInitRegData() {
    // The address lies inside m_pInitValue and is good only while that object lives.
    return m_app.m_pInitValue ? &m_app.m_pInitValue->m_regInit : nullptr;
}

CManageEntryItm* CKladeAppHost::GetEntryItm() { return &m_app.m_entryItm; }

// Either table may be null to leave it out. Without initial values neither is written, so the
// caller's contents stand.
void CKladeAppHost::FillColorTables(DWORD* itemColors, COLORREF* ovdColors) {
    if (!m_app.m_pInitValue) return;
    if (itemColors) m_app.m_pInitValue->ExchangeItemColor(itemColors, FALSE);
    if (ovdColors) m_app.m_pInitValue->ExchangeOvdColor(ovdColors, FALSE);
}

// FALSE leaves request untouched. TRUE says only that a request object exists; whether anything
// was asked for is in request.requested.
BOOL CKladeAppHost::GetStartRequest(CDocStartRequest& request) {
    const CStartRequest* from = m_app.m_pStartRequest;
    if (!from) return FALSE;
    request.requested = from->IsRequested() ? TRUE : FALSE;
    request.wizardFile = from->GetWizardFile();
    // Kind 0 asks for an overlay document.
    request.formKind = from->GetKind() != 0;
    return TRUE;
}

void CKladeAppHost::NotifyClose(const CString& path, int isMedDoc) {
    CStartRequest::NotifyClose(path, isMedDoc);
}

CString CKladeAppHost::GetInstallPath() { return m_app.GetInstallPath(); }

void CKladeAppHost::MarkOpenReported() {
    // Only the recent state moves on to reported; with any other flag the call changes nothing.
    if (m_app.GetOpenFlags() == OPENFLAG_RECENT) m_app.SetOpenFlags(OPENFLAG_REPORTED);
}

void CKladeAppHost::NotifyOpen(const CString& path, int isMedDoc) {
    CStartRequest::NotifyOpen(path, isMedDoc);
}

void CKladeAppHost::NotifySave(const CString& path, int isMedDoc, BOOL existed) {
    // A file that did not exist before is announced as a save-as, whichever command wrote it.
    if (existed)
        CStartRequest::NotifySave(path, isMedDoc);
    else
        CStartRequest::NotifySaveAs(path, isMedDoc);
}

void CKladeAppHost::RequestToolBarRefresh() {
    if (CklToolBar* bars = m_app.GetToolBarSet()) bars->RequestRefresh();
}

void CKladeAppHost::SetZoomBox(int percent) {
    if (CStandardToolBar* bar = StandardBar(m_app)) bar->SetZoom(percent);
}

void CKladeAppHost::PushStandardBar(int percent, BOOL preview) {
    if (CStandardToolBar* bar = StandardBar(m_app)) {
        bar->SetZoom(percent);
        bar->SetPreview(preview);
    }
}

BOOL CKladeAppHost::HasFormatBar() { return FormatBar(m_app) != nullptr; }

void CKladeAppHost::PushFormat(const CDocFormatState& state) {
    CFormatToolBar* bar = FormatBar(m_app);
    if (!bar) return;
    bar->SetFontText(state.fontName);
    bar->SetFontSize(state.fontSize);
    bar->SetFontStyle(state.bold, state.italic, state.underline, state.strike);
    bar->SetLineWidth(state.lineWidth);
    // Item colours are sent only on request, so the buttons otherwise keep theirs; the overlay
    // colours go out every time.
    if (state.setItemColors) bar->SetColorButton(state.itemFore, state.itemBack);
    bar->SetColorButton2(state.ovdFore, state.ovdBack);
    // The bar can exist without its font box, hence the second test.
    if (CFontComboBox2* box = bar->GetFontCombo()) box->SetOvdColorChg(state.ovdColorChg);
}

CString CKladeAppHost::GetFontFace() {
    CFormatToolBar* bar = FormatBar(m_app);
    return bar ? bar->GetFontFace() : CString();
}

void CKladeAppHost::SetStdBarPreview(BOOL preview) {
    if (CStandardToolBar* bar = StandardBar(m_app)) bar->SetPreview(preview);
}

void CKladeAppHost::SetFmtBarPreview(BOOL preview) {
    if (CFormatToolBar* bar = FormatBar(m_app)) bar->SetPreview(preview);
}

void CKladeAppHost::InitFormatBar(int toolbarMode) {
    if (CFormatToolBar* bar = FormatBar(m_app)) {
        // The same mode goes to both controls, so the fonts offered and the line box stay in step.
        bar->InitFontList(toolbarMode);
        bar->SetLineWidthMode(toolbarMode);
    }
}

void CKladeAppHost::SetFontSizeOvdType(BYTE type) {
    CFormatToolBar* bar = FormatBar(m_app);
    if (bar && bar->GetFontSizeBox()) bar->GetFontSizeBox()->SetOvdType(type);
}

void CKladeAppHost::SetUnitPane(int mode) {
    CMainStatusBar* bar = m_app.GetStatusBar();
    // A blank status bar is left as it is; a mode sent during that time is dropped here.
    if (bar && !bar->IsBlank()) bar->SetModePane(mode);
}

void CKladeAppHost::ShowIdlePrompt() {
    if (CWnd* main = m_app.m_pMainWnd) main->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

BOOL CKladeAppHost::IsStatusBarBlank() {
    CMainStatusBar* bar = m_app.GetStatusBar();
    // A missing bar also gives FALSE, so FALSE does not prove that there is one.
    return bar && bar->IsBlank();
}

// --- clipboard ------------------------------------------------------------------------------------

UINT CKladeAppHost::GetClipFormat(int block) {
    // Blocks are numbered as in SetClipData: 0 items, 1 lines, 2 overlays. An unknown block gives
    // 0, which is no clipboard format.
    switch (block) {
    case 0: return m_app.GetMedItemCBFormat();
    case 1: return m_app.GetGraphItemCBFormat();
    case 2: return m_app.GetOvdItemCBFormat();
    default: return 0;
    }
}

HWND CKladeAppHost::GetClipboardWindow() {
    return m_app.m_pMainWnd ? m_app.m_pMainWnd->GetSafeHwnd() : nullptr;
}

void CKladeAppHost::SetClipData(int block, HGLOBAL handle) {
    switch (block) {
    case 0: m_app.SetClipItemData(handle); break;
    case 1: m_app.SetClipLineData(handle); break;
    case 2: m_app.SetClipOvdData(handle); break;
    // An unknown block leaves the handle with the caller, neither stored nor freed.
    default: break;
    }
}

// --- the format toolbar's font controls -------------------------------------------------------------

CString CKladeAppHost::GetFormatFontFace() {
    CFormatToolBar* bar = FormatBar(m_app);
    return bar ? bar->GetFontFace() : CString();
}

unsigned short CKladeAppHost::GetFormatFontSize() {
    CFormatToolBar* bar = FormatBar(m_app);
    return bar ? bar->GetFontSize() : 0;
}

BOOL CKladeAppHost::ToggleFormatButton(UINT id) {
    CFormatToolBar* bar = FormatBar(m_app);
    if (bar == nullptr) return FALSE;
    CToolBarCtrl& buttons = bar->GetToolBarCtrl();
    // The state is read from the control, turned round and written back, so the return value is
    // the new state. Without a bar the result is FALSE too.
    const BOOL pressed = !buttons.IsButtonChecked(static_cast<int>(id));
    buttons.CheckButton(static_cast<int>(id), pressed);
    return pressed;
}

// The colours and hatch come from the bar set, the line values from the format bar. Whichever is
// missing leaves its fields alone, so the caller has to fill in starting values.
void CKladeAppHost::GetFormatValues(CFormatValues& values) {
    if (CklToolBar* bars = m_app.GetToolBarSet()) {
        values.wellColor = bars->GetWellColor();
        values.hatch = bars->GetHatchPattern();
        values.hatchValid = bars->IsHatchValid();
    }
    if (CFormatToolBar* bar = FormatBar(m_app)) {
        values.lineKind = bar->GetLineFlag();
        values.lineValue = bar->GetLineValue();
        values.lineWidth = bar->GetLineWidth();
    }
}

BOOL CKladeAppHost::IsFormatButtonChecked(UINT id) {
    CFormatToolBar* bar = FormatBar(m_app);
    return bar ? bar->GetToolBarCtrl().IsButtonChecked(static_cast<int>(id)) : FALSE;
}

void CKladeAppHost::ShowItemColor(COLORREF color) {
    if (CFormatToolBar* bar = FormatBar(m_app)) bar->SetItemColor(color);
}
