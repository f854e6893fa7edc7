// The options sheet and its pages.
#include "optsheet.h"

#include <cstdio>

#include "cmnmessage.h"
#include "plat/gdi.h"

IMPLEMENT_DYNCREATE(CPpgOptAtr, CPropertyPage)
IMPLEMENT_DYNCREATE(CPpgOptView, CPropertyPage)

namespace {

// The number formed by the text's leading digits (0 without any).
int LeadingNumber(const CString& text) {
    int value = 0;
    for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

// --- the general page --------------------------------------------------------------------------

BOOL CPpgOptAtr::OnInitDialog() {
    m_editUndo.SubclassDlgItem(IDC_OPT_UNDO, this);
    m_spinUndo.SubclassDlgItem(IDC_OPT_UNDOSPIN, this);
    m_spinUndo.SetRange(1, 256);
    m_editUndo.SetLimitText(3);
    m_editUndo.OkDec(0);
    m_strUndo.Format("%d", m_nUndoCount);
    m_strMRU.Format("%d", m_nMRUCount);
    return CPropertyPage::OnInitDialog();
}

void CPpgOptAtr::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_SAVESTYLE, m_nSaveStyle);
    DDX_Check(pDX, IDC_OPT_SUCCEED, m_nSucceed);
    DDX_Text(pDX, IDC_OPT_UNDO, m_strUndo);
    DDX_Text(pDX, IDC_OPT_MRU, m_strMRU);
}

BOOL CPpgOptAtr::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    if (m_spinUndo.NumCheck() != NUMCHECK_OK) {
        GetDlgItem(IDC_OPT_UNDO)->SetFocus();
        frMessageBox(2206);
        return FALSE;
    }
    m_nUndoCount = LeadingNumber(m_strUndo);
    m_nMRUCount = LeadingNumber(m_strMRU);
    return CPropertyPage::OnKillActive();
}

// --- the edit-screen page --------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPpgOptView, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_MEDCHECK, IDC_OPT_OVDCHECK, OnCheckChangedRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OPT_USEFIELD, IDC_OPT_USEFIELD, OnCheckChangedRange)
END_MESSAGE_MAP()

BOOL CPpgOptView::OnInitDialog() {
    if (!m_nUseField) m_crField = GetSysColor(COLOR_WINDOW);
    m_btnField.SubclassDlgItem(IDC_OPT_FIELDCOLOR, this);
    m_btnMed.SubclassDlgItem(IDC_OPT_MEDCOLOR, this);
    m_btnOvd.SubclassDlgItem(IDC_OPT_OVDCOLOR, this);
    m_btnField.SetColor(m_crField);
    m_btnMed.SetColor(m_crMed);
    m_btnOvd.SetColor(m_crOvd);
    BOOL result = CPropertyPage::OnInitDialog();
    EnableColorButtons();
    return result;
}

void CPpgOptView::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPT_MEDCHECK, m_nMedCheck);
    DDX_Check(pDX, IDC_OPT_OVDCHECK, m_nOvdCheck);
    DDX_Check(pDX, IDC_OPT_USEFIELD, m_nUseField);
    DDX_Check(pDX, IDC_OPT_BASEBOTTOM, m_nBaseBottom);
    DDX_Radio(pDX, IDC_OPT_HANDLE_SMALL, m_nHandle);
}

void CPpgOptView::EnableColorButtons() {
    m_btnMed.EnableWindow(m_nMedCheck);
    m_btnOvd.EnableWindow(m_nOvdCheck);
    m_btnField.EnableWindow(m_nUseField);
}

void CPpgOptView::OnCheckChangedRange(UINT) {
    UpdateData(TRUE);
    // Without a colour of its own the edit area shows the system's window colour.
    if (!m_nUseField) m_btnField.SetColor(GetSysColor(COLOR_WINDOW));
    EnableColorButtons();
}

BOOL CPpgOptView::OnKillActive() {
    if (!UpdateData(TRUE)) return FALSE;
    m_crField = m_btnField.GetColor();
    m_crMed = m_btnMed.GetColor();
    m_crOvd = m_btnOvd.GetColor();
    return CPropertyPage::OnKillActive();
}

// --- the sheet --------------------------------------------------------------------------------------

CPpsOpt::CPpsOpt(LPCTSTR caption) : CPropertySheet(caption) {
    AddPage(&m_pageAtr);
    AddPage(&m_pageView);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}
