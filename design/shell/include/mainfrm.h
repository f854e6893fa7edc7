// The designer's main window and the child frames of its documents.
#pragma once

#include "mainstatus.h"
#include "menudrawer.h"
#include "toolbars.h"
#include "plat/bars.h"
#include "plat/frame.h"
#include "plat/splitter.h"

// The main window class's name.
#define MAINFRAME_CLASS "Kestrow Ravelin"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CMainStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    CMenuDrawer* GetMenuDrawer() { return &m_menuDrawer; }
    CklToolBar* GetToolBarSet() { return &m_toolBars; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    // The format bar's pickers open and close.
    afx_msg void OnItemColor();
    afx_msg void OnGraphicColor();
    afx_msg void OnHatchPattern();
    afx_msg void OnWellClose();
    DECLARE_MESSAGE_MAP()

    // The menus show the images of the toolbar buttons.
    CMenuDrawer m_menuDrawer;
    CklToolBar m_toolBars;
    CMainStatusBar m_wndStatusBar;
};

// A splitter whose left pane can be hidden and shown at its former width.
class CSplitWnd : public CSplitterWnd {
    DECLARE_DYNCREATE(CSplitWnd)
public:
    BOOL IsTreeShown() const { return m_bTreeShown; }
    void SetTreeShown(BOOL shown) { m_bTreeShown = shown; }
    int GetSavedWidth() const { return m_nSavedWidth; }
    void SetSavedWidth(int width) { m_nSavedWidth = width; }

protected:
    int m_bTreeShown = 1;
    int m_nSavedWidth = 0;
};

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) override;
    void ActivateFrame(int nCmdShow = -1) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    CSplitWnd* GetSplitter() { return &m_wndSplitter; }

protected:
    // Pane (0, 1), the form view, becomes the frame's active view.
    void ActivateFormView();
    afx_msg void OnClose() {}  // documents are closed through the document commands
    DECLARE_MESSAGE_MAP()
    CSplitWnd m_wndSplitter;
};

class CChildFrameOvd : public CChildFrame {
    DECLARE_DYNCREATE(CChildFrameOvd)
public:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};
