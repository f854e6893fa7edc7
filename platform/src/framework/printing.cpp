// The view's print protocol: the print dialog, the printer context and the
// pages of a print run.
#include <string>

#include "plat/frame.h"
#include "plat/kernel.h"
#include "plat/print.h"
#include "plat/view.h"
#include "plat/winapp.h"

CPrintInfo::CPrintInfo() : m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)) {
    // Until the view says how many pages there are, the run prints page 1 only.
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
    m_pPD->m_pd.nFromPage = 1;
    m_pPD->m_pd.nToPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() {
    if (m_pPD->m_pd.hDC) ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

UINT CPrintInfo::GetFromPage() const {
    return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const { return (m_pPD->m_pd.Flags & PD_PAGENUMS) ? m_pPD->m_pd.nToPage : GetMaxPage(); }

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    (void)pDC;
    // A view that never set its page count prints one page.
    if (pInfo) pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
    (void)pInfo;
    OnDraw(pDC);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    CWinApp* app = AfxGetApp();
    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        // The application's printer, as it is, without a dialog.
        if (!pd.hDC) {
            if (!pd.hDevNames && (!app || !app->GetPrinterDeviceDefaults(&pd))) return FALSE;
            pd.hDC = pInfo->m_pPD->CreatePrinterDC();
        }
        pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    } else {
        if (app) app->GetPrinterDeviceDefaults(&pd);
        if (pInfo->m_pPD->DoModal() != IDOK) return FALSE;
        // The printer chosen in the dialog becomes the application's.
        plat::gdi::SetPrinterDeviceDefaults(pd.hDevMode, pd.hDevNames);
        if (!pd.hDC) pd.hDC = pInfo->m_pPD->CreatePrinterDC();
    }
    return pd.hDC != nullptr;
}

namespace {

// The built-in PDF printer writes its file without asking where: the status
// bar names the file it wrote, as the user sees paths.
void ShowPdfWritten() {
    const std::string written = plat::gdi::LastPdfWritten();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (written.empty() || !frame || !frame->m_hWnd) return;
    frame->SetMessageText(plat::ShownPath(plat::FromNativePath(written)).c_str());
}

}  // namespace

void CView::OnFilePrint() {
    CPrintInfo info;
    const MSG* msg = GetCurrentMessage();
    if (msg && msg->message == WM_COMMAND && LOWORD(msg->wParam) == ID_FILE_PRINT_DIRECT) info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info) || !info.m_pPD->m_pd.hDC) return;

    CDC dc;
    dc.Attach(info.m_pPD->m_pd.hDC);
    dc.m_bPrinting = TRUE;
    OnBeginPrinting(&dc, &info);

    CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    DOCINFO docInfo{};
    docInfo.cbSize = sizeof docInfo;
    docInfo.lpszDocName = title;
    if (dc.StartDoc(&docInfo) <= 0) {
        OnEndPrinting(&dc, &info);
        dc.Detach();
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }
    bool failed = false;
    UINT last = info.GetToPage();
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last && info.m_bContinuePrinting; ++info.m_nCurPage) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        if (dc.StartPage() <= 0) {
            failed = true;
            break;
        }
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0) {
            failed = true;
            break;
        }
        if (info.m_nCurPage == 0xFFFF) break;
    }
    if (failed)
        dc.AbortDoc();
    else if (dc.EndDoc() > 0)
        ShowPdfWritten();
    OnEndPrinting(&dc, &info);
    dc.Detach();
}

void CView::OnFilePrintPreview() {
    // The framework's own preview: the standard preview view and bar.
    auto* state = new CPrintPreviewState;
    if (!DoPrintPreview(0, this, RUNTIME_CLASS(CPreviewView), state)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete state;
    }
}
