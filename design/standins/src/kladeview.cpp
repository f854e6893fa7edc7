// Stand-ins of the form view (a paper outline) and the tree pane (empty).
#include "kladeview.h"

#include "plat/dc.h"

IMPLEMENT_DYNCREATE(CKladeView, CView)
IMPLEMENT_DYNCREATE(CKladeTreeView, CView)

BEGIN_MESSAGE_MAP(CKladeView, CView)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKladeTreeView, CView)
END_MESSAGE_MAP()

void CKladeView::OnDraw(CDC* pDC) {
    // An A4 sheet at 96 dpi, below the rulers' corner (55, 21).
    pDC->Rectangle(55 + 10, 21 + 10, 55 + 10 + 794, 21 + 10 + 1123);
}

void CKladeTreeView::OnDraw(CDC* pDC) { (void)pDC; }
