// The record item page.
#include "pagefilatr.h"

#include "cmnmessage.h"
#include "cmnname.h"
#include "itemlimits.h"
#include "propertydata.h"

namespace {

constexpr BYTE kFormBlank = 0x20, kFormNumeric = 1, kFormJapanese = 2;

int LengthLimit(int, int which, int) { return which == 1 ? GetPropLen(1, 0, 0, 0) : GetPropLen(2, 0, 0, 1); }
int DecimalLimit(int, int which, int) { return which == 1 ? 0 : 18; }

}  // namespace

IMPLEMENT_DYNCREATE(CPageFilAtr, CItemPage)

BEGIN_MESSAGE_MAP(CPageFilAtr, CItemPage)
END_MESSAGE_MAP()

CPageFilAtr::CPageFilAtr() : CItemPage(IDD_PAGE_FILATR) { m_psp.dwFlags |= PSP_HASHELP; }

CPageFilAtr::~CPageFilAtr() = default;

void CPageFilAtr::DoDataExchange(CDataExchange* pDX) {
    CItemPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FIL_NAME, m_name);
    DDX_Text(pDX, IDC_FIL_LENGTH, m_length);
    DDX_Text(pDX, IDC_FIL_DECIMAL, m_decimal);
}

BOOL CPageFilAtr::OnInitDialog() {
    CItemPage::OnInitDialog();
    const NumField rows[] = {
        {IDC_FIL_LENGTH, IDC_FIL_LENGTHSPIN, LengthLimit, kCountField, 2835},
        {IDC_FIL_DECIMAL, IDC_FIL_DECIMALSPIN, DecimalLimit, kCountField, 2708},
    };
    SetupNumFields(rows, sizeof rows / sizeof rows[0]);
    SendDlgItemMessage(IDC_FIL_NAME, EM_LIMITTEXT, static_cast<WPARAM>(GetPropTextLimit(1)));
    m_name = m_pData->GetItemName();
    m_length.Format("%d", m_pData->GetLength() < 1 ? 1 : m_pData->GetLength());
    SetLoaded();
    return TRUE;
}

BOOL CPageFilAtr::OnSetActive() {
    m_form = m_pData->GetRectype();
    if (CWnd* name = GetDlgItem(IDC_FIL_NAME)) name->EnableWindow(m_form != kFormBlank);
    NumSpin(IDC_FIL_LENGTH)->Set2num(m_form == kFormJapanese ? 1 : 0);
    m_decimal.Format("%d", m_pData->GetDecimal());
    for (int id : {IDC_FIL_DECIMALLABEL, IDC_FIL_DECIMAL, IDC_FIL_DECIMALSPIN})
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(m_form == kFormNumeric);
    UpdateData(FALSE);
    return CItemPage::OnSetActive();
}

int CPageFilAtr::InputCheck() {
    if (m_form != kFormBlank && !CheckItemName(IDC_FIL_NAME, m_name)) return 0;
    if (NumSpin(IDC_FIL_LENGTH)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_FIL_LENGTH, 2835, m_unit);
    // The decimals are checked whatever the form, even while closed.
    if (NumSpin(IDC_FIL_DECIMAL)->NumCheck() != NUMCHECK_OK) return Refuse(IDC_FIL_DECIMAL, 2708, m_unit);
    if (LeadingNumber(m_decimal) > LeadingNumber(m_length)) return Refuse(IDC_FIL_DECIMAL, 2702, m_unit);
    return 1;
}

BOOL CPageFilAtr::OnKillActive() {
    UpdateData(TRUE);
    if (!InputCheck()) return FALSE;
    MyTrim(MYTRIM_BOTH, m_name);
    m_pData->SetItemName(m_name);
    m_pData->SetLength(static_cast<short>(LeadingNumber(m_length)));
    m_pData->SetDecimal(static_cast<BYTE>(LeadingNumber(m_decimal)));
    return CItemPage::OnKillActive();
}

BOOL CPageFilAtr::OnApply() {
    // An odd length cannot hold whole Japanese characters: asked, not refused.
    if (m_pData->GetRectype() == kFormJapanese && (m_pData->GetLength() % 2) != 0 &&
        frMessageBox(1965, m_unit) == IDNO)
        return FALSE;
    return CItemPage::OnApply();
}
