// Stand-in of the tree pane (empty).
#include "kladetreeview.h"

// Logs each update hint in arrival order before handing it to the base view, and draws nothing.
IMPLEMENT_DYNCREATE(CKladeTreeView, CView)

BEGIN_MESSAGE_MAP(CKladeTreeView, CView)
END_MESSAGE_MAP()

void CKladeTreeView::OnDraw(CDC* pDC) { (void)pDC; }

void CKladeTreeView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    m_hints.push_back(lHint);
    CView::OnUpdate(pSender, lHint, pHint);
}
