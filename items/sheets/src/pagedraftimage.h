// The page of the underlay image: whether it is shown, the picture file,
// its two colours, and where and how large it lies on the form. The boxes
// are read-only: their values change through the spins and by choosing a
// file, which resets the size to the picture's own at its resolution.
//
// A picture chosen here belongs to the page until the sheet ends with OK
// and CDraftImage takes it over; the page deletes one it still holds.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "colorctl.h"
#include "numedit.h"
#include "plat/propsheet.h"
#include "spinctrl.h"

#define IDD_PAGE_DRAFTIMAGE 894
#define IDC_DRAFT_SHOW 4368
#define IDC_DRAFT_FILE 4369
#define IDC_DRAFT_CHOOSE 4219
#define IDC_DRAFT_CLEAR 4229
#define IDC_DRAFT_FORE 4392
#define IDC_DRAFT_BACK 4393
#define IDC_DRAFT_POSGROUP 4218
#define IDC_DRAFT_YLABEL 4096
#define IDC_DRAFT_Y 4098
#define IDC_DRAFT_YSPIN 4100
#define IDC_DRAFT_XLABEL 4103
#define IDC_DRAFT_X 4106
#define IDC_DRAFT_XSPIN 4108
#define IDC_DRAFT_SIZEGROUP 4220
#define IDC_DRAFT_HLABEL 4134
#define IDC_DRAFT_H 4128
#define IDC_DRAFT_HSPIN 4087
#define IDC_DRAFT_WLABEL 4093
#define IDC_DRAFT_W 4130
#define IDC_DRAFT_WSPIN 4094

class CPageDraftImage : public CPropertyPage {
    DECLARE_DYNCREATE(CPageDraftImage)
public:
    CPageDraftImage();
    ~CPageDraftImage() override;

    int m_nDsp = 0;
    CString m_strFileName;
    CBitmap* m_pBitmap = nullptr;  // chosen on this page, owned until taken
    int m_nResolution = 0;
    int m_nX = 0, m_nY = 0, m_nHeight = 1, m_nWidth = 1;
    BOOL m_bCleared = FALSE;
    COLORREF m_crFore = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(255, 255, 255);
    int m_nUnit = 1;

    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnChoose();
    afx_msg void OnClear();
    afx_msg void OnFore();
    afx_msg void OnBack();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    int Refuse(int controlId, UINT message);
    CString LPText(int lp) const;
    int TextLP(int editId) const;
    void ReplaceBitmap(CBitmap* bitmap);
    BOOL PickColor(COLORREF& color, CColorBtn& button);

    CNumberEdit m_editY, m_editX, m_editH, m_editW;
    CSpinCustomCtrl m_spinY, m_spinX, m_spinH, m_spinW;
    CColorBtn m_btnFore, m_btnBack;
};
