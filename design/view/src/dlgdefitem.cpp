// The output-kind dialog of a dropped record-only item.
#include "dlgdefitem.h"

#include "meditem.h"

// One handler serves the whole id range, so it also gets numbers that have no row in kButtons.
BEGIN_MESSAGE_MAP(CDlgDefItem, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DEFITEM_ANK, IDC_DEFITEM_OCRB, OnKind)
END_MESSAGE_MAP()

namespace {

struct KindButton {
    UINT id;
    int kind;
    // Tells the text box row from the mix row, since both carry MEDKIND_MIX.
    int textBox;
};

// The group box (1094) sits among the buttons' numbers and is no kind.
constexpr KindButton kButtons[] = {
    {IDC_DEFITEM_ANK, MEDKIND_ANK, 0},     {IDC_DEFITEM_NUM, MEDKIND_NUM, 0},
    {IDC_DEFITEM_MEDIA, MEDKIND_MEDIA, 0}, {IDC_DEFITEM_MIX, MEDKIND_MIX, 0},
    {IDC_DEFITEM_JPN, MEDKIND_JPN, 0},     {IDC_DEFITEM_BAR, MEDKIND_BAR, 0},
    {IDC_DEFITEM_TEXTBOX, MEDKIND_MIX, 1}, {IDC_DEFITEM_RADIO, MEDKIND_RADIO, 0},
    {IDC_DEFITEM_CHECK, MEDKIND_CHECK, 0}, {IDC_DEFITEM_OCRB, MEDKIND_OCRB, 0},
};

}  // namespace

CDlgDefItem::CDlgDefItem(CWnd* parent) : CDialog(IDD_DEFITEM, parent) {}

BOOL CDlgDefItem::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has already run DoDataExchange and set a button from m_nRadio; these two calls
    // replace that choice with mix. CheckDlgButton sends no BN_CLICKED, so OnKind does not run and
    // the two members are set by hand to match.
    CheckDlgButton(IDC_DEFITEM_ANK, BST_UNCHECKED);
    CheckDlgButton(IDC_DEFITEM_MIX, BST_CHECKED);
    m_nKind = MEDKIND_MIX;
    m_nTextBox = 0;
    if (m_nRestrict) {
        for (UINT id : {IDC_DEFITEM_NUM, IDC_DEFITEM_JPN})
            if (CWnd* button = GetDlgItem(id)) button->EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgDefItem::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_DEFITEM_ANK, m_nRadio);
}

// An id without a row leaves both members as they were.
void CDlgDefItem::OnKind(UINT nID) {
    for (const KindButton& b : kButtons) {
        if (b.id != nID) continue;
        m_nKind = b.kind;
        m_nTextBox = b.textBox;
    }
}
