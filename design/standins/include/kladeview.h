// Stand-ins of the form view and the tree pane until the form view issue
// replaces them: the view draws the paper outline and keeps the flags the
// shell reads.
#pragma once

#include "plat/view.h"

class CKladeView : public CView {
    DECLARE_DYNCREATE(CKladeView)
public:
    void OnDraw(CDC* pDC) override;
    BOOL IsRulerShow() const { return m_bRulerShow; }
    BOOL m_bRulerShow = TRUE;
    BOOL m_bScalePrint = FALSE;  // the preview inverts it

protected:
    DECLARE_MESSAGE_MAP()
};

class CKladeTreeView : public CView {
    DECLARE_DYNCREATE(CKladeTreeView)
public:
    void OnDraw(CDC* pDC) override;

protected:
    DECLARE_MESSAGE_MAP()
};
