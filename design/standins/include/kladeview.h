// Stand-ins of the form view and the tree pane until the form view issue
// replaces them: the view draws the paper outline and keeps the flags the
// shell reads.
#pragma once

#include <vector>

#include "plat/view.h"

class CKladeView : public CView {
    DECLARE_DYNCREATE(CKladeView)
public:
    void OnDraw(CDC* pDC) override;
    // Keeps the hints it is sent, oldest first, then redraws.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    std::vector<LPARAM> m_hints;
    BOOL IsRulerShow() const { return m_bRulerShow; }
    BOOL m_bRulerShow = TRUE;
    BOOL m_bScalePrint = FALSE;  // the preview inverts it
    void RemakePreviewMetaFile(CDC* pDC) {
        (void)pDC;
        ++m_nPreviewRebuilds;
    }
    int m_nPreviewRebuilds = 0;
    BOOL m_bPrintedFromPreview = FALSE;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;

protected:
    afx_msg void OnFilePrintPreview();
    DECLARE_MESSAGE_MAP()
};

class CKladeTreeView : public CView {
    DECLARE_DYNCREATE(CKladeTreeView)
public:
    void OnDraw(CDC* pDC) override;

protected:
    DECLARE_MESSAGE_MAP()
};
