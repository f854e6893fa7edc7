// Stand-ins of the form view and the tree pane until the form view issue
// replaces them: the view draws the paper outline and keeps the flags the
// shell reads.
#pragma once

#include <vector>

#include "plat/view.h"
#include "ruler.h"

class CKladeView : public CView {
    DECLARE_DYNCREATE(CKladeView)
public:
    void OnDraw(CDC* pDC) override;
    // The rulers are set up as the form view does it: the edit area, 720
    // units per inch, no selection, the paper, the grid's scale, the
    // application's ruler setting, partition names and the document kind.
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CRulerPair& GetRulers() { return m_rulers; }
    // The scale the document's grid gives the rulers (kind, top, left).
    int m_nGridKind = 1;
    CSize m_sizeGrid{10, 10};
    CRulerPair m_rulers;
    // What reached the view: update hints and the rulers' commands.
    std::vector<LPARAM> m_hints;
    std::vector<UINT> m_rulerCommands;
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
    afx_msg void OnRulerCommand(UINT nID);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void ScrollAlong(int bar, UINT code, UINT pos);
    DECLARE_MESSAGE_MAP()
};

class CKladeTreeView : public CView {
    DECLARE_DYNCREATE(CKladeTreeView)
public:
    void OnDraw(CDC* pDC) override;

protected:
    DECLARE_MESSAGE_MAP()
};
