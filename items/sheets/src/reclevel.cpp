// The record level dialog.
#include "reclevel.h"

#include "cmnmessage.h"

namespace {

// The leading decimal digits of a text (0 without any); stops before a
// value that no longer fits.
unsigned LeadingNumber(const CString& text) {
    unsigned value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9' || value > 100000000u) break;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

}  // namespace

CRecLevelDlg::CRecLevelDlg(CWnd* parent) : CDialog(IDD_REC_LEVEL, parent) {}

CRecLevelDlg::~CRecLevelDlg() = default;

void CRecLevelDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LEVEL_EDIT, m_levelText);
    DDV_MaxChars(pDX, m_levelText, 2);
}

BOOL CRecLevelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_levelEdit.SetLimitText(2);
    SendDlgItemMessage(IDC_LEVEL_SPIN, UDM_SETRANGE, 0, MAKELPARAM(m_highest, m_lowest));
    m_levelText.Format("%u", m_level);
    // One possible level: nothing to choose.
    if (m_lowest == m_highest && m_levelEdit.IsWindowEnabled()) m_levelEdit.EnableWindow(FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CRecLevelDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_level = LeadingNumber(m_levelText);
    if (m_level >= m_lowest && m_level <= m_highest) {
        EndDialog(IDOK);
        return;
    }
    frMessageBox(1952, 0);
}
