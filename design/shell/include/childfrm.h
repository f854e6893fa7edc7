// The child frames of the designer's documents and their splitter: a mode
// bar with tabs above a tree pane (left) and the form view (right).
#pragma once

#include "plat/bars.h"
#include "plat/controls.h"
#include "plat/frame.h"
#include "plat/splitter.h"

// The tree pane's ideal and smallest width when it is shown.
#define TREEPANE_WIDTH 245
#define TREEPANE_MIN 76

// A splitter whose left pane can be hidden and shown at its former width.
// While the pane is hidden its bar can neither be dragged nor shows a cursor,
// and the wheel never scrolls the panes.
class CSplitWnd : public CSplitterWnd {
    DECLARE_DYNCREATE(CSplitWnd)
public:
    BOOL IsTreeShown() const { return m_bTreeShown; }
    void SetTreeShown(BOOL shown) { m_bTreeShown = shown; }
    int GetSavedWidth() const { return m_nSavedWidth; }
    void SetSavedWidth(int width) { m_nSavedWidth = width; }
    void SetSplitCursor(int ht) override;

protected:
    int m_bTreeShown = 1;
    int m_nSavedWidth = 0;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()
};

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    CSplitWnd* GetSplitter() { return &m_wndSplitter; }
    CTabCtrl* GetModeTabs() { return m_ModeTab.m_hWnd ? &m_ModeTab : nullptr; }
    CDialogBar* GetModeBar() { return &m_wndModeBar; }

    // Called by the form view: the tab of an edit mode (the second value is
    // not used), the Fix and Preview tabs shown or removed, the tabs usable.
    void SelectModeTab(int mode, int unused = 0);
    void ShowModeTabs(BOOL show);
    void EnableModeTabs(BOOL enable);
    // The edit mode of a tab: 1 Fix, 2 Preview, any other All.
    static int ModeOfTab(int tab);

protected:
    // Pane (0, 1), the form view, becomes the frame's active view.
    void ActivateFormView();
    // The bar and its tab control; FALSE when the bar cannot be made.
    BOOL CreateModeBar();
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelChangeModeTab(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnToggleTreePane();
    afx_msg void OnUpdateToggleTreePane(CCmdUI* pCmdUI);
    afx_msg void OnClose() {}  // documents are closed through the document commands
    DECLARE_MESSAGE_MAP()

    CDialogBar m_wndModeBar;
    CTabCtrl m_ModeTab;
    CSplitWnd m_wndSplitter;
};

class CChildFrameOvd : public CChildFrame {
    DECLARE_DYNCREATE(CChildFrameOvd)
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // The one tab's caption for an overlay's target type.
    static const char* OvdKindCaption(int ovdType);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnUpdateToggleTreePane(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
