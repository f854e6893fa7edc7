// The automatic alignment sheet and its page.
#include "autoalign.h"

// Lets the user pick vertical alignment, horizontal alignment or both, with a position for each,
// on the single page of a property sheet. DoDataExchange carries the choices between members and
// controls, while DirectionRule reads and corrects the check boxes directly, so the members follow
// only at the next transfer.
IMPLEMENT_DYNCREATE(CPpgAutoAlign, CPropertyPage)

BEGIN_MESSAGE_MAP(CPpgAutoAlign, CPropertyPage)
    ON_BN_CLICKED(IDC_AA_VERTICAL, OnVertical)
    ON_BN_CLICKED(IDC_AA_HORIZONTAL, OnHorizontal)
END_MESSAGE_MAP()

void CPpgAutoAlign::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_AA_HORIZONTAL, m_bHorizontal);
    DDX_Check(pDX, IDC_AA_VERTICAL, m_bVertical);
    DDX_Radio(pDX, IDC_AA_LEFT, m_nHorzPos);
    DDX_Radio(pDX, IDC_AA_TOP, m_nVertPos);
    DDX_Check(pDX, IDC_AA_SELECTRANGE, m_bSelectRange);
}

BOOL CPpgAutoAlign::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Vertical plays the clicked box here: with both off at the start, horizontal comes on.
    DirectionRule(IDC_AA_VERTICAL, IDC_AA_HORIZONTAL);
    CWnd* range = GetDlgItem(IDC_AA_SELECTRANGE);
    range->ShowWindow(SW_HIDE);
    range->EnableWindow(FALSE);
    return TRUE;
}

// Keeps at least one direction checked: clearing the last one turns the other on. When both may
// not stand together, the clicked box wins.
void CPpgAutoAlign::DirectionRule(UINT clicked, UINT other) {
    const bool thisOn = IsDlgButtonChecked(clicked) != 0;
    const bool otherOn = IsDlgButtonChecked(other) != 0;
    if (thisOn && otherOn) {
        // A hidden box still reports its check state, so m_bSelectRange can permit both
        // directions; m_bOneOnly at 1 overrides that.
        const bool mayBoth = m_bOneOnly != 1 && (m_bBothAllowed || IsDlgButtonChecked(IDC_AA_SELECTRANGE));
        if (!mayBoth) CheckDlgButton(other, BST_UNCHECKED);
    } else if (!thisOn && !otherOn) {
        CheckDlgButton(other, BST_CHECKED);
    }
    const BOOL vertical = IsDlgButtonChecked(IDC_AA_VERTICAL) != 0;
    const BOOL horizontal = IsDlgButtonChecked(IDC_AA_HORIZONTAL) != 0;
    for (UINT id : {IDC_AA_TOP, IDC_AA_VCENTER, IDC_AA_BOTTOM}) GetDlgItem(id)->EnableWindow(vertical);
    for (UINT id : {IDC_AA_LEFT, IDC_AA_HCENTER, IDC_AA_RIGHT}) GetDlgItem(id)->EnableWindow(horizontal);
}

IMPLEMENT_DYNAMIC(CPpsAutoAlign, CPropertySheet)

CPpsAutoAlign::CPpsAutoAlign(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CPropertySheet(caption, parent, firstPage) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    AddPage(&m_page);
}
