// The print preview with its display toggles, and the repeat-count dialog.
#include "preview.h"

#include "cmnmessage.h"
#include "kladeapp.h"
#include "kladedoc.h"
#include "kladeview.h"
#include "mainfrm.h"
#include "plat/bars.h"
#include "plat/menu.h"
#include "plat/print.h"
#include "plat/winapp.h"

// Shows the print preview and lets the user switch grid, overlay, partition lines and scale while
// looking at it. The switches live in the document or the form view; a toggle flips one and then
// calls Rebuild, which makes the preview picture anew and repaints. The update handlers read the
// same switches back to choose the button texts. What OnCreate changes outside the view, namely
// the active count, the status panes and the frame's close command, OnDestroy puts back. A small
// dialog asks for a repeat count.
IMPLEMENT_DYNCREATE(CMyPreviewView, CPreviewView)

BEGIN_MESSAGE_MAP(CMyPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_PV_PRINT, OnMyPreviewPrint)
    ON_COMMAND(ID_FILE_PRINT, OnMyPreviewPrint)
    ON_COMMAND(IDC_PV_GRID, OnToggleGrid)
    ON_COMMAND(IDC_PV_OVERLAY, OnToggleOverlay)
    ON_COMMAND(IDC_PV_LINES, OnToggleLines)
    ON_COMMAND(IDC_PV_SCALE, OnToggleScale)
    ON_COMMAND(IDC_PV_ZOOMIN, OnZoomIn)
    ON_COMMAND(IDC_PV_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(IDC_PV_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(IDC_PV_ZOOMOUT, OnUpdateZoomOut)
    ON_COMMAND(IDC_PV_CLOSE, OnPreviewClose)
    ON_COMMAND(ID_FILE_CLOSE, OnPreviewClose)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnPreviewClose)
    ON_UPDATE_COMMAND_UI(IDC_PV_GRID, OnUpdateGrid)
    ON_UPDATE_COMMAND_UI(IDC_PV_OVERLAY, OnUpdateOverlay)
    ON_UPDATE_COMMAND_UI(IDC_PV_LINES, OnUpdateLines)
    ON_UPDATE_COMMAND_UI(IDC_PV_SCALE, OnUpdateScale)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_PORT, OnUpdatePort)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_PAPER, OnUpdatePaper)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateEnable)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdatePreviewCmd)
    ON_UPDATE_COMMAND_UI(32804, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32805, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_SETUP, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32905, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32913, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32899, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32900, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32906, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(32907, OnUpdateDisable)
    ON_UPDATE_COMMAND_UI(ID_APP_EXIT, OnUpdateDisable)
END_MESSAGE_MAP()

CKladeDoc* CMyPreviewView::Doc() const {
    // Null without a print view, and also when its document is of another type. Callers test the
    // result before use.
    CView* view = GetPrintView();
    return view ? dynamic_cast<CKladeDoc*>(view->GetDocument()) : nullptr;
}

CKladeView* CMyPreviewView::FormView() const { return dynamic_cast<CKladeView*>(GetPrintView()); }

int CMyPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CPreviewView::OnCreate(lpCreateStruct) == -1) return -1;
    // Counted only after the base class has created the window; OnDestroy takes the count back.
    ++c_nActive;
    CKladeApp* app = KladeApp();
    if (CDialogBar* bar = GetToolBar(); bar && app && app->IsToolTipsOn())
        bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (CMainStatusBar* status = MainStatusBar()) status->SetPreviewPanes();
    if (CKladeDoc* doc = Doc()) {
        doc->ResetEditState(1);
        doc->UpdateStatusText();
    }
    // Printer and form names for the status panes are read once here. Without a default printer
    // both strings stay as they were. The handles belong to the application, so they are unlocked
    // after reading but not freed.
    PRINTDLG pd{};
    if (AfxGetApp()->GetPrinterDeviceDefaults(&pd) && pd.hDevNames) {
        auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
        if (names) {
            const char* base = reinterpret_cast<const char*>(names);
            // DEVNAMES holds offsets from its own start, not pointers. A device "Laser" on "LPT1:"
            // gives "Laser  LPT1:".
            m_strPrinter = CString(base + names->wDeviceOffset) + "  " + CString(base + names->wOutputOffset);
            GlobalUnlock(pd.hDevNames);
        }
        if (auto* mode = pd.hDevMode ? static_cast<DEVMODE*>(GlobalLock(pd.hDevMode)) : nullptr) {
            m_strForm = reinterpret_cast<const char*>(mode->dmFormName);
            GlobalUnlock(pd.hDevMode);
        }
    }
    // The frame's close command is greyed while the preview is up; OnDestroy enables it again.
    EnableClose(FALSE);
    return 0;
}

void CMyPreviewView::OnDestroy() {
    CPreviewView::OnDestroy();
    // The test keeps the count from going below zero.
    if (c_nActive > 0) --c_nActive;
    if (CMainStatusBar* status = MainStatusBar()) status->SetEditPanes();
    if (CKladeDoc* doc = Doc()) doc->UpdateStatusText();
    EnableClose(TRUE);
}

