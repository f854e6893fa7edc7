// The automatic alignment settings: a sheet of one page. The form view
// fills the page's members, runs the sheet and reads them after OK; the
// alignment itself is the view's.
#pragma once

#include "dlgres.h"
#include "plat/propsheet.h"

class CPpgAutoAlign : public CPropertyPage {
    DECLARE_DYNCREATE(CPpgAutoAlign)
public:
    CPpgAutoAlign() : CPropertyPage(IDD_PPG_AUTOALIGN) {}

    int m_bHorizontal = 0;   // align horizontally
    int m_bVertical = 0;     // align vertically
    int m_nHorzPos = -1;     // 0 left, 1 centre, 2 right
    int m_nVertPos = -1;     // 0 top, 1 centre, 2 bottom
    int m_bSelectRange = 0;  // after OK the user drags the area to align
    int m_bBothAllowed = 0;  // both directions may be on together
    int m_bOneOnly = 0;      // only one direction may be on

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnVertical() { DirectionRule(IDC_AA_VERTICAL, IDC_AA_HORIZONTAL); }
    afx_msg void OnHorizontal() { DirectionRule(IDC_AA_HORIZONTAL, IDC_AA_VERTICAL); }
    DECLARE_MESSAGE_MAP()

private:
    // At least one direction is on, and both only where allowed; the
    // position radios follow their direction.
    void DirectionRule(UINT clicked, UINT other);
};

class CPpsAutoAlign : public CPropertySheet {
    DECLARE_DYNAMIC(CPpsAutoAlign)
public:
    explicit CPpsAutoAlign(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);

    CPpgAutoAlign m_page;
};
