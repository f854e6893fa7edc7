// The designer's main window (the child frames of its documents are in childfrm.h).
#pragma once

#include "childfrm.h"
#include "mainstatus.h"
#include "menudrawer.h"
#include "plat/bars.h"
#include "plat/frame.h"
#include "plat/splitter.h"
#include "toolbars.h"

// The main window class's name.
#define MAINFRAME_CLASS "Kestrow Ravelin"

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The recent files' prompts name the file; every other command's comes from the string table.
    void GetMessageString(UINT nID, CString& rMessage) const override;
    CMainStatusBar* GetStatusBar() { return &m_wndStatusBar; }
    CMenuDrawer* GetMenuDrawer() { return &m_menuDrawer; }
    CklToolBar* GetToolBarSet() { return &m_toolBars; }
    // Edit keys typed in an edit box: the box's, before the accelerators.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    // The format bar's pickers open and close.
    afx_msg void OnItemColor();
    afx_msg void OnGraphicColor();
    afx_msg void OnHatchPattern();
    afx_msg void OnWellClose();
    // The idle prompt (57345 with a text) is replaced and shown at once.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void KeepPlacement();

    CString m_strIdlePrompt;

    // The menus show the images of the toolbar buttons.
    CMenuDrawer m_menuDrawer;
    CklToolBar m_toolBars;
    CMainStatusBar m_wndStatusBar;
};
