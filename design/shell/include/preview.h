// The designer's print preview and the repeat-count dialog of the
// "Preview" edit mode.
#pragma once

class CMainStatusBar;

#include "plat/controls.h"
#include "plat/dialog.h"
#include "plat/view.h"

#define IDD_PREVIEWBAR 241
#define IDD_PREVIEW_REPEAT 209
#define IDC_REPEAT_COUNT 1161
#define IDC_REPEAT_SPIN 1162
#define IDC_PV_PRINT 1056
#define IDC_PV_CLOSE 1059
#define IDC_PV_SCALE 1069
#define IDC_PV_GRID 1053
#define IDC_PV_LINES 1055
#define IDC_PV_OVERLAY 1054
#define IDC_PV_ZOOMIN 1057
#define IDC_PV_ZOOMOUT 1058

class CKladeDoc;
class CKladeView;

class CMyPreviewView : public CPreviewView {
    DECLARE_DYNCREATE(CMyPreviewView)
public:
    int m_bPrinted = 0;
    CString m_strPrinter;
    CString m_strForm;
    // Whether a preview holds the main frame (its close box is greyed meanwhile).
    static BOOL IsActive() { return c_nActive > 0; }

protected:
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMyPreviewPrint();
    afx_msg void OnToggleGrid();
    afx_msg void OnToggleOverlay();
    afx_msg void OnToggleLines();
    afx_msg void OnToggleScale();
    afx_msg void OnUpdateGrid(CCmdUI* pCmdUI);
    afx_msg void OnUpdateOverlay(CCmdUI* pCmdUI);
    afx_msg void OnUpdateLines(CCmdUI* pCmdUI);
    afx_msg void OnUpdateScale(CCmdUI* pCmdUI);
    // The printer and paper panes of the status bar.
    afx_msg void OnUpdatePort(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePaper(CCmdUI* pCmdUI);
    static CMainStatusBar* MainStatusBar();
    afx_msg void OnUpdateEnable(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    afx_msg void OnUpdatePreviewCmd(CCmdUI* pCmdUI) {
        pCmdUI->Enable(TRUE);
        pCmdUI->SetCheck(1);
    }
    afx_msg void OnUpdateDisable(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()

    CKladeDoc* Doc() const;
    CKladeView* FormView() const;
    // The form view draws the preview again with the flags as they are now.
    void Rebuild();
    void EnableClose(BOOL enable);
    static inline int c_nActive = 0;
};

class CPreviewRepeatDlg : public CDialog {
public:
    explicit CPreviewRepeatDlg(CWnd* pParent = nullptr) : CDialog(IDD_PREVIEW_REPEAT, pParent) {}
    UINT m_nRepeat = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CSpinButtonCtrl m_spin;
};
