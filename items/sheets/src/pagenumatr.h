// The first page of a numeric item: as the alphanumeric page, with the
// number of decimal digits beside the length, no text-box variant, length
// and decimals enabled by the edit format, and an area recalculated from
// the printed sample of the number.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "pageankatr.h"

#define IDD_PAGE_NUMATR 752
#define IDC_NUM_UNDERLABEL 4013
#define IDC_NUM_UNDER0 4015
#define IDC_NUM_NAMELABEL 4038
#define IDC_NUM_UNDERSPIN 4041
#define IDC_NUM_AREA 4058
#define IDC_NUM_AREASPIN 4059
#define IDC_NUM_PREVIEW 4073

class CPageNumAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageNumAtr)
public:
    CPageNumAtr();
    ~CPageNumAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CCharPrvwWnd m_preview;
    CString m_name, m_area, m_length, m_horz, m_vert, m_under0;
    int m_printGrp = 0;
    CString m_printStr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusOther();
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnBtnRecalc();
    afx_msg void OnChkPrintGrp();
    DECLARE_MESSAGE_MAP()

    int CheckFieldValue(int editId) override;

private:
    int InputCheck();
    void EnablePrintGrp();
    void Highlight(int part);
};
