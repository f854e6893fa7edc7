// The options of the underlay's conversion into overlay data: whether text
// is converted too (and its recognition shown), the corner radius of the
// boxes (recognised or fixed) and their shade. The shades offered follow
// the overlay type.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "linecmb.h"
#include "plat/collections.h"
#include "plat/dialog.h"

#define IDD_OVL_CONVERT 908
#define IDC_OVLCNV_TEXT 4492
#define IDC_OVLCNV_SHOW 4493
#define IDC_OVLCNV_RADIUSLABEL 4491
#define IDC_OVLCNV_AUTO 4385
#define IDC_OVLCNV_FIXED 4386
#define IDC_OVLCNV_RADIUS 4390
#define IDC_OVLCNV_SHADE 4384
#define IDC_OVLCNV_HELP 57670

class OvlConvertDlg : public CDialog {
public:
    explicit OvlConvertDlg(CWnd* parent = nullptr);
    ~OvlConvertDlg() override;

    unsigned char m_ovdType = 0;  // set before DoModal
    int m_nRound = -1;            // 0 recognised, 1 fixed
    int m_nShade = -1;            // index in the shade list
    int m_nRadius = -1;           // index of "なし", "小", "中", "大"
    int m_bShowScreen = 0;
    int m_bConvertText = 0;

    // What the choices stand for: the shade value for the overlay type and
    // the radius in 1/720 inch (0 recognised, 1 none).
    unsigned short ShadeValue() const;
    unsigned short RadiusValue() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAuto();
    afx_msg void OnFixed();
    afx_msg void OnText();
    DECLARE_MESSAGE_MAP()

private:
    void ShowTextChoice();
    CShadeCmb m_shadeCmb;
    CStringList m_shadeNames;
    UINT m_shadeBitmaps[11] = {};
    int m_nShadeCount = 0;
};
