// The corner rounding page of overlay rectangles: the radius of each
// corner, with a live sample. Corners the rectangle's shape keeps square are
// disabled (their stored radii stay). Several figures (mode 3) open empty,
// and an empty box leaves that radius as each figure has it.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "graphpreview.h"
#include "ovdpage.h"

#define IDD_PAGE_OVDROUND 778
#define IDC_ROUND_LUP 4125
#define IDC_ROUND_LUPSPIN 4127
#define IDC_ROUND_RUP 4129
#define IDC_ROUND_RUPSPIN 4131
#define IDC_ROUND_LDOWN 4133
#define IDC_ROUND_LDOWNSPIN 4135
#define IDC_ROUND_RDOWN 4137
#define IDC_ROUND_RDOWNSPIN 4138
#define IDC_ROUND_FRAME 4212

class CPageOvdRound : public COvdPage {
    DECLARE_DYNCREATE(CPageOvdRound)
public:
    CPageOvdRound();
    ~CPageOvdRound() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void ResetData(CPropertyDataOvd* source) override;

    GraphPreviewWnd m_preview;
    // Left top, left bottom, right top, right bottom.
    CString m_radius[4];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnLupEdit();
    afx_msg void OnLdownEdit();
    afx_msg void OnRupEdit();
    afx_msg void OnRdownEdit();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void CornerEdited(int corner);
    void CreatePreview();
    void UpdatePreview();

    int m_mode = OVD_MODE_SINGLE;
    BOOL m_previewCreated = FALSE;
};