CMainStatusBar* CMyPreviewView::MainStatusBar() {
    auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    // The bar is handed out only once its window exists, so callers need to test for null and
    // nothing more.
    return frame && frame->GetStatusBar()->m_hWnd ? frame->GetStatusBar() : nullptr;
}

void CMyPreviewView::OnUpdatePort(CCmdUI* pCmdUI) { pCmdUI->SetText(m_strPrinter); }

void CMyPreviewView::OnUpdatePaper(CCmdUI* pCmdUI) { pCmdUI->SetText(m_strForm); }

void CMyPreviewView::EnableClose(BOOL enable) {
    CWnd* frame = AfxGetMainWnd();
    // FALSE asks for the window's own copy of the system menu, which can be changed; TRUE would
    // reset it to the standard one.
    CMenu* menu = frame ? frame->GetSystemMenu(FALSE) : nullptr;
    if (menu) menu->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
}

void CMyPreviewView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
    CPreviewView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    CWnd* bar = GetToolBar();
    if (!bActivate || !bar) return;
    CWnd* focus = CWnd::GetFocus();
    // Focus already on the toolbar or one of its buttons stays there, so activation does not pull
    // the user away from a chosen button. Otherwise the print button receives it.
    if (focus && (focus == bar || bar->IsChild(focus))) return;
    if (CWnd* print = bar->GetDlgItem(IDC_PV_PRINT)) print->SetFocus();
}

void CMyPreviewView::OnMyPreviewPrint() {
    // Set before the call, so the flag is already in place while OnPreviewPrint runs.
    m_bPrinted = 1;
    OnPreviewPrint();
}

// The metafile has to be made first, since the repaint is to show the new switch setting.
// RDW_UPDATENOW paints before the call returns. Without a form view only the repaint takes place.
void CMyPreviewView::Rebuild() {
    if (CKladeView* view = FormView()) view->RemakePreviewMetaFile(GetPreviewDC());
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMyPreviewView::OnToggleGrid() {
    // The grid flag is the document's, and OnDestroy does not restore it.
    if (CKladeDoc* doc = Doc()) doc->GetGrid()->m_display = !doc->GetGrid()->m_display;
    Rebuild();
}

void CMyPreviewView::OnToggleOverlay() {
    if (CKladeDoc* doc = Doc()) doc->SetOverlayShow(!doc->IsOverlayShow());
    Rebuild();
}

void CMyPreviewView::OnToggleLines() {
    if (CKladeDoc* doc = Doc()) doc->SetPartitionLineShow(!doc->IsPartitionLineShow());
    Rebuild();
}

void CMyPreviewView::OnToggleScale() {
    if (CKladeView* view = FormView()) view->m_bPrintScale = !view->m_bPrintScale;
    Rebuild();
}

void CMyPreviewView::OnUpdateGrid(CCmdUI* pCmdUI) {
    CKladeDoc* doc = Doc();
    // Without a document the text is the one for a hidden grid.
    pCmdUI->SetText(MyLoadString(doc && doc->GetGrid()->m_display ? 489 : 488));
}

void CMyPreviewView::OnUpdateOverlay(CCmdUI* pCmdUI) {
    CKladeDoc* doc = Doc();
    pCmdUI->SetText(MyLoadString(doc && doc->IsOverlayShow() ? 491 : 490));
    pCmdUI->Enable(doc && doc->IsMedDoc());
}

void CMyPreviewView::OnUpdateLines(CCmdUI* pCmdUI) {
    CKladeDoc* doc = Doc();
    // The order of the tests matters: the document's Med manager is asked only after IsMedDoc has
    // agreed. If any test fails, the button falls back to text 492, unchecked and disabled.
    if (doc && doc->IsMedDoc() && doc->GetMedMng()->EnableInsertFloatLine()) {
        pCmdUI->SetText(MyLoadString(doc->IsPartitionLineShow() ? 493 : 492));
        pCmdUI->Enable(TRUE);
    } else {
        pCmdUI->SetText(MyLoadString(492));
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(FALSE);
    }
}

void CMyPreviewView::OnUpdateScale(CCmdUI* pCmdUI) {
    CKladeView* view = FormView();
    pCmdUI->SetText(MyLoadString(view && view->m_bPrintScale ? 495 : 494));
}

// --- CPreviewRepeatDlg -------------------------------------------------------------------------------

BOOL CPreviewRepeatDlg::OnInitDialog() {
    // Attached before the base call, whose data exchange fills the dialog's controls with
    // m_nRepeat.
    m_spin.SubclassDlgItem(IDC_REPEAT_SPIN, this);
    m_spin.SetRange(1, 999);
    return CDialog::OnInitDialog();
}

void CPreviewRepeatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_REPEAT_COUNT, m_nRepeat);
}
