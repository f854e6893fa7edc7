// The overlay paper page: the overlay's paper size (standard or custom),
// orientation and automatic underline width, with the print range that
// results from the printer margins. It refuses nothing.
#pragma once

#include "medpagebase.h"
#include "numedit.h"

class CPpgOvdDes : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgOvdDes)
public:
    CPpgOvdDes();
    void LoadData() override;

    int m_nUnit = 0;
    short m_nPaperWidth = 0;
    short m_nPaperHeight = 0;
    CNumberEdit m_editWidth;
    CNumberEdit m_editHeight;
    int m_nPaperIndex = -1;
    int m_nOrient = -1;
    int m_nUnderline = 0;
    CString m_strHeight;
    CString m_strWidth;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    afx_msg void OnSelchangePaper();
    afx_msg void OnOrientation();
    DECLARE_MESSAGE_MAP()

private:
    // The print range texts from the paper size and the margins.
    void RangeTexts();
};
