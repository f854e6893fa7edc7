// Stand-ins of the form view (a paper outline) and the tree pane (empty).
#include "kladeview.h"

#include "plat/dc.h"
#include "preview.h"

IMPLEMENT_DYNCREATE(CKladeView, CView)
IMPLEMENT_DYNCREATE(CKladeTreeView, CView)

BEGIN_MESSAGE_MAP(CKladeView, CView)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

void CKladeView::OnFilePrintPreview() {
    auto* state = new CPrintPreviewState;
    if (!DoPrintPreview(IDD_PREVIEWBAR, this, RUNTIME_CLASS(CMyPreviewView), state)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete state;
    }
}

void CKladeView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) {
    auto* preview = dynamic_cast<CMyPreviewView*>(pView);
    m_bPrintedFromPreview = preview && preview->m_bPrinted;
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
}

BEGIN_MESSAGE_MAP(CKladeTreeView, CView)
END_MESSAGE_MAP()

void CKladeView::OnDraw(CDC* pDC) {
    // An A4 sheet at 96 dpi, below the rulers' corner (55, 21).
    pDC->Rectangle(55 + 10, 21 + 10, 55 + 10 + 794, 21 + 10 + 1123);
}

void CKladeView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    m_hints.push_back(lHint);
    CView::OnUpdate(pSender, lHint, pHint);
}

void CKladeTreeView::OnDraw(CDC* pDC) { (void)pDC; }
